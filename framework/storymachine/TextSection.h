#pragma once
// TextSection: a run of a story line with one formatting. The text is plain; the decorated form wraps it
// in the rich-text tags of its size and colour, colour outermost.

#include <string>
#include <string_view>

namespace Zentrok::StoryMachine {

class TextSection {
public:
    std::string text;
    std::string sizeTagValue;
    std::string colorTagValue;
    float duration = 0;

    const std::string& Text() const { return text; }
    float Duration() const { return duration; }
    // Seconds to type the section: the per-letter delay times its code points.
    float SectionDuration() const;

    void AppendText(std::string_view input) { text += input; }
    std::string GetTextWithDecorator(std::string_view input) const;
    std::string GetTextWithDecorator() const { return GetTextWithDecorator(text); }
};

} // namespace Zentrok::StoryMachine
