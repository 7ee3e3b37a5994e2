#pragma once
// BuildingShopItemGroup: one row of the shop's list, three slots.

#include "platform/routine/Routine.h" // the stepwise entrance
#include "platform/scene/Component.h" // BuildingShopItemGroup is a component
#include "platform/scene/Ref.h"       // the slots

#include <vector> // slots

class BuildingData;
class BuildingShopItem;

class BuildingShopItemGroup final : public platform::Component {
public:
    static constexpr const char* ClassName = "BuildingShopItemGroup";
    static constexpr int SlotsPerRow = 3;
    static constexpr double SlotGap = 0.04;

    std::vector<platform::Ref<BuildingShopItem>> itemGroup;

    // Shows row `index` of the shop's order `rows`.
    void onUpdateItem(int index, const std::vector<const BuildingData*>& rows);
    void SetAniStartPos();
    platform::Routine ShowEnterAni();
};
