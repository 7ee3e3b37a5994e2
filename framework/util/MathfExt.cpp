/*
 * Measures straight-line distance; squaring the differences makes the order of the points
 * irrelevant.
 */
#include "framework/util/MathfExt.h"

#include <cmath>

namespace Zentrok {

float MathfExt::Distance(float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace Zentrok
