#include "platform/media/AudioSource.h"

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/media/AudioListener.h"
#include "platform/media/LoopTime.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Frame.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
ComponentRegistry<AudioSource>& Sources() {
    static ComponentRegistry<AudioSource> pass;
    return pass;
}

StaticReset reset("AudioSource", [] { AudioSource::Reset(); });
} // namespace

bool AudioSource::CanPlay(const char* call) const {
    if (!isActiveAndEnabled()) {
        Log::Warning(std::string(call) + ": cannot play a disabled audio source ('" + gameObject().name + "')");
        return false;
    }
    return true;
}

void AudioSource::Record(MediaEventKind kind, const std::shared_ptr<AudioClip>& which, float recordedVolume) const {
    MediaLog::Add(
        {kind, gameObject().name, which ? which->name : std::string(), recordedVolume, mute, Time::frameCount, {}});
}

void AudioSource::Play() {
    if (!clip || !CanPlay("AudioSource.Play")) {
        return;
    }
    playing_ = true;
    paused_ = false;
    time_ = 0;
    Record(MediaEventKind::Play, clip, volume);
}

void AudioSource::Stop() {
    if (!playing_ && voices_.empty() && !paused_) {
        return;
    }
    playing_ = false;
    paused_ = false;
    time_ = 0;
    voices_.clear();
    Record(MediaEventKind::Stop, clip, volume);
}

void AudioSource::Pause() {
    if (paused_ || (!playing_ && voices_.empty())) {
        return;
    }
    paused_ = true;
    Record(MediaEventKind::Pause, clip, volume);
}

void AudioSource::UnPause() {
    if (!paused_) {
        return;
    }
    paused_ = false;
    Record(MediaEventKind::UnPause, clip, volume);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning("PlayOneShot was called with a null AudioClip on '" + gameObject().name + "'");
        return;
    }
    if (!CanPlay("AudioSource.PlayOneShot")) {
        return;
    }
    voices_.push_back({oneShot, oneShot->length});
    Record(MediaEventKind::OneShot, oneShot, volume * volumeScale);
}

void AudioSource::SetTime(double seconds) {
    double length = clip ? clip->length : 0;
    time_ = std::clamp(std::isfinite(seconds) ? seconds : 0.0, 0.0, length);
}

bool AudioSource::isPlaying() const {
    return !paused_ && (playing_ || !voices_.empty());
}

void AudioSource::Advance(double seconds) {
    if (paused_) {
        return;
    }
    std::erase_if(voices_, [&](Voice& v) {
        v.remaining -= seconds;
        return v.remaining <= Time::WaitEpsilon;
    });
    if (!playing_) {
        return;
    }
    const double length = clip ? clip->length : 0;
    time_ += seconds;
    if (time_ < length - Time::WaitEpsilon) {
        return;
    }
    if (loop && length > 0) {
        time_ = WrapLoop(time_, length);
        return;
    }
    playing_ = false;
    time_ = 0;
    Record(MediaEventKind::End, clip, volume);
}

void AudioSource::OnEnable() {
    if (!Frame::Has(FramePhase::Media, "AudioSource")) {
        Frame::Add(FramePhase::Media, "AudioSource", [] { AudioSource::UpdateAll(); });
    }
    Sources().Add(*this);
    if (playOnAwake && clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Sources().Remove(*this);
    Stop();
}

void AudioSource::UpdateAll() {
    if (AudioListener::pause) {
        return;
    }
    Sources().ForEach([](AudioSource& s) {
        World::Guard("audio source", [&] { s.Advance(Time::unscaledDeltaTime * std::abs(s.pitch)); });
    });
}

void AudioSource::Reset() {
    Sources().Clear();
}

} // namespace platform
