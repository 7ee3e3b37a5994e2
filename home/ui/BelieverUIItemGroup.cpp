/*
 * Staggers a row's entrance; an empty slot is skipped but still takes up its 0.1 s.
 */
#include "home/ui/BelieverUIItemGroup.h"

#include "home/ui/BelieverUIItem.h"

void BelieverUIItemGroup::OpenShow(float delay) {
    for (std::size_t j = 0; j < believerItems.size(); ++j) {
        if (BelieverUIItem* item = believerItems[j].Get()) {
            item->OpenShow(itemShowDelay * static_cast<float>(j) + delay);
        }
    }
}
