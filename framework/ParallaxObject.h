#pragma once
// ParallaxObject: follows the camera's moves by a factor, after everything else has moved
// (1: moves with the camera, 0: stays where it is).

#include "platform/core/Math.h"       // positions
#include "platform/scene/Component.h" // ParallaxObject is a component
#include "platform/scene/Ref.h"       // the camera

namespace Zentrok {

class ParallaxObject : public platform::Component {
public:
    platform::Ref<platform::Transform> cameraTrans;
    platform::Vector3 lastCameraPos;
    platform::Vector3 offset;
    float speed = 1;

    void Awake() override;
    void LateUpdate() override;
};

} // namespace Zentrok
