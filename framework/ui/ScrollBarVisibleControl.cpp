/*
 * Each scroll event cancels a running fade, shows the bar and stamps the time; Update waits for
 * that stamp to age and then starts the fade. The group's alpha doubles as the state: exactly 1
 * means shown and waiting, anything lower means fading or hidden.
 */
#include "framework/ui/ScrollBarVisibleControl.h"

#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"

using namespace platform;

namespace Zentrok {

void ScrollBarVisibleControl::Watch(ScrollRect& list) {
    scroll_ = list.onValueChanged.Subscribe([this](Vector2 position) { OnScrollRectScroll(position); });
}

void ScrollBarVisibleControl::OnEnable() {
    if (scrollBarGroup) {
        scrollBarGroup->alpha = 0;
    }
}

void ScrollBarVisibleControl::OnScrollRectScroll(Vector2) {
    if (!scrollBarGroup) {
        return;
    }
    // Finds the fade by the target Update gave it. It has to go first, or the old fade would keep
    // lowering the alpha set below.
    Tweens::Kill(scrollBarGroup.Get());
    lastScrollTime = static_cast<float>(Time::time);
    scrollBarGroup->alpha = 1;
}

void ScrollBarVisibleControl::Update() {
    CanvasGroup* group = scrollBarGroup.Get();
    // Only a fully shown bar fades: one already fading is left to finish.
    if (group == nullptr || group->alpha != 1 ||
        !Time::Elapsed(Time::time, static_cast<double>(lastScrollTime), scrollBarShowTime)) {
        return;
    }
    // Restarts the wait, so a frame that still sees alpha 1 before the tween's first step does not
    // start a second fade.
    lastScrollTime = static_cast<float>(Time::time);
    Tweens::To([g = scrollBarGroup] { return g ? g->alpha : 0.0f; },
               [g = scrollBarGroup](float a) {
                   if (g) {
                       g->alpha = a;
                   }
               },
               0.0f, FadeOutSeconds)
        .SetLink(group)
        .SetTarget(group);
}

} // namespace Zentrok
