/*
 * Stateless helpers that take their vectors by value, so the caller's own vectors stay as they
 * were.
 */
#include "framework/util/Vector2Ex.h"

#include "platform/core/Random.h"

using platform::Random;
using platform::Vector2;
using platform::Vector3;

namespace Zentrok {

Vector2 Vector2Ex::With(Vector2 origin, std::optional<float> x, std::optional<float> y) {
    return {x.value_or(origin.x), y.value_or(origin.y)};
}

Vector3 Vector2Ex::With(Vector2 origin, std::optional<float> x, std::optional<float> y, std::optional<float> z) {
    return {x.value_or(origin.x), y.value_or(origin.y), z.value_or(0.0f)};
}

Vector2 Vector2Ex::DirWith(Vector2 origin, Vector2 target) {
    // From (1, 1) to (4, 5) the difference is (3, 4) and the result (0.6, 0.8).
    return (target - origin).normalized();
}

Vector2 Vector2Ex::RandomInBox(Vector2 min, Vector2 max) {
    // x is drawn before y; swapping the draws would change the points a given generator state
    // leads to.
    const float x = Random::Range(min.x, max.x);
    const float y = Random::Range(min.y, max.y);
    return {x, y};
}

} // namespace Zentrok
