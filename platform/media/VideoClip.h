#pragma once
// VideoClip: a video from the media manifest (kind "video"): length, picture size, and the flat
// colour its frames are painted with.

#include "platform/core/Math.h"
#include "platform/scene/Resources.h"

namespace platform {

class VideoClip : public Asset {
public:
    explicit VideoClip(std::string n, double seconds = 0) : Asset(std::move(n)), length(seconds) {}
    const char* TypeName() const override { return "VideoClip"; }
    double length; // seconds
    int width = 0; // pixels; 0 when the manifest does not say
    int height = 0;
    Color tint{0.5f, 0.5f, 0.5f, 1};

    // A colour of its own for each path, so different videos look different in a screenshot.
    static Color TintFor(const std::string& path);
};

} // namespace platform
