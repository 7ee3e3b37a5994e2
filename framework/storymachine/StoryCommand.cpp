/*
 * Reads a story command's parts: the key is split by a regular expression, and arguments are
 * fetched by index with checks. A missing or unreadable argument throws StoryCommandError, so
 * executors can use the results without testing them.
 */
#include "framework/storymachine/StoryCommand.h"

#include "framework/storymachine/StoryCommandError.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/core/Utf.h"
#include "platform/text/Regex.h"

using namespace platform;

namespace Zentrok::StoryMachine {

namespace {
const Regex& KeyRegex() {
    // Static, so the pattern is compiled once, on first use, and not for every key.
    static const Regex pattern(StoryCommand::KeyPattern);
    return pattern;
}

std::string KeyGroup(const std::string& key, const char* group) {
    const auto match = KeyRegex().Search(key);
    // A key that does not fit the pattern gives an empty text, not an error.
    return match ? match->Group(group) : std::string();
}
} // namespace

std::string StoryCommand::Prefix() const {
    return KeyGroup(key, "prefix");
}

std::string StoryCommand::Suffix() const {
    return KeyGroup(key, "suffix");
}

std::string StoryCommand::ToString() const {
    std::string out = "key is " + key + ",target is " + target + ",argus is ";
    for (const auto& argument : arguments) {
        out += argument + ", ";
    }
    out += Format("duration is {0}, ", duration);
    out += "text is ";
    // Goes by code point, not by byte, so multi-byte characters stay whole: "ab" is written as "a,
    // b, ".
    for (const char32_t c : Utf8ToUtf32(text)) {
        out += Utf32ToUtf8(std::u32string(1, c)) + ", ";
    }
    return out;
}

const std::string& StoryCommand::ArgAt(std::size_t index) const {
    if (index >= arguments.size()) {
        throw StoryCommandError(Format("argument {0} is missing (the command has {1})", index, arguments.size()));
    }
    return arguments[index];
}

int StoryCommand::IntArgAt(std::size_t index, std::string_view strip) const {
    return NumberArgAt<int>(index, strip, TryParseInt);
}

float StoryCommand::FloatArgAt(std::size_t index, std::string_view strip) const {
    return NumberArgAt<float>(index, strip, TryParseFloat);
}

template <typename T>
T StoryCommand::NumberArgAt(std::size_t index, std::string_view strip, bool (*parse)(std::string_view, T&)) const {
    // The strip text is removed before parsing: "x12" with strip "x" reads as 12. The error below
    // quotes the stripped text.
    const std::string argument = strip.empty() ? ArgAt(index) : Replace(ArgAt(index), strip, "");
    T value{};
    if (!parse(argument, value)) {
        throw StoryCommandError(Format("argument {0} \"{1}\" is not a number", index, argument));
    }
    return value;
}

} // namespace Zentrok::StoryMachine
