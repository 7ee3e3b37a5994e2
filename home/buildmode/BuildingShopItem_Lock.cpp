/*
 * Puts the finished lock text into its label, if there is one.
 */
#include "home/buildmode/BuildingShopItem_Lock.h"

#include "platform/ui/Text.h"

void BuildingShopItem_Lock::SetDescription(const std::string& description) {
    if (lockDescription) {
        lockDescription->text = description;
    }
}
