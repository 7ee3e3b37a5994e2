#pragma once
// Seedable randomness with our own uniform functions, so every machine draws the same numbers.

#include <cstdint>

namespace platform {

struct Vector2;

// One generator (xoshiro256**, seeded through splitmix64).
class Rng {
public:
    explicit Rng(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t Next();

    // [min, max) for integers; min when max <= min.
    int Range(int min, int maxExclusive);
    // [min, max] for floats, either order.
    float Range(float min, float max);
    // [0, 1] inclusive.
    float Value();
    // [0, 1) in double precision.
    double NextDouble();

private:
    std::uint64_t s_[4]{};
};

// The shared generator every game draw uses.
class Random {
public:
    static void InitState(std::uint64_t seed);
    static int Range(int min, int maxExclusive) { return Generator().Range(min, maxExclusive); }
    static float Range(float min, float max) { return Generator().Range(min, max); }
    static float value() { return Generator().Value(); }
    static Vector2 insideUnitCircle();
    static Rng& Generator();
    static void Reset();
};

} // namespace platform
