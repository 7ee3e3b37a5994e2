#pragma once
// DialogueTextParameters: what the dialogue text events carry: the line's target (a role id, "player" or
// empty), the speaker name shown and the line after its placeholders are put in.

#include <string>
#include <utility>

namespace Zentrok::StoryMachine {

class DialogueTextParameters {
public:
    std::string Target;
    std::string DisplayName;
    std::string DialogueContent;

    DialogueTextParameters() = default;
    DialogueTextParameters(std::string target, std::string displayName, std::string dialogueContent)
        : Target(std::move(target)), DisplayName(std::move(displayName)), DialogueContent(std::move(dialogueContent)) {}
};

} // namespace Zentrok::StoryMachine
