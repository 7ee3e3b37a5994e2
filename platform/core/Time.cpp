#include "platform/core/Time.h"

#include "platform/core/Errors.h"

#include <string>

namespace platform {

namespace {

// A run of frames with one step (and, for scaled time, one scale), counted from `startFrame`.
struct Stretch {
    long startFrame = 0;
    double startTime = 0;
    double step = 1.0 / Time::DefaultFrameRate;
    double scale = 1;
};

struct TimeState {
    int targetFrameRate = Time::DefaultFrameRate;
    bool fixed = false;
    int requested = 0;
    Stretch unscaled;
    Stretch scaled;
};

TimeState& S() {
    static TimeState state;
    return state;
}

// Starts a new stretch when the step or the scale changed since the last frame.
double Follow(Stretch& stretch, double current, double step, double scale) {
    if (stretch.step != step || stretch.scale != scale) {
        stretch = Stretch{Time::frameCount, current, step, scale};
    }
    return stretch.startTime + static_cast<double>(Time::frameCount + 1 - stretch.startFrame) * step * scale;
}

} // namespace

void Time::SetTargetFrameRate(int fps) {
    if (fps <= 0 || fps > 1000) {
        throw ArgumentError("frame rate must be between 1 and 1000, got " + std::to_string(fps));
    }
    S().targetFrameRate = fps;
}

int Time::TargetFrameRate() {
    return S().targetFrameRate;
}

void Time::FixFrameRate(int fps) {
    SetTargetFrameRate(fps);
    S().fixed = true;
}

bool Time::FrameRateFixed() {
    return S().fixed;
}

void Time::RequestFrameRate(int fps) {
    const int rate = fps > 0 ? fps : DefaultFrameRate;
    if (!S().fixed) {
        SetTargetFrameRate(rate);
    }
    S().requested = rate;
}

int Time::RequestedFrameRate() {
    return S().requested;
}

void Time::Advance() {
    TimeState& s = S();
    unscaledDeltaTime = 1.0 / s.targetFrameRate;
    deltaTime = unscaledDeltaTime * timeScale;
    unscaledTime = Follow(s.unscaled, unscaledTime, unscaledDeltaTime, 1);
    time = Follow(s.scaled, time, unscaledDeltaTime, timeScale);
    realtimeSinceStartup = unscaledTime;
    ++frameCount;
}

void Time::Reset() {
    S() = TimeState{};
    unscaledDeltaTime = 1.0 / DefaultFrameRate;
    deltaTime = unscaledDeltaTime;
    time = 0;
    unscaledTime = 0;
    realtimeSinceStartup = 0;
    timeScale = 1;
    frameCount = 0;
}

} // namespace platform
