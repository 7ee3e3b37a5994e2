// The temple ground's frame cost: 16 believers wandering, 60 during the bunny's call, and the ground at its
// fullest; and how much game time the runner plays per second of wall time in the Home scene.
#include "app/Runner.h"
#include "bench/GameBoot.h"
#include "bench/HomeGround.h"
#include "content/Content.h"
#include "core/data/NewPlayerData.h"
#include "framework/services/Engine.h"
#include "home/temple/Believer.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/BelieverSpawner.h"
#include "home/temple/Coin.h"
#include "home/temple/CoinGroup.h"
#include "home/temple/HittingSchedule.h"
#include "home/temple/HomeManager.h"
#include "home/temple/PimoBehaviour.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/host/StateDump.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace platform;
using namespace bench_support;

namespace {

// One frame, timed by hand: the iteration's time and the list of steps for the median.
void TimedStep(benchmark::State& state, Host& host, std::vector<double>& steps) {
    const auto start = std::chrono::steady_clock::now();
    host.Step();
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(took);
    steps.push_back(took);
}

// The mean carries the record's save every 15 game seconds (a file written and synced); the median is the
// ordinary frame.
void ReportMedianFrame(benchmark::State& state, std::vector<double>& steps) {
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2), steps.end());
    state.counters["frame_median_us"] = steps[steps.size() / 2] * 1e6;
}

