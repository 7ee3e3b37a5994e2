/*
 * Passes a row's setup and entry animation on to its slots.
 */
#include "home/buildmode/BuildingShopItemGroup.h"

#include "home/buildmode/BuildingShopItem.h"

using namespace platform;

void BuildingShopItemGroup::onUpdateItem(int index, const std::vector<const BuildingData*>& rows) {
    for (std::size_t i = 0; i < itemGroup.size(); ++i) {
        if (itemGroup[i]) {
            // Row 2 shows entries 6, 7 and 8. A missing slot still uses up its number, so its
            // neighbours keep theirs.
            itemGroup[i]->SetUp(index * SlotsPerRow + static_cast<int>(i), rows);
        }
    }
}

void BuildingShopItemGroup::SetAniStartPos() {
    for (const auto& item : itemGroup) {
        if (item) {
            item->SetStartPos();
        }
    }
}

Routine BuildingShopItemGroup::ShowEnterAni() {
    for (std::size_t i = 0; i < itemGroup.size(); ++i) {
        if (itemGroup[i]) {
            itemGroup[i]->ShowEnterAni();
        }
        // The pause staggers the slots by 0.04 s.
        co_await Seconds(SlotGap);
    }
}
