#include "platform/device/Screen.h"

#include "platform/core/Errors.h"
#include "platform/core/Statics.h"

#include <string>

namespace platform {

namespace {
int screenWidth = Screen::DefaultWidth;
int screenHeight = Screen::DefaultHeight;
StaticReset reset("Screen", [] { Screen::Reset(); });
} // namespace

int Screen::width() {
    return screenWidth;
}
int Screen::height() {
    return screenHeight;
}
float Screen::aspect() {
    return static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
}

void Screen::SetSize(int w, int h) {
    if (w <= 0 || h <= 0) {
        throw ArgumentError("screen size must be above 0, got " + std::to_string(w) + "x" + std::to_string(h));
    }
    screenWidth = w;
    screenHeight = h;
}

void Screen::Reset() {
    screenWidth = DefaultWidth;
    screenHeight = DefaultHeight;
    sleepTimeout = SleepTimeout::SystemSetting;
    multiTouchEnabled = true;
    dpi = 440;
}

} // namespace platform
