#pragma once
// BackgroundCommandExecutor: the executor of "BG". "Enter" unfolds a paper over 0.7 s into a new
// background: the folded paper fades in and grows (0.3 s), then the open paper settles and the picture
// fades in (0.4 s); "Change" swaps the picture; "Close" hides it all.

#include "framework/storymachine/StoryCommandExecutorBase.h"
#include "platform/scene/Ref.h"
#include "platform/tween/AnimationCurve.h"

namespace platform {
class Image;
}

namespace Zentrok::StoryMachine {

class BackgroundCommandExecutor final : public StoryCommandExecutorBase {
public:
    static constexpr const char* ClassName = "BackgroundCommandExecutor";
    static constexpr const char* Prefix = "BG";
    static constexpr const char* BgPath = "Story/BG/";
    static constexpr double FoldDuration = 0.3;
    static constexpr double UnfoldDelay = 0.3;
    static constexpr double UnfoldDuration = 0.4;
    static constexpr float UnfoldStartScaleY = 1.102823f;
    static constexpr float UnfoldMoveY = -13;

    // Set per scene.
    platform::Ref<platform::Image> paperClose;
    platform::Ref<platform::Image> paperOpen;
    platform::Ref<platform::Image> bgImag;
    // Eases of the open paper's settling scale and move; empty: out-quad.
    platform::AnimationCurve scaleCurve;
    platform::AnimationCurve moveCurve;

    std::string PlayerId() const override { return Prefix; }
    void Awake() override;
    void Execute(const StoryCommand& command) override;
    nlohmann::ordered_json DumpStage() const override;

private:
    void Enter(const StoryCommand& command);
    void Change(const StoryCommand& command);
    void Close(const StoryCommand& command);
    void LoadBackground(const std::string& picture, bool advanceWhenShown);
    void HideAll();

    platform::Vector3 paperCloseScale{1, 1, 1};
    platform::Vector3 paperOpenScale{1, 1, 1};
    platform::Vector3 paperOpenPosition{0, 0, 0};
};

} // namespace Zentrok::StoryMachine
