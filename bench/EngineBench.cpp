// Frame cost of the scene core: empty updates and waiting routines.
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/routine/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <benchmark/benchmark.h>

using namespace platform;

namespace {

class Empty : public Component {
public:
    void Update() override {}
};

class Waiter : public Component {
public:
    Routine Loop() {
        for (;;) {
            co_await NextFrame();
        }
    }
};

HostOptions Options(std::function<void()> build) {
    HostOptions o;
    o.setup = [build = std::move(build)] { SceneManager::Register("Bench", build); };
    return o;
}

void BM_FrameStep1000Updates(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::None);
    Host host(Options([] {
        for (int i = 0; i < 1000; ++i) {
            GameObject::Create("Obj" + std::to_string(i)).AddComponent<Empty>();
        }
    }));
    host.Boot();
    host.Step();
    for (auto _ : state) {
        host.Step();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameStep1000Updates);

void BM_Resume1000Routines(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::None);
    Host host(Options([] {}));
    host.Boot();
    auto& go = GameObject::Create("Waiters");
    auto& waiter = go.AddComponent<Waiter>();
    for (int i = 0; i < 1000; ++i) {
        waiter.StartRoutine(waiter.Loop());
    }
    host.Step();
    for (auto _ : state) {
        host.Step();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Resume1000Routines);

} // namespace
