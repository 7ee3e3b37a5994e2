#pragma once
// Frame time: a fixed step from the target frame rate, scaled and unscaled.

namespace platform {

class Time {
public:
    static inline double deltaTime = 1.0 / 30.0;
    static inline double unscaledDeltaTime = 1.0 / 30.0;
    static inline double time = 0;
    static inline double unscaledTime = 0;
    static inline double realtimeSinceStartup = 0;
    static inline double timeScale = 1;
    static inline long frameCount = 0;

    static constexpr int DefaultFrameRate = 30;
    // Tolerance of the wait rule: 30 steps of 1/30 s make exactly one second.
    static constexpr double WaitEpsilon = 1e-6;

    static void SetTargetFrameRate(int fps);
    static int TargetFrameRate();

    // Advances one frame: called by the host at the top of the frame.
    static void Advance();

    // The wait rule: a wait of `duration` started at `start` is over at `now`.
    static bool Elapsed(double now, double start, double duration) { return now >= start + duration - WaitEpsilon; }

    static void Reset();
};

} // namespace platform
