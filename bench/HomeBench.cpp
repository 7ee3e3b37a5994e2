// The temple ground's frame cost: 16 believers wandering, and 60 during the bunny's call; and how much
// game time the runner plays per second of wall time in the Home scene.
#include "app/Runner.h"
#include "content/Content.h"
#include "core/data/NewPlayerData.h"
#include "framework/Engine.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/BelieverSpawner.h"
#include "home/temple/HomeManager.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

using namespace platform;

namespace {

// A data folder of its own, removed afterwards.
class Folder {
public:
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brakmoor-bench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

std::string Assets() {
    return std::string(BRAKMOOR_SOURCE_DIR) + "/assets";
}

// A new player on the temple ground, with the first wave shown.
void EnterNewGame(Host& host) {
    host.Boot();
    NewPlayerData::FirstInGame();
    SceneManager::LoadSceneNow("Home");
    host.RunFor(3);
}

HostOptions Options(const Folder& folder) {
    HostOptions o;
    o.dataFolder = folder.Path();
    o.assetsFolder = Assets();
    o.setup = [] {
        content::RegisterAll();
        SceneManager::Register("Blank", [] {});
    };
    o.firstScene = "Blank";
    return o;
}

BelieverManager& Manager() {
    return *Zentrok::Engine::GetService<HomeManager>()->BelieverManager();
}

void BM_HomeFrameStep16Believers(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::None);
    Folder folder;
    Host host(Options(folder));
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
    Folder folder;
    Host host(Options(folder));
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

// `brakmoor --scene Home --seconds 3600` on an empty data folder; the rate counter is game seconds per
// wall second.
void BM_RunnerHomeHour(benchmark::State& state) {
    constexpr double GameSeconds = 3600;
    for (auto _ : state) {
        Folder folder;
        const std::string data = folder.Path();
        const std::string assets = Assets();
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

} // namespace
