#pragma once
// IAudioPlayer: numbered audio tracks. Track 0 is music (cross-faded), track 1 effects (one-shots).
// A duration of 0 or less means the track's own fade time, a volume of 0 or less the track's own volume.

#include "framework/services/IService.h"

#include <memory>

namespace platform {
class AudioClip;
}

namespace Zentrok {

class IAudioPlayer : public IService {
public:
    static constexpr const char* ClassName = "IAudioPlayer";

    // Plays `clip` with a fade in; a playing track first fades out, each half taking half the time.
    virtual void PlayAudio(int trackId, std::shared_ptr<platform::AudioClip> clip, float duration) = 0;
    // Fades the track out, then stops it and clears its clip.
    virtual void StopAudio(int trackId, float duration) = 0;
    // Plays `clip` once over whatever the track plays; no fade is touched.
    virtual void PlayOneShot(int trackId, std::shared_ptr<platform::AudioClip> clip, float volume) = 0;
    // Fades the track's full volume to `volume` (clamped to 0..1).
    virtual void SetVolume(int trackId, float volume, float duration) = 0;
    // The track's default fade time (clamped to 0..5).
    virtual void SetDuration(int trackId, float duration) = 0;
};

} // namespace Zentrok
