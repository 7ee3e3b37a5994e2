#pragma once
// ValueTweener<T>: a tween of one value through a getter and a setter. The start value is read when
// the tween starts (after its delay), unless From or a fixed start already gave it.
// Internal to platform/tween.

#include "platform/core/Log.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenValue.h"

#include <functional>
#include <optional>
#include <utility>

namespace platform::detail {

template <typename T> class ValueTweener : public TweenCore {
public:
    using Traits = TweenValue<T>;

    ValueTweener(std::function<T()> getter, std::function<void(T)> setter, T end, double seconds,
                 std::optional<T> fixedStart = std::nullopt)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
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
        const T current = getter_ ? getter_() : end_;
        start_ = isRelative ? Traits::Add(current, end_) : end_;
        end_ = current;
        haveStart_ = true;
        fromApplied_ = true;
        Set(start_);
    }

protected:
    void Startup() override {
        if (!haveStart_) {
            start_ = getter_ ? getter_() : T{};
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
        if (setter_) {
            setter_(snapping ? Traits::Snap(value) : value);
        }
    }

    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_{};
    T change_{};
    bool haveStart_ = false;
    bool fromApplied_ = false;
};

} // namespace platform::detail