void BM_HomeFrameStep16Believers(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::None);
    testing_support::TempDir folder;
    Host host(bench_support::GameOptions(folder.Path()));
    EnterNewGame(host);
    if (Manager().BelieverCount() != 16) {
        state.SkipWithError("the ground is not full");
        return;
    }
    for (auto _ : state) {
        host.Step();
    }
    state.counters["believers"] = Manager().BelieverCount();
}
BENCHMARK(BM_HomeFrameStep16Believers)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_HomeFrameStep60BelieversBunnysCall(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::None);
    testing_support::TempDir folder;
    Host host(bench_support::GameOptions(folder.Path()));
    EnterNewGame(host);
    BelieverManager& manager = Manager();
    // A call long enough for the whole measurement; the rush stops at 60 so every step sees 60.
    manager.autoSpawnDuration = 1e6f;
    manager.StartAutoSpawn();
    if (!host.RunUntil([&] { return manager.BelieverCount() >= 60; }, 60)) {
        state.SkipWithError("the rush did not reach 60 believers");
        return;
    }
    manager.spawner->StopRoutine(manager.spawner->rushRoutine);
    for (auto _ : state) {
        host.Step();
    }
    state.counters["believers"] = manager.BelieverCount();
}
BENCHMARK(BM_HomeFrameStep60BelieversBunnysCall)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The first loop at work: 16 believers on the ground, the bunny always hitting (a shown believer is pressed
// whenever the queue runs dry) and 30 coins in flight. The coins' flight is stretched so the same 30 stay on
// their way through the measurement (the coins of the believers struck meanwhile come on top); only the frame
// step is timed.
void BM_HomeFrameStepBunnyHittingCoinsInFlight(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::None);
    testing_support::TempDir folder;
    Host host(bench_support::GameOptions(folder.Path()));
    EnterNewGame(host);
    ThirtyCoinsInFlight(host);
    HomeManager& hub = *Zentrok::Engine::GetService<HomeManager>();
    PimoBehaviour& bunny = *hub.pimoBehaviour;
    auto keepBusy = [&] {
        Manager().SpawnImmdiate();
        PressWhenTheQueueRunsDry(hub);
    };
    int hittingFrames = 0;
    std::vector<double> steps;
    steps.reserve(1 << 16);
    for (auto _ : state) {
        keepBusy();
        TimedStep(state, host, steps);
        hittingFrames += bunny.isHitting ? 1 : 0;
    }
    ReportMedianFrame(state, steps);
    state.counters["believers"] = Manager().BelieverCount();
    state.counters["coins_in_flight"] = StateDump::CaptureSections()["coins"]["inFlight"].get<int>();
    state.counters["hitting"] = static_cast<double>(hittingFrames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HomeFrameStepBunnyHittingCoinsInFlight)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Fills the ground as the two benchmarks below measure it; false (with the state's error) when it did not fill.
bool FillToTheFullest(benchmark::State& state, Host& host) {
    const std::string problem = bench_support::FillToTheFullest(host);
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
    }
    return problem.empty();
}

// A world of its own with the ground filled, for the two benchmarks below.
struct FullestGround {
    explicit FullestGround(benchmark::State& state) { filled = FillToTheFullest(state, host); }
    testing_support::TempDir folder;
    Host host{Quiet(bench_support::GameOptions(folder.Path()))};
    bool filled = false;

private:
    static HostOptions Quiet(HostOptions options) {
        Log::SetEchoLevel(LogLevel::None);
        return options;
    }
};

void BM_HomeAtItsFullest(benchmark::State& state) {
    FullestGround ground(state);
    if (!ground.filled) {
        return;
    }
    Host& host = ground.host;
    HomeManager& hub = *Zentrok::Engine::GetService<HomeManager>();
    BelieverManager& manager = Manager();
    auto refill = [&] { RefillTheGround(manager); };
    PimoBehaviour& bunny = *hub.pimoBehaviour;
    auto keepBusy = [&] {
        refill();
        PressWhenTheQueueRunsDry(hub);
    };
    int hittingFrames = 0;
    double believers = 0;
    double tweens = 0;
    std::vector<double> steps;
    for (auto _ : state) {
        keepBusy();
        TimedStep(state, host, steps);
        hittingFrames += bunny.isHitting ? 1 : 0;
        believers += manager.BelieverCount();
        tweens += TweenManager::ActiveCount();
    }
    ReportMedianFrame(state, steps);
    const double frames = static_cast<double>(state.iterations());
    state.counters["believers"] = believers / frames;
    state.counters["coins_in_flight"] = StateDump::CaptureSections()["coins"]["inFlight"].get<int>();
    state.counters["tweens"] = tweens / frames;
    state.counters["hitting"] = hittingFrames / frames;
    state.counters["bubbles"] = StateDump::Capture()["bubbles"]["count"].get<int>();
}
BENCHMARK(BM_HomeAtItsFullest)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same ground drawn by the main camera with the HUD and its texts, at half the screen (540 x 960, a window's
// frame) and at the screen's own 1080 x 1920 (a screenshot); the world steps between renders, untimed.
void BM_HomeRenderAtItsFullest(benchmark::State& state) {
    FullestGround ground(state);
    if (!ground.filled) {
        return;
    }
    Host& host = ground.host;
    HomeManager& hub = *Zentrok::Engine::GetService<HomeManager>();
    const int width = static_cast<int>(state.range(0));
    RenderTexture target(width, width * 16 / 9);
    for (auto _ : state) {
        RefillTheGround(Manager());
        PressWhenTheQueueRunsDry(hub);
        host.Step();
        const auto start = std::chrono::steady_clock::now();
        Camera::main()->Render(target);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["sprites"] = static_cast<double>(Renderer::All().size());
}
BENCHMARK(BM_HomeRenderAtItsFullest)
    ->Arg(540)
    ->Arg(1080)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// `brakmoor --scene Home --seconds 3600` on an empty data folder; the rate counter is game seconds per
// wall second.
void BM_RunnerHomeHour(benchmark::State& state) {
    constexpr double GameSeconds = 3600;
    for (auto _ : state) {
        testing_support::TempDir folder;
        const std::string& data = folder.Path();
        const std::string assets = bench_support::AssetsFolder();
        const char* argv[] = {"brakmoor", "--data",    data.c_str(), "--assets",    assets.c_str(), "--scene",
                              "Home",     "--seconds", "3600",       "--log-level", "none"};
        std::ostringstream out;
        std::ostringstream err;
        if (runner::RunBrakmoor(static_cast<int>(std::size(argv)), argv, out, err, content::RegisterAll) != 0) {
            state.SkipWithError(err.str().c_str());
            return;
        }
    }
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(GameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunnerHomeHour)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The home session a new player plays (tests/scripts/home-session.txt: half an hour of game time with presses,
// swipes, drags, the dressing room and back) through the runner, boot and saves included; the rate counter is
// game seconds per wall second.
void BM_RunnerHomeSession(benchmark::State& state) {
    const std::string script = std::string(BRAKMOOR_SOURCE_DIR) + "/tests/scripts/home-session.txt";
    double gameSeconds = 0;
    for (auto _ : state) {
        testing_support::TempDir folder;
        const std::string& data = folder.Path();
        const std::string assets = bench_support::AssetsFolder();
        const std::string dump = data + "/dump.json";
        const char* argv[] = {"brakmoor", "--data",      data.c_str(), "--assets",     assets.c_str(),
                              "--scene",  "Home",        "--script",   script.c_str(), "--seconds",
                              "0",        "--log-level", "none",       "--dump",       dump.c_str()};
        std::ostringstream out;
        std::ostringstream err;
        if (runner::RunBrakmoor(static_cast<int>(std::size(argv)), argv, out, err, content::RegisterAll) != 0) {
            state.SkipWithError(err.str().c_str());
            return;
        }
        state.PauseTiming();
        std::ifstream in(dump);
        gameSeconds += nlohmann::json::parse(in)["time"].get<double>();
        state.ResumeTiming();
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunnerHomeSession)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
