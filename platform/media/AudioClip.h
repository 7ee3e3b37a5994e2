#pragma once
// AudioClip: a sound from the media manifest (kind "audio"); only its length matters here.

#include "platform/scene/Resources.h"

namespace platform {

class AudioClip : public Asset {
public:
    explicit AudioClip(std::string n, double seconds = 0) : Asset(std::move(n)), length(seconds) {}
    const char* TypeName() const override { return "AudioClip"; }
    double length; // seconds
};

} // namespace platform
