#pragma once
// RunLimits: how much a run may ask for, checked before the first frame. Game time is capped at one
// simulated year per command and per run (a longer run is a typo, and would not end in a human lifetime at
// a high frame rate); the wall clock stays within the years 1 to 9999; a script file is at most 16 MiB.

#include "platform/core/Clock.h"

#include <cstddef>
#include <optional>

namespace runner {

class Script;

class RunLimits {
public:
    static constexpr double MaxGameSeconds = 365.0 * 24 * 3600;
    static constexpr const char* MaxGameSecondsText = "one simulated year (31536000 s)";
    static constexpr std::size_t MaxScriptBytes = 16 * 1024 * 1024;
    static constexpr const char* MaxScriptBytesText = "16 MiB";

    // Walks the script as it will run: each `frames` line and the run as a whole (the script, then
    // `secondsAfter`) within MaxGameSeconds, and the wall clock within its range after every `clock` line
    // and at the end. Throws ScriptError naming the line ("FILE:N: message"), or std::invalid_argument for
    // the run as a whole.
    static void Check(const Script* script, int frameRate, double secondsAfter, platform::DateTime clockStart);
};

} // namespace runner
