#include "platform/core/Time.h"

#include "platform/core/Errors.h"

#include <string>

namespace platform {

namespace {
int targetFrameRate = Time::DefaultFrameRate;
}

void Time::SetTargetFrameRate(int fps) {
    if (fps <= 0 || fps > 1000) {
        throw ArgumentError("frame rate must be between 1 and 1000, got " + std::to_string(fps));
    }
    targetFrameRate = fps;
}

int Time::TargetFrameRate() {
    return targetFrameRate;
}

void Time::Advance() {
    unscaledDeltaTime = 1.0 / targetFrameRate;
    deltaTime = unscaledDeltaTime * timeScale;
    unscaledTime += unscaledDeltaTime;
    realtimeSinceStartup += unscaledDeltaTime;
    time += deltaTime;
    ++frameCount;
}

void Time::Reset() {
    targetFrameRate = DefaultFrameRate;
    unscaledDeltaTime = 1.0 / DefaultFrameRate;
    deltaTime = unscaledDeltaTime;
    time = 0;
    unscaledTime = 0;
    realtimeSinceStartup = 0;
    timeScale = 1;
    frameCount = 0;
}

} // namespace platform
