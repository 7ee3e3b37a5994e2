/*
 * Computes the position each frame from the start position and the global clock instead of adding
 * steps, so rounding errors do not build up.
 */
#include "framework/objects/LoopObject.h"

#include "platform/core/Time.h"
#include "platform/scene/Transform.h"

#include <cmath>

using namespace platform;

namespace Zentrok {

void LoopObject::Start() {
    startPos = transform().localPosition;
}

void LoopObject::Update() {
    // No tile, no loop (a modulo by zero would make the position NaN).
    if (!(tileSize > 0)) {
        return;
    }
    // Wraps the distance travelled into one tile: at 7 s with speed -2 and tile 5, 14 becomes 4,
    // and a horizontal loop sits 4 units against its right axis.
    const float r = Mathf::Repeat(static_cast<float>(Time::time) * std::fabs(speed), tileSize);
    Transform& t = transform();
    if (dir == Horizontal) {
        const Vector3 right = t.TransformDirection({1, 0, 0}).normalized();
        t.localPosition = speed >= 0 ? startPos + right * r : startPos - right * r;
    } else {
        const Vector3 up = t.TransformDirection({0, 1, 0}).normalized();
        t.localPosition = startPos + up * r;
    }
}

} // namespace Zentrok
