#pragma once
// BuildingShopItemGroup: one row of the shop's list, three slots.

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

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
