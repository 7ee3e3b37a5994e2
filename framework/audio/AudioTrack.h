#pragma once
// AudioTrack: one numbered track of the audio player: the source it plays through, its full volume, its
// default fade time, and the fade routine running on it (at most one).

#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"

#include <string>

namespace platform {
class AudioSource;
}

namespace Zentrok {

namespace GameService {
class AudioPlayer;
}

class AudioTrack {
public:
    static constexpr float DefaultVolume = 1.0f;
    static constexpr float DefaultDuration = 1.5f;
    static constexpr float MaxDuration = 5.0f;

    AudioTrack() = default;
    explicit AudioTrack(platform::AudioSource* source);
    // Label, volume and fade time of `other`, playing through `source`.
    AudioTrack(const AudioTrack& other, platform::AudioSource* source);

    const std::string& TrackID() const { return trackID; }
    void SetTrackID(std::string value) { trackID = std::move(value); }
    platform::AudioSource* Source() const { return source.Get(); }
    // The source, or a MissingReferenceError naming the track.
    platform::AudioSource& RequireSource() const;
    float Volume() const { return volume; }
    // Clamped to 0..1 and applied to the source at once.
    void SetVolume(float value);
    float Duration() const { return duration; }
    // Clamped to 0..5.
    void SetDuration(float value);
    const platform::RoutineHandle& Launcher() const { return launcher; }

    // Editor-set fields (the setters above keep them in range at run time).
    std::string trackID = "Track";
    platform::Ref<platform::AudioSource> source;
    float volume = DefaultVolume;
    float duration = DefaultDuration;

private:
    friend class GameService::AudioPlayer;
    platform::RoutineHandle launcher;
};

} // namespace Zentrok
