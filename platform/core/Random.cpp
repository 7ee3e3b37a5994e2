#include "platform/core/Random.h"

#include "platform/core/Math.h"

namespace platform {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t v, int k) {
    return (v << k) | (v >> (64 - k));
}
} // namespace

void Rng::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (auto& s : s_) {
        s = SplitMix(x);
    }
}

std::uint64_t Rng::Next() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Rng::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejection keeps the draw uniform.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t v;
    do {
        v = Next();
    } while (v >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(v % span));
}

float Rng::Value() {
    // 24 bits over 2^24 - 1 so both ends are reachable.
    return static_cast<float>(static_cast<double>(Next() >> 40) / 16777215.0);
}

double Rng::NextDouble() {
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

float Rng::Range(float min, float max) {
    return min + (max - min) * Value();
}

namespace {
Rng& Shared() {
    static Rng rng(1);
    return rng;
}
} // namespace

void Random::InitState(std::uint64_t seed) {
    Shared().Seed(seed);
}
Rng& Random::Generator() {
    return Shared();
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        float x = Shared().Range(-1.0f, 1.0f);
        float y = Shared().Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) {
            return {x, y};
        }
    }
}

void Random::Reset() {
    Shared().Seed(1);
}

} // namespace platform
