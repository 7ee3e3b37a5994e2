#include "app/CommandLine.h"

#include "app/Autoplay.h"
#include "app/LanguageOption.h"
#include "app/Numbers.h"
#include "app/RunLimits.h"
#include "core/shell/GameConst.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>

namespace runner {

namespace fs = std::filesystem;

namespace {
constexpr int BadUsage = 2;

platform::LogLevel LevelFromName(const std::string& name) {
    if (name == "info") {
        return platform::LogLevel::Info;
    }
    if (name == "error") {
        return platform::LogLevel::Error;
    }
    if (name == "none") {
        return platform::LogLevel::None;
    }
    return platform::LogLevel::Warning;
}

// A story of the game as the chapter scripts name it: "1-1" to "8-5" (ids are compared as written).
bool IsStoryId(const std::string& id) {
    return id.size() == 3 && id[0] >= '1' && id[0] <= '8' && id[1] == '-' && id[2] >= '1' && id[2] <= '5';
}
} // namespace

std::string CommandLine::DefaultDataFolder() {
    // The XDG rule: a relative XDG_DATA_HOME is ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && fs::path(xdg).is_absolute()) {
        return (fs::path(xdg) / "brakmoor").string();
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return (fs::path(home) / ".local" / "share" / "brakmoor").string();
    }
    return {};
}

std::string CommandLine::DefaultAssetsFolder() {
    std::error_code ec;
    if (fs::is_directory("assets", ec)) {
        return "assets";
    }
    return BRAKMOOR_SOURCE_DIR "/assets";
}

