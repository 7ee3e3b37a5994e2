#include "app/Runner.h"

#include "app/Autoplay.h"
#include "app/DirectStart.h"
#include "app/GameCommands.h"
#include "app/LanguageOption.h"
#include "app/Monkey.h"
#include "app/RunLimits.h"
#include "app/SaveFolder.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/StoryCommands.h"
#include "app/TextCommands.h"
#include "app/UiCommands.h"
#include "content/Content.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/host/Host.h"
#include "platform/host/StateDump.h"
#include "platform/host/WindowHost.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/FolderLock.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace runner {

namespace fs = std::filesystem;
using platform::Log;
using platform::LogLevel;

namespace {

// A bad input found before the first frame.
class UsageError : public platform::Error {
public:
    using Error::Error;
};

// Puts the echo level back, so a test that runs the runner leaves the log as it found it.
class EchoLevel {
public:
    explicit EchoLevel(LogLevel level) : previous_(Log::EchoLevel()) { Log::SetEchoLevel(level); }
    ~EchoLevel() { Log::SetEchoLevel(previous_); }
    EchoLevel(const EchoLevel&) = delete;
    EchoLevel& operator=(const EchoLevel&) = delete;

private:
    LogLevel previous_;
};

void PrepareDataFolder(const std::string& folder) {
    if (folder.empty()) {
        throw UsageError("no data folder: set --data, XDG_DATA_HOME or HOME");
    }
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(folder, ec)) && !fs::exists(folder, ec)) {
        throw UsageError("cannot use the data folder '" + folder + "': it is a link to '" +
                         fs::read_symlink(folder, ec).string() + "', which does not exist");
    }
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        throw UsageError("cannot use the data folder '" + folder +
                         "': " + (ec ? ec.message() : std::string("it is not a folder")));
    }
}

// Two runs on one folder would write the same saves under each other.
std::unique_ptr<platform::FolderLock> LockDataFolder(const std::string& folder) {
    std::unique_ptr<platform::FolderLock> lock;
    try {
        lock = platform::FolderLock::TryLock(folder);
    } catch (const std::system_error& e) {
        throw UsageError("cannot use the data folder '" + folder + "': " + e.code().message());
    }
    if (!lock) {
        throw UsageError("data folder " + folder + " is in use by another process");
    }
    return lock;
}

void CheckAssetsFolder(const RunnerOptions& options) {
    std::error_code ec;
    if (options.assetsGiven && !fs::is_directory(options.assetsFolder, ec)) {
        throw UsageError("the assets folder '" + options.assetsFolder + "' does not exist");
    }
}

// Found now rather than after a long run.
void CheckDumpPath(const std::string& path) {
    if (path.empty()) {
        return;
    }
    if (auto problem = platform::OutputPathProblem(path)) {
        throw UsageError("cannot write the state dump '" + path + "': " + *problem);
    }
}

std::string RegisteredScenes() {
    std::string names;
    for (const auto& name : platform::SceneManager::RegisteredNames()) {
        names += (names.empty() ? "" : ", ") + name;
    }
    return names.empty() ? "no scenes are registered" : "registered: " + names;
}

platform::DateTime ClockStart(const RunnerOptions& options) {
    return options.clockStart.value_or(
        // NOLINTNEXTLINE(bugprone-integer-division): the clock starts on a whole second
        platform::DateTime::FromUnixSeconds(static_cast<double>(platform::Clock::UtcNow().Micros() / 1000000)));
}

platform::HostOptions MakeHostOptions(const RunnerOptions& options, platform::DateTime clockStart,
                                      const std::function<void()>& setup) {
    platform::HostOptions host;
    host.dataFolder = options.dataFolder;
    host.assetsFolder = options.assetsFolder;
    host.seed = options.seed;
    host.frameRate = options.frameRate;
    host.fixedFrameRate = options.frameRateGiven;
    host.firstScene = options.firstScene;
    host.clockStart = clockStart;
    host.setup = [setup, scene = options.firstScene, replay = options.replayStory, language = options.language] {
        if (setup) {
            setup();
        }
        if (language) {
            LanguageOption::Install(*language);
        }
        // Checked here, once the content has registered its scenes, before the host tries to load it.
        if (!scene.empty() && !platform::SceneManager::IsRegistered(scene)) {
            throw UsageError("unknown scene '" + scene + "' (" + RegisteredScenes() + ")");
        }
        DirectStart::Install(scene, replay);
    };
    return host;
}

// Writes the dump asked for; the run's code, or a failure when the dump cannot be written.
int WriteDump(const RunnerOptions& options, std::ostream& err, int code) {
    if (!options.dumpFile.empty()) {
        try {
            platform::StateDump::WriteFile(options.dumpFile);
        } catch (const std::exception& e) {
            err << "brakmoor: " << e.what() << "\n";
            return ExitFailed;
        }
    }
    return code;
}

// Plays by hand in a window until it closes (or --seconds pass); the dump is written as after any run.
int PlayInWindow(const RunnerOptions& options, platform::Host& host, std::ostream& err) {
    platform::WindowOptions window;
    window.scale = options.windowScale;
    window.seconds = options.seconds;
    std::string problem;
    int code = ExitOk;
    try {
        if (!platform::WindowHost::Run(host, window, &problem)) {
            err << "brakmoor: --window: " << problem << "\n";
            code = ExitFailed;
        }
    } catch (const std::exception& e) {
        err << "brakmoor: failed at frame " << platform::Time::frameCount << ": " << e.what() << "\n";
        code = ExitFailed;
    }
    return WriteDump(options, err, code);
}

