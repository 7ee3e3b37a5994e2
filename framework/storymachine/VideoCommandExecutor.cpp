/*
 * Plays a film as one story step: load the clip, fade the image in, play, fade out, then ask for
 * the next command. Each phase starts the next from its completion callback or at the end of the
 * PlayFilm routine, and stage records the current one for DumpStage. A wrong operation or a failed
 * load skips straight to the next command, so the story does not stall on it.
 */
#include "framework/storymachine/VideoCommandExecutor.h"

#include "framework/storymachine/CGCommandExecutor.h"
#include "framework/storymachine/StageDump.h"
#include "framework/storymachine/StoryCommand.h"
#include "platform/core/Log.h"
#include "platform/media/VideoClip.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/RawImage.h"

using namespace platform;

namespace Zentrok::StoryMachine {

namespace {
// Indexed by the numeric value of Stage, so the names must stay in the enum's order.
const char* StageName(int stage) {
    static const char* names[] = {"idle", "loading", "fadingIn", "playing", "fadingOut"};
    return names[stage];
}
} // namespace

void VideoCommandExecutor::Awake() {
    // Only the alpha matters here: the image starts invisible and the first fade raises it to 1.
    videoRenderer->color = Color(1, 1, 1, 0);
}

void VideoCommandExecutor::Execute(const StoryCommand& command) {
    if (command.Suffix() != "Play") {
        Log::Warning("Film commadn 指令錯誤" + command.ToString());
        ProcessNext(0);
        return;
    }
    // The same sex variant as the pictures ("_0", "_1" with A[0] "t").
    const std::string path = VideoPath + CGCommandExecutor::PictureName(command);
    // The text is copied into the callback for its log messages, so the callback does not depend
    // on the command still existing.
    const std::string text = command.ToString();
    stage = Stage::Loading;
    LoadResource<VideoClip>(path, [this, path, text](std::shared_ptr<VideoClip> clip) {
        if (!clip || !videoPlayer || !videoRenderer) {
            // Nothing would ever play: the story goes on without the film.
            Log::Error("Film: no video \"" + path + "\" or nothing to show it on; skipped : " + text);
            stage = Stage::Idle;
            ProcessNext(0);
            return;
        }
        OnLoaded(std::move(clip), text);
    });
}

void VideoCommandExecutor::OnLoaded(std::shared_ptr<VideoClip> clip, const std::string& text) {
    VideoPlayer& player = *videoPlayer;
    player.clip = std::move(clip);
    stage = Stage::FadingIn;
    // Ends any tween still running on the image, so that an older fade does not compete with this
    // one over the alpha.
    Tweens::Kill(videoRenderer.Get());
    Ref<VideoCommandExecutor> self(this);
    WidgetTweens::Fade(*videoRenderer, 1, FadeDuration).SetEase(Ease::OutSine).OnComplete([self, text] {
        self->stage = Stage::Playing;
        // Playback waits for the fade-in to complete, so the film's start is not seen half
        // transparent.
        self->videoPlayer->Play();
        self->StartRoutine(self->PlayFilm(text));
    });
}

Routine VideoCommandExecutor::PlayFilm(std::string text) {
    Ref<VideoPlayer> player = videoPlayer;
    // Reset for each film, so an error from an earlier one is neither logged again nor dumped.
    failure.clear();
    // The subscription lasts as long as this routine's scope and ends with it.
    ScopedConnection error =
        player->errorReceived.Subscribe([this](VideoPlayer&, const std::string& message) { failure = message; });
    // Named awaitables: GCC 12 destroys temporaries with captures twice inside co_await.
    Until started([player] { return !player || player->isPlaying() || player->isPrepared(); });
    // Playback may not have begun right after Play; without this wait, the next one could see a
    // player not yet playing and end at once.
    co_await started;
    // A destroyed player also ends this wait, since the condition tests the Ref first.
    While playing([player] { return player && player->isPlaying(); });
    co_await playing;
    // A failure is only logged; the fade-out still follows, and through Finish the story goes on.
    if (!failure.empty()) {
        Log::Error("Film: the video failed (" + failure + ") : " + text);
    }
    FadeOut();
}

void VideoCommandExecutor::FadeOut() {
    stage = Stage::FadingOut;
    Ref<VideoCommandExecutor> self(this);
    WidgetTweens::Fade(*videoRenderer, 0, FadeDuration).SetEase(Ease::OutSine).OnComplete([self] { self->Finish(); });
}

void VideoCommandExecutor::Finish() {
    stage = Stage::Idle;
    ProcessNext(0);
}

nlohmann::ordered_json VideoCommandExecutor::DumpStage() const {
    nlohmann::ordered_json out{{"stage", StageName(static_cast<int>(stage))},
                               {"alpha", videoRenderer ? StageDump::Round(videoRenderer->color.a) : 0.0}};
    if (videoPlayer) {
        // A player without a clip is written as null, while a missing player leaves out all three
        // keys.
        out["clip"] = videoPlayer->clip ? nlohmann::ordered_json(videoPlayer->clip->path) : nullptr;
        out["playing"] = videoPlayer->isPlaying();
        out["time"] = StageDump::Round(videoPlayer->time());
    }
    if (!failure.empty()) {
        out["failure"] = failure;
    }
    return out;
}

} // namespace Zentrok::StoryMachine
