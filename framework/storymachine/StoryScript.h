#pragma once
// StoryScript: an id and the commands of a JSON text's "commands" array. Kept for tools; the machine
// reads chapter scripts through ChapterScript.

#include "framework/storymachine/StoryCommand.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zentrok::StoryMachine {

class StoryScript {
public:
    std::string id;
    std::vector<StoryCommand> commands;

    // Throws platform::DataError naming the id when the text is not JSON or a command has the wrong shape.
    StoryScript(std::string scriptId, std::string_view json);

    const std::string& Id() const { return id; }
    const std::vector<StoryCommand>& Commands() const { return commands; }
};

} // namespace Zentrok::StoryMachine
