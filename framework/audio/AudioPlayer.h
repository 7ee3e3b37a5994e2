#pragma once
// AudioPlayer: the framework service behind IAudioPlayer. Fades are routines on this component, one per
// track: a new request on a track replaces its running fade at once (the source keeps the volume and
// clip that fade reached). Each fade steps once inside the call and once a frame after, moving the
// volume linearly by at most frame time / fade time, so a full-range fade lasts the fade time.
// Disabling the player stops its fades; the tracks keep their current volume.

#include "framework/audio/AudioTrack.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/services/GameServiceBase.h"

#include <vector>

namespace Zentrok::GameService {

class AudioPlayer final : public GameServiceBase, public IAudioPlayer {
public:
    static constexpr const char* ClassName = "AudioPlayer";

    // Set on the template; a track number is an index into this list.
    std::vector<AudioTrack> tracks;

    ServiceKey ServiceId() const override { return ServiceKey::Of<IAudioPlayer>(); }

    void PlayAudio(int trackId, std::shared_ptr<platform::AudioClip> clip, float duration) override;
    void StopAudio(int trackId, float duration) override;
    void PlayOneShot(int trackId, std::shared_ptr<platform::AudioClip> clip, float volume) override;
    void SetVolume(int trackId, float volume, float duration) override;
    void SetDuration(int trackId, float duration) override;

    // Throws ArgumentError for a number outside the list.
    AudioTrack& Track(int trackId);

    void OnDisable() override;

private:
    // Stops the track's fade and starts `routine` as its new one.
    void Launch(AudioTrack& track, platform::Routine routine);
    float FadeTime(const AudioTrack& track, float duration) const;

    platform::Routine CrossFade(int trackId, std::shared_ptr<platform::AudioClip> clip, float fadeTime);
    platform::Routine FadeOutAndStop(int trackId, float fadeTime);
    platform::Routine FadeVolume(int trackId, float target, float fadeTime);
};

} // namespace Zentrok::GameService
