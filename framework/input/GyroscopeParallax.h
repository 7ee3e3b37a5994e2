#pragma once
// GyroscopeParallax: tilting the phone nudges a transform (the camera) up and down: every frame it
// moves up by the gyroscope's rotation rate about x times `sensitive`, per frame, not per second.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Zentrok {

class GyroscopeParallax : public platform::Component {
public:
    platform::Ref<platform::Transform> cam;
    float sensitive = 0.005f;
    // What validating the component in the editor switches the gyroscope to.
    bool isGyroEnable = false;

    void Awake() override;
    void Update() override;
};

} // namespace Zentrok
