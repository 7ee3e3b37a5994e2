/*
 * Starts the platform's scale tween with the shared constants and returns it, so the caller can
 * configure it further.
 */
#include "framework/ui/TweenUtility.h"

#include "platform/tween/Tweens.h"

namespace Zentrok {

platform::Tween TweenUtility::ButtonDown(platform::Transform& trans) {
    return platform::Tweens::Scale(trans, PressedScale, PressDuration);
}

platform::Tween TweenUtility::ButtonUp(platform::Transform& trans) {
    return platform::Tweens::Scale(trans, ReleasedScale, PressDuration);
}

} // namespace Zentrok
