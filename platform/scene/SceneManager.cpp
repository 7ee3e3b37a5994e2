#include "platform/scene/SceneManager.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

#include <map>

namespace platform {

namespace {
struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;
    int framesLeft = 0;
};
struct SceneState {
    std::map<std::string, SceneManager::Builder> builders;
    std::vector<std::string> order;
    std::vector<PendingLoad> pending;
    int loadFrames = 2;
};
SceneState& S() {
    static SceneState state;
    return state;
}

void Build(const std::string& name, const std::function<void()>& beforeBuild = {}) {
    auto builder = S().builders.at(name);
    World& world = World::Get();
    Scene& scene = world.ReplaceScenes(name);
    if (beforeBuild) {
        beforeBuild();
    }
    world.SetBuilding(&scene);
    {
        World::ConstructionScope scope;
        World::Guard("scene builder", [&] { builder(); });
        world.SetBuilding(nullptr);
    }
}
} // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    if (!S().builders.contains(name)) {
        S().order.push_back(name);
    }
    S().builders[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) {
    return S().builders.contains(name);
}

std::vector<std::string> SceneManager::RegisteredNames() {
    return S().order;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!IsRegistered(name)) {
        throw ArgumentError("Scene '" + name + "' couldn't be loaded because it is not registered");
    }
    auto op = std::make_shared<AsyncOperation>();
    // A newer single-mode load replaces one that has not activated yet.
    for (auto& p : S().pending) {
        p.operation->Finish();
    }
    S().pending.clear();
    S().pending.push_back({name, op, S().loadFrames});
    return op;
}

void SceneManager::LoadScene(const std::string& name) {
    auto op = LoadSceneAsync(name);
    S().pending.back().framesLeft = 0;
}

void SceneManager::LoadSceneNow(const std::string& name, const std::function<void()>& beforeBuild) {
    if (!IsRegistered(name)) {
        throw ArgumentError("Scene '" + name + "' couldn't be loaded because it is not registered");
    }
    Build(name, beforeBuild);
}

void SceneManager::SetLoadFrames(int frames) {
    if (frames < 0) {
        throw ArgumentError("load frames must be 0 or more");
    }
    S().loadFrames = frames;
}

int SceneManager::LoadFrames() {
    return S().loadFrames;
}

Scene& SceneManager::GetActiveScene() {
    return World::Get().Active();
}
std::string SceneManager::ActiveSceneName() {
    return World::Get().Active().name();
}
Scene& SceneManager::PersistentScene() {
    return World::Get().Persistent();
}

void SceneManager::AdvanceLoads() {
    for (auto& p : S().pending) {
        if (p.framesLeft > 0) {
            --p.framesLeft;
            int total = std::max(1, S().loadFrames);
            p.operation->progress = 0.9f * static_cast<float>(total - p.framesLeft) / static_cast<float>(total);
        }
    }
}

bool SceneManager::LoadPending() {
    return !S().pending.empty();
}

void SceneManager::ActivatePending() {
    if (S().pending.empty() || S().pending.front().framesLeft > 0) {
        return;
    }
    PendingLoad load = S().pending.front();
    S().pending.erase(S().pending.begin());
    load.operation->progress = 0.9f;
    Build(load.name);
    World::Guard("scene load callback", [&] { load.operation->Finish(); });
}

void SceneManager::Reset() {
    S() = SceneState{};
}

} // namespace platform
