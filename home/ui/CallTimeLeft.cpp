/*
 * Turns a float of seconds into minutes and seconds and fills them into a string-table format.
 */
#include "home/ui/CallTimeLeft.h"

#include "core/data/StringTable.h"
#include "platform/core/Format.h"

#include <cmath>

CallTimeLeft::Parts CallTimeLeft::Split(float sec) {
    // Written as a negation so that NaN also gives zero parts; 125.9 gives 2 and 5.
    if (!(sec > 0)) {
        return {};
    }
    const long whole = static_cast<long>(std::floor(sec));
    return {static_cast<int>(whole / 60), static_cast<int>(whole % 60)};
}

std::string CallTimeLeft::Text(int formatKey, float sec) {
    const Parts parts = Split(sec);
    return platform::Format(StringTable::GetString(formatKey), parts.minutes, parts.seconds);
}
