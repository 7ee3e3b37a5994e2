#pragma once
// SpecialPos: slides a scene element between two anchors as the camera moves between two markers.

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/AnimationCurve.h"

namespace platform {
class Transform;
}

class SpecialPos final : public platform::Component {
public:
    static constexpr const char* ClassName = "SpecialPos";

    platform::Ref<platform::Transform> topPos;
    platform::Ref<platform::Transform> downPos;
    platform::Ref<platform::Transform> cam;
    platform::Ref<platform::Transform> topCamPos;
    platform::Ref<platform::Transform> downCamPos;
    platform::AnimationCurve curve;
    platform::Vector3 dir;
    float camMagnitude = 0;

    void Start() override;
    void Update() override;
};
