#pragma once
// BuildingShopItem_New: the "new" cover over a building just unlocked; a tap takes it away.

#include "platform/scene/Component.h"

class BuildingShopItem_New final : public platform::Component {
public:
    static constexpr const char* ClassName = "BuildingShopItem_New";
};
