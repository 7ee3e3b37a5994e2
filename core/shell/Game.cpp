#include "core/shell/Game.h"

#include "core/data/LanguageFontGroup.h"
#include "core/shell/GodsCallTime.h"
#include "framework/services/Engine.h"
#include "framework/storymachine/IStoryMachine.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/store/JsonFields.h"
#include "platform/ui/Input.h"

using namespace platform;
using Zentrok::Engine;
using Zentrok::StoryMachine::IStoryMachine;
using Zentrok::StoryMachine::RoleNameSet;

namespace {
Ref<Game> current;
StaticReset reset("Game", [] { current.Reset(); });

// The role-name document: {"roleNameSet": [{"id": ..., "roleName": [...]}]}.
struct RoleNameDocument {
    std::vector<RoleNameSet> roleNameSet;
    JSON_FIELDS(roleNameSet)
};
} // namespace

const StaticReset Game::eventsReset("Game events", [] {
    onAppFocus.Clear();
    onAppPause.Clear();
    onAppQuit.Clear();
});

Game* Game::instance() {
    return current.Get();
}
bool Game::IsEditor() {
    return current ? current->isEditor : false;
}
bool Game::IsDebug() {
    return current ? current->isDebug : false;
}
bool Game::IsIOS() {
    return current ? current->isIOS : false;
}
bool Game::IsAndroid() {
    return current ? current->isAndroid : false;
}

void Game::Awake() {
    current = this;
    gameObject().name = "Game";
    ProcessRoleNameJson();
    SetLanguageFont();
    GodsCallTime::LoadAutoSuicideCountTime();
    Object::DontDestroyOnLoad(&gameObject());
}

void Game::ProcessRoleNameJson() {
    if (roleNameJson) {
        try {
            RoleNameDocument document;
            ReadJsonInto(nlohmann::json::parse(roleNameJson->text), document);
            roleNameSet = std::move(document.roleNameSet);
        } catch (const std::exception& e) {
            Log::Error("role names '" + roleNameJson->path + "' cannot be read: " + e.what());
        }
    }
    auto* machine = Engine::GetService<IStoryMachine>();
    if (machine == nullptr) {
        // The preload list must create the story service first; go on without role names rather than
        // leave the rest of the start-up undone.
        Log::Warning("Game: no story service is registered; the story roles get no names");
    } else if (roleNameSet) {
        machine->Utils().AssignRoleName(*roleNameSet);
    }
    roleNameSet.reset();
}

void Game::SetLanguageFont() {
    LanguageFontGroup::SetFont(languageFont);
}

void Game::Start() {
    SetUpApp();
    isAndroid = true;
}

void Game::SetUpApp() {
    Screen::sleepTimeout = SleepTimeout::NeverSleep;
    Screen::multiTouchEnabled = false;
    Input::simulateMouseWithTouches = true;
    Application::SetTargetFrameRate(30);
    const SystemLanguage language = Application::systemLanguage();
    Log::Info(Format("System language is : {0}", Application::LanguageName(language)));
    SetLanguage(language);
}

void Game::SetLanguage(SystemLanguage) {
    // Every system language plays in simplified Chinese.
    Engine::ChangeLanguage(1);
}

void Game::OnApplicationFocus(bool focus) {
    Log::Info(Format("[Game] OnApplicationFocus : {0}", focus));
    if (OnAppFocus.HasSubscribers()) {
        onAppFocus.Raise(focus);
    }
    if (!focus) {
        GodsCallTime::SaveAutoSuicideCountTime();
    }
}

void Game::OnApplicationPause(bool pause) {
    Log::Info(Format("[Game] OnApplicationPause : {0}", pause));
    onAppPause.Raise(pause);
    if (pause) {
        GodsCallTime::SaveAutoSuicideCountTime();
    }
}

void Game::OnApplicationQuit() {
    Log::Info("[Game] OnApplicationQuit");
    onAppQuit.Raise();
    GodsCallTime::SaveAutoSuicideCountTime();
}
