#pragma once
// CommandSet: one "key=value" pair of a command argument, with an optional duration after "," or ":"
// ("x = 0.5 : 1.2"). Key and value come out lower-cased.

#include <string>
#include <string_view>

namespace Zentrok::StoryMachine {

class CommandSet {
public:
    static constexpr const char* Pattern =
        "(?<key>[a-zA-Z]+) *= *(?<value>[-.a-zA-z0-9]+) *((,|:) *(?<duration>-?[0-9]+(.[0-9]+)?))?";

    std::string key;
    std::string value;
    float duration = 0;

    // A duration that is absent or not a number gives 0.
    explicit CommandSet(std::string_view input);
    // An absent duration gives defaultDuration; one that is not a number gives 0.
    CommandSet(std::string_view input, float defaultDuration);

    const std::string& Key() const { return key; }
    const std::string& Value() const { return value; }
    float Duration() const { return duration; }
};

} // namespace Zentrok::StoryMachine
