/*
 * Enter finishes what still runs, captures or restores each graphic's rest pose, has the
 * subclass's EnterOne build the movement and collects the tweens in `running_`. IsRunning and
 * Finish look only at that list, so a tween that bypasses Track is neither reported nor finished.
 * The poses in `rest_` are keyed by instance ID and survive only a start that interrupts a running
 * entrance.
 */
#include "framework/ui/UIEntranceEffect.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

#include <algorithm>

using namespace platform;

namespace Zentrok {

bool UIEntranceEffect::IsRunning() const {
    return std::any_of(running_.begin(), running_.end(), [](const Tween& t) { return t.IsActive(); });
}

void UIEntranceEffect::Finish() {
    // The list is moved out before the loop because completing a tween can run a callback that
    // calls Enter, which pushes into `running_` and would invalidate an iteration over it.
    for (Tween& t : std::exchange(running_, {})) {
        t.Kill(true);
    }
}

float UIEntranceEffect::Enter(float startDelay, std::function<void()> callback) {
    if (allChild) {
        GetChildComponent();
    }
    // Sampled before the kills: afterwards no old tween is active, a restart would look like a
    // first start, and the poses read earlier would be dropped.
    const bool restart = IsRunning();
    for (Tween& t : std::exchange(running_, {})) {
        t.Kill(true);
    }
    if (!restart) {
        rest_.clear();
    }

    const int count = static_cast<int>(graphics.size());
    Tween last;
    bool lastLive = false;
    for (int i = 0; i < count; ++i) {
        Graphic* graphic = graphics[i].Get();
        if (graphic == nullptr) {
            continue;
        }
        auto [it, fresh] = rest_.try_emplace(graphic->GetInstanceID());
        if (fresh) {
            it->second = Capture(*graphic);
        } else {
            Restore(*graphic, it->second);
        }
        // Uses the slot index, so a missing graphic leaves a gap in the rhythm. With a start delay
        // of 0.5 and a stagger of 0.07, three graphics start at 0.5, 0.57 and 0.64, and Enter
        // returns 0.71 for a following chain.
        const double start = static_cast<double>(startDelay) + i * static_cast<double>(delay);
        Tween main = EnterOne(*graphic, it->second, start);
        if (setActive) {
            graphic->gameObject().SetActive(false);
            main.OnStart([g = Ref<Graphic>(graphic)] {
                if (g) {
                    g->gameObject().SetActive(true);
                }
            });
        }
        Track(main);
        // Only the final slot counts. If it is empty, `lastLive` stays false and the callback goes
        // to a timer, even when earlier graphics are animating.
        if (i == count - 1) {
            last = main;
            lastLive = true;
        }
    }

    if (callback) {
        if (lastLive) {
            last.OnComplete(std::move(callback));
        } else {
            // Nothing to wait for (or the last graphic is gone): a screen waiting on the callback must
            // still get it, when the last graphic would have arrived.
            const double at = count == 0 ? startDelay
                                         : static_cast<double>(startDelay) + (count - 1) * static_cast<double>(delay) +
                                               static_cast<double>(duration);
            // With three slots, the default timings and no start delay, this is 2 × 0.07 + 0.26 =
            // 0.4 s. The timer is tracked so that Finish and a restart cover it like any other
            // tween.
            Track(Tweens::DelayedCall(at, std::move(callback), false).SetLink(&gameObject()));
        }
    }
    return startDelay + static_cast<float>(count) * delay;
}

void UIEntranceEffect::FadeIn(const RestPose& rest, double start) {
    // One tween on the group fades everything below it. Capture fills `alphas` only when there is
    // no group, so the two branches never both have work.
    if (CanvasGroup* group = rest.group.Get()) {
        // Set at once, not by the tween: the tween waits `start` seconds, and the graphic would be
        // visible until then.
        group->alpha = 0;
        Track(Tweens::To([g = rest.group] { return g ? g->alpha : 0.0f; },
                         [g = rest.group](float a) {
                             if (g) {
                                 g->alpha = a;
                             }
                         },
                         rest.groupAlpha, duration)
                  .SetLink(group)
                  .SetTarget(group)
                  .SetDelay(start)
                  .SetEase(ease));
        return;
    }
    for (const auto& [ref, alpha] : rest.alphas) {
        Graphic* g = ref.Get();
        if (g == nullptr) {
            continue;
        }
        g->color.a = 0;
        Track(Tweens::ToAlpha([r = ref] { return r ? r->color : Color::clear(); },
                              [r = ref](Color c) {
                                  if (r) {
                                      r->color = c;
                                  }
                              },
                              alpha, duration)
                  .SetLink(g)
                  .SetTarget(g)
                  .SetDelay(start)
                  .SetEase(ease));
    }
}

void UIEntranceEffect::GetChildComponent() {
    graphics.clear();
    for (const auto& child : transform().Children()) {
        if (auto* graphic = child->GetComponent<Graphic>()) {
            graphics.emplace_back(graphic);
        } else {
            Log::Warning(gameObject().name + ": the child '" + child->name + "' has no graphic to bring in");
        }
    }
}

// Must run before EnterOne moves or fades the graphic, since these values are what Restore returns
// to and FadeIn aims for.
UIEntranceEffect::RestPose UIEntranceEffect::Capture(Graphic& graphic) {
    RestPose rest;
    rest.localPosition = graphic.transform().localPosition;
    rest.localScale = graphic.transform().localScale;
    if (auto* group = graphic.GetComponent<CanvasGroup>()) {
        rest.group = group;
        rest.groupAlpha = group->alpha;
    } else {
        for (Graphic* g : graphic.GetComponentsInChildren<Graphic>(true)) {
            rest.alphas.emplace_back(g, g->color.a);
        }
    }
    return rest;
}

void UIEntranceEffect::Restore(Graphic& graphic, const RestPose& rest) {
    graphic.transform().localPosition = rest.localPosition;
    graphic.transform().localScale = rest.localScale;
    if (CanvasGroup* group = rest.group.Get()) {
        group->alpha = rest.groupAlpha;
    }
    for (const auto& [ref, alpha] : rest.alphas) {
        if (Graphic* g = ref.Get()) {
            g->color.a = alpha;
        }
    }
}

} // namespace Zentrok
