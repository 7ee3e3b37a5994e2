#pragma once
// Collider2D: a 2D shape on an object that point queries and the pointer raycast can hit.

#include "platform/core/Math.h"
#include "platform/render/Bounds.h"
#include "platform/scene/Component.h"

#include <vector>

namespace platform {

class Renderer;

class Collider2D : public Component {
public:
    // Shape offset in the object's local space.
    Vector2 offset;
    bool isTrigger = false;

    // True when the world point lies inside the shape (edges count).
    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
    virtual Bounds bounds() const = 0;
    // A world point inside the shape, as near the middle of its bounds as the shape allows.
    Vector2 InsidePoint() const;
    // The renderer on the same object, which decides what lies on top.
    Renderer* attachedRenderer() const;

    void OnEnable() override;
    void OnDisable() override;

    // Every enabled collider on an active object, oldest first.
    static std::vector<Collider2D*> All();
};

} // namespace platform
