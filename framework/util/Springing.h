#pragma once
// Springing: one implicit-Euler step of a damped spring, stable at any step size.

#include "platform/scene/Component.h"

namespace Zentrok {

class Springing : public platform::Component {
public:
    // Moves position `x` with velocity `v` towards `xt` over `h` seconds: `zeta` is the damping ratio,
    // `omega` the angular frequency.
    static void Spring(float& x, float& v, float xt, float zeta, float omega, float h);
};

} // namespace Zentrok
