/*
 * Computes a section's typing time and wraps text in its formatting tags.
 */
#include "framework/storymachine/TextSection.h"

#include "platform/core/Utf.h"

namespace Zentrok::StoryMachine {

// Counts code points, not bytes: three letters at 0.05 s take 0.15 s, even when each is several
// bytes long.
float TextSection::SectionDuration() const {
    return duration * static_cast<float>(platform::CodePointCount(text));
}

std::string TextSection::GetTextWithDecorator(std::string_view input) const {
    std::string out(input);
    if (!sizeTagValue.empty()) {
        out = "<size=" + sizeTagValue + ">" + out + "</size>";
    }
    if (!colorTagValue.empty()) {
        out = "<color=" + colorTagValue + ">" + out + "</color>";
    }
    return out;
}

} // namespace Zentrok::StoryMachine
