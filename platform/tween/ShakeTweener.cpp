#include "platform/tween/ShakeTweener.h"

#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

namespace platform::detail {

namespace {
int Swings(double seconds, int vibrato) {
    return std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0, seconds))));
}
} // namespace

ShakeTweener::ShakeTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter, double seconds,
                           Generator generator)
    : getter_(std::move(getter)), setter_(std::move(setter)), generator_(std::move(generator)) {
    duration = seconds;
}

std::vector<Vector3> ShakeTweener::ShakeOffsets(double seconds, Vector3 strength, int vibrato, float randomness,
                                                bool fadeOut) {
    const int count = Swings(seconds, vibrato);
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<Vector3> offsets{Vector3::zero()};
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 1; i < count; ++i) {
        if (i > 1) {
            angle += 180.0f + Random::Range(-randomness, randomness);
        }
        const float fade = fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
        const float radians = angle * Mathf::Deg2Rad;
        // Depth swings to the other side each time, by a random share of its strength.
        const float depth = (i % 2 == 1 ? 1.0f : -1.0f) * Random::Range(1.0f - randomness / 180.0f, 1.0f);
        const Vector3 direction{std::cos(radians), std::sin(radians), depth};
        offsets.push_back(Vector3::Scale(direction, strength) * fade);
    }
    offsets.push_back(Vector3::zero());
    return offsets;
}

std::vector<Vector3> ShakeTweener::PunchOffsets(double seconds, Vector3 punch, int vibrato, float elasticity) {
    const int count = Swings(seconds, vibrato);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<Vector3> offsets{Vector3::zero()};
    for (int i = 1; i < count; ++i) {
        const float decay = static_cast<float>(count - i + 1) / static_cast<float>(count);
        offsets.push_back(punch * (decay * (i % 2 == 1 ? 1.0f : -elasticity)));
    }
    offsets.push_back(Vector3::zero());
    return offsets;
}

void ShakeTweener::Startup() {
    origin_ = getter_();
    offsets_ = generator_ ? generator_() : std::vector<Vector3>{};
    if (offsets_.size() < 2) {
        offsets_ = {Vector3::zero(), Vector3::zero()};
    }
}

void ShakeTweener::Render(double eased, double, int, SeekMode) {
    const int segments = static_cast<int>(offsets_.size()) - 1;
    const double x = std::clamp(eased, 0.0, 1.0) * segments;
    const int i = std::min(static_cast<int>(x), segments - 1);
    const float f = static_cast<float>(x - i);
    Vector3 value = origin_ + Vector3::LerpUnclamped(offsets_[i], offsets_[i + 1], f);
    if (snapping) {
        value = {std::round(value.x), std::round(value.y), std::round(value.z)};
    }
    setter_(value);
}

} // namespace platform::detail
