// The coin bubbles' catch-up of the time away: an hour and ten years away cost the same, whether the sky is
// full (nothing to make) or has all six places free (six bubbles made, then cleared untimed).
#include "bench/GameBoot.h"
#include "content/Content.h"
#include "core/data/NewPlayerData.h"
#include "framework/services/Engine.h"
#include "home/temple/CoinBubble.h"
#include "home/temple/CoinBubbleManager.h"
#include "home/temple/HomeManager.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace platform;

namespace {

constexpr double TenYears = 10 * 365.0 * 24 * 3600;

CoinBubbleManager& EnterHome(Host& host) {
    host.Boot();
    NewPlayerData::FirstInGame();
    SceneManager::LoadSceneNow("Home");
    host.Step();
    return *Zentrok::Engine::GetService<HomeManager>()->coinBubbleManager;
}

void ClearSky(Host& host, CoinBubbleManager& manager) {
    for (const auto& child : manager.homeManager->sceneTrans->Children()) {
        if (child->GetComponent<CoinBubble>() != nullptr) {
            Object::Destroy(child.get());
        }
    }
    host.Step();
    manager.bubbleCount = 0;
}

// range(0): seconds away; range(1): 1 when the sky is full.
void BM_CoinBubbleCatchUp(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::None);
    testing_support::TempDir folder;
    Host host(bench_support::GameOptions(folder.Path()));
    CoinBubbleManager& manager = EnterHome(host);
    const double away = static_cast<double>(state.range(0));
    const bool full = state.range(1) == 1;
    if (full) {
        for (auto _ : state) {
            manager.CatchUp(3, away);
            benchmark::DoNotOptimize(manager.timeCounter);
        }
    } else {
        // Pausing the clock costs about a microsecond itself, which is why the full sky runs without it.
        for (auto _ : state) {
            state.PauseTiming();
            ClearSky(host, manager);
            state.ResumeTiming();
            manager.CatchUp(3, away);
        }
    }
    state.counters["bubbles"] = manager.bubbleCount;
}
BENCHMARK(BM_CoinBubbleCatchUp)
    ->Args({3600, 1})
    ->Args({static_cast<std::int64_t>(TenYears), 1})
    ->Args({3600, 0})
    ->Args({static_cast<std::int64_t>(TenYears), 0})
    ->Unit(benchmark::kNanosecond);

} // namespace
