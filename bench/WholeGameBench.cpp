// The whole game, end to end: the autoplay takes a new player from the first start to level 40 (boot,
// stories and saves included; target: 30 s of wall time at most), and the monkey soaks a new player's game
// in 24 game hours of random input with every rule checked. Each reports its game hours, wall seconds and
// their ratio.
#include "app/Runner.h"
#include "bench/GameBoot.h"
#include "content/Content.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the runner in-process from a new player's first start on DATA, on a fixed clock, with EXTRA after the
// common options; the wall seconds it took, or nothing (the run marked failed) when it did not exit with 0.
std::optional<double> TimedRun(benchmark::State& state, const std::string& data,
                               const std::vector<std::string>& extra) {
    const std::string assets = bench_support::AssetsFolder();
    std::vector<std::string> args = {
        "brakmoor", "--data", data, "--assets", assets, "--clock", "2026-01-01T12:00:00Z", "--log-level", "none"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<const char*> argv;
    argv.reserve(args.size());
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    std::ostringstream out;
    std::ostringstream err;
    const auto start = std::chrono::steady_clock::now();
    if (runner::RunBrakmoor(static_cast<int>(argv.size()), argv.data(), out, err, content::RegisterAll) != 0) {
        state.SkipWithError(err.str().c_str());
        return std::nullopt;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_AutoplayToLevelForty(benchmark::State& state) {
    double gameSeconds = 0;
    double wallSeconds = 0;
    for (auto _ : state) {
        testing_support::TempDir folder;
        const std::string data = folder.Path() + "/data";
        const std::string dump = folder.Path() + "/dump.json";
        const std::optional<double> wall = TimedRun(state, data, {"--autoplay", "40", "--dump", dump});
        if (!wall) {
            return;
        }
        wallSeconds += *wall;
        state.PauseTiming();
        std::ifstream in(dump);
        gameSeconds += nlohmann::json::parse(in)["unscaledTime"].get<double>();
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["game_hours"] = gameSeconds / runs / 3600;
    state.counters["wall_s"] = wallSeconds / runs;
    state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
    state.counters["wall_s_target"] = 30;
}
BENCHMARK(BM_AutoplayToLevelForty)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_MonkeyDay(benchmark::State& state) {
    double wallSeconds = 0;
    for (auto _ : state) {
        testing_support::TempDir folder;
        const std::string data = folder.Path() + "/data";
        const std::string script = folder.Path() + "/soak.txt";
        std::ofstream(script) << "monkey 86400\n";
        const std::optional<double> wall = TimedRun(state, data, {"--script", script});
        if (!wall) {
            return;
        }
        wallSeconds += *wall;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["game_hours"] = 24;
    state.counters["wall_s"] = wallSeconds / runs;
    state.counters["game_s_per_wall_s"] = 86400 * runs / wallSeconds;
}
BENCHMARK(BM_MonkeyDay)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
