#pragma once
// Screen: the simulated display. Pixel size (1080×1920 unless set), sleep timeout and multi-touch.
// Screen coordinates start at the bottom-left corner, y up, in pixels.

namespace platform {

// Special values of Screen::sleepTimeout.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;

    static int width();
    static int height();
    // Width over height.
    static float aspect();
    // Throws ArgumentError unless both sides are above 0.
    static void SetSize(int width, int height);

    static inline int sleepTimeout = SleepTimeout::SystemSetting;
    static inline bool multiTouchEnabled = true;
    static inline float dpi = 440;

    static void Reset();
};

} // namespace platform
