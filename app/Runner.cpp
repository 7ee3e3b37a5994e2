#include "app/Runner.h"

#include "app/GameCommands.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/TextCommands.h"
#include "app/UiCommands.h"
#include "content/Content.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/host/Host.h"
#include "platform/host/StateDump.h"
#include "platform/scene/SceneManager.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include <unistd.h>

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
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        throw UsageError("cannot use the data folder '" + folder +
                         "': " + (ec ? ec.message() : std::string("it is not a folder")));
    }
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
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    if (fs::is_directory(target, ec)) {
        throw UsageError("cannot write the state dump '" + path + "': it is a folder");
    }
    if (!fs::is_directory(folder, ec)) {
        throw UsageError("cannot write the state dump '" + path + "': the folder '" + folder.string() +
                         "' does not exist");
    }
    if (::access(folder.c_str(), W_OK) != 0) {
        throw UsageError("cannot write the state dump '" + path + "': the folder '" + folder.string() +
                         "' is not writable");
    }
}

std::string RegisteredScenes() {
    std::string names;
    for (const auto& name : platform::SceneManager::RegisteredNames()) {
        names += (names.empty() ? "" : ", ") + name;
    }
    return names.empty() ? "no scenes are registered" : "registered: " + names;
}

platform::HostOptions MakeHostOptions(const RunnerOptions& options, const std::function<void()>& setup) {
    platform::HostOptions host;
    host.dataFolder = options.dataFolder;
    host.assetsFolder = options.assetsFolder;
    host.seed = options.seed;
    host.frameRate = options.frameRate;
    host.firstScene = options.firstScene;
    host.clockStart = options.clockStart.value_or(
        platform::DateTime::FromUnixSeconds(static_cast<double>(platform::Clock::UtcNow().Micros() / 1000000)));
    host.setup = [setup, scene = options.firstScene] {
        if (setup) {
            setup();
        }
        // Checked here, once the content has registered its scenes, before the host tries to load it.
        if (!scene.empty() && !platform::SceneManager::IsRegistered(scene)) {
            throw UsageError("unknown scene '" + scene + "' (" + RegisteredScenes() + ")");
        }
    };
    return host;
}

// Runs the world; returns the exit code of the run itself.
int Play(const RunnerOptions& options, const Script* script, platform::Host& host, std::ostream& out,
         std::ostream& err) {
    std::optional<ScriptRunner> scriptRunner;
    if (script != nullptr) {
        scriptRunner.emplace(*script, host, out);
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
        if (scriptRunner) {
            scriptRunner->Run();
        }
        if (!scriptRunner || options.seconds) {
            host.RunFor(options.seconds.value_or(CommandLine::DefaultSeconds));
        }
        if (scriptRunner) {
            scriptRunner->Finish();
        }
    } catch (const ScriptFailure& e) {
        err << e.what() << "\n";
        code = ExitFailed;
    } catch (const std::exception& e) {
        err << "brakmoor: failed at frame " << platform::Time::frameCount << ": " << e.what() << "\n";
        code = ExitFailed;
    }
    // Written after a failure too: it shows what the failing line saw.
    if (!options.dumpFile.empty()) {
        try {
            platform::StateDump::WriteFile(options.dumpFile);
        } catch (const std::exception& e) {
            err << "brakmoor: " << e.what() << "\n";
            code = ExitFailed;
        }
    }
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
    UiCommands::Register();
    GameCommands::Register();
    TextCommands::Register();
    std::unique_ptr<Script> script;
    try {
        PrepareDataFolder(options.dataFolder);
        CheckAssetsFolder(options);
        CheckDumpPath(options.dumpFile);
        if (!options.scriptFile.empty()) {
            script = std::make_unique<Script>(Script::Load(options.scriptFile));
        }
    } catch (const ScriptError& e) {
        err << e.what() << "\n";
        return ExitBadUsage;
    } catch (const UsageError& e) {
        err << "brakmoor: " << e.what() << "\n";
        return ExitBadUsage;
    }
    try {
        platform::Host host(MakeHostOptions(options, setup));
        int code = Play(options, script.get(), host, out, err);
        host.Teardown();
        return code;
    } catch (const std::exception& e) {
        err << "brakmoor: " << e.what() << "\n";
        return ExitFailed;
    }
}

int RunBrakmoor(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                const std::function<void()>& setup) {
    CommandLineResult parsed = CommandLine::Parse(argc, argv, out, err);
    if (!parsed.options) {
        return parsed.exitCode;
    }
    return Run(*parsed.options, out, err, setup);
}

int RunBrakmoor(int argc, char** argv) {
    return RunBrakmoor(argc, argv, std::cout, std::cerr, content::RegisterAll);
}

} // namespace runner
