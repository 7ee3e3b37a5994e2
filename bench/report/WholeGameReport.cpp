// The whole-game figures in one table, each beside its target: the autoplay to level 40, the runner's home
// hour, the busiest home frame, the cold start to the first home frame and the peak memory of a day at home.
// Each figure is the median of RUNS runs (default 3); the machine's load is printed before and after, since
// the figures are only as quiet as the machine.
//
//   whole_game_report [RUNS] [ROW-NAME-PART]
//
// With ROW-NAME-PART only the rows whose figure names contain it run ("busiest", "home hour", "cold start",
// "peak memory", "autoplay"); the home hour of the autoplay's player needs the autoplay's row too.
// The runs go through the real runner as separate processes (a cold start is only cold in a fresh process);
// the busiest frame is timed in this process, on the ground the home benchmarks fill.
#include "bench/GameBoot.h"
#include "bench/HomeGround.h"
#include "framework/services/Engine.h"
#include "home/temple/HomeManager.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "tests/support/TempDir.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* Clock = "2026-01-01T12:00:00Z";

struct ChildRun {
    int code = -1;
    double wallSeconds = 0;
    long peakKiB = 0;
    std::string out;
    std::string err;
};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a program with its output in files of `folder`; the wall time, the exit code and the peak resident
// memory the kernel measured for it.
ChildRun Spawn(const std::vector<std::string>& args, const fs::path& folder) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    const std::string out = (folder / "child.out").string();
    const std::string err = (folder / "child.err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ChildRun run;
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::cerr << "whole_game_report: cannot start " << args[0] << "\n";
        return run;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakKiB = usage.ru_maxrss;
    run.out = ReadText(out);
    run.err = ReadText(err);
    if (run.code != 0) {
        std::cerr << "whole_game_report: " << args[0] << " failed (" << run.code << "): " << run.err << "\n";
    }
    return run;
}

