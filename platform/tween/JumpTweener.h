#pragma once
// JumpTweener: moves to an end point with the tween's ease while hopping `jumps` parabolic arcs of
// height `power` on the y axis, spread evenly over the (unwarped) time. The value is reached through
// an accessor, as in ValueTweener. Internal to platform/tween.

#include "platform/core/Math.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/ValueTweener.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::detail {

template <typename Access = FunctionAccess<Vector3>> class JumpTweener : public TweenCore {
public:
    JumpTweener(Access access, Vector3 end, float power, int jumps, double seconds)
        : access_(std::move(access)), end_(end), power_(power), jumps_(std::max(1, jumps)) {
        duration = seconds;
    }
    const char* KindName() const override { return "jump"; }

protected:
    void Startup() override {
        start_ = access_.Get();
        if (relative) {
            end_ = start_ + end_;
        }
    }

    double Distance() const override { return (end_ - start_).magnitude(); }

    void Render(double eased, double t, int, SeekMode) override {
        Vector3 value = eased >= 1 ? end_ : Vector3::LerpUnclamped(start_, end_, static_cast<float>(eased));
        const double phase = std::clamp(t, 0.0, 1.0) * jumps_;
        const double f = t >= 1 ? 0 : phase - std::floor(phase);
        value.y += static_cast<float>(power_ * 4 * f * (1 - f));
        if (snapping) {
            value = {std::round(value.x), std::round(value.y), std::round(value.z)};
        }
        access_.Set(value);
    }

private:
    Access access_;
    Vector3 start_;
    Vector3 end_;
    float power_;
    int jumps_;
};

} // namespace platform::detail
