// Frame cost of the animator pass: many objects looping their states, as the home's believers,
// coins and buttons do. Most frames pass no event, so the figure is the steady cost per animator.
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace platform;

namespace {

constexpr int AnimatorCount = 200;

class Listener : public Component {
public:
    int heard = 0;
    void Awake() override {
        AnimationEvents::Register(*this, "Step", [this] { ++heard; });
    }
};

HostOptions EmptyScene() {
    HostOptions o;
    o.setup = [] { SceneManager::Register("Bench", [] {}); };
    return o;
}

// A looping state with two events a loop, and a second layer looping without events.
std::shared_ptr<AnimatorController> Walker() {
    auto c = std::make_shared<AnimatorController>("Walker");
    auto& walk = c->AddLayer("Base").AddState("Walk", 0.8, true);
    walk.AddEvent(0.2, "Step");
    walk.AddEvent(0.6, "Step");
    c->AddLayer("Face").AddState("Blink", 2.5, true);
    return c;
}

// One looping state without events, as most buttons and panels hold between their moves.
std::shared_ptr<AnimatorController> Idler() {
    auto c = std::make_shared<AnimatorController>("Idler");
    c->AddLayer("Base").AddState("Idle", 1.0, true);
    return c;
}

void RunPass(benchmark::State& state, const std::shared_ptr<AnimatorController>& controller) {
    Log::SetEchoLevel(LogLevel::None);
    Host host(EmptyScene());
    host.Boot();
    for (int i = 0; i < AnimatorCount; ++i) {
        auto& go = GameObject::Create("Animated" + std::to_string(i));
        go.AddComponent<Listener>();
        go.AddComponent<Animator>().SetController(controller);
    }
    host.Step();
    for (auto _ : state) {
        Animator::UpdateAll();
    }
    state.SetItemsProcessed(state.iterations() * AnimatorCount);
}

void BM_AnimatorPassLoopingStates(benchmark::State& state) {
    RunPass(state, Walker());
}
BENCHMARK(BM_AnimatorPassLoopingStates);

void BM_AnimatorPassIdleStates(benchmark::State& state) {
    RunPass(state, Idler());
}
BENCHMARK(BM_AnimatorPassIdleStates);

} // namespace
