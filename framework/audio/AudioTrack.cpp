/*
 * Keeps a track's volume and fade time in range and guards access to its source.
 */
#include "framework/audio/AudioTrack.h"

#include "platform/core/Errors.h"
#include "platform/core/Math.h"
#include "platform/media/AudioSource.h"

using namespace platform;

namespace Zentrok {

AudioTrack::AudioTrack(AudioSource* s) : source(s) {}

// The fade handle is not copied: a routine running on `other` stays with `other`.
AudioTrack::AudioTrack(const AudioTrack& other, AudioSource* s)
    : trackID(other.trackID), source(s), volume(other.volume), duration(other.duration) {}

AudioSource& AudioTrack::RequireSource() const {
    if (source.Get() == nullptr) {
        throw MissingReferenceError("The audio track '" + trackID + "' has no audio source");
    }
    return *source.Get();
}

void AudioTrack::SetVolume(float value) {
    volume = Mathf::Clamp01(value);
    // The volume is stored first, so it is kept even when a missing source throws here.
    RequireSource().volume = volume;
}

void AudioTrack::SetDuration(float value) {
    duration = Mathf::Clamp(value, 0.0f, MaxDuration);
}

} // namespace Zentrok
