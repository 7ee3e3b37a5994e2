#include "platform/render/SpriteRenderer.h"

#include "platform/scene/Transform.h"

#include <array>

namespace platform {

Bounds SpriteRenderer::bounds() const {
    if (!sprite) {
        return {transform().position(), {}};
    }
    const Vector2 extent = drawMode == SpriteDrawMode::Simple ? sprite->bounds() : size;
    float left = -sprite->pivot.x * extent.x;
    float bottom = -sprite->pivot.y * extent.y;
    float right = left + extent.x;
    float top = bottom + extent.y;
    if (flipX) {
        std::swap(left, right);
        left = -left;
        right = -right;
    }
    if (flipY) {
        std::swap(bottom, top);
        bottom = -bottom;
        top = -top;
    }
    const Transform& t = transform();
    const std::array<Vector3, 4> corners{t.TransformPoint({left, bottom, 0}), t.TransformPoint({left, top, 0}),
                                         t.TransformPoint({right, top, 0}), t.TransformPoint({right, bottom, 0})};
    return Bounds::Around(corners.begin(), corners.end());
}

} // namespace platform
