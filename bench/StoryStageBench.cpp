// The story stage's frame cost while a story plays: five roles walking to and fro, a line typing, three
// dialogue boxes on screen; and the cost of the stage's part of the state dump, which every `expect` of a
// script reads.
#include "content/Content.h"
#include "content/templates/story/StoryTemplates.h"
#include "framework/services/Engine.h"
#include "framework/storymachine/StoryMachineEngine.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

using namespace platform;
using Zentrok::StoryMachine::IStoryMachine;
using Zentrok::StoryMachine::StoryMachineEngine;

namespace {

constexpr const char* Roles[] = {"God", "Pimo", "Priest", "Cat", "player"};

nlohmann::json Command(const std::string& key, const std::string& target, nlohmann::json arguments, float duration,
                       const std::string& text = "") {
    return {
        {"key", key}, {"target", target}, {"arguments", std::move(arguments)}, {"duration", duration}, {"text", text}};
}

// Lines that go on by themselves (2 s of typing each) while every role walks across the stage and back.
std::string BusyStory() {
    nlohmann::json entity = nlohmann::json::array();
    for (int i = 0; i < 5; ++i) {
        const std::string y = "Y=" + std::to_string(i / 4.0);
        entity.push_back(Command("Role_Enter", Roles[i], {"in", "X=0.1", y, "l", "f"}, -1));
    }
    for (int step = 0; step < 400; ++step) {
        const std::string x = step % 2 == 0 ? "X=0.9" : "X=0.1";
        for (int i = 0; i < 5; ++i) {
            entity.push_back(Command("Role_Move", Roles[i], {"", x, "Y=" + std::to_string(i / 4.0)}, -1));
        }
        entity.push_back(Command("Panel_Text", Roles[step % 4], {"0", "", "", ""}, -1,
                                 "<color=red>Forty</color> letters of a line, typed one by one."));
    }
    return nlohmann::json{{"commands", {{{"key", "busy"}, {"entity", entity}}}}}.dump();
}

HostOptions Options(const testing_support::TempDir& folder) {
    HostOptions o;
    o.dataFolder = folder.Path();
    o.assetsFolder = std::string(BRAKMOOR_SOURCE_DIR) + "/assets";
    o.setup = [] {
        content::RegisterAll();
        SceneManager::Register("StageBench", [] {
            auto& eye = GameObject::Create("Main Camera");
            eye.tag = Camera::MainCameraTag;
            eye.transform().localPosition = Vector3(0, 0, -10);
            eye.AddComponent<Camera>().orthographicSize = 5;
            Instantiate(Resources::Load<Prefab>(content::StoryStageTemplate))->name = "StoryStage";
        });
    };
    o.firstScene = "StageBench";
    return o;
}

StoryMachineEngine* StartBusyStory(Host& host) {
    host.Boot();
    host.Step();
    auto* machine = dynamic_cast<StoryMachineEngine*>(Zentrok::Engine::GetService<IStoryMachine>());
    if (machine == nullptr) {
        return nullptr;
    }
    machine->SetupStoriesWith({std::make_shared<TextAsset>("busy", BusyStory())});
    machine->LaunchStoryWith("busy", {}, 0);
    // Past the entries and the first three lines: three boxes on screen from here on.
    host.RunFor(8);
    return machine;
}

void BM_StoryStageFrameFiveRolesWalkingALineTyping(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::None);
    testing_support::TempDir folder;
    Host host(Options(folder));
    StoryMachineEngine* machine = StartBusyStory(host);
    if (machine == nullptr || machine->DumpState()["stage"]["Role"]["roles"].size() != 5) {
        state.SkipWithError("the busy story is not on stage");
        return;
    }
    for (auto _ : state) {
        host.Step();
    }
    const auto stage = machine->DumpState()["stage"];
    state.counters["running"] = machine->DumpState()["state"] == "running" ? 1 : 0;
    state.counters["roles"] = static_cast<double>(stage["Role"]["roles"].size());
    state.counters["boxes"] = static_cast<double>(stage["Panel"]["dialogs"].size());
}
// 100 s of the story, well inside its length (400 lines of about 2.1 s).
BENCHMARK(BM_StoryStageFrameFiveRolesWalkingALineTyping)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_StoryStageDump(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::None);
    testing_support::TempDir folder;
    Host host(Options(folder));
    StoryMachineEngine* machine = StartBusyStory(host);
    if (machine == nullptr) {
        state.SkipWithError("no story service");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(machine->DumpState());
    }
}
BENCHMARK(BM_StoryStageDump)->Unit(benchmark::kMicrosecond);

} // namespace
