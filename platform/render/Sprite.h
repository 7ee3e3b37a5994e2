#pragma once
// Sprite: a picture from the media manifest: pixel size, pivot (0..1 of the size), pixels per unit,
// and a flat colour the rasteriser paints it with.

#include "platform/core/Math.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"

#include <memory>

namespace platform {

class Sprite : public Asset {
public:
    explicit Sprite(std::string n) : Asset(std::move(n)) {}
    Vector2 size{100, 100};    // pixels
    Vector2 pivot{0.5f, 0.5f}; // normalised
    float pixelsPerUnit = 100;
    Color tint = Color::white(); // what a screenshot paints for it
    // The texture it was made from, when it was made at run time (photos); null for manifest pictures.
    std::shared_ptr<Texture> texture;
    // World-space size in units.
    Vector2 bounds() const { return size / pixelsPerUnit; }

    // Registers the "sprite" manifest kind: {"path", "width", "height", "pivot": [x, y], "pixelsPerUnit", "color":
    // "#RRGGBB[AA]"}.
    static void RegisterKind();
};

} // namespace platform
