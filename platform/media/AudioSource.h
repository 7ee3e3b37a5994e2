#pragma once
// AudioSource: plays a clip as state on the frame clock (FramePhase::Media). Time runs on the
// unscaled frame step times the pitch, as sound ignores the time scale; a non-looping clip stops at
// its length. One-shots play over the clip and count as playing. Everything heard goes to MediaLog.

#include "platform/media/AudioClip.h"
#include "platform/media/MediaLog.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace platform {

class AudioSource : public Component {
public:
    const char* TypeName() const override { return "AudioSource"; }

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true; // plays the clip whenever the source becomes active and enabled

    // Plays the clip from the start (restarting it when already playing).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);

    // Seconds into the clip.
    double time() const { return time_; }
    void SetTime(double seconds);
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

    // The frame pass: advances every active source in creation order.
    static void UpdateAll();
    static void Reset();

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double remaining;
    };
    void Advance(double seconds);
    void Record(MediaEventKind kind, const std::shared_ptr<AudioClip>& which, float recordedVolume) const;
    bool CanPlay(const char* call) const;

    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    std::vector<Voice> voices_;
};

} // namespace platform
