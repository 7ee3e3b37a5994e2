#pragma once
// PolygonCollider2D: one closed outline of points in the object's local space (plus the offset).
// Inside is decided by the even-odd rule, so concave outlines work.

#include "platform/render/Collider2D.h"

#include <vector>

namespace platform {

class PolygonCollider2D : public Collider2D {
public:
    // At least three points; fewer never overlap anything.
    std::vector<Vector2> points;

    bool OverlapPoint(Vector2 worldPoint) const override;
    Bounds bounds() const override;
};

} // namespace platform
