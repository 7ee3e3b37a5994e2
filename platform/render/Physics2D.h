#pragma once
// Physics2D: point queries over the enabled 2D colliders.

#include "platform/core/Math.h"

#include <vector>

namespace platform {

class Collider2D;

class Physics2D {
public:
    static constexpr int AllLayers = ~0;
    // Whether queries find trigger colliders.
    static inline bool queriesHitTriggers = true;

    // The topmost collider at the point (by the draw order of its object's renderer), or null.
    static Collider2D* OverlapPoint(Vector2 worldPoint, int layerMask = AllLayers);
    // Every collider at the point, topmost first.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 worldPoint, int layerMask = AllLayers);

    static void Reset();
};

} // namespace platform
