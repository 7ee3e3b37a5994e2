/*
 * Switches the device's gyroscope on at creation and then turns its rotation rate into camera
 * movement frame by frame; in the editor neither happens.
 */
#include "framework/input/GyroscopeParallax.h"

#include "platform/device/Application.h"
#include "platform/device/Gyroscope.h"
#include "platform/scene/Transform.h"

using namespace platform;

namespace Zentrok {

void GyroscopeParallax::Awake() {
    if (!Application::isEditor) {
        Gyroscope::Device().SetEnabled(true);
    }
}

void GyroscopeParallax::Update() {
    if (Application::isEditor || !cam) {
        return;
    }
    const float rate = Gyroscope::Device().rotationRate().x;
    // A rate of 2 with the default factor moves the camera 0.01 units this frame.
    cam->Translate({0, rate * sensitive, 0});
}

} // namespace Zentrok
