/*
 * Shows a speaker's name and types a line, then moves the story on. Execute checks the operation
 * and the name, formats the text and starts TypeLine as a routine; textRunner holds that routine
 * so a later command can replace it.
 */
#include "framework/storymachine/StoryTextPlayer.h"

#include "framework/services/Engine.h"
#include "framework/storymachine/IStoryMachine.h"
#include "framework/storymachine/StoryCommand.h"
#include "framework/storymachine/StoryCommandError.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace Zentrok::StoryMachine {

void StoryTextPlayer::Execute(const StoryCommand& command) {
    if (command.Suffix() != "Play") {
        throw StoryCommandError("\"Panel\" has no operation \"" + command.Suffix() + "\"");
    }
    // Read first: an unknown role or a missing name throws before anything shows.
    const auto& names = machine->Utils().GetStoryRoleNameWith(command.Target());
    const int language = Engine::LanguageId();
    // The language id indexes the list of names: with two names, 0 and 1 pass and 2 throws.
    if (language < 0 || language >= static_cast<int>(names.size())) {
        throw StoryCommandError("the role \"" + command.Target() + "\" has no name in language " +
                                std::to_string(language));
    }
    if (dialogueTarget) {
        dialogueTarget->text = names[static_cast<std::size_t>(language)];
    }
    // The stopped line never reaches its own ProcessNext, so only the new one advances the story.
    if (textRunner.IsRunning()) {
        StopRoutine(textRunner);
    }
    textRunner = StartRoutine(TypeLine(formatter.BuildStoryTextWith(command.Text(), textDuration), command.Duration()));
}

Routine StoryTextPlayer::TypeLine(StoryText text, float duration) {
    storyText = text;
    // The callback holds a Ref, so if the text component goes away mid-line the typing runs on
    // without writing to it.
    Ref<Text> content = dialogueContent;
    // Named, not a temporary: GCC 12 destroys temporaries with captures twice inside co_await.
    const StoryText::TextCallback show = [content](const std::string& shown) {
        if (content) {
            content->text = shown;
        }
    };
    Routine reveal = storyText.DisplayText(show);
    co_await reveal;
    // Cleared before advancing: this routine is still executing, and a following Play must not
    // find it in textRunner and stop it.
    textRunner = {};
    ProcessNext(duration > 0 ? duration : 0);
}

nlohmann::ordered_json StoryTextPlayer::DumpStage() const {
    return {{"name", dialogueTarget ? dialogueTarget->text : std::string()},
            {"content", dialogueContent ? dialogueContent->text : std::string()},
            {"typing", textRunner.IsRunning()}};
}

} // namespace Zentrok::StoryMachine
