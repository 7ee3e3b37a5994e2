#pragma once
// AudioListener: the ears of the scene. Its static volume and pause apply to every audio source:
// while paused, playback time stands still.

#include "platform/scene/Component.h"

namespace platform {

class AudioListener : public Component {
public:
    const char* TypeName() const override { return "AudioListener"; }

    static inline float volume = 1;
    static inline bool pause = false;
    static void Reset();
};

} // namespace platform
