#pragma once
// Tween: a weak, copyable handle to a tween. Every operation on a dead handle (killed, finished, or
// never set) is a no-op, and its queries answer as for a finished tween. Options chain:
//   Tweens::Move(transform, {3, 0, 0}, 0.5).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo).OnComplete(done);
// A tween inside a sequence is driven by it: Kill, Complete, Pause, Play, Restart and Goto on it are refused.

#include "platform/routine/Routine.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Easing.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class Object;

// Restart jumps back to the start each cycle; Yoyo plays every other cycle backwards; Incremental
// starts each cycle where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {
class TweenCore;
}

// The operations shared by Tween and Sequence; each returns the handle's own type so chains keep it.
template <typename Self> class TweenHandle {
public:
    Self& SetEase(Ease ease);
    // `overshoot` for the back eases, or the elastic amplitude with `period`.
    Self& SetEase(Ease ease, double overshoot, double period = 0);
    // The curve over [0, its last key's time] replaces the ease.
    Self& SetEase(const AnimationCurve& curve);
    Self& SetDelay(double seconds);
    // -1 loops forever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is added to the start value captured when the tween starts.
    Self& SetRelative(bool relative = true);
    // The duration given is a speed in units per second (characters per second for text).
    Self& SetSpeedBased(bool speedBased = true);
    // True: runs on unscaled time, so a time scale of 0 does not stop it.
    Self& SetUpdate(bool unscaledTime);
    // Dies silently (no callbacks) once `object` is destroyed; null unlinks.
    Self& SetLink(const Object* object);
    // What Tweens::Kill(target) matches.
    Self& SetTarget(const void* target);
    Self& SetId(std::string id);
    // False keeps a finished tween alive (paused at its end) so it can be restarted.
    Self& SetAutoKill(bool autoKill);
    Self& OnStart(std::function<void()> callback);
    Self& OnUpdate(std::function<void()> callback);
    Self& OnStepComplete(std::function<void()> callback);
    Self& OnComplete(std::function<void()> callback);
    // Runs when the tween is killed or finishes; never when its link dies.
    Self& OnKill(std::function<void()> callback);
    // Value tweens: the given end becomes the start, shown at once, and the tween runs to the current value.
    Self& From(bool relative = false);

    // false: stops where it is, with only OnKill. true: jumps to the end, completes once, then dies.
    void Kill(bool complete = false);
    // Jumps to the end (the end of the current cycle for an endless tween); withCallbacks fires a
    // sequence's inner callbacks on the way.
    void Complete(bool withCallbacks = false);
    void Pause();
    void Play();
    void TogglePause();
    void Restart(bool includeDelay = true);
    // Jumps to `seconds` past the delay (every loop counted); paused afterwards unless andPlay.
    void Goto(double seconds, bool andPlay = false);

    // Alive: not killed, not finished and gone.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    double Elapsed(bool includeLoops = true) const;
    // Infinity for endless loops.
    double Duration(bool includeLoops = true) const;
    double Delay() const;
    int Loops() const;
    int CompletedLoops() const;
    const void* Target() const;
    std::string Id() const;

    // Resumes a routine once the tween has finished or died.
    Until WaitForCompletion() const;

    bool operator==(const TweenHandle& other) const { return core_.lock() == other.core_.lock(); }
    std::shared_ptr<detail::TweenCore> Core() const { return core_.lock(); }

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    std::weak_ptr<detail::TweenCore> core_;

private:
    Self& self() { return static_cast<Self&>(*this); }
    // Applies an option to a live core (a dead handle ignores it).
    template <typename Change> Self& Configure(Change&& change);
    // The core unless it is gone or (for control) driven by a sequence.
    std::shared_ptr<detail::TweenCore> Controllable(const char* operation) const;
};

class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : TweenHandle(std::move(core)) {}
};

extern template class TweenHandle<Tween>;

} // namespace platform
