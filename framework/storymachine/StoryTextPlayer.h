#pragma once
// StoryTextPlayer: the kit's default executor of "Panel", for a scene without the game's dialogue panel.
// "Panel_Play" shows the target role's display name and types the line at textDuration a letter. It has no
// tap to wait for, so the story goes on when the line is typed (duration above 0: that many seconds later).

#include "framework/storymachine/StoryCommandExecutorBase.h"
#include "framework/storymachine/StoryText.h"
#include "framework/storymachine/TextFormatter.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"

#include <string>

namespace platform {
class Text;
}

namespace Zentrok::StoryMachine {

class StoryTextPlayer final : public StoryCommandExecutorBase {
public:
    static constexpr const char* ClassName = "StoryTextPlayer";
    static constexpr const char* Prefix = "Panel";

    // Set per scene.
    platform::Ref<platform::Text> dialogueTarget;
    platform::Ref<platform::Text> dialogueContent;
    float textDuration = 0.05f;

    StoryText storyText;
    platform::RoutineHandle textRunner;
    TextFormatter formatter;

    std::string PlayerId() const override { return Prefix; }
    void Execute(const StoryCommand& command) override;
    nlohmann::ordered_json DumpStage() const override;

private:
    platform::Routine TypeLine(StoryText text, float duration);
};

} // namespace Zentrok::StoryMachine
