/*
 * Starts the game runner over and over on one data folder, kills it part way and checks what each
 * run left on disk. A first run inside this process sets both the money to keep and the time
 * window for the kills. Each later run is a forked child that the parent kills after a random
 * delay and reaps before it reads the saves. Faults are gathered as text instead of stopping the
 * loop, except where a failed first run or fork leaves nothing to go on with. A last run in this
 * process then dumps its state for comparison with the highest money seen.
 */
#include "tests/app/HomeKillLoop.h"

#include "app/Runner.h"
#include "content/Content.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace app_tests {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// An empty `dump` leaves the --dump option out; just the final run asks for one.
std::vector<std::string> RunnerArgs(const std::string& data, const std::string& script, const std::string& dump) {
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): the assets path is one literal, joined on purpose
    std::vector<std::string> args = {"brakmoor",    "--data",   data,      "--assets", BRAKMOOR_SOURCE_DIR "/assets",
                                     "--log-level", "none",     "--scene", "Home",     "--seconds",
                                     "0",           "--script", script};
    if (!dump.empty()) {
        args.insert(args.end(), {"--dump", dump});
    }
    return args;
}

// The runner's text is dropped, so a caller learns nothing but the exit code.
int RunInProcess(const std::vector<std::string>& args) {
    std::vector<const char*> argv;
    for (const auto& a : args) {
        argv.push_back(a.c_str());
    }
    std::ostringstream out;
    std::ostringstream err;
    return runner::RunBrakmoor(static_cast<int>(argv.size()), argv.data(), out, err, content::RegisterAll);
}

// The record's money, or nothing when the file is missing; a problem when it is not whole.
std::optional<long> MoneyIn(const fs::path& file, const std::string& run, std::vector<std::string>& problems) {
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    // With exceptions turned off, a half-written file gives a discarded value, which becomes a
    // problem line instead of ending the loop.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.contains("PlayerData")) {
        problems.push_back(run + ": " + file.filename().string() + " is not a whole record");
        return std::nullopt;
    }
    // A lost player is reported but the money is still returned, so the caller can compare it too.
    if (!document["PlayerData"].value("isCreatePlayer", false)) {
        problems.push_back(run + ": " + file.filename().string() + " lost the created player");
    }
    return document["PlayerData"].value("money", 0L);
}

int CountMatching(const fs::path& folder, const std::string& part) {
    int count = 0;
    std::error_code ec;
    // Errors go into `ec` instead of being thrown: a folder that does not exist counts as 0, and a
    // failure on the way ends the walk with the count so far.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        count += it->path().filename().string().find(part) != std::string::npos ? 1 : 0;
    }
    return count;
}

} // namespace

KillLoopResult RunHomeKillLoop(const std::string& folder, int runs, unsigned seed) {
    KillLoopResult result;
    const std::string data = folder + "/data";
    const std::string script = BRAKMOOR_SOURCE_DIR "/tests/scripts/home-kill-session.txt";
    const fs::path saves = fs::path(data) / "Brakmoor";
    // The same seed repeats the same random sequence, but the delays also depend on the window
    // measured below.
    std::mt19937 random(seed);
    // The first run finishes: a created player whose money the later runs must keep. How long it takes sets
    // the window the kills fall in, so most of them land inside a run, at any step, however fast the game.
    const auto firstStart = std::chrono::steady_clock::now();
    if (RunInProcess(RunnerArgs(data, script, "")) != 0) {
        result.problems.push_back("the first run failed");
        return result;
    }
    const auto firstRun =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - firstStart);
    // Nine tenths of the first run, but at least 2000 microseconds. A first run of 400 ms gives
    // delays from 0 to 360 ms; one of 1 ms would give 900 microseconds, so 2000 is used.
    const int window = static_cast<int>(std::max<long long>(2000, firstRun.count() * 9 / 10));
    long floor = MoneyIn(saves / "NewPlayerData.sav", "first run", result.problems).value_or(0);
    for (int run = 1; run <= runs; ++run) {
        const std::string name = "run " + std::to_string(run);
        // Text still buffered here would be copied into the child, which could then write it a
        // second time.
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child < 0) {
            result.problems.push_back(name + ": fork failed");
            break;
        }
        // The child leaves through _exit, so it neither returns into the caller's code nor runs
        // the exit handlers it inherited from the parent.
        if (child == 0) {
            ::_exit(RunInProcess(RunnerArgs(data, script, "")));
        }
        // A child that finishes early stays unreaped until waitpid, so its pid cannot pass to
        // another process before the signal is sent.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, window)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that exits with 0 before the signal is neither a kill nor a problem, so `kills`
        // may be lower than `runs`.
        if (WIFSIGNALED(status)) {
            ++result.kills;
        } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
            result.problems.push_back(name + ": exited " + std::to_string(WEXITSTATUS(status)) + " before the kill");
        }
        // Both files must be whole if they exist, but only the main record is held to the money
        // floor; the backup may hold an older amount.
        for (const char* file : {"NewPlayerData.sav", "NewPlayerData_Backup.sav"}) {
            const std::optional<long> money = MoneyIn(saves / file, name, result.problems);
            if (money && *money < floor && std::string(file) == "NewPlayerData.sav") {
                result.problems.push_back(name + ": the money fell from " + std::to_string(floor) + " to " +
                                          std::to_string(*money));
            }
            // The floor only rises: if it is 200 and this run leaves 230, a later record with 215
            // is a loss.
            if (money && std::string(file) == "NewPlayerData.sav") {
                floor = std::max(floor, *money);
            }
        }
        if (CountMatching(saves, ".damaged") > 0) {
            result.problems.push_back(name + ": a save was set aside as damaged");
        }
    }
    result.temporariesLeft = CountMatching(saves, ".tmp.");
    // The clean start after the last kill: the record is there and the temporaries are gone.
    const std::string dump = folder + "/dump.json";
    if (RunInProcess(RunnerArgs(data, script, dump)) != 0) {
        result.problems.push_back("the run after the last kill failed");
        return result;
    }
    std::ifstream in(dump);
    const Json state = Json::parse(in, nullptr, false);
    // The discarded check comes first, because a dump that is missing or broken has no record to
    // look into.
    if (state.is_discarded() || !state["record"].value("isCreatePlayer", false) ||
        state["record"].value("money", 0L) < floor) {
        result.problems.push_back("the run after the last kill did not find the record");
    }
    if (const int left = CountMatching(saves, ".tmp."); left > 0) {
        result.problems.push_back(std::to_string(left) + " temporary files left after the clean run");
    }
    return result;
}

} // namespace app_tests
