#pragma once
// Vector3Ex: copies of 3D vectors with some components replaced, directions and random points in a box.

#include "platform/core/Math.h"

#include <optional>

namespace Zentrok {

class Vector3Ex {
public:
    // A copy of `origin` with each given component replaced.
    static platform::Vector3 With(platform::Vector3 origin, std::optional<float> x = {}, std::optional<float> y = {},
                                  std::optional<float> z = {});
    // The unit direction from `origin` to `target` (zero when they meet).
    static platform::Vector3 DirWith(platform::Vector3 origin, platform::Vector3 target);
    // Per axis an independent uniform value between the corners, both ends included, in either order.
    static platform::Vector3 RandomInBox(platform::Vector3 min, platform::Vector3 max);
};

} // namespace Zentrok
