#pragma once
// SimpleAudioPlayer: a screen object's own short list of effect clips, played as one-shots on the effects
// track (1) of the registered audio player at the track's volume.

#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace platform {
class AudioClip;
}

namespace Zentrok {

class SimpleAudioPlayer final : public platform::Component {
public:
    static constexpr const char* ClassName = "SimpleAudioPlayer";
    static constexpr int EffectsTrack = 1;

    // Set per object.
    std::vector<std::shared_ptr<platform::AudioClip>> clips;

    // Throws ArgumentError for an index outside the list, InvalidOperationError without an audio player.
    void PlayClips(int index);
    // One clip drawn uniformly from the list (which must hold one at least).
    void PlayRandomClip();
};

} // namespace Zentrok
