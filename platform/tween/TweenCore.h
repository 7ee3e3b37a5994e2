#pragma once
// TweenCore: the state behind every weak Tween handle: options, callbacks, and the clock that turns
// elapsed time into delay, loop cycles and completion. Value kinds and sequences derive from it and
// only say how to capture their start (Startup) and how to show a point of one cycle (Render).
// Internal to platform/tween.

#include "platform/scene/Object.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

namespace detail {

// An update fires every callback. A jump (Goto, Complete, Restart) fires only the tween's own
// callbacks and keeps nested tweens and a sequence's inserted callbacks silent.
enum class SeekMode { Update, Jump };

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    // The wait rule's tolerance: boundaries reached within it count as reached.
    static constexpr double Epsilon = 1e-6;

    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    virtual const char* KindName() const = 0;

    // Options. `duration` is one cycle; with speedBased it holds the speed until the tween starts.
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    // Set by SetEase(ease, overshoot, period); unset means the standard equations.
    std::optional<double> overshoot;
    double period = 0;
    std::shared_ptr<const AnimationCurve> curve;
    bool relative = false;
    bool speedBased = false;
    bool unscaled = false;
    bool autoKill = true;
    bool snapping = false;
    const void* target = nullptr;
    std::string id;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    void SetLink(const std::shared_ptr<LifeToken>& token);
    // True once the linked object is gone (never for an unlinked tween).
    bool LinkDead() const { return link_ && !link_->alive; }

    // The manager's step for one frame.
    void Update(double dt);
    // Moves the tween's own clock (delay included) to `time`: how a sequence drives its children.
    void Seek(double time, SeekMode mode);

    // Handle operations (ignored on nested tweens, which their sequence controls).
    void Kill(bool complete);
    void Complete(bool withCallbacks);
    void Goto(double position, bool andPlay);
    void Restart(bool includeDelay);
    void Pause() { playing_ = false; }
    void Play();
    // Dies without a single callback (a destroyed link, a failing setter, a world reset).
    void KillSilently();
    // Value tweens swap start and end and show the start at once.
    virtual void MakeFrom(bool isRelative);

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const { return completeFired_; }
    bool Started() const { return started_; }
    bool Killed() const { return killed_; }
    bool Nested() const { return nested_; }
    // The manager updates only live top-level tweens.
    bool Updatable() const { return !killed_ && !nested_; }
    // Loop count with 0 read as 1; -1 endless (a zero-length tween never loops forever).
    int LoopCount() const;
    double FullDuration() const;
    // What the tween takes in a sequence: delay plus every loop.
    double Span() const { return delay + FullDuration(); }
    double Position() const { return position_; }
    double Elapsed(bool includeLoops) const;
    int CompletedLoops() const { return completedLoops_; }

    // Makes this tween a child of `parent` (the sequence now owns and drives it).
    void Nest(const std::shared_ptr<TweenCore>& parent);
    // True when `other` is this tween or one of the sequences around it.
    bool IsSelfOrAncestor(const TweenCore* other) const;

    // Runs a call and tells whether it finished without an exception; one that escapes is handled and
    // logged as World::Guard does. Takes the call as it is, so the pass wraps nothing on every frame.
    template <typename Call> static bool Guarded(const char* what, Call&& call) {
        try {
            call();
            return true;
        } catch (...) {
            Failed(what);
            return false;
        }
    }

protected:
    // Captures start values. Runs once, when the tween first starts (after its delay).
    virtual void Startup() {}
    // Distance covered, for speed-based durations.
    virtual double Distance() const { return 0; }
    // Shows linear point `t` of a cycle (`eased` after the ease; a yoyo's backward cycle is already mirrored).
    virtual void Render(double eased, double t, int cycle, SeekMode mode) = 0;
    // Shows the very start, nested tweens included, without callbacks.
    virtual void RenderStart() { RenderCycle(0, 0, SeekMode::Jump); }
    // Brings nested tweens back to the start before a restarting cycle.
    virtual void RewindChildren() {}
    // Runs right before OnComplete: a delayed call's action.
    virtual void Finished(SeekMode) {}

    bool Fires(SeekMode mode) const { return mode == SeekMode::Update || !nested_; }
    // Calls a user callback (a copy, so it may replace itself); false when the call interrupted this
    // seek (killed the tween or moved it elsewhere).
    bool Fire(const std::function<void()>& callback, SeekMode mode, unsigned seek, const char* what);
    bool Interrupted(unsigned seek) const { return killed_ || seek != seekCount_; }
    unsigned SeekCount() const { return seekCount_; }
    double EaseAt(double t) const;
    void RenderCycle(int cycle, double fraction, SeekMode mode);

private:
    // Hands the exception being handled to World::Guard (which rethrows an out-of-memory error).
    static void Failed(const char* what);
    // False for a dead or nested tween; a tween whose link died dies here, silently.
    bool Controllable();
    void Start(SeekMode mode);
    void GotoPosition(double position, SeekMode mode);
    void Forward(double position, bool ends, SeekMode mode, unsigned seek);
    void RewindToStart();
    void Finish(SeekMode mode, unsigned seek);
    void KillNow(bool notify);
    int CycleAt(double position) const;

    // Held, not watched: the token outlives its object and says whether it is still alive, so the check
    // each frame is one load instead of a weak pointer's lock.
    std::shared_ptr<LifeToken> link_;
    std::weak_ptr<TweenCore> parent_;
    bool nested_ = false;
    bool started_ = false;
    bool playing_ = true;
    bool killed_ = false;
    bool completeFired_ = false;
    bool rendered_ = false;
    double time_ = 0;     // own clock, delay included
    double position_ = 0; // past the delay, every loop included
    int completedLoops_ = 0;
    unsigned seekCount_ = 0;
};

} // namespace detail
} // namespace platform
