#include "platform/media/AudioListener.h"

#include "platform/core/Statics.h"

namespace platform {

namespace {
StaticReset reset("AudioListener", [] { AudioListener::Reset(); });
}

void AudioListener::Reset() {
    volume = 1;
    pause = false;
}

} // namespace platform
