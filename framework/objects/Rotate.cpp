/*
 * Adds to its own stored angle and writes all three axes back, so rotation set elsewhere is
 * overwritten.
 */
#include "framework/objects/Rotate.h"

#include "platform/core/Time.h"
#include "platform/scene/Transform.h"

namespace Zentrok {

void Rotate::Start() {
    angle = transform().eulerAngles();
}

void Rotate::Update() {
    angle.y += DegreesPerSecond * static_cast<float>(platform::Time::deltaTime);
    transform().SetEulerAngles(angle);
}

} // namespace Zentrok
