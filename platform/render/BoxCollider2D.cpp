#include "platform/render/BoxCollider2D.h"

#include "platform/scene/Transform.h"

#include <array>
#include <cmath>

namespace platform {

namespace {
// Slack for points on an edge after the round trip through the transform.
constexpr float EdgeTolerance = 1e-4f;
} // namespace

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const Vector3 local = transform().InverseTransformPoint({worldPoint.x, worldPoint.y, transform().position().z});
    return std::fabs(local.x - offset.x) <= size.x / 2 + EdgeTolerance &&
           std::fabs(local.y - offset.y) <= size.y / 2 + EdgeTolerance;
}

Bounds BoxCollider2D::bounds() const {
    const Transform& t = transform();
    const Vector2 h = size * 0.5f;
    const std::array<Vector3, 4> corners{
        t.TransformPoint({offset.x - h.x, offset.y - h.y, 0}), t.TransformPoint({offset.x - h.x, offset.y + h.y, 0}),
        t.TransformPoint({offset.x + h.x, offset.y + h.y, 0}), t.TransformPoint({offset.x + h.x, offset.y - h.y, 0})};
    return Bounds::Around(corners.begin(), corners.end());
}

} // namespace platform
