#pragma once
// Vector2Ex: copies of 2D vectors with some components replaced (or widened to 3D), directions and
// random points in a box.

#include "platform/core/Math.h"

#include <optional>

namespace Zentrok {

class Vector2Ex {
public:
    // A copy of `origin` with each given component replaced.
    static platform::Vector2 With(platform::Vector2 origin, std::optional<float> x = {}, std::optional<float> y = {});
    // A 3D vector from `origin` with each given component replaced; z is 0 unless given.
    static platform::Vector3 With(platform::Vector2 origin, std::optional<float> x, std::optional<float> y,
                                  std::optional<float> z);
    // The unit direction from `origin` to `target` (zero when they meet).
    static platform::Vector2 DirWith(platform::Vector2 origin, platform::Vector2 target);
    // Per axis an independent uniform value between the corners, both ends included, in either order.
    static platform::Vector2 RandomInBox(platform::Vector2 min, platform::Vector2 max);
};

} // namespace Zentrok
