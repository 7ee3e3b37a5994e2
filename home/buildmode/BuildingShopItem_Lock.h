#pragma once
// BuildingShopItem_Lock: the face of a building still locked, naming the story that unlocks it.

#include "platform/scene/Component.h" // BuildingShopItem_Lock is a component
#include "platform/scene/Ref.h"       // the text

#include <string> // the lock text

namespace platform {
class Text;
}

class BuildingShopItem_Lock final : public platform::Component {
public:
    static constexpr const char* ClassName = "BuildingShopItem_Lock";

    platform::Ref<platform::Text> lockDescription;

    void SetDescription(const std::string& description);
};
