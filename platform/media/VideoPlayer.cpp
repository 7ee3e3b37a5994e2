#include "platform/media/VideoPlayer.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/media/LoopTime.h"
#include "platform/render/VideoPoster.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Frame.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>

namespace platform {

namespace {
constexpr int DefaultPrepareFrames = 2;

struct VideoSettings {
    int prepareFrames = DefaultPrepareFrames;
    std::deque<std::string> failures;
};
VideoSettings& S() {
    static VideoSettings settings;
    return settings;
}

// A file under the assets folder plays the manifest's video of its path there
// ("StreamingAssets/Films/intro.mp4"); any other url is a manifest path as it stands.
std::string ManifestPath(const std::string& url) {
    namespace fs = std::filesystem;
    std::string file = url.starts_with("file://") ? url.substr(7) : url;
    if (!fs::path(file).is_absolute()) {
        return url;
    }
    const fs::path assets = fs::absolute(Resources::AssetsFolder()).lexically_normal();
    const fs::path relative = fs::path(file).lexically_normal().lexically_relative(assets);
    if (relative.empty() || *relative.begin() == "..") {
        return url;
    }
    return relative.generic_string();
}

ComponentRegistry<VideoPlayer>& Players() {
    static ComponentRegistry<VideoPlayer> pass;
    return pass;
}

StaticReset reset("VideoPlayer", [] { VideoPlayer::Reset(); });
} // namespace

void VideoPlayer::SetPrepareFrames(int frames) {
    if (frames < 0) {
        throw ArgumentError("video prepare frames must be 0 or more, got " + std::to_string(frames));
    }
    S().prepareFrames = frames;
}

int VideoPlayer::PrepareFrames() {
    return S().prepareFrames;
}

void VideoPlayer::FailNextPrepare(const std::string& message) {
    S().failures.push_back(message);
}

void VideoPlayer::Record(MediaEventKind kind, const std::string& detail) const {
    auto which = resolved_ ? resolved_ : clip;
    std::string clipName = which ? which->name : url;
    MediaLog::Add({kind, gameObject().name, clipName, 0, false, Time::frameCount, detail});
}

void VideoPlayer::Prepare() {
    if (phase_ != Phase::Idle) {
        return;
    }
    phase_ = Phase::Preparing;
    prepareDue_ = Time::frameCount + S().prepareFrames;
}

void VideoPlayer::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("VideoPlayer.Play: cannot play a disabled video player ('" + gameObject().name + "')");
        return;
    }
    if (playing_) {
        return;
    }
    playing_ = true;
    if (length() > 0 && time_ >= length() - Time::WaitEpsilon) {
        time_ = 0;
    }
    if (phase_ == Phase::Idle) {
        Prepare();
    } else if (phase_ == Phase::Prepared) {
        Record(MediaEventKind::VideoPlay);
    }
}

void VideoPlayer::Pause() {
    if (!playing_) {
        return;
    }
    playing_ = false;
    Record(MediaEventKind::VideoPause);
}

void VideoPlayer::Stop() {
    bool active = playing_ || phase_ != Phase::Idle;
    if (active) {
        Record(MediaEventKind::VideoStop);
    }
    playing_ = false;
    time_ = 0;
    phase_ = Phase::Idle;
    resolved_.reset();
}

void VideoPlayer::SetTime(double seconds) {
    time_ = std::clamp(std::isfinite(seconds) ? seconds : 0.0, 0.0, length());
}

double VideoPlayer::length() const {
    if (resolved_) {
        return resolved_->length;
    }
    return clip ? clip->length : 0;
}

void VideoPlayer::Advance(double seconds) {
    if (phase_ == Phase::Preparing && Time::frameCount >= prepareDue_) {
        // Playback starts from the frame after the one preparing finished on.
        FinishPrepare();
        return;
    }
    if (phase_ != Phase::Prepared) {
        return;
    }
    if (!playing_) {
        Paint();
        return;
    }
    time_ += seconds;
    const double len = length();
    if (time_ < len - Time::WaitEpsilon) {
        Paint();
        return;
    }
    if (isLooping && len > 0) {
        time_ = WrapLoop(time_, len);
    } else {
        time_ = len;
        playing_ = false;
    }
    Record(MediaEventKind::VideoEnd);
    Paint();
    World::Guard("loopPointReached", [&] { loopPointReached.Raise(*this); });
}

void VideoPlayer::FinishPrepare() {
    if (!S().failures.empty()) {
        std::string message = S().failures.front();
        S().failures.pop_front();
        Fail(message);
        return;
    }
    resolved_ = clip;
    if (!resolved_ && url.empty()) {
        Fail("VideoPlayer on '" + gameObject().name + "' has neither a clip nor a url");
        return;
    }
    if (!resolved_) {
        try {
            resolved_ = Resources::Load<VideoClip>(ManifestPath(url));
        } catch (const std::exception& e) {
            Fail(e.what());
            return;
        }
        if (!resolved_) {
            Fail("video '" + url + "' is not in the media manifest");
            return;
        }
    }
    phase_ = Phase::Prepared;
    Record(MediaEventKind::VideoPrepared);
    if (playing_) {
        Record(MediaEventKind::VideoPlay);
    }
    Paint();
    World::Guard("prepareCompleted", [&] { prepareCompleted.Raise(*this); });
}

void VideoPlayer::Fail(const std::string& message) {
    phase_ = Phase::Idle;
    playing_ = false;
    Record(MediaEventKind::VideoError, message);
    resolved_.reset();
    Log::Warning("VideoPlayer '" + gameObject().name + "': " + message);
    World::Guard("errorReceived", [&] { errorReceived.Raise(*this, message); });
}

void VideoPlayer::Paint() const {
    if (!targetTexture || !resolved_ || targetTexture->pixels.size() < 4) {
        return;
    }
    const double len = length();
    const float progress = len > 0 ? static_cast<float>(std::clamp(time_ / len, 0.0, 1.0)) : 1.0f;
    if (painted_.target.lock() == targetTexture && painted_.clip.lock() == resolved_ && painted_.progress == progress) {
        return;
    }
    painted_ = {targetTexture, resolved_, progress};
    if (VideoPoster::Paint(*targetTexture, resolved_->path, progress)) {
        return;
    }
    Color c = resolved_->tint * (0.75f + 0.25f * progress);
    c.a = 1;
    // Let the texture encode the colour once, then copy its four bytes everywhere.
    auto& px = targetTexture->pixels;
    targetTexture->SetPixel(0, 0, c);
    for (std::size_t i = 4; i + 3 < px.size(); i += 4) {
        std::copy_n(px.begin(), 4, px.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void VideoPlayer::OnEnable() {
    if (!Frame::Has(FramePhase::Media, "VideoPlayer")) {
        Frame::Add(FramePhase::Media, "VideoPlayer", [] { VideoPlayer::UpdateAll(); });
    }
    Players().Add(*this);
    if (playOnAwake && (clip || !url.empty())) {
        Play();
    }
}

void VideoPlayer::OnDisable() {
    Players().Remove(*this);
    Stop();
}

void VideoPlayer::UpdateAll() {
    Players().ForEach([](VideoPlayer& p) {
        World::Guard("video player", [&] { p.Advance(Time::unscaledDeltaTime * std::max(0.0, p.playbackSpeed)); });
    });
}

void VideoPlayer::Reset() {
    S() = VideoSettings{};
    Players().Clear();
}

} // namespace platform