// Runs the world; returns the exit code of the run itself.
int Play(const RunnerOptions& options, const Script* script, const Script* autoplay, platform::Host& host,
         std::ostream& out, std::ostream& err) {
    std::optional<ScriptRunner> scriptRunner;
    if (script != nullptr) {
        scriptRunner.emplace(*script, host, out);
    }
    std::optional<ScriptRunner> autoplayRunner;
    if (autoplay != nullptr) {
        autoplayRunner.emplace(*autoplay, host, out);
    }
    try {
        host.Boot();
    } catch (const UsageError& e) {
        err << "brakmoor: " << e.what() << "\n";
        return ExitBadUsage;
    } catch (const std::exception& e) {
        err << "brakmoor: boot failed: " << e.what() << "\n";
        return ExitFailed;
    }
    int code = ExitOk;
    try {
        if (options.window) {
            return PlayInWindow(options, host, err);
        }
        if (scriptRunner) {
            scriptRunner->Run();
        }
        if (autoplayRunner) {
            autoplayRunner->Run();
        }
        if ((!scriptRunner && !autoplayRunner) || options.seconds) {
            host.RunFor(options.seconds.value_or(CommandLine::DefaultSeconds));
        }
        if (scriptRunner) {
            scriptRunner->Finish();
        }
    } catch (const ScriptFailure& e) {
        err << e.what() << "\n";
        code = ExitFailed;
    } catch (const std::bad_alloc&) {
        err << "brakmoor: out of memory at frame " << platform::Time::frameCount << "\n";
        code = ExitFailed;
    } catch (const std::exception& e) {
        err << "brakmoor: failed at frame " << platform::Time::frameCount << ": " << e.what() << "\n";
        code = ExitFailed;
    }
    // Written after a failure too: it shows what the failing line saw.
    code = WriteDump(options, err, code);
    if (options.logLevel == LogLevel::Info) {
        err << "brakmoor: ran " << platform::Time::frameCount << " frames (" << platform::Time::unscaledTime
            << " s), scene '" << platform::SceneManager::ActiveSceneName() << "', " << Log::Count(LogLevel::Error)
            << " errors logged\n";
    }
    return code;
}

} // namespace

int Run(const RunnerOptions& options, std::ostream& out, std::ostream& err, const std::function<void()>& setup) {
    EchoLevel echo(options.logLevel);
    // Before the script is read: its lines are checked against the registry.
    ScriptRunner::RegisterBuiltIns();
    UiCommands::Register();
    GameCommands::Register();
    StoryCommands::Register();
    TextCommands::Register();
    Autoplay::Register();
    Monkey::Register();
    std::unique_ptr<Script> script;
    std::unique_ptr<Script> autoplay;
    std::unique_ptr<platform::FolderLock> lock;
    std::unique_ptr<platform::FolderLock> saveLock;
    const platform::DateTime clockStart = ClockStart(options);
    try {
        PrepareDataFolder(options.dataFolder);
        lock = LockDataFolder(options.dataFolder);
        saveLock = SaveFolder::Prepare(options.dataFolder);
        CheckAssetsFolder(options);
        CheckDumpPath(options.dumpFile);
        if (!options.scriptFile.empty()) {
            script = std::make_unique<Script>(Script::Load(options.scriptFile));
        }
        if (options.autoplayLevel > 0) {
            autoplay = std::make_unique<Script>(Script::Parse(Autoplay::Line(options.autoplayLevel), "--autoplay"));
        }
        const double secondsAfter = options.seconds.value_or(script ? 0 : CommandLine::DefaultSeconds);
        RunLimits::Check(script.get(), options.frameRate, secondsAfter, clockStart);
    } catch (const ScriptError& e) {
        err << e.what() << "\n";
        return ExitBadUsage;
    } catch (const UsageError& e) {
        err << "brakmoor: " << e.what() << "\n";
        return ExitBadUsage;
    } catch (const std::invalid_argument& e) {
        err << "brakmoor: " << e.what() << "\n";
        return ExitBadUsage;
    }
    try {
        platform::Host host(MakeHostOptions(options, clockStart, setup));
        int code = Play(options, script.get(), autoplay.get(), host, out, err);
        host.Teardown();
        return code;
    } catch (const std::exception& e) {
        err << "brakmoor: " << e.what() << "\n";
        return ExitFailed;
    }
}

int RunBrakmoor(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                const std::function<void()>& setup) {
    // Memory can run out anywhere (a huge script, a runaway scene); end with a message, not an abort.
    try {
        CommandLineResult parsed = CommandLine::Parse(argc, argv, out, err);
        if (!parsed.options) {
            return parsed.exitCode;
        }
        return Run(*parsed.options, out, err, setup);
    } catch (const std::bad_alloc&) {
        err << "brakmoor: out of memory\n";
        return ExitFailed;
    }
}

int RunBrakmoor(int argc, char** argv) {
    return RunBrakmoor(argc, argv, std::cout, std::cerr, content::RegisterAll);
}

} // namespace runner
