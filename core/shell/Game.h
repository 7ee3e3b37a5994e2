#pragma once
// Game: the application root. Hands the story roles' names to the story service, stores the language
// fonts, restores the god's call time, sets the device up on its first frame, and turns the engine's
// focus, pause and quit notifications into static events (then saves the god's call time).

#include "framework/storymachine/RoleNameSet.h"
#include "platform/core/Event.h"
#include "platform/core/Statics.h"
#include "platform/device/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/Resources.h"

#include <memory>
#include <optional>
#include <vector>

class Game : public platform::Component {
    // Raised and cleared by this class only; others listen through the views of the same names.
    static inline platform::Event<bool> onAppFocus;
    static inline platform::Event<bool> onAppPause;
    static inline platform::Event<> onAppQuit;
    static const platform::StaticReset eventsReset;

public:
    static constexpr const char* ClassName = "Game";

    std::shared_ptr<platform::TextAsset> roleNameJson;
    std::optional<std::vector<Zentrok::StoryMachine::RoleNameSet>> roleNameSet;
    std::vector<std::shared_ptr<platform::Asset>> languageFont;
    bool isEditor = false;
    bool isDebug = false;
    bool isIOS = false;
    bool isAndroid = false;
    bool isChina = false;

    static inline const platform::EventView<bool> OnAppFocus{onAppFocus};
    static inline const platform::EventView<bool> OnAppPause{onAppPause};
    static inline const platform::EventView<> OnAppQuit{onAppQuit};

    static Game* instance();
    static bool IsEditor();
    static bool IsDebug();
    static bool IsIOS();
    static bool IsAndroid();
    static bool IsChina() { return true; }

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

    void ProcessRoleNameJson();
    void SetLanguageFont();
    void SetUpApp();
    void SetLanguage(platform::SystemLanguage language);
    void CheckPlatform() { isAndroid = true; }
};
