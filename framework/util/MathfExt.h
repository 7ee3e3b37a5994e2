#pragma once
// MathfExt: plane distance from four coordinates.

namespace Zentrok {

class MathfExt {
public:
    // The square root of (x2 - x1)² + (y2 - y1)².
    static float Distance(float x1, float y1, float x2, float y2);
};

} // namespace Zentrok
