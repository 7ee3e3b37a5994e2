#pragma once
// TweenUtility: the shared press feedback of controls: scale to 0.9 on press and back to 1 on release,
// 0.1 s each, from the current scale with the default ease. Neither stops a tween already running on the
// transform, so a quick release still ends at 1 (its tween ends last).

#include "platform/tween/Tween.h"

namespace platform {
class Transform;
}

namespace Zentrok {

class TweenUtility {
public:
    static constexpr float PressedScale = 0.9f;
    static constexpr float ReleasedScale = 1.0f;
    static constexpr double PressDuration = 0.1;

    static platform::Tween ButtonDown(platform::Transform& trans);
    static platform::Tween ButtonUp(platform::Transform& trans);
};

} // namespace Zentrok
