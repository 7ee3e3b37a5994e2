#pragma once
// BuildingShopItem_Lock: the face of a building still locked, naming the story that unlocks it.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>

namespace platform {
class Text;
}

class BuildingShopItem_Lock final : public platform::Component {
public:
    static constexpr const char* ClassName = "BuildingShopItem_Lock";

    platform::Ref<platform::Text> lockDescription;

    void SetDescription(const std::string& description);
};