CommandLineResult CommandLine::Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    RunnerOptions options;
    std::string logLevel = "warning";
    std::string clock;
    std::string seconds;
    std::string fps;
    std::string seed;
    std::string autoplay;

    CLI::App app{"Plays the game headless: boots a world, runs it for a time or by a script, dumps its state.",
                 "brakmoor"};
    app.add_option("--data", options.dataFolder,
                   "Data folder (saves, preferences); default $XDG_DATA_HOME/brakmoor or ~/.local/share/brakmoor");
    app.add_option("--assets", options.assetsFolder, "Assets folder; default ./assets, else the source tree's");
    // Numbers are read as text and checked here: CLI11 would take hexadecimal, "nan" and wrapped negatives.
    app.add_option("--seed", seed, "Random seed, 0 to 18446744073709551615; default 1")->type_name("N");
    app.add_option("--fps", fps,
                   "Frame rate (frames per game second), 1 to 1000, fixed whatever the game asks for; default the "
                   "game's own request (30)")
        ->type_name("N");
    app.add_option("--seconds", seconds,
                   "Game seconds to run, at most 31536000 (a year); default 10 without a script, after the script "
                   "with one")
        ->type_name("S");
    app.add_option("--script", options.scriptFile, "Script file, one command a line");
    app.add_option("--dump", options.dumpFile, "Write the state dump (JSON) to this file at exit");
    app.add_option("--log-level", logLevel, "Log lines echoed on stderr from this level")
        ->check(CLI::IsMember({"info", "warning", "error", "none"}))
        ->capture_default_str();
    app.add_option("--scene", options.firstScene, "First scene; default the first registered one");
    app.add_option("--replay", options.replayStory,
                   "With --scene Story_Review: the story replayed, chapter-section like 3-2 (what the target "
                   "screen's replay sets)")
        ->type_name("STORY");
    app.add_option("--clock", clock,
                   "Wall clock at start, like 2026-01-01T09:00:00Z or 2026-01-01T10:00:00+01:00; default now");
    std::string language;
    std::string windowScale;
    app.add_flag("--window", options.window,
                 "Play in a window in real time: the mouse is the touch, Escape the back key, closing it quits");
    app.add_option("--window-scale", windowScale,
                   "Window pixels per screen pixel, above 0 and at most 4; default fits the display")
        ->type_name("F");
    app.add_option("--language", language,
                   "Testing: play in this language (tw, cn or en) instead of the game's own choice (cn)")
        ->check(CLI::IsMember({"tw", "cn", "en"}));
    app.add_option("--autoplay", autoplay, "Play the game by itself up to this level (1 to 40), after the script")
        ->type_name("LEVEL");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = app.exit(e, out, err);
        return {std::nullopt, code == 0 ? 0 : BadUsage};
    }

    if (app.count("--seed") > 0) {
        const auto value = Numbers::Whole(seed);
        if (!value) {
            err << "brakmoor: --seed: '" << seed << "' is not a whole number from 0 to 18446744073709551615\n";
            return {std::nullopt, BadUsage};
        }
        options.seed = *value;
    }
    if (app.count("--fps") > 0) {
        // A plain decimal like every number here; the step is a whole number of frames a second.
        const auto value = Numbers::Decimal(fps);
        if (!value || *value < 1 || *value > 1000) {
            err << "brakmoor: --fps: '" << fps << "' is not a frame rate from 1 to 1000\n";
            return {std::nullopt, BadUsage};
        }
        if (*value != std::trunc(*value)) {
            err << "brakmoor: --fps: '" << fps << "' is not a whole number of frames a second\n";
            return {std::nullopt, BadUsage};
        }
        options.frameRate = static_cast<int>(*value);
        options.frameRateGiven = true;
    }
    if (app.count("--seconds") > 0) {
        const auto value = Numbers::Decimal(seconds);
        if (!value || *value < 0 || *value > RunLimits::MaxGameSeconds) {
            err << "brakmoor: --seconds: '" << seconds << "' is not a number of seconds from 0 to "
                << RunLimits::MaxGameSecondsText << "\n";
            return {std::nullopt, BadUsage};
        }
        options.seconds = *value;
    }
    if (app.count("--replay") > 0) {
        if (options.firstScene != GameConst::Scene_StoryReview) {
            err << "brakmoor: --replay needs --scene " << GameConst::Scene_StoryReview << "\n";
            return {std::nullopt, BadUsage};
        }
        if (!IsStoryId(options.replayStory)) {
            err << "brakmoor: --replay: '" << options.replayStory
                << "' is not a story: a chapter 1 to 8, '-' and a section 1 to 5, like 3-2\n";
            return {std::nullopt, BadUsage};
        }
    }
    if (app.count("--window-scale") > 0) {
        const auto value = Numbers::Decimal(windowScale);
        if (!value || *value <= 0 || *value > 4) {
            err << "brakmoor: --window-scale: '" << windowScale << "' is not a scale above 0 and at most 4\n";
            return {std::nullopt, BadUsage};
        }
        if (!options.window) {
            err << "brakmoor: --window-scale needs --window\n";
            return {std::nullopt, BadUsage};
        }
        options.windowScale = *value;
    }
    if (options.window && !options.scriptFile.empty()) {
        err << "brakmoor: --window plays by hand; it takes no --script\n";
        return {std::nullopt, BadUsage};
    }
    if (!language.empty()) {
        options.language = LanguageOption::Index(language);
    }
    if (app.count("--autoplay") > 0) {
        const auto value = Numbers::Whole(autoplay);
        if (!value || *value < 1 || *value > static_cast<std::uint64_t>(Autoplay::MaxLevel)) {
            err << "brakmoor: --autoplay: '" << autoplay << "' is not a level from 1 to " << Autoplay::MaxLevel << "\n";
            return {std::nullopt, BadUsage};
        }
        options.autoplayLevel = static_cast<int>(*value);
    }
    options.logLevel = LevelFromName(logLevel);
    options.assetsGiven = app.count("--assets") > 0;
    if (!options.assetsGiven) {
        options.assetsFolder = DefaultAssetsFolder();
    }
    if (app.count("--data") == 0) {
        options.dataFolder = DefaultDataFolder();
    }
    if (app.count("--clock") > 0 && clock.empty()) {
        err << "brakmoor: --clock: an empty value is not a date and time; give one like 2026-01-01T09:00:00Z, "
               "or leave --clock out for now\n";
        return {std::nullopt, BadUsage};
    }
    if (!clock.empty()) {
        platform::DateTime start;
        if (!platform::DateTime::TryParseIso(clock, start)) {
            err << "brakmoor: --clock: '" << clock
                << "' is not a date and time like 2026-01-01T09:00:00Z or 2026-01-01T10:00:00+01:00\n";
            return {std::nullopt, BadUsage};
        }
        options.clockStart = start;
    }
    return {std::move(options), 0};
}

} // namespace runner
