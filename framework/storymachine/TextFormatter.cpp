/*
 * Parses a marked-up line into sections of uniform formatting. The line is split into tags and
 * text; ReadTag changes a stack of decorators, and AddText opens a section from the top of that
 * stack whenever a tag came before. For example, "a<size=30>b</size>c" gives three sections, of
 * which only "b" has a size. The working state lives in members, so Prepare must run before each
 * parse.
 */
#include "framework/storymachine/TextFormatter.h"

#include "framework/storymachine/StoryConst.h"
#include "platform/core/Strings.h"
#include "platform/text/Regex.h"

using namespace platform;

namespace Zentrok::StoryMachine {

namespace {
constexpr const char* Space = " ";
constexpr const char* NoBreakSpace = "\u00A0";

struct Patterns {
    Regex tag{TextFormatter::TagPattern};
    Regex size{TextFormatter::SizeTagPattern};
    Regex color{TextFormatter::ColorTagPattern};
    Regex delay{TextFormatter::DelayTagPattern};
};

// The patterns are built on first use and then shared by all formatters.
const Patterns& Tags() {
    static const Patterns patterns;
    return patterns;
}

bool IsClosingTag(const std::string& tag) {
    return tag == "</size>" || tag == "</color>" || tag == "</delay>";
}
} // namespace

StoryText TextFormatter::BuildStoryTextWith(std::string_view source, float duration) {
    Prepare(duration);
    for (const auto& piece : Tags().tag.Split(Replace(source, Space, NoBreakSpace))) {
        // Empty pieces can occur where two tags touch or a tag starts the line; they must not open
        // a section.
        if (piece.empty()) {
            continue;
        }
        if (Tags().tag.IsMatch(piece)) {
            ReadTag(piece);
        } else {
            AddText(piece);
        }
    }
    return StoryText(sections);
}

StoryText TextFormatter::BuildStoryTextWith(std::string_view source, float duration, std::string_view playerName) {
    // The name is inserted after the parse has replaced the line's spaces, so its own spaces need
    // the same treatment here.
    const std::string name = Replace(playerName, Space, NoBreakSpace);
    // Called for the sections it leaves behind; its result is dropped, since the text still holds
    // the placeholder.
    BuildStoryTextWith(source, duration);
    for (auto& section : sections) {
        section.text = Replace(section.text, StoryConst::PLAYER_NAME, name);
    }
    return StoryText(sections);
}

void TextFormatter::Prepare(float duration) {
    sections.clear();
    decorators = {};
    // This base entry is never popped, which keeps top() valid in ReadTag and AddText.
    decorators.push(TextDecorator{"", "", duration});
    isPrevSectionXmlTag = true;
}

void TextFormatter::ReadTag(const std::string& tag) {
    isPrevSectionXmlTag = true;
    // Starting from a copy makes formats nest: a colour opened inside a size keeps that size.
    TextDecorator next = decorators.top();
    if (const auto size = Tags().size.Search(tag)) {
        next.SizeValue = size->Group("value");
        decorators.push(next);
    } else if (const auto color = Tags().color.Search(tag)) {
        next.ColorValue = color->Group("value");
        decorators.push(next);
    } else if (const auto delay = Tags().delay.Search(tag)) {
        // A value that is not a number keeps the delay in force.
        TryParseFloat(delay->Group("value"), next.Duration);
        decorators.push(next);
    } else if (IsClosingTag(tag) && decorators.size() > 1) {
        decorators.pop();
    }
}

void TextFormatter::AddText(const std::string& piece) {
    if (isPrevSectionXmlTag) {
        isPrevSectionXmlTag = false;
        const TextDecorator& top = decorators.top();
        sections.push_back(TextSection{"", top.SizeValue, top.ColorValue, top.Duration});
    }
    sections.back().AppendText(piece);
}

} // namespace Zentrok::StoryMachine
