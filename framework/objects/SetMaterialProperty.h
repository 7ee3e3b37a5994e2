#pragma once
// SetMaterialProperty: keeps a colour property of a material at `color`, every frame.

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace platform {
class Material;
}

namespace Zentrok {

class SetMaterialProperty : public platform::Component {
public:
    std::shared_ptr<platform::Material> material;
    std::string colorName;
    platform::Color color = platform::Color::white();

    void Update() override;
    // Sets the property to `c` once (the next frame writes `color` again).
    void ChangeColor(platform::Color c);
};

} // namespace Zentrok
