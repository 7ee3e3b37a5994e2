#pragma once
// StoryCommand: one command of a chapter script. The key is an executor prefix, "_" and an operation
// suffix ("Panel_Text"); a key with an empty suffix ("Jump_") is a built-in command of the machine.
//
// Arguments are read by position. ArgAt, IntArgAt and FloatArgAt throw StoryCommandError for a missing
// argument or one that is not a number (parsed the same under every locale), so an executor that reads its
// arguments before it starts anything lets the machine log the command and go on with the next one.

#include "platform/store/JsonFields.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Zentrok::StoryMachine {

class StoryCommand {
public:
    static constexpr const char* KeyPattern = "(?<prefix>[^_\\s]+) *_ *(?<suffix>[^\\s]*)";

    std::string key;
    std::string target;
    std::vector<std::string> arguments;
    float duration = 0;
    std::string text;

    const std::string& Target() const { return target; }
    const std::vector<std::string>& Args() const { return arguments; }
    float Duration() const { return duration; }
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    // Groups of the first match of KeyPattern in the key; both empty when the key does not match.
    std::string Prefix() const;
    std::string Suffix() const;
    bool HasSuffix() const { return !Suffix().empty(); }

    // The text form the executors' error logs quote.
    std::string ToString() const;

    const std::string& ArgAt(std::size_t index) const;
    // The argument with every `strip` removed first ("X=0.5" with "X=" gives 0.5).
    int IntArgAt(std::size_t index, std::string_view strip = {}) const;
    float FloatArgAt(std::size_t index, std::string_view strip = {}) const;

    JSON_FIELDS(key, target, arguments, duration, text)

private:
    template <typename T>
    T NumberArgAt(std::size_t index, std::string_view strip, bool (*parse)(std::string_view, T&)) const;
};

} // namespace Zentrok::StoryMachine
