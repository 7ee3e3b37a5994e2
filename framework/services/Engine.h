#pragma once
// Engine: the framework's root object. Holds the service registry, switches scenes with clean-up
// and progress events, keeps the language index, and creates the preload objects once.

#include "framework/services/IService.h"
#include "platform/core/Event.h"
#include "platform/core/Statics.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Resources.h"

#include <memory>
#include <string>
#include <vector>

namespace Zentrok {

class Engine final : public platform::Component {
    // Raised and cleared by this class only; others listen through the views of the same names.
    static inline platform::Event<int> onLanguageChanged;
    static inline platform::Event<> onSceneSwitch;
    static inline platform::Event<float> onSceneLoading;
    static inline platform::Event<> onSceneLoadingCompleted;
    static const platform::StaticReset eventsReset;

public:
    static constexpr const char* ClassName = "Engine";
    static constexpr const char* EngineName = "Engine";

    // Templates created once at start-up, in order; null entries are skipped.
    std::vector<std::shared_ptr<platform::Prefab>> preload;

    static inline const platform::EventView<int> OnLanguageChanged{onLanguageChanged};
    static inline const platform::EventView<> OnSceneSwitch{onSceneSwitch};
    static inline const platform::EventView<float> OnSceneLoading{onSceneLoading};
    static inline const platform::EventView<> OnSceneLoadingCompleted{onSceneLoadingCompleted};

    void Awake() override;

    static Engine* instance();

    static void AddService(IService* service);
    static void RemoveService(IService* service);
    template <typename T> static T* GetService() {
        IService* found = Find(std::type_index(typeid(T)));
        return found != nullptr ? dynamic_cast<T*>(found) : nullptr;
    }
    static void CleanUp();

    static void SwitchScene(const std::string& sceneId);
    static void ReloadScene();
    static void ChangeLanguage(int lanId);
    static int LanguageId();
    static void QuitGame();

    // The framework's start hook: creates the "Engine" template if the resources hold one.
    static void Setup();
    // Registers Setup as a start hook (content calls this in its set-up).
    static void InstallStartHook();

private:
    static IService* Find(std::type_index type);
    static void Load(const std::string& sceneId);
    platform::Routine LoadRoutine(std::string sceneId);
    void CreatePreloads();
};

} // namespace Zentrok
