#pragma once
// BoxCollider2D: a rectangle of `size` around `offset`, in the object's local space (so it turns and
// scales with the object).

#include "platform/render/Collider2D.h"

namespace platform {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};

    bool OverlapPoint(Vector2 worldPoint) const override;
    Bounds bounds() const override;
};

} // namespace platform
