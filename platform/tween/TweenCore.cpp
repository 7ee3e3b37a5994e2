#include "platform/tween/TweenCore.h"

#include "platform/core/Log.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace platform::detail {

namespace {
// A jump far ahead on a short endless tween would otherwise walk every cycle in between.
constexpr int MaxCyclesPerSeek = 100000;
} // namespace

void TweenCore::SetLink(const std::shared_ptr<LifeToken>& token) {
    link_ = token;
}

void TweenCore::Failed(const char* what) {
    World::Guard(what, [] { throw; });
}

bool TweenCore::Fire(const std::function<void()>& callback, SeekMode mode, unsigned seek, const char* what) {
    if (callback && Fires(mode)) {
        const auto copy = callback;
        World::Guard(what, copy);
    }
    return !Interrupted(seek);
}

void TweenCore::Update(double dt) {
    if (killed_ || !playing_) {
        return;
    }
    if (LinkDead()) {
        KillSilently();
        return;
    }
    Seek(time_ + dt, SeekMode::Update);
}

void TweenCore::Seek(double time, SeekMode mode) {
    time_ = time;
    if (!started_) {
        if (time < delay - Epsilon) {
            return;
        }
        Start(mode);
        if (killed_) {
            return;
        }
    }
    GotoPosition(std::max(0.0, time_ - delay), mode);
}

void TweenCore::Start(SeekMode mode) {
    started_ = true;
    Startup();
    if (speedBased && !nested_) {
        const double speed = duration;
        duration = speed > 0 ? Distance() / speed : 0;
    }
    Fire(onStart, mode, seekCount_, "OnStart");
}

int TweenCore::LoopCount() const {
    if (loops < 0) {
        return duration > 0 ? -1 : 1;
    }
    return std::max(1, loops);
}

double TweenCore::FullDuration() const {
    const int count = LoopCount();
    return count < 0 ? std::numeric_limits<double>::infinity() : std::max(0.0, duration) * count;
}

int TweenCore::CycleAt(double position) const {
    if (duration <= 0) {
        return 0;
    }
    const double cycles = std::floor((position + Epsilon) / duration);
    return cycles >= INT_MAX ? INT_MAX - 1 : static_cast<int>(std::max(0.0, cycles));
}

void TweenCore::GotoPosition(double position, SeekMode mode) {
    const unsigned seek = ++seekCount_;
    const double full = FullDuration();
    const bool ends = position >= full - Epsilon;
    if (ends) {
        position = full;
    }
    const double old = position_;
    // Nothing moved (a paused clock, a repeated jump to the end).
    if (rendered_ && position == old && (!ends || completeFired_)) {
        return;
    }
    position_ = position;
    if (position >= old || !rendered_) {
        Forward(position, ends, mode, seek);
        return;
    }
    // Backward: only a sequence playing a yoyo cycle, a rewind or a Goto moves a clock back.
    completeFired_ = false;
    const int cycle = CycleAt(position);
    if (cycle == completedLoops_) {
        RenderCycle(cycle, std::clamp((position - cycle * duration) / duration, 0.0, 1.0), mode);
        if (!Interrupted(seek)) {
            Fire(onUpdate, mode, seek, "OnUpdate");
        }
        return;
    }
    RewindToStart();
    position_ = position;
    Forward(position, false, SeekMode::Jump, seek);
}

void TweenCore::Forward(double position, bool ends, SeekMode mode, unsigned seek) {
    const int count = LoopCount();
    const int reached = ends ? count : CycleAt(position);
    if (reached - completedLoops_ > MaxCyclesPerSeek) {
        completedLoops_ = reached - 1;
    }
    while (completedLoops_ < reached) {
        const int cycle = completedLoops_;
        RenderCycle(cycle, 1, mode);
        if (Interrupted(seek)) {
            return;
        }
        completedLoops_ = cycle + 1;
        if (!Fire(onStepComplete, mode, seek, "OnStepComplete")) {
            return;
        }
        const bool more = count < 0 || completedLoops_ < count;
        if (more && loopType != LoopType::Yoyo) {
            RewindChildren();
        }
    }
    if (!ends) {
        const int cycle = completedLoops_;
        RenderCycle(cycle, std::clamp((position - cycle * duration) / duration, 0.0, 1.0), mode);
        if (Interrupted(seek)) {
            return;
        }
    }
    if (!Fire(onUpdate, mode, seek, "OnUpdate")) {
        return;
    }
    if (ends) {
        Finish(mode, seek);
    }
}

