#pragma once
// TextFormatter: turns a story line with markup into a StoryText.
//
// Markup: "<size=v>", "<color=v>" and "<delay=seconds>" open a formatting (values passed on as written; a
// delay that is not a number keeps the delay in force); "</size>", "</color>" and "</delay>" each close the
// most recently opened one, whatever its kind; any other tag is dropped but ends the current section. A closing
// tag with nothing open is ignored, so the base formatting always stays. Ordinary spaces become no-break spaces
// so that the text component does not break lines at them.

#include "framework/storymachine/StoryText.h"
#include "framework/storymachine/TextDecorator.h"
#include "framework/storymachine/TextSection.h"

#include <stack>
#include <string_view>
#include <vector>

namespace Zentrok::StoryMachine {

class TextFormatter {
public:
    static constexpr const char* TagPattern = "(<[^<>]+>)";
    static constexpr const char* SizeTagPattern = "<size=(?<value>.*)>";
    static constexpr const char* ColorTagPattern = "<color=(?<value>.*)>";
    static constexpr const char* DelayTagPattern = "<delay=(?<value>.*)>";

    // `duration` is the base delay per letter.
    StoryText BuildStoryTextWith(std::string_view source, float duration);
    // The same, with every "＠" of the line's text (never of its tags) replaced by `playerName` after the
    // markup is parsed, so a name that looks like a tag stays plain text. Put the script's "＃" word in before
    // (it is script text, markup allowed); the name goes in last, so a "＃" in it stays as typed.
    StoryText BuildStoryTextWith(std::string_view source, float duration, std::string_view playerName);

private:
    void Prepare(float duration);
    void ReadTag(const std::string& tag);
    void AddText(const std::string& piece);

    std::vector<TextSection> sections;
    std::stack<TextDecorator> decorators;
    bool isPrevSectionXmlTag = true;
};

} // namespace Zentrok::StoryMachine
