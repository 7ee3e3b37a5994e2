#pragma once
// Frame time: a fixed step from the target frame rate, scaled and unscaled.
//
// Times are derived from the frame count, not summed: within a stretch of frames with one step and one
// time scale, time = the stretch's start + frames × step × scale, so a run of any length lands on its frame.
// A change of step or scale (between frames) starts a new stretch.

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

    // The step's frame rate (1 to 1000).
    static void SetTargetFrameRate(int fps);
    static int TargetFrameRate();
    // The host fixes the step (the runner's --fps); the game's requests are then only recorded.
    static void FixFrameRate(int fps);
    static bool FrameRateFixed();
    // The game's request (the application's target frame rate): recorded, and followed unless the step is
    // fixed. A rate of 0 or less asks for the default.
    static void RequestFrameRate(int fps);
    // The last request; 0 when the game made none.
    static int RequestedFrameRate();

    // Advances one frame: called by the host at the top of the frame.
    static void Advance();

    // The wait rule: a wait of `duration` started at `start` is over at `now`.
    static bool Elapsed(double now, double start, double duration) { return now >= start + duration - WaitEpsilon; }

    static void Reset();
};

} // namespace platform
