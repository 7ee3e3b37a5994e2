#pragma once
// CGCommandExecutor: the executor of "CG": a framed picture over the stage (pops in, cross-fades between
// its two slots, hides) and full-screen pictures (fade in, cross-fade between their two slots, fade out).
// An argument "t" picks the picture of the player's sex ("_0" boy, "_1" girl).

#include "framework/storymachine/StoryCommandExecutorBase.h"
#include "platform/scene/Ref.h"

#include <array>
#include <memory>

namespace platform {
class CanvasGroup;
class Image;
class Sprite;
} // namespace platform

namespace Zentrok::StoryMachine {

class CGCommandExecutor final : public StoryCommandExecutorBase {
public:
    static constexpr const char* ClassName = "CGCommandExecutor";
    static constexpr const char* Prefix = "CG";
    static constexpr double PopDuration = 0.3;
    static constexpr double FadeDuration = 0.5;

    // Set per scene.
    platform::Ref<platform::Image> frame;
    std::array<platform::Ref<platform::Image>, 2> cg;
    platform::Ref<platform::CanvasGroup> fullCgCanvasGroup;
    std::array<platform::Ref<platform::Image>, 2> fullCg;

    int nowCGIndex = 0;
    int nowFullIndex = 0;
    std::string cgPath = "Story/CG/";
    std::string fullCgPath = "Story/FullCG/";

    std::string PlayerId() const override { return Prefix; }
    void Awake() override;
    void Execute(const StoryCommand& command) override;
    nlohmann::ordered_json DumpStage() const override;

    // "Story/CG/" + name, with "_" and the player's sex when the command's A[0] is "t".
    static std::string PictureName(const StoryCommand& command);

private:
    void Enter(std::shared_ptr<platform::Sprite> sprite, bool advance);
    void Change(std::shared_ptr<platform::Sprite> sprite, bool advance);
    void FullEnter(std::shared_ptr<platform::Sprite> sprite, bool advance);
    void FullChange(std::shared_ptr<platform::Sprite> sprite, bool advance);
    void Quit(bool advance);
    void FullQuit(bool advance);
    // Loads the picture and hands it to `show` while this executor lives.
    void LoadPicture(const std::string& path, const StoryCommand& command,
                     void (CGCommandExecutor::*show)(std::shared_ptr<platform::Sprite>, bool));

    platform::Vector3 frameScale{1, 1, 1};
};

} // namespace Zentrok::StoryMachine