std::vector<std::string> Runner(const fs::path& data, std::vector<std::string> more) {
    std::vector<std::string> args = {
        BRAKMOOR_RUNNER, "--data", data.string(), "--assets", bench_support::AssetsFolder(),
        "--clock",       Clock,    "--log-level", "none"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string Load() {
    std::ifstream in("/proc/loadavg");
    std::string one;
    std::string five;
    std::string fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen + " (1, 5, 15 min) on " +
           std::to_string(std::thread::hardware_concurrency()) + " cores";
}

struct Row {
    std::string figure;
    std::string measured;
    std::string target;
    bool met = false;
};

std::string Fixed(double value, int digits, const std::string& unit) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f%s", digits, value, unit.c_str());
    return text;
}

// The autoplay from a new player to level 40 (the whole game is about 3 h 20 min of game time; a run stuck for
// 6 game hours fails, naming where); leaves the player's folder in `keep` for the home hour.
Row Autoplay(int runs, const fs::path& keep) {
    std::vector<double> walls;
    double gameHours = 0;
    for (int i = 0; i < runs; ++i) {
        testing_support::TempDir folder;
        const fs::path data = fs::path(folder.Path()) / "data";
        const fs::path dump = fs::path(folder.Path()) / "dump.json";
        const fs::path script = fs::path(folder.Path()) / "autoplay.txt";
        std::ofstream(script) << "autoplay 40 6\n";
        const ChildRun run = Spawn(Runner(data, {"--script", script.string(), "--dump", dump.string()}), folder.Path());
        if (i == 0 && fs::exists(data)) {
            fs::copy(data, keep, fs::copy_options::recursive);
        }
        if (run.code != 0) {
            const std::size_t at = run.err.find("at level ");
            const std::string where =
                at == std::string::npos ? "" : run.err.substr(at, run.err.find(", open", at) - at);
            return {"autoplay to level 40, wall: stuck " + where, "failed after " + Fixed(run.wallSeconds, 1, " s"),
                    "<= 30 s", false};
        }
        walls.push_back(run.wallSeconds);
        std::ifstream in(dump);
        gameHours = nlohmann::json::parse(in)["unscaledTime"].get<double>() / 3600;
    }
    const double wall = Median(walls);
    return {"autoplay to level 40, wall (" + Fixed(gameHours, 2, " game h") + ")", Fixed(wall, 2, " s"), "<= 30 s",
            wall <= 30};
}

// One game hour of the home scene, idle, from a copy of `player` (a new player when empty); game time over wall
// time, boot and exit included.
Row HomeHour(int runs, const std::optional<fs::path>& player, const std::string& who) {
    std::vector<double> ratios;
    for (int i = 0; i < runs; ++i) {
        testing_support::TempDir folder;
        const fs::path data = fs::path(folder.Path()) / "data";
        if (player) {
            fs::copy(*player, data, fs::copy_options::recursive);
        }
        const ChildRun run = Spawn(Runner(data, {"--scene", "Home", "--seconds", "3600"}), folder.Path());
        if (run.code != 0) {
            return {"runner's home hour, " + who, "failed", ">= 10000x", false};
        }
        ratios.push_back(3600 / run.wallSeconds);
    }
    const double ratio = Median(ratios);
    return {"runner's home hour, " + who, Fixed(ratio, 0, "x wall"), ">= 10000x", ratio >= 10000};
}

// The busiest home frame: the ground at its fullest, kept busy (refilled, the bunny always hitting); the 99th
// percentile of 3000 frames stands for the worst steady frame (the very worst is the machine's noise, or the
// save every 15 game seconds).
Row BusiestFrame(int runs, double& medianFrame, double& worstFrame) {
    std::vector<double> p99s;
    std::vector<double> medians;
    std::vector<double> worsts;
    for (int i = 0; i < runs; ++i) {
        platform::Log::SetEchoLevel(platform::LogLevel::None);
        testing_support::TempDir folder;
        platform::Host host(bench_support::GameOptions(folder.Path()));
        if (const std::string problem = bench_support::FillToTheFullest(host); !problem.empty()) {
            return {"busiest home frame", "failed: " + problem, "<= 15 us", false};
        }
        HomeManager& hub = *Zentrok::Engine::GetService<HomeManager>();
        // Settled first: the steady frame, not the ground filling up.
        for (int frame = 0; frame < 300; ++frame) {
            bench_support::RefillTheGround(bench_support::Manager());
            bench_support::PressWhenTheQueueRunsDry(hub);
            host.Step();
        }
        std::vector<double> steps;
        for (int frame = 0; frame < 3000; ++frame) {
            bench_support::RefillTheGround(bench_support::Manager());
            bench_support::PressWhenTheQueueRunsDry(hub);
            const auto start = std::chrono::steady_clock::now();
            host.Step();
            steps.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(steps.begin(), steps.end());
        p99s.push_back(steps[steps.size() * 99 / 100]);
        medians.push_back(steps[steps.size() / 2]);
        worsts.push_back(steps.back());
        host.Teardown();
    }
    medianFrame = Median(medians);
    worstFrame = Median(worsts);
    const double p99 = Median(p99s);
    return {"busiest home frame (99th percentile)", Fixed(p99, 1, " us"), "<= 15 us", p99 <= 15};
}

// Main to the first home frame, in a fresh process: a new player (an empty folder), then the same folder again.
std::vector<Row> ColdStart(int runs) {
    std::vector<double> fresh;
    std::vector<double> returning;
    for (int i = 0; i < runs; ++i) {
        testing_support::TempDir folder;
        const fs::path data = fs::path(folder.Path()) / "data";
        std::vector<std::string> args = Runner(data, {"--scene", "Home", "--seconds", "1"});
        args[0] = BRAKMOOR_COLD_START_PROBE;
        for (std::vector<double>* into : {&fresh, &returning}) {
            const ChildRun run = Spawn(args, folder.Path());
            long long micros = 0;
            if (run.code != 0 || std::sscanf(run.out.c_str(), "first home frame %lld us", &micros) != 1) {
                return {{"cold start to the first home frame", "failed", "<= 15 ms", false}};
            }
            into->push_back(static_cast<double>(micros) / 1000);
        }
    }
    const double first = Median(fresh);
    const double again = Median(returning);
    return {{"cold start to the first home frame, new player", Fixed(first, 1, " ms"), "<= 15 ms", first <= 15},
            {"cold start to the first home frame, returning", Fixed(again, 1, " ms"), "<= 15 ms", again <= 15}};
}

// Peak resident memory (the kernel's high-water mark) after 1 and after 24 game hours of a home run from a new
// player: idle, and under the monkey's random input.
std::vector<Row> PeakMemory(int runs) {
    std::vector<Row> rows;
    for (const bool monkey : {false, true}) {
        const std::string what = monkey ? "monkey" : "idle";
        std::vector<double> hour;
        std::vector<double> day;
        for (int i = 0; i < runs; ++i) {
            for (auto [seconds, into] : {std::pair{"3600", &hour}, std::pair{"86400", &day}}) {
                testing_support::TempDir folder;
                const fs::path data = fs::path(folder.Path()) / "data";
                std::vector<std::string> more = {"--scene", "Home", "--seconds", seconds};
                if (monkey) {
                    const fs::path script = fs::path(folder.Path()) / "soak.txt";
                    std::ofstream(script) << "monkey " << seconds << "\n";
                    more = {"--script", script.string()};
                }
                const ChildRun run = Spawn(Runner(data, more), folder.Path());
                if (run.code != 0) {
                    return {{"peak memory growth, 1 h to 24 h, " + what, "failed", "<= 1024 KiB", false}};
                }
                into->push_back(static_cast<double>(run.peakKiB));
            }
        }
        const double growth = Median(day) - Median(hour);
        rows.push_back({"peak memory, 1 h / 24 h at home, " + what,
                        Fixed(Median(hour) / 1024, 1, " / ") + Fixed(Median(day) / 1024, 1, " MiB"), "-", true});
        rows.push_back(
            {"peak memory growth, 1 h to 24 h, " + what, Fixed(growth, 0, " KiB"), "<= 1024 KiB", growth <= 1024});
    }
    return rows;
}

void Print(const std::vector<Row>& rows) {
    std::printf("%-56s %-16s %-12s %s\n", "figure", "measured", "target", "met");
    for (const Row& row : rows) {
        std::printf("%-56s %-16s %-12s %s\n", row.figure.c_str(), row.measured.c_str(), row.target.c_str(),
                    row.target == "-" ? "" : (row.met ? "yes" : "NO"));
    }
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const std::string only = argc > 2 ? argv[2] : "";
    // Matched against each group's figure name, before it runs.
    auto wanted = [&](const std::string& figure) { return figure.find(only) != std::string::npos; };
    std::printf("whole-game figures, median of %d run%s; load before: %s\n", runs, runs == 1 ? "" : "s",
                Load().c_str());
    std::fflush(stdout);
    std::vector<Row> rows;
    testing_support::TempDir kept;
    const fs::path player = fs::path(kept.Path()) / "level40";
    if (wanted("autoplay to level 40")) {
        rows.push_back(Autoplay(runs, player));
    }
    if (wanted("runner's home hour, new player")) {
        rows.push_back(HomeHour(runs, std::nullopt, "new player"));
    }
    if (fs::exists(player) && wanted("runner's home hour, the autoplay's player")) {
        rows.push_back(HomeHour(runs, player, "the autoplay's player"));
    }
    double medianFrame = 0;
    double worstFrame = 0;
    const bool busiest = wanted("busiest home frame (99th percentile)");
    if (busiest) {
        rows.push_back(BusiestFrame(runs, medianFrame, worstFrame));
    }
    if (wanted("cold start to the first home frame")) {
        for (Row& row : ColdStart(std::max(runs, 5))) {
            rows.push_back(row);
        }
    }
    if (wanted("peak memory")) {
        for (Row& row : PeakMemory(runs)) {
            rows.push_back(row);
        }
    }
    Print(rows);
    if (busiest) {
        std::printf("busiest home frame: median %.1f us, worst %.1f us\n", medianFrame, worstFrame);
    }
    std::printf("load after: %s\n", Load().c_str());
    const bool allMet = std::all_of(rows.begin(), rows.end(), [](const Row& row) { return row.met; });
    return allMet ? 0 : 1;
}
