// Frame cost of tweens: updating 10,000 running tweens in one frame.
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/Image.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace platform;

namespace {

constexpr int TweenCount = 10000;

HostOptions EmptyScene() {
    HostOptions o;
    o.setup = [] { SceneManager::Register("Bench", [] {}); };
    return o;
}

// Endless yoyo loops keep every tween running however many frames the benchmark takes.
void BM_Update10000ValueTweens(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::None);
    Host host(EmptyScene());
    host.Boot();
    std::vector<float> values(TweenCount);
    for (float& v : values) {
        Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 100.0f, 2).SetLoops(-1, LoopType::Yoyo);
    }
    host.Step();
    for (auto _ : state) {
        host.Step();
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * TweenCount);
}
BENCHMARK(BM_Update10000ValueTweens);

void BM_Update10000TransformMoves(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::None);
    Host host(EmptyScene());
    host.Boot();
    for (int i = 0; i < TweenCount; ++i) {
        Transform& t = GameObject::Create("Mover").transform();
        Tweens::Move(t, {10, 5, 0}, 2).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    }
    host.Step();
    for (auto _ : state) {
        host.Step();
    }
    state.SetItemsProcessed(state.iterations() * TweenCount);
}
BENCHMARK(BM_Update10000TransformMoves);

// Looping fades linked to their images, as the HUD's panels and marks run them: every step checks the
// link and reads the colour back.
void BM_Update10000LinkedTweenFades(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::None);
    Host host(EmptyScene());
    host.Boot();
    for (int i = 0; i < TweenCount; ++i) {
        Image& image = GameObject::Create("Mark").AddComponent<Image>();
        WidgetTweens::Fade(image, 0.5f, 1 + 0.0001 * i).SetLoops(-1, LoopType::Yoyo);
    }
    host.Step();
    for (auto _ : state) {
        host.Step();
    }
    state.SetItemsProcessed(state.iterations() * TweenCount);
}
BENCHMARK(BM_Update10000LinkedTweenFades);

} // namespace
