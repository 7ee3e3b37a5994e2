#include "platform/tween/Tween.h"

#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenCore.h"

namespace platform {

namespace {
// Handle calls may run setters (Complete, Goto, From); one that throws ends the tween, as in the pass.
void Protected(const std::shared_ptr<detail::TweenCore>& core, const std::function<void()>& call) {
    if (!detail::TweenCore::Guarded("tween", call)) {
        core->KillSilently();
    }
}
} // namespace

template <typename Self>
std::shared_ptr<detail::TweenCore> TweenHandle<Self>::Controllable(const char* operation) const {
    auto core = core_.lock();
    if (!core || core->Killed()) {
        return nullptr;
    }
    if (core->Nested()) {
        Log::Warning(std::string(operation) + " on a tween inside a sequence is ignored: control the sequence");
        return nullptr;
    }
    return core;
}

template <typename Self> template <typename Change> Self& TweenHandle<Self>::Configure(Change&& change) {
    if (auto core = core_.lock()) {
        change(*core);
    }
    return self();
}

template <typename Self> Self& TweenHandle<Self>::SetEase(Ease ease) {
    return Configure([&](detail::TweenCore& core) {
        core.ease = ease;
        core.overshoot.reset();
        core.period = 0;
        core.curve.reset();
    });
}

template <typename Self> Self& TweenHandle<Self>::SetEase(Ease ease, double overshoot, double period) {
    return Configure([&](detail::TweenCore& core) {
        core.ease = ease;
        core.overshoot = overshoot;
        core.period = period;
        core.curve.reset();
    });
}

template <typename Self> Self& TweenHandle<Self>::SetEase(const AnimationCurve& curve) {
    return Configure([&](detail::TweenCore& core) { core.curve = std::make_shared<const AnimationCurve>(curve); });
}

template <typename Self> Self& TweenHandle<Self>::SetDelay(double seconds) {
    return Configure([&](detail::TweenCore& core) {
        if (core.Started()) {
            Log::Warning("SetDelay on a tween that has already started is ignored");
        } else {
            core.delay = std::max(0.0, seconds);
        }
    });
}

template <typename Self> Self& TweenHandle<Self>::SetLoops(int loops, LoopType type) {
    return Configure([&](detail::TweenCore& core) {
        if (loops < 0 && core.Nested()) {
            Log::Warning("endless loops inside a sequence play once");
            loops = 1;
        }
        core.loops = loops < 0 ? -1 : loops;
        core.loopType = type;
    });
}

template <typename Self> Self& TweenHandle<Self>::SetRelative(bool relative) {
    return Configure([&](detail::TweenCore& core) { core.relative = relative; });
}

template <typename Self> Self& TweenHandle<Self>::SetSpeedBased(bool speedBased) {
    return Configure([&](detail::TweenCore& core) {
        if (core.Nested()) {
            Log::Warning("speed-based tweens inside a sequence use the speed as their duration");
        } else if (core.Started()) {
            Log::Warning("SetSpeedBased on a tween that has already started is ignored");
        } else {
            core.speedBased = speedBased;
        }
    });
}

template <typename Self> Self& TweenHandle<Self>::SetUpdate(bool unscaledTime) {
    return Configure([&](detail::TweenCore& core) { core.unscaled = unscaledTime; });
}

template <typename Self> Self& TweenHandle<Self>::SetLink(const Object* object) {
    return Configure([&](detail::TweenCore& core) { core.SetLink(object != nullptr ? object->Token() : nullptr); });
}

template <typename Self> Self& TweenHandle<Self>::SetTarget(const void* target) {
    return Configure([&](detail::TweenCore& core) { core.target = target; });
}

template <typename Self> Self& TweenHandle<Self>::SetId(std::string id) {
    return Configure([&](detail::TweenCore& core) { core.id = std::move(id); });
}

template <typename Self> Self& TweenHandle<Self>::SetAutoKill(bool autoKill) {
    return Configure([&](detail::TweenCore& core) { core.autoKill = autoKill; });
}

template <typename Self> Self& TweenHandle<Self>::OnStart(std::function<void()> callback) {
    if (auto core = core_.lock()) {
        core->onStart = std::move(callback);
    }
    return self();
}

template <typename Self> Self& TweenHandle<Self>::OnUpdate(std::function<void()> callback) {
    if (auto core = core_.lock()) {
        core->onUpdate = std::move(callback);
    }
    return self();
}

template <typename Self> Self& TweenHandle<Self>::OnStepComplete(std::function<void()> callback) {
    if (auto core = core_.lock()) {
        core->onStepComplete = std::move(callback);
    }
    return self();
}

template <typename Self> Self& TweenHandle<Self>::OnComplete(std::function<void()> callback) {
    if (auto core = core_.lock()) {
        core->onComplete = std::move(callback);
    }
    return self();
}

template <typename Self> Self& TweenHandle<Self>::OnKill(std::function<void()> callback) {
    if (auto core = core_.lock()) {
        core->onKill = std::move(callback);
    }
    return self();
}

template <typename Self> Self& TweenHandle<Self>::From(bool relative) {
    if (auto core = core_.lock(); core && !core->Killed()) {
        Protected(core, [&] { core->MakeFrom(relative); });
    }
    return self();
}

template <typename Self> void TweenHandle<Self>::Kill(bool complete) {
    if (auto core = Controllable("Kill")) {
        Protected(core, [&] { core->Kill(complete); });
    }
}

template <typename Self> void TweenHandle<Self>::Complete(bool withCallbacks) {
    if (auto core = Controllable("Complete")) {
        Protected(core, [&] { core->Complete(withCallbacks); });
    }
}

template <typename Self> void TweenHandle<Self>::Pause() {
    if (auto core = Controllable("Pause")) {
        core->Pause();
    }
}

template <typename Self> void TweenHandle<Self>::Play() {
    if (auto core = Controllable("Play")) {
        core->Play();
    }
}

template <typename Self> void TweenHandle<Self>::TogglePause() {
    if (auto core = Controllable("TogglePause")) {
        if (core->IsPlaying()) {
            core->Pause();
        } else {
            core->Play();
        }
    }
}

template <typename Self> void TweenHandle<Self>::Restart(bool includeDelay) {
    if (auto core = Controllable("Restart")) {
        Protected(core, [&] { core->Restart(includeDelay); });
    }
}

template <typename Self> void TweenHandle<Self>::Goto(double seconds, bool andPlay) {
    if (auto core = Controllable("Goto")) {
        Protected(core, [&] { core->Goto(seconds, andPlay); });
    }
}

template <typename Self> bool TweenHandle<Self>::IsActive() const {
    const auto core = core_.lock();
    return core && core->IsActive();
}

template <typename Self> bool TweenHandle<Self>::IsPlaying() const {
    const auto core = core_.lock();
    return core && core->IsPlaying();
}

template <typename Self> bool TweenHandle<Self>::IsComplete() const {
    const auto core = core_.lock();
    return core && core->IsComplete();
}

template <typename Self> double TweenHandle<Self>::Elapsed(bool includeLoops) const {
    const auto core = core_.lock();
    return core ? core->Elapsed(includeLoops) : 0;
}

template <typename Self> double TweenHandle<Self>::Duration(bool includeLoops) const {
    const auto core = core_.lock();
    if (!core) {
        return 0;
    }
    return includeLoops ? core->FullDuration() : core->duration;
}

template <typename Self> double TweenHandle<Self>::Delay() const {
    const auto core = core_.lock();
    return core ? core->delay : 0;
}

template <typename Self> int TweenHandle<Self>::Loops() const {
    const auto core = core_.lock();
    return core ? core->loops : 0;
}

template <typename Self> int TweenHandle<Self>::CompletedLoops() const {
    const auto core = core_.lock();
    return core ? core->CompletedLoops() : 0;
}

template <typename Self> const void* TweenHandle<Self>::Target() const {
    const auto core = core_.lock();
    return core ? core->target : nullptr;
}

template <typename Self> std::string TweenHandle<Self>::Id() const {
    const auto core = core_.lock();
    return core ? core->id : std::string();
}

template <typename Self> Until TweenHandle<Self>::WaitForCompletion() const {
    std::weak_ptr<detail::TweenCore> weak = core_;
    return Until([weak] {
        const auto core = weak.lock();
        return !core || !core->IsActive() || core->IsComplete();
    });
}

template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

} // namespace platform
