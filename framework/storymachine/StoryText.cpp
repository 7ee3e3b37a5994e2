/*
 * Joins the decorated sections into the full line once, and replays them letter by letter through
 * a callback.
 */
#include "framework/storymachine/StoryText.h"

#include "platform/core/Time.h"
#include "platform/core/Utf.h"

#include <algorithm>

using namespace platform;

namespace Zentrok::StoryMachine {

StoryText::StoryText(std::vector<TextSection> lineSections) : sections(std::move(lineSections)) {
    for (const auto& section : sections) {
        fullText += section.GetTextWithDecorator();
    }
}

Routine StoryText::DisplayText(TextCallback callback) const {
    return Reveal(sections, std::move(callback));
}

// The sections are taken by value because the coroutine reads them again after each wait.
Routine StoryText::Reveal(std::vector<TextSection> sections, TextCallback callback) {
    const double start = Time::time;
    double due = 0;
    std::string shown;
    for (const auto& section : sections) {
        std::string typed;
        for (const char32_t letter : Utf8ToUtf32(section.text)) {
            typed += Utf32ToUtf8(std::u32string(1, letter));
            callback(shown + section.GetTextWithDecorator(typed));
            // Due times add up from the start, so each wait only rounds to its own frame.
            due += std::max(0.0f, section.duration);
            // With 0.05 s letters started at 10.00, the third wait aims at 10.15; if the clock
            // reads 10.11, it lasts 0.04 s. A late frame gives a wait of 0.
            co_await Seconds(std::max(0.0, start + due - Time::time));
        }
        shown += section.GetTextWithDecorator();
    }
}

} // namespace Zentrok::StoryMachine
