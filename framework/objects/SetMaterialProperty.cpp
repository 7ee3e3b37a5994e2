/*
 * Writes the stored colour to the material each update, and does nothing without a material.
 */
#include "framework/objects/SetMaterialProperty.h"

#include "platform/render/Material.h"

namespace Zentrok {

void SetMaterialProperty::Update() {
    ChangeColor(color);
}

void SetMaterialProperty::ChangeColor(platform::Color c) {
    if (material) {
        material->SetColor(colorName, c);
    }
}

} // namespace Zentrok
