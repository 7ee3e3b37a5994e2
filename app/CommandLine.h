#pragma once
// CommandLine: the runner's options, read with CLI11.

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace runner {

struct RunnerOptions {
    std::string dataFolder;   // created when missing
    std::string assetsFolder; // must exist when given
    bool assetsGiven = false;
    std::uint64_t seed = 1;
    int frameRate = 30;
    bool frameRateGiven = false;   // --fps fixes the step; without it the game's own request rules
    std::optional<double> seconds; // game seconds to run (after the script, when there is one)
    std::string scriptFile;
    std::string dumpFile;
    platform::LogLevel logLevel = platform::LogLevel::Warning;
    std::string firstScene;                       // empty: the first registered scene
    std::string replayStory;                      // with --scene Story_Review: the story replayed ("3-2")
    std::optional<platform::DateTime> clockStart; // empty: the system clock's time at start
    std::optional<int> language;                  // testing: the engine's language after the game's own choice
    bool window = false;                          // play in a window, in real time
    double windowScale = 0;                       // 0: fit the display
    int autoplayLevel = 0;                        // 0: none; else played after the script, if any
};

struct CommandLineResult {
    std::optional<RunnerOptions> options; // empty: stop with exitCode (help shown, or bad usage)
    int exitCode = 0;
};

class CommandLine {
public:
    static constexpr double DefaultSeconds = 10;

    static CommandLineResult Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

    // $XDG_DATA_HOME/brakmoor, else ~/.local/share/brakmoor (empty when neither is known).
    static std::string DefaultDataFolder();
    // ./assets when there is one, else the source tree's assets folder.
    static std::string DefaultAssetsFolder();
};

} // namespace runner
