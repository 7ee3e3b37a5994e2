#include "platform/tween/JumpTweener.h"

#include <algorithm>
#include <cmath>

namespace platform::detail {

JumpTweener::JumpTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float power,
                         int jumps, double seconds)
    : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), power_(power), jumps_(std::max(1, jumps)) {
    duration = seconds;
}

void JumpTweener::Startup() {
    start_ = getter_();
    if (relative) {
        end_ = start_ + end_;
    }
}

void JumpTweener::Render(double eased, double t, int, SeekMode) {
    Vector3 value = eased >= 1 ? end_ : Vector3::LerpUnclamped(start_, end_, static_cast<float>(eased));
    const double phase = std::clamp(t, 0.0, 1.0) * jumps_;
    const double f = t >= 1 ? 0 : phase - std::floor(phase);
    value.y += static_cast<float>(power_ * 4 * f * (1 - f));
    if (snapping) {
        value = {std::round(value.x), std::round(value.y), std::round(value.z)};
    }
    setter_(value);
}

} // namespace platform::detail
