#pragma once
// StoryText: a formatted story line, fixed once built, and its letter-by-letter reveal.
//
// Reveal timing: letter k of the line (from 0) shows on the first frame at or after k times the per-letter
// delay from the start (delays of earlier sections summed), and never on the same frame as the letter before;
// the routine ends one delay after the last letter. Letters therefore land on whole frames without drift: a
// line of n letters at 0.05 s takes n × 0.05 s rounded up to a frame.

#include "framework/storymachine/TextSection.h"
#include "platform/routine/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace Zentrok::StoryMachine {

class StoryText {
public:
    using TextCallback = std::function<void(const std::string&)>;

    StoryText() = default;
    explicit StoryText(std::vector<TextSection> lineSections);

    const std::vector<TextSection>& Sections() const { return sections; }
    const std::string& FullText() const { return fullText; }

    // A routine for the caller to run on its own object: `callback` gets the shown text after every letter,
    // complete tags around the typed part. It works on a copy of the sections, so the StoryText may go first.
    platform::Routine DisplayText(TextCallback callback) const;

private:
    static platform::Routine Reveal(std::vector<TextSection> sections, TextCallback callback);

    std::vector<TextSection> sections;
    std::string fullText;
};

} // namespace Zentrok::StoryMachine
