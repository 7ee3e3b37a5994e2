#pragma once
// VideoPoster: what a playing video shows without a decoder: its poster drawing (assets/art/<video
// path>.svg or .png, rasterised once at the target's size) and a progress bar along the bottom.

#include <string>

namespace platform {

class RenderTexture;

class VideoPoster {
public:
    // Paints the poster and the bar for `progress` (0..1); false when the video has no poster drawing.
    static bool Paint(RenderTexture& target, const std::string& videoPath, float progress);
};

} // namespace platform
