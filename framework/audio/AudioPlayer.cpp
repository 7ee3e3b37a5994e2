/*
 * Turns play, stop and volume requests into fades that move a track's volume a little every frame.
 * A request first checks the track and its source, then hands a coroutine to Launch, which ends
 * the track's previous fade and stores the new handle in the track. The coroutines step with Step
 * and Approach until the volume equals its goal exactly, and look the track up again after each
 * wait. One-shots skip all this and go straight to the source.
 */
#include "framework/audio/AudioPlayer.h"

#include "platform/core/Errors.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioSource.h"

#include <cmath>
#include <limits>

using namespace platform;

namespace Zentrok::GameService {

namespace {
// Float steps add up short of the goal; a remainder this small counts as arrived, so a fade over d seconds
// takes exactly d seconds of frames.
constexpr float ArrivalSlack = 1e-5f;

float Approach(float current, float target, float maxDelta) {
    const float next = Mathf::MoveTowards(current, target, maxDelta);
    // The fade loops test floats for exact equality, so the goal itself has to be returned on
    // arrival; a value 0.000001 short of it would cost another frame.
    return std::fabs(target - next) <= ArrivalSlack ? target : next;
}

// How far a volume may move this frame in a fade over `fadeTime` seconds of the full range.
float Step(float fadeTime) {
    if (fadeTime <= 0) {
        // An unlimited step reaches its goal in one move, and a fade time of zero never gets as
        // far as the division.
        return std::numeric_limits<float>::infinity();
    }
    // With frames of 0.02 s and a fade time of 2 s the step is 0.01: 100 frames from 0 to 1, but
    // only 50 from 0.5 to 1.
    return static_cast<float>(Time::deltaTime / fadeTime);
}
} // namespace

AudioTrack& AudioPlayer::Track(int trackId) {
    if (trackId < 0 || static_cast<std::size_t>(trackId) >= tracks.size()) {
        throw ArgumentError("AudioPlayer: no track " + std::to_string(trackId) + " (it has " +
                            std::to_string(tracks.size()) + ")");
    }
    return tracks[static_cast<std::size_t>(trackId)];
}

float AudioPlayer::FadeTime(const AudioTrack& track, float duration) const {
    return duration <= 0 ? track.Duration() : duration;
}

void AudioPlayer::Launch(AudioTrack& track, Routine routine) {
    StopRoutine(track.launcher);
    track.launcher = {};
    track.launcher = StartRoutine(std::move(routine));
}

void AudioPlayer::PlayAudio(int trackId, std::shared_ptr<AudioClip> clip, float duration) {
    AudioTrack& track = Track(trackId);
    // Checked before Launch, so a track without a source throws to the caller while its running
    // fade goes on.
    track.RequireSource();
    Launch(track, CrossFade(trackId, std::move(clip), FadeTime(track, duration)));
}

void AudioPlayer::StopAudio(int trackId, float duration) {
    AudioTrack& track = Track(trackId);
    track.RequireSource();
    Launch(track, FadeOutAndStop(trackId, FadeTime(track, duration)));
}

void AudioPlayer::SetVolume(int trackId, float volume, float duration) {
    AudioTrack& track = Track(trackId);
    track.RequireSource();
    // FadeVolume ends when the track's volume equals the goal, and the track clamps that volume to
    // 0..1; an unclamped goal of 1.2 would never be reached.
    Launch(track, FadeVolume(trackId, Mathf::Clamp01(volume), FadeTime(track, duration)));
}

void AudioPlayer::SetDuration(int trackId, float duration) {
    // A fade already running keeps the time it was started with.
    Track(trackId).SetDuration(duration);
}

void AudioPlayer::PlayOneShot(int trackId, std::shared_ptr<AudioClip> clip, float volume) {
    AudioTrack& track = Track(trackId);
    track.RequireSource().PlayOneShot(clip, volume <= 0 ? track.Volume() : volume);
}

void AudioPlayer::OnDisable() {
    StopAllRoutines();
    for (auto& track : tracks) {
        track.launcher = {};
    }
    GameServiceBase::OnDisable();
}

Routine AudioPlayer::CrossFade(int trackId, std::shared_ptr<AudioClip> clip, float fadeTime) {
    AudioSource* source = &Track(trackId).RequireSource();
    if (source->isPlaying()) {
        // A change of music: half the time out, half the time in.
        fadeTime /= 2;
        while (source->volume != 0) {
            source->volume = Approach(source->volume, 0, Step(fadeTime));
            co_await NextFrame();
            // Fetched again after every wait, because the track list or the source may have
            // changed in between; a source that is gone throws here.
            source = &Track(trackId).RequireSource();
        }
    } else {
        source->volume = 0;
    }
    source->clip = std::move(clip);
    source->Play();
    // The goal is read from the track on each pass, so a volume changed during the fade in is
    // still met.
    while (source->volume != Track(trackId).Volume()) {
        source->volume = Approach(source->volume, Track(trackId).Volume(), Step(fadeTime));
        co_await NextFrame();
        source = &Track(trackId).RequireSource();
    }
    Track(trackId).launcher = {};
}

Routine AudioPlayer::FadeOutAndStop(int trackId, float fadeTime) {
    AudioSource* source = &Track(trackId).RequireSource();
    while (source->volume > 0) {
        source->volume = Approach(source->volume, 0, Step(fadeTime));
        co_await NextFrame();
        source = &Track(trackId).RequireSource();
    }
    source->Stop();
    // The source stays at volume 0 while the track keeps its own volume, which the next cross-fade
    // rises to.
    source->clip = nullptr;
    Track(trackId).launcher = {};
}

Routine AudioPlayer::FadeVolume(int trackId, float target, float fadeTime) {
    while (Track(trackId).Volume() != target) {
        AudioTrack& track = Track(trackId);
        track.SetVolume(Approach(track.Volume(), target, Step(fadeTime)));
        co_await NextFrame();
    }
    Track(trackId).launcher = {};
}

} // namespace Zentrok::GameService
