#pragma once
// UISlideInEffect: a screen's graphics slide in one after another from `offset` beside their place,
// fading in on the way (the settings panel, the name panel, the target screen).

#include "framework/ui/UIEntranceEffect.h"

namespace Zentrok {

class UISlideInEffect : public UIEntranceEffect {
public:
    // Where each graphic starts, relative to its resting local position.
    platform::Vector3 offset;
    bool fadeIn = true;

    // Starts the entrance after `delay` seconds; see UIEntranceEffect for the callback and the answer.
    float SlideIn(float startDelay, std::function<void()> callback = {}) {
        return Enter(startDelay, std::move(callback));
    }

protected:
    platform::Tween EnterOne(platform::Graphic& graphic, const RestPose& rest, double start) override;
};

} // namespace Zentrok