void TweenCore::RenderCycle(int cycle, double fraction, SeekMode mode) {
    const bool backward = loopType == LoopType::Yoyo && cycle % 2 == 1;
    const double t = backward ? 1 - fraction : fraction;
    rendered_ = true;
    Render(EaseAt(t), t, cycle, mode);
}

double TweenCore::EaseAt(double t) const {
    if (curve) {
        return curve->Evaluate(t * curve->Duration());
    }
    // Exact ends, so a finished tween lands on its end value whatever the formula's rounding.
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    return overshoot ? Easing::Evaluate(ease, t, *overshoot, period) : Easing::Evaluate(ease, t);
}

void TweenCore::RewindToStart() {
    completedLoops_ = 0;
    position_ = 0;
    completeFired_ = false;
    RenderStart();
}

void TweenCore::Finish(SeekMode mode, unsigned seek) {
    if (completeFired_) {
        return;
    }
    completeFired_ = true;
    Finished(mode);
    if (Interrupted(seek) || !Fire(onComplete, mode, seek, "OnComplete") || nested_) {
        return;
    }
    if (autoKill) {
        KillNow(true);
    } else {
        playing_ = false;
    }
}

void TweenCore::KillNow(bool notify) {
    killed_ = true;
    playing_ = false;
    if (notify && !nested_ && onKill) {
        const auto copy = onKill;
        World::Guard("OnKill", copy);
    }
}

void TweenCore::KillSilently() {
    killed_ = true;
    playing_ = false;
}

bool TweenCore::Controllable() {
    if (killed_ || nested_) {
        return false;
    }
    if (LinkDead()) {
        KillSilently();
        return false;
    }
    return true;
}

void TweenCore::Kill(bool complete) {
    if (!Controllable()) {
        return;
    }
    if (complete) {
        Complete(false);
        if (killed_) {
            return;
        }
    }
    KillNow(true);
}

void TweenCore::Complete(bool withCallbacks) {
    if (completeFired_ || !Controllable()) {
        return;
    }
    const SeekMode mode = withCallbacks ? SeekMode::Update : SeekMode::Jump;
    if (!started_) {
        Start(mode);
        if (killed_) {
            return;
        }
    }
    // An endless tween completes at the end of the cycle it is in.
    if (LoopCount() < 0) {
        loops = completedLoops_ + 1;
    }
    time_ = delay + FullDuration();
    GotoPosition(FullDuration(), mode);
}

void TweenCore::Goto(double position, bool andPlay) {
    if (!Controllable()) {
        return;
    }
    ++seekCount_;
    if (!started_) {
        Start(SeekMode::Jump);
        if (killed_) {
            return;
        }
    }
    position = std::clamp(position, 0.0, FullDuration());
    if (position < position_) {
        RewindToStart();
    }
    time_ = delay + position;
    GotoPosition(position, SeekMode::Jump);
    if (!killed_) {
        playing_ = andPlay && !completeFired_;
    }
}

void TweenCore::Restart(bool includeDelay) {
    if (!Controllable()) {
        return;
    }
    ++seekCount_;
    if (started_) {
        RewindToStart();
    }
    time_ = includeDelay ? 0 : delay;
    playing_ = true;
}

void TweenCore::Play() {
    if (!killed_ && !completeFired_) {
        playing_ = true;
    }
}

void TweenCore::MakeFrom(bool) {
    Log::Warning(std::string("From has no meaning for a ") + KindName() + " tween");
}

bool TweenCore::IsActive() const {
    if (killed_ || LinkDead()) {
        return false;
    }
    if (!nested_) {
        return true;
    }
    const auto parent = parent_.lock();
    return parent && parent->IsActive();
}

bool TweenCore::IsPlaying() const {
    if (!IsActive() || completeFired_) {
        return false;
    }
    if (!nested_) {
        return playing_;
    }
    const auto parent = parent_.lock();
    return started_ && parent && parent->IsPlaying();
}

double TweenCore::Elapsed(bool includeLoops) const {
    if (includeLoops) {
        return position_;
    }
    if (duration <= 0) {
        return 0;
    }
    int cycle = completedLoops_;
    const int count = LoopCount();
    if (count > 0 && cycle >= count) {
        cycle = count - 1;
    }
    return position_ - cycle * duration;
}

void TweenCore::Nest(const std::shared_ptr<TweenCore>& parent) {
    nested_ = true;
    parent_ = parent;
}

bool TweenCore::IsSelfOrAncestor(const TweenCore* other) const {
    if (this == other) {
        return true;
    }
    for (auto parent = parent_.lock(); parent; parent = parent->parent_.lock()) {
        if (parent.get() == other) {
            return true;
        }
    }
    return false;
}

} // namespace platform::detail
