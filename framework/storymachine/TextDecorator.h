#pragma once
// TextDecorator: the formatting in force while a story line is parsed: size, colour, seconds per letter.

#include <string>

namespace Zentrok::StoryMachine {

class TextDecorator {
public:
    // Empty for none.
    std::string SizeValue;
    std::string ColorValue;
    float Duration = 0;
};

} // namespace Zentrok::StoryMachine
