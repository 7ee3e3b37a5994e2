#pragma once
// ParallaxObject: follows the camera's moves by a factor, after everything else has moved
// (1: moves with the camera, 0: stays where it is).

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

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
