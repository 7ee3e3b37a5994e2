// Build mode with a crowded temple ground: 200 placed buildings restored (every placement key renewed) when
// the Home scene starts, and the frame step while build mode is on with all of them editable.
#include "bench/GameBoot.h"
#include "content/Content.h"
#include "core/data/NewPlayerData.h"
#include "framework/services/Engine.h"
#include "home/buildmode/BuildModeManager.h"
#include "home/temple/HomeManager.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace platform;

namespace {

constexpr int Placed = 200;

// A new game whose ground holds `Placed` grasses on a grid over the temple ground instead of its scenery.
void MakeCrowdedPlayer(Host& host) {
    host.Boot();
    NewPlayerData::FirstInGame();
    auto& saved = NewPlayerData::Instance().saved;
    saved.sceneObjectData.clear();
    for (int i = 0; i < Placed; ++i) {
        const int row = i / 20;
        const Vector3 at{-4.0f + static_cast<float>(i % 20) * 0.4f, -7.0f + static_cast<float>(row) * 0.7f, 0};
        saved.sceneObjectData.insert_or_assign((i + 1) * 10000 + NewPlayerData::GrassID,
                                               EditableObjData(at, {i % 2 == 0 ? 1.0f : -1.0f, 1, 1}));
    }
    saved.ownedBuilding.clear();
    saved.onSceneBuilding.clear();
    saved.ownedBuilding.insert_or_assign(NewPlayerData::GrassID, Placed);
    saved.onSceneBuilding.insert_or_assign(NewPlayerData::GrassID, Placed);
}

BuildModeManager& Build() {
    return *Zentrok::Engine::GetService<HomeManager>()->buildModeManager;
}

// The scene's set-up and its first frame, where the restore runs.
void BM_HomeEntryRestoring200Buildings(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::None);
    testing_support::TempDir folder("brakmoor-bench");
    Host host(bench_support::GameOptions(folder.Path()));
    MakeCrowdedPlayer(host);
    for (auto _ : state) {
        SceneManager::LoadSceneNow("Home");
        host.Step();
        state.PauseTiming();
        if (Build().AllBuilding.size() != Placed) {
            state.SkipWithError("the buildings were not restored");
            return;
        }
        SceneManager::LoadSceneNow("Blank");
        host.Step();
        state.ResumeTiming();
    }
    state.counters["buildings"] = Placed;
}
BENCHMARK(BM_HomeEntryRestoring200Buildings)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BuildModeFrameStep200Buildings(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::None);
    testing_support::TempDir folder("brakmoor-bench");
    Host host(bench_support::GameOptions(folder.Path()));
    MakeCrowdedPlayer(host);
    SceneManager::LoadSceneNow("Home");
    host.RunFor(3);
    Build().EnterBuildMode();
    host.RunFor(1.5);
    if (!Build().IsBuildMode() || Build().AllBuilding.size() != Placed) {
        state.SkipWithError("build mode is not on with every building");
        return;
    }
    for (auto _ : state) {
        host.Step();
    }
    state.counters["buildings"] = static_cast<double>(Build().AllBuilding.size());
}
BENCHMARK(BM_BuildModeFrameStep200Buildings)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
