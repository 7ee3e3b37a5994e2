/*
 * Stateless helpers on 3D vectors taken by value; the caller's own vectors stay as they were.
 */
#include "framework/util/Vector3Ex.h"

#include "platform/core/Random.h"

using platform::Random;
using platform::Vector3;

namespace Zentrok {

Vector3 Vector3Ex::With(Vector3 origin, std::optional<float> x, std::optional<float> y, std::optional<float> z) {
    // Unlike the widening of a 2D vector, an omitted z keeps the origin's z here.
    return {x.value_or(origin.x), y.value_or(origin.y), z.value_or(origin.z)};
}

Vector3 Vector3Ex::DirWith(Vector3 origin, Vector3 target) {
    return (target - origin).normalized();
}

Vector3 Vector3Ex::RandomInBox(Vector3 min, Vector3 max) {
    const float x = Random::Range(min.x, max.x);
    const float y = Random::Range(min.y, max.y);
    const float z = Random::Range(min.z, max.z);
    return {x, y, z};
}

} // namespace Zentrok
