#pragma once
// StoryPanelCommandExecutor: the executor of "Panel". Each line ("Text", "OSText") makes a new dialogue
// box that pushes the older ones back, types the line letter by letter and then, by the command's
// duration, waits for a tap (0), goes on (-1) or goes on that many seconds later. A tap while a line types
// shows it whole. "Clear" removes every box.

#include "framework/storymachine/DialogueTextParameters.h"
#include "framework/storymachine/StoryCommandExecutorBase.h"
#include "framework/storymachine/StoryText.h"
#include "framework/storymachine/TextFormatter.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Graphic;
class Prefab;
} // namespace platform

namespace Zentrok {
class UISensorClick;
}

namespace Zentrok::StoryMachine {

class DialogPanel;

class StoryPanelCommandExecutor final : public StoryCommandExecutorBase {
public:
    static constexpr const char* ClassName = "StoryPanelCommandExecutor";
    static constexpr const char* Prefix = "Panel";
    static constexpr int MaxDialogs = 3;
    static constexpr float EnterDelay = 0.1f;

    // Set per scene.
    platform::Ref<platform::Graphic> clickBoard;
    std::shared_ptr<platform::Prefab> dialogTemplate;
    float textDuration = 0.05f;

    StoryText storyText;
    std::vector<platform::Ref<DialogPanel>> dialogs;
    DialogueTextParameters dialogueParameters;
    platform::Ref<DialogPanel> dialogPanel;
    platform::RoutineHandle textRunner;
    TextFormatter formatter;

    std::string PlayerId() const override { return Prefix; }
    // The click board's sensor; the board catches no taps until a line waits for one.
    void Start() override;
    void Execute(const StoryCommand& command) override;
    // Shows a line as "Text" does.
    void ShowNewDialog(const StoryCommand& command);
    void OnClicked(UISensorClick& sensor);

    bool IsCatchingTaps() const;
    nlohmann::ordered_json DumpStage() const override;

private:
    // What a line needs, read from the command before anything shows.
    struct Line {
        int dialogType = 0;
        std::string name;
        std::string target;
        std::string text;
        std::string sexWord;
        float duration = 0;
        std::string form;
    };

    static Line ReadLine(const StoryCommand& command);
    void OnEntered(const Line& line);
    platform::Routine TypeLine(StoryText text, float duration, std::string form);
    void EndLine(float duration, const std::string& form);
    void Clear(const StoryCommand& command);
    void CatchTaps(bool enable);
};

} // namespace Zentrok::StoryMachine
