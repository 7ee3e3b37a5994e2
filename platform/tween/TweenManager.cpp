#include "platform/tween/TweenManager.h"

#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/scene/Frame.h"
#include "platform/tween/TweenCore.h"

#include <algorithm>

namespace platform {

namespace {

struct State {
    std::vector<std::shared_ptr<detail::TweenCore>> tweens;
    bool updating = false;
};

State& Shared() {
    static State state;
    return state;
}

void Sweep() {
    auto& tweens = Shared().tweens;
    std::erase_if(tweens, [](const std::shared_ptr<detail::TweenCore>& t) { return !t->Updatable(); });
}

const StaticReset reset("Tweens", [] { TweenManager::Reset(); });

} // namespace

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
    if (!Frame::Has(FramePhase::Tweens, "tweens")) {
        Frame::Add(FramePhase::Tweens, "tweens", [] { TweenManager::Update(); });
    }
    Shared().tweens.push_back(std::move(tween));
}

void TweenManager::Update() {
    State& state = Shared();
    if (state.updating) {
        return;
    }
    state.updating = true;
    const double scaled = Time::deltaTime;
    const double unscaled = Time::unscaledDeltaTime;
    // By index over the tweens there were at the start: the list may grow while callbacks run.
    const std::size_t count = state.tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenCore* tween = state.tweens[i].get();
        if (!tween->Updatable()) {
            continue;
        }
        const double dt = tween->unscaled ? unscaled : scaled;
        // A getter or setter that throws ends its tween; callbacks are guarded one by one inside.
        if (!detail::TweenCore::Guarded("tween", [tween, dt] { tween->Update(dt); })) {
            tween->KillSilently();
        }
    }
    state.updating = false;
    Sweep();
}

int TweenManager::Kill(const std::function<bool(const detail::TweenCore&)>& match, bool complete) {
    int killed = 0;
    for (const auto& tween : Matching(match)) {
        if (!tween->Updatable()) {
            continue;
        }
        ++killed;
        if (!detail::TweenCore::Guarded("tween", [&] { tween->Kill(complete); })) {
            tween->KillSilently();
        }
    }
    if (!Shared().updating) {
        Sweep();
    }
    return killed;
}

std::vector<std::shared_ptr<detail::TweenCore>>
TweenManager::Matching(const std::function<bool(const detail::TweenCore&)>& match) {
    std::vector<std::shared_ptr<detail::TweenCore>> out;
    for (const auto& tween : Shared().tweens) {
        if (tween->Updatable() && (!match || match(*tween))) {
            out.push_back(tween);
        }
    }
    return out;
}

int TweenManager::ActiveCount() {
    const auto& tweens = Shared().tweens;
    return static_cast<int>(std::count_if(tweens.begin(), tweens.end(), [](const auto& t) { return t->Updatable(); }));
}

void TweenManager::Reset() {
    State& state = Shared();
    for (const auto& tween : state.tweens) {
        tween->KillSilently();
    }
    if (!state.updating) {
        state.tweens.clear();
    }
}

} // namespace platform
