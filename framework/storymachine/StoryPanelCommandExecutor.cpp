/*
 * Plays dialogue lines in stacked boxes. A line command is first read in full, then gets its own
 * box, and control passes from the box's enter callback to a typing routine and on to EndLine.
 * From there the duration decides whether the story goes on by itself or waits for the click
 * handler. The current box, its text and the routine handle are shared state that describes the
 * newest line, while the list of boxes runs from oldest to newest.
 */
#include "framework/storymachine/StoryPanelCommandExecutor.h"

#include "framework/input/UISensorClick.h"
#include "framework/services/Engine.h"
#include "framework/storymachine/DialogPanel.h"
#include "framework/storymachine/IStoryMachine.h"
#include "framework/storymachine/StoryCommand.h"
#include "framework/storymachine/StoryCommandError.h"
#include "framework/storymachine/StoryConst.h"
#include "framework/storymachine/StoryPlayerProfile.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Graphic.h"

using namespace platform;

namespace Zentrok::StoryMachine {

void StoryPanelCommandExecutor::Start() {
    UISensorClick::Setup(
        *clickBoard, [this](UISensorClick& sensor) { OnClicked(sensor); }, 0);
    CatchTaps(false);
}

// The board's raycast flag is itself the stored state: IsCatchingTaps reads it back, and OnClicked
// ignores clicks while it is off.
void StoryPanelCommandExecutor::CatchTaps(bool enable) {
    clickBoard->raycastTarget = enable;
}

bool StoryPanelCommandExecutor::IsCatchingTaps() const {
    return clickBoard && clickBoard->raycastTarget;
}

void StoryPanelCommandExecutor::Execute(const StoryCommand& command) {
    const std::string suffix = command.Suffix();
    if (suffix == "Text" || suffix == "OSText") {
        ShowNewDialog(command);
    } else if (suffix == "Clear") {
        Clear(command);
    } else {
        // Nothing would ever move the story on from an operation nobody knows.
        Log::Error("Panel指令錯誤 : " + command.ToString());
        ProcessNext(0);
    }
}

// Runs before a box is made, so a command rejected here leaves the stage as it was.
StoryPanelCommandExecutor::Line StoryPanelCommandExecutor::ReadLine(const StoryCommand& command) {
    Line line;
    line.dialogType = command.IntArgAt(0);
    line.target = command.Target();
    // Without a target the name stays empty and an "n=" argument is not looked at.
    if (!line.target.empty()) {
        if (line.target == "player") {
            line.name = StoryPlayerProfile::PlayerName();
        } else {
            try {
                const auto& names = machine->Utils().GetStoryRoleNameWith(line.target);
                // at() is used for its bounds check: a language without a name becomes a
                // StoryCommandError that names the role.
                line.name = names.at(static_cast<std::size_t>(Engine::LanguageId()));
            } catch (const KeyNotFoundError& e) {
                throw StoryCommandError(e.what());
            } catch (const std::out_of_range&) {
                throw StoryCommandError(
                    Format("the role \"{0}\" has no name for language {1}", line.target, Engine::LanguageId()));
            }
        }
        // "n=Guard" shows the name "Guard", but the lookup above must still succeed first.
        const std::string& override = command.ArgAt(3);
        if (Contains(override, "n=")) {
            line.name = Replace(override, "n=", "");
        }
    }
    line.text = command.Text();
    if (Contains(line.text, StoryConst::PLAYER_SEX)) {
        // 0 boy: A[1] "b=..."; 1 girl: A[2] "g=...".
        const int sex = StoryPlayerProfile::Sex();
        // Checked before the sex serves as an argument index, which can then be just 1 or 2.
        if (sex != 0 && sex != 1) {
            throw StoryCommandError(Format("the player's sex {0} picks no word for \"＃\"", sex));
        }
        // Sex 1 takes argument 2, so "g=her" gives "her". Both prefixes are stripped whichever
        // argument was taken.
        line.sexWord = Replace(Replace(command.ArgAt(static_cast<std::size_t>(sex) + 1), "b=", ""), "g=", "");
    }
    line.duration = command.Duration();
    // Kept for the warning in EndLine, which has no command at hand.
    line.form = command.ToString();
    return line;
}

void StoryPanelCommandExecutor::ShowNewDialog(const StoryCommand& command) {
    if (!dialogTemplate) {
        throw StoryCommandError("the panel has no dialogue box template");
    }
    const Line line = ReadLine(command);

    GameObject* made = Instantiate(*dialogTemplate, &transform());
    auto* box = made->GetComponent<DialogPanel>();
    if (box == nullptr) {
        // The box is not in the list yet, so Clear could not find it; it has to be destroyed
        // before the throw.
        Object::Destroy(made);
        throw StoryCommandError("the dialogue box template holds no DialogPanel");
    }
    try {
        box->SetUp(line.dialogType, line.name);
    } catch (const ArgumentError& e) {
        Object::Destroy(made);
        throw StoryCommandError(e.what());
    }
    dialogPanel = box;
    // The content stays empty until OnEntered fills it in, but DumpStage can already report the
    // speaker.
    dialogueParameters = DialogueTextParameters(line.target, line.name, std::string());
    // The line is captured by value, because the local one is gone once this function returns.
    box->Enter(EnterDelay, [this, line] { OnEntered(line); });

    for (const Ref<DialogPanel>& older : dialogs) {
        if (older) {
            older->Push();
        }
    }
    // Added after the loop, so the new box is not pushed itself. With MaxDialogs 3, the fourth
    // line makes the size 4 and the oldest entry leaves the list.
    dialogs.emplace_back(box);
    if (static_cast<int>(dialogs.size()) > MaxDialogs) {
        // Pushed for the third time just now: it removes itself.
        dialogs.erase(dialogs.begin());
    }
}

void StoryPanelCommandExecutor::OnEntered(const Line& line) {
    const std::string playerName = StoryPlayerProfile::PlayerName();
    std::string withWord = line.text;
    // An empty word still takes the mark out of the text.
    if (!line.sexWord.empty() || Contains(withWord, StoryConst::PLAYER_SEX)) {
        withWord = Replace(withWord, StoryConst::PLAYER_SEX, line.sexWord);
    }
    dialogueParameters.DialogueContent = StoryConst::ReplacePlaceholders(line.text, playerName, line.sexWord);
    // Opens the pair that EndDialogueText closes, either in EndLine or when a tap cuts the typing
    // short.
    machine->Utils().StartDialogueText(dialogueParameters);
    // The name goes in after the markup is read, so a name that looks like a tag stays plain text.
    StoryText built = formatter.BuildStoryTextWith(withWord, textDuration, playerName);
    textRunner = StartRoutine(TypeLine(built, line.duration, line.form));
    // Taps are let in as typing starts, not when it ends, so a first tap can complete the text and
    // a second can go on.
    if (line.duration == 0) {
        CatchTaps(true);
    }
}

// Text and form are taken by value, since the routine outlives the call that started it.
Routine StoryPanelCommandExecutor::TypeLine(StoryText text, float duration, std::string form) {
    // Stored in the member so that OnClicked can fetch the full text while this routine is
    // suspended.
    storyText = text;
    // Ties the typing to this line's box, even if dialogPanel changes meanwhile.
    Ref<DialogPanel> box = dialogPanel;
    // Named, not temporaries: GCC 12 destroys temporaries with captures twice inside co_await.
    const StoryText::TextCallback show = [box](const std::string& shown) {
        if (box) {
            box->SetContent(shown);
        }
    };
    Routine reveal = storyText.DisplayText(show);
    co_await reveal;
    // Cleared before EndLine, so a tap from now on moves the story on instead of completing the
    // text.
    textRunner = {};
    EndLine(duration, form);
}

void StoryPanelCommandExecutor::EndLine(float duration, const std::string& form) {
    machine->Utils().EndDialogueText();
    // For 0 the story stays here until OnClicked calls ProcessNext. A duration of 1.5 is passed on
    // as 1.5, while -0.5 fits no case and ends in the warning.
    if (duration == 0) {
        if (dialogPanel) {
            dialogPanel->EnableNextTip(true);
        }
    } else if (duration == -1) {
        ProcessNext(0);
    } else if (duration > 0) {
        ProcessNext(duration);
    } else {
        // Nothing would ever go on from here.
        Log::Warning(Format("Panel Command's duration is invalid value : {0}", duration) + "; going on : " + form);
        ProcessNext(0);
    }
}

void StoryPanelCommandExecutor::OnClicked(UISensorClick&) {
    if (!IsCatchingTaps()) {
        return;
    }
    if (textRunner.IsRunning()) {
        // The stopped routine never reaches EndLine, so its steps for duration 0 are done here.
        // Taps stay on for the next one.
        StopAllRoutines();
        textRunner = {};
        machine->Utils().EndDialogueText();
        if (dialogPanel) {
            dialogPanel->SetContent(storyText.FullText());
            dialogPanel->EnableNextTip(true);
        }
        return;
    }
    // Turned off before going on, so a further tap cannot advance the story twice.
    CatchTaps(false);
    if (dialogPanel) {
        dialogPanel->EnableNextTip(false);
    }
    ProcessNext(0);
}

void StoryPanelCommandExecutor::Clear(const StoryCommand& command) {
    for (const Ref<DialogPanel>& box : dialogs) {
        // Entries may be empty, as a box can be destroyed while the list still refers to it.
        if (box) {
            Object::Destroy(&box->gameObject());
        }
    }
    dialogs.clear();
    dialogPanel.Reset();
    // Durations of 0 and -1 both go on at once; 2 waits two seconds.
    ProcessNext(command.Duration() > 0 ? command.Duration() : 0);
}

// Boxes are listed oldest first. The speaker remains that of the last line, even after Clear.
nlohmann::ordered_json StoryPanelCommandExecutor::DumpStage() const {
    nlohmann::ordered_json boxes = nlohmann::ordered_json::array();
    for (const Ref<DialogPanel>& box : dialogs) {
        if (box) {
            boxes.push_back(box->DumpState());
        }
    }
    return {{"dialogs", std::move(boxes)},
            {"typing", textRunner.IsRunning()},
            {"catchingTaps", IsCatchingTaps()},
            {"speaker", dialogueParameters.Target}};
}

} // namespace Zentrok::StoryMachine
