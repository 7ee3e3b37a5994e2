#include "platform/render/PolygonCollider2D.h"

#include "platform/scene/Transform.h"

#include <cmath>

namespace platform {

namespace {
constexpr float EdgeTolerance = 1e-4f;

bool OnSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const Vector2 ap = p - a;
    const float cross = ab.x * ap.y - ab.y * ap.x;
    if (std::fabs(cross) > EdgeTolerance * std::max(1.0f, ab.magnitude())) {
        return false;
    }
    const float dot = Vector2::Dot(ap, ab);
    return dot >= -EdgeTolerance && dot <= ab.sqrMagnitude() + EdgeTolerance;
}
} // namespace

bool PolygonCollider2D::OverlapPoint(Vector2 worldPoint) const {
    if (points.size() < 3) {
        return false;
    }
    const Vector3 l = transform().InverseTransformPoint({worldPoint.x, worldPoint.y, transform().position().z});
    const Vector2 p = Vector2{l.x, l.y} - offset;
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vector2 a = points[i];
        const Vector2 b = points[j];
        if (OnSegment(p, a, b)) {
            return true;
        }
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

Bounds PolygonCollider2D::bounds() const {
    std::vector<Vector3> world;
    world.reserve(points.size());
    for (const auto& p : points) {
        world.push_back(transform().TransformPoint({p.x + offset.x, p.y + offset.y, 0}));
    }
    if (world.empty()) {
        return {transform().position(), {}};
    }
    return Bounds::Around(world.begin(), world.end());
}

} // namespace platform
