#pragma once
// VideoCommandExecutor: the executor of "Film": plays a video over the story. Timeline: the load, a fade
// of the video's image in over 0.5 s, the video to its end, a fade out over 0.5 s, then the story goes
// on, whatever the command's duration. A video that cannot load or play is logged and skipped, so the
// story never hangs on it.

#include "framework/storymachine/StoryCommandExecutorBase.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <string>

namespace platform {
class RawImage;
class VideoClip;
class VideoPlayer;
} // namespace platform

namespace Zentrok::StoryMachine {

class VideoCommandExecutor final : public StoryCommandExecutorBase {
public:
    static constexpr const char* ClassName = "VideoCommandExecutor";
    static constexpr const char* Prefix = "Film";
    static constexpr const char* VideoPath = "Story/";
    static constexpr double FadeDuration = 0.5;

    // Set per scene.
    platform::Ref<platform::VideoPlayer> videoPlayer;
    platform::Ref<platform::RawImage> videoRenderer;

    std::string PlayerId() const override { return Prefix; }
    void Awake() override;
    void Execute(const StoryCommand& command) override;
    nlohmann::ordered_json DumpStage() const override;

private:
    enum class Stage { Idle, Loading, FadingIn, Playing, FadingOut };

    void OnLoaded(std::shared_ptr<platform::VideoClip> clip, const std::string& text);
    platform::Routine PlayFilm(std::string text);
    void FadeOut();
    void Finish();

    Stage stage = Stage::Idle;
    std::string failure;
};

} // namespace Zentrok::StoryMachine
