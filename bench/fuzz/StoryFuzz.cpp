// Fuzzes the chapter-script reader and the text formatter with the same bytes: neither may crash or throw
// anything but its documented error, and the formatter must keep every letter of the line in order.

#include "framework/storymachine/ChapterScript.h"
#include "framework/storymachine/CommandSet.h"
#include "framework/storymachine/TextFormatter.h"
#include "platform/core/Errors.h"
#include "platform/core/Strings.h"
#include "platform/core/Utf.h"
#include "platform/text/Regex.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace Zentrok::StoryMachine;

namespace {

void ReadChapter(std::string_view text) {
    try {
        for (const auto& story : ChapterScript::Parse("fuzz.json", text)) {
            for (const auto& command : story.Commands()) {
                // Keys from a parsed script are valid UTF-8, so the key grammar never throws on them.
                (void)command.Prefix();
                (void)command.HasSuffix();
                (void)command.ToString();
            }
        }
    } catch (const platform::DataError&) {
    }
}

void FormatLine(std::string_view line) {
    // Story lines come out of JSON, which holds only valid UTF-8.
    if (!platform::IsValidUtf8(line)) {
        return;
    }
    static TextFormatter formatter;
    static const platform::Regex tag(TextFormatter::TagPattern);
    const StoryText text = formatter.BuildStoryTextWith(line, 0.05f);
    std::string letters;
    for (const auto& section : text.Sections()) {
        letters += section.Text();
    }
    // Dropping the tags and turning blanks into no-break spaces is all the formatter may do to the letters.
    const std::string expected = tag.Replace(platform::Replace(line, " ", "\u00A0"), "");
    if (letters != expected) {
        std::abort();
    }
    (void)formatter.BuildStoryTextWith(line, 0.05f, "</size>＃ ＠");
    (void)CommandSet(line, 0.5f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    ReadChapter(input);
    FormatLine(input);
    return 0;
}
