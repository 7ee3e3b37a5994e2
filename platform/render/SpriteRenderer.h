#pragma once
// SpriteRenderer: draws a sprite at its transform: colour, flip, draw mode and size, sorting.

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

#include <memory>

namespace platform {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // Size in units when the draw mode is sliced or tiled (simple sprites use the sprite's own size).
    Vector2 size{1, 1};

    // World box of the sprite (flipping mirrors it about the pivot); empty at the position without a sprite.
    Bounds bounds() const override;
    // What tints its picture; without one, the sprite's stand-in colour times the colour.
    Color DrawColor() const { return sprite && !sprite->HasPicture() ? sprite->tint * color : color; }
};

} // namespace platform
