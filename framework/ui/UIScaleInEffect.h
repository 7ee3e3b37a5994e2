#pragma once
// UIScaleInEffect: a screen's graphics grow one after another from `fromScale` to their own scale
// (photo mode's controls).

#include "framework/ui/UIEntranceEffect.h"

namespace Zentrok {

class UIScaleInEffect : public UIEntranceEffect {
public:
    // The uniform scale each graphic starts from.
    float fromScale = 0;

    // Starts the entrance after `delay` seconds; see UIEntranceEffect for the callback and the answer.
    float ScaleIn(float startDelay, std::function<void()> callback = {}) {
        return Enter(startDelay, std::move(callback));
    }

protected:
    platform::Tween EnterOne(platform::Graphic& graphic, const RestPose& rest, double start) override;
};

} // namespace Zentrok
