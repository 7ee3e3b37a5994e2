#include "framework/storymachine/CommandSet.h"

#include "platform/core/Strings.h"
#include "platform/text/Regex.h"

using namespace platform;

namespace Zentrok::StoryMachine {

namespace {
const Regex& PairRegex() {
    static const Regex pattern(CommandSet::Pattern);
    return pattern;
}
} // namespace

CommandSet::CommandSet(std::string_view input) : CommandSet(input, 0) {}

CommandSet::CommandSet(std::string_view input, float defaultDuration) {
    const auto match = PairRegex().Search(input);
    if (!match) {
        duration = defaultDuration;
        return;
    }
    key = ToLowerAscii(match->Group("key"));
    value = ToLowerAscii(match->Group("value"));
    if (!match->Has("duration")) {
        duration = defaultDuration;
    } else if (!TryParseFloat(match->Group("duration"), duration)) {
        duration = 0;
    }
}

} // namespace Zentrok::StoryMachine
