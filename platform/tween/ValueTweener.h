#pragma once
// ValueTweener<T, Access>: a tween of one value through an accessor. The start value is read when
// the tween starts (after its delay), unless From or a fixed start already gave it.
// An accessor has Get, Set and CanGet / CanSet; the builders for known properties (a transform's
// position, a graphic's colour) pass one that reaches the field directly, so a step makes no call
// through a std::function. Internal to platform/tween.

#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenValue.h"

#include <functional>
#include <optional>
#include <utility>

namespace platform::detail {

// An accessor that can always read and write.
struct DirectAccess {
    bool CanGet() const { return true; }
    bool CanSet() const { return true; }
};

// A getter and a setter given by the caller; either may be empty.
template <typename T> struct FunctionAccess {
    std::function<T()> getter;
    std::function<void(T)> setter;

    bool CanGet() const { return static_cast<bool>(getter); }
    bool CanSet() const { return static_cast<bool>(setter); }
    T Get() const { return getter(); }
    void Set(const T& value) const { setter(value); }
};

// One axis of a vector value; the other axes are read back on every step, so tweens of different
// axes of one property run side by side.
template <typename Access> struct AxisAccess : DirectAccess {
    Access whole;
    float Vector3::*axis;

    float Get() const { return whole.Get().*axis; }
    void Set(float value) const {
        Vector3 v = whole.Get();
        v.*axis = value;
        whole.Set(v);
    }
};

// Only the alpha of a colour (the other channels are read back on every step).
template <typename Access> struct AlphaAccess : DirectAccess {
    Access color;

    float Get() const { return color.Get().a; }
    void Set(float alpha) const {
        Color c = color.Get();
        c.a = alpha;
        color.Set(c);
    }
};

template <typename T, typename Access = FunctionAccess<T>> class ValueTweener : public TweenCore {
public:
    using Traits = TweenValue<T>;

    ValueTweener(Access access, T end, double seconds, std::optional<T> fixedStart = std::nullopt)
        : access_(std::move(access)), end_(end) {
        duration = seconds;
        if (fixedStart) {
            start_ = *fixedStart;
            haveStart_ = true;
        }
    }

    const char* KindName() const override { return "value"; }

    void MakeFrom(bool isRelative) override {
        if (Started() || fromApplied_) {
            Log::Warning("From on a tween that has already started or swapped its ends is ignored");
            return;
        }
        const T current = access_.CanGet() ? access_.Get() : end_;
        start_ = isRelative ? Traits::Add(current, end_) : end_;
        end_ = current;
        haveStart_ = true;
        fromApplied_ = true;
        Set(start_);
    }

protected:
    void Startup() override {
        if (!haveStart_) {
            start_ = access_.CanGet() ? access_.Get() : T{};
            haveStart_ = true;
        }
        if (relative && !fromApplied_) {
            end_ = Traits::Add(start_, end_);
        }
        AdjustEnd(start_, end_);
        change_ = Traits::Change(start_, end_);
    }

    // Lets a kind bend the end value once the start is known (shortest rotations).
    virtual void AdjustEnd(const T&, T&) {}

    double Distance() const override { return Traits::Distance(start_, end_); }

    void Render(double eased, double, int cycle, SeekMode) override {
        const bool incremental = loopType == LoopType::Incremental;
        const double k = incremental ? cycle + eased : eased;
        if (k == 0) {
            Set(start_);
        } else if (k == 1) {
            Set(end_);
        } else {
            Set(Traits::At(start_, change_, k));
        }
    }

    void Set(const T& value) {
        if (access_.CanSet()) {
            access_.Set(snapping ? Traits::Snap(value) : value);
        }
    }

    Access access_;
    T start_{};
    T end_{};
    T change_{};
    bool haveStart_ = false;
    bool fromApplied_ = false;
};

// Makes a value tween and hands it to the manager.
template <typename T, typename Access> Tween StartValueTween(Access access, T end, double duration) {
    auto core = std::make_shared<ValueTweener<T, Access>>(std::move(access), end, duration);
    TweenManager::Add(core);
    return Tween(core);
}

} // namespace platform::detail
