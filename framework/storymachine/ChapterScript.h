#pragma once
// ChapterScript: reads a chapter script, {"commands": [{"key": "1-1", "entity": [command, ...]}, ...]}.
// Every error names the file, the story (its id and position) and the command index. A duration or a typing
// delay ("<delay=…>") above one hour is refused: nobody would sit through it.

#include "framework/storymachine/StoryCommandSet.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zentrok::StoryMachine {

class ChapterScript {
public:
    // Throws platform::DataError for text that is not JSON, a top level without the "commands" array, a
    // story or command of the wrong shape, or a wait above one hour.
    static std::vector<StoryCommandSet> Parse(std::string_view fileName, std::string_view text);
};

} // namespace Zentrok::StoryMachine
