#pragma once
// VideoPlayer: plays a video clip as state on the frame clock (FramePhase::Media). Preparing takes
// PrepareFrames() frames and then raises prepareCompleted; Play prepares first when needed. At the
// clip's end loopPointReached is raised and the player loops or stops. Failures (no clip, a path
// missing from the media manifest, a scripted failure) raise errorReceived on the frame preparing
// would have finished. While prepared, each frame paints the target texture with the clip's poster and a
// progress bar (VideoPoster), or without a poster its flat colour (brighter as playback goes on), so a raw
// image showing it has something to show.

#include "platform/core/Event.h"
#include "platform/media/MediaLog.h"
#include "platform/media/VideoClip.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace platform {

class VideoPlayer : public Component {
public:
    const char* TypeName() const override { return "VideoPlayer"; }

    std::shared_ptr<VideoClip> clip;
    // Used when `clip` is null: a resource path of the media manifest, looked up while preparing; a file
    // under the assets folder (an absolute path or a file:// url) is looked up by its path relative to it.
    std::string url;
    bool isLooping = false;
    bool playOnAwake = true; // plays whenever the player becomes active and enabled
    double playbackSpeed = 1;
    std::shared_ptr<RenderTexture> targetTexture;

    Event<VideoPlayer&> prepareCompleted;
    Event<VideoPlayer&> loopPointReached;
    Event<VideoPlayer&, const std::string&> errorReceived;

    void Prepare();
    // Starts playback, preparing first if needed; isPlaying is true from the call on.
    void Play();
    void Pause();
    // Stops, rewinds and releases the prepared clip.
    void Stop();

    bool isPrepared() const { return phase_ == Phase::Prepared; }
    // Between Prepare (or Play) and the end of preparing, successful or not.
    bool isPreparing() const { return phase_ == Phase::Preparing; }
    bool isPlaying() const { return playing_; }
    double time() const { return time_; }
    void SetTime(double seconds);
    // The clip's length in seconds (0 before a path is resolved).
    double length() const;

    void OnEnable() override;
    void OnDisable() override;

    // Frames between Prepare and prepareCompleted (default 2).
    static void SetPrepareFrames(int frames);
    static int PrepareFrames();
    // The next prepare of any player fails with this message (queued, one per prepare).
    static void FailNextPrepare(const std::string& message);

    // The frame pass: advances every active player in creation order.
    static void UpdateAll();
    static void Reset();

private:
    enum class Phase { Idle, Preparing, Prepared };
    void Advance(double seconds);
    void FinishPrepare();
    void Fail(const std::string& message);
    void Paint() const;
    void Record(MediaEventKind kind, const std::string& detail = {}) const;

    Phase phase_ = Phase::Idle;
    long prepareDue_ = 0;
    bool playing_ = false;
    double time_ = 0;
    std::shared_ptr<VideoClip> resolved_;
    // What the target shows now: a paused or ended video repaints nothing (a poster costs a full redraw).
    struct Painted {
        std::weak_ptr<RenderTexture> target;
        std::weak_ptr<VideoClip> clip;
        float progress = -1;
    };
    mutable Painted painted_;
};

} // namespace platform
