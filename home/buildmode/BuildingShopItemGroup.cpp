#include "home/buildmode/BuildingShopItemGroup.h"

#include "home/buildmode/BuildingShopItem.h"

using namespace platform;

void BuildingShopItemGroup::onUpdateItem(int index) {
    for (std::size_t i = 0; i < itemGroup.size(); ++i) {
        if (itemGroup[i]) {
            itemGroup[i]->SetUp(index * SlotsPerRow + static_cast<int>(i));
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
        co_await Seconds(SlotGap);
    }
}
