/*
 * Keeps the framework's global state and drives scene switches. Services are registered under a
 * key and looked up or cleaned through the registry, which lives with the current instance and the
 * language index in one static state that a static reset replaces as a whole. The start hook
 * creates the engine object, whose Awake claims the instance; that object must exist before a
 * scene switch, because the loading routine runs on it.
 */
#include "framework/services/Engine.h"

#include "framework/services/TypeNames.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/device/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/StartHooks.h"
#include "platform/scene/World.h"

#include <utility>

using namespace platform;

namespace Zentrok {

namespace {
struct EngineState {
    Ref<Engine> instance;
    int languageId = 0;
    // Insertion order is the enumeration order of CleanUp.
    std::vector<std::pair<ServiceKey, IService*>> registry;
};
// A function-local static is built on first use, so code run during static initialisation can
// reach it.
EngineState& S() {
    static EngineState state;
    return state;
}
StaticReset reset("Zentrok::Engine", [] { S() = EngineState{}; });

bool Alive(IService* service) {
    auto* object = dynamic_cast<Object*>(service);
    // A service that is no platform Object has no lifetime to ask about and counts as alive.
    return object == nullptr || object->IsAlive();
}
} // namespace

const StaticReset Engine::eventsReset("Engine events", [] {
    onLanguageChanged.Clear();
    onSceneSwitch.Clear();
    onSceneLoading.Clear();
    onSceneLoadingCompleted.Clear();
});

Engine* Engine::instance() {
    return S().instance.Get();
}

void Engine::Awake() {
    if (S().instance) {
        // A second Engine leaves here without taking over the instance or creating its preloads.
        return;
    }
    S().instance = this;
    Object::DontDestroyOnLoad(&gameObject());
    gameObject().name = EngineName;
    CreatePreloads();
}

void Engine::CreatePreloads() {
    // The list is emptied before anything is created, so a later call creates nothing twice.
    auto list = std::move(preload);
    preload.clear();
    for (const auto& entry : list) {
        if (entry) {
            Instantiate(*entry, nullptr);
        }
    }
}

void Engine::AddService(IService* service) {
    ServiceKey key = service->ServiceId();
    for (const auto& [k, s] : S().registry) {
        if (k == key) {
            throw Error("新增服務物件失敗\n" + key.name);
        }
    }
    S().registry.emplace_back(key, service);
}

void Engine::RemoveService(IService* service) {
    ServiceKey key = service->ServiceId();
    auto& registry = S().registry;
    for (auto it = registry.begin(); it != registry.end(); ++it) {
        if (it->first == key) {
            // A duplicate's disable hook must not unregister the live service of its key.
            if (it->second != service) {
                Log::Warning("移除服務物件失敗\n" + key.name + " (another object is registered under this key)");
                return;
            }
            registry.erase(it);
            return;
        }
    }
    throw Error("移除服務物件失敗\n" + key.name);
}

IService* Engine::Find(std::type_index type) {
    for (const auto& [k, s] : S().registry) {
        // Only the registered type matches: AssetLoader is found as IAssetLoader, and asking for
        // the class itself gives null.
        if (k.type == type) {
            return Alive(s) ? s : nullptr;
        }
    }
    return nullptr;
}

void Engine::CleanUp() {
    // Copy: a clean-up must not change the registry, but a copy keeps the walk safe if one does.
    auto registry = S().registry;
    for (const auto& [key, service] : registry) {
        auto* cleanable = dynamic_cast<ICleanable*>(service);
        if (cleanable == nullptr || !Alive(service)) {
            continue;
        }
        // One failing clean-up must not stop the switch (a black screen for good).
        try {
            cleanable->CleanUp();
        } catch (const std::exception& e) {
            Log::Error(std::string("CleanUp of ") + key.name + " failed: " + e.what());
        }
    }
}

void Engine::SwitchScene(const std::string& sceneId) {
    CleanUp();
    // Entries are already cleaned when the listeners run here; ReloadScene raises the event first,
    // so its listeners still see them.
    onSceneSwitch.Raise();
    Load(sceneId);
}

void Engine::ReloadScene() {
    onSceneSwitch.Raise();
    CleanUp();
    Load(SceneManager::ActiveSceneName());
}

void Engine::Load(const std::string& sceneId) {
    Engine* engine = instance();
    if (engine == nullptr) {
        throw InvalidOperationError("no Engine object exists to switch scenes with");
    }
    engine->StartRoutine(engine->LoadRoutine(sceneId));
}

Routine Engine::LoadRoutine(std::string sceneId) {
    auto operation = SceneManager::LoadSceneAsync(sceneId);
    while (!operation->isDone) {
        onSceneLoading.Raise(operation->progress);
        co_await NextFrame();
    }
    // The loop ends without reporting the finished state, so the final 1 is raised here, before
    // the completed event.
    onSceneLoading.Raise(1.0f);
    onSceneLoadingCompleted.Raise();
}

void Engine::ChangeLanguage(int lanId) {
    // Stored before the event, so a listener that calls LanguageId reads the new value.
    S().languageId = lanId;
    onLanguageChanged.Raise(S().languageId);
}

int Engine::LanguageId() {
    return S().languageId;
}

void Engine::QuitGame() {
    Application::Quit();
}

void Engine::Setup() {
    auto prefab = Resources::Load<Prefab>(EngineName);
    // Without the template no engine is created here, and Load throws while there is no instance.
    if (prefab) {
        Instantiate(*prefab, nullptr);
    }
}

void Engine::InstallStartHook() {
    StartHooks::Add(&Engine::Setup);
}

} // namespace Zentrok
