#pragma once
// TutorialMaskHole: the tutorial's dark mask as four panels around a square hole, laid out every frame
// from the hole's place and scale, so the hole shows what it points at and the rest of the screen is dark.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <array>

namespace platform {
class RectTransform;
class Transform;
} // namespace platform

class TutorialMaskHole final : public platform::Component {
public:
    static constexpr const char* ClassName = "TutorialMaskHole";

    // The hole; its local scale grows or shrinks the opening.
    platform::Ref<platform::Transform> hole;
    // Side of the opening at scale 1, in pixels.
    float size = 200;
    // Top, bottom, left and right panels.
    std::array<platform::Ref<platform::RectTransform>, 4> panels;
    // The area the mask covers, centred on this object.
    float width = 1080;
    float height = 1920;

    void LateUpdate() override;
};
