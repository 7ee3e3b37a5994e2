#pragma once
// UIEntranceEffect: what the scale-in and slide-in entrances share. A screen's graphics enter one after
// another, `delay` seconds apart, each over `duration` with `ease`; the callback runs when the last one
// has arrived, and the call answers when a following chain would start its first graphic.
//
// Each graphic's rest pose (local position, scale, alphas) is read when an entrance starts; an entrance
// started again while one runs finishes the running one (its callback runs) and starts from the rest
// pose read the first time, so repeated starts never leave a graphic off its place.

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace platform {
class CanvasGroup;
class Graphic;
} // namespace platform

namespace Zentrok {

class UIEntranceEffect : public platform::Component {
public:
    static constexpr float DefaultDuration = 0.26f;
    static constexpr float DefaultStagger = 0.07f;

    // Rebuild `graphics` from the direct children at every start.
    bool allChild = false;
    // In entrance order.
    std::vector<platform::Ref<platform::Graphic>> graphics;
    float duration = DefaultDuration;
    // Stagger between two graphics.
    float delay = DefaultStagger;
    platform::Ease ease = platform::Ease::OutQuad;
    // Hide each graphic until its tween starts.
    bool setActive = false;

    bool IsRunning() const;
    // Ends a running entrance at once: every graphic at its place, the callback run.
    void Finish();

protected:
    struct RestPose {
        platform::Vector3 localPosition;
        platform::Vector3 localScale;
        // The alpha of the graphic's canvas group when it has one, else of every graphic in and below it.
        platform::Ref<platform::CanvasGroup> group;
        float groupAlpha = 1;
        std::vector<std::pair<platform::Ref<platform::Graphic>, float>> alphas;
    };

    // Runs the entrance from `startDelay`; returns startDelay + the number of graphics × the stagger.
    // Without graphics the callback runs after `startDelay`.
    float Enter(float startDelay, std::function<void()> callback);
    // Shows the graphic's start pose and starts its tweens at `start` seconds; returns the move or scale
    // tween the callback waits for. Extra tweens go through Track.
    virtual platform::Tween EnterOne(platform::Graphic& graphic, const RestPose& rest, double start) = 0;
    // Fades the rest pose's alphas in from 0, starting at `start`.
    void FadeIn(const RestPose& rest, double start);
    void Track(platform::Tween tween) { running_.push_back(std::move(tween)); }

private:
    void GetChildComponent();
    static RestPose Capture(platform::Graphic& graphic);
    static void Restore(platform::Graphic& graphic, const RestPose& rest);

    std::vector<platform::Tween> running_;
    std::map<int, RestPose> rest_;
};

} // namespace Zentrok
