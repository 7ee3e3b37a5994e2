#include "content/Content.h"

#include "content/scenes/Scenes.h"
#include "content/templates/Templates.h"
#include "content/templates/home/HomeTemplates.h"
#include "core/shell/GameConst.h"
#include "framework/Engine.h"
#include "platform/scene/SceneManager.h"

using platform::SceneManager;

namespace content {

namespace {
// The partner splash is the build's first scene.
constexpr const char* Scene_Pellow = "Pellow";
} // namespace

void RegisterAll() {
    RegisterGameServiceTemplate();
    RegisterOverlayTemplate();
    RegisterGameTemplate();
    RegisterGameUtilityTemplate();
    RegisterUIMessageTemplate();
    RegisterEngineTemplate();
    RegisterHomeTemplates();
    SceneManager::Register(Scene_Pellow, BuildPellow);
    SceneManager::Register(GameConst::Scene_Logo, BuildLogo);
    SceneManager::Register(GameConst::Scene_MainMenu, BuildMainMenu);
    SceneManager::Register(GameConst::Scene_LoadData, BuildLoadData);
    SceneManager::Register(GameConst::Scene_CreatePlayer, BuildCreatePlayer);
    SceneManager::Register(GameConst::Scene_Story, BuildStory);
    SceneManager::Register(GameConst::Scene_StoryReview, BuildStoryReview);
    SceneManager::Register(GameConst::Scene_Home, BuildHome);
    SceneManager::Register(GameConst::Scene_DressingRoom, BuildDressingRoom);
    SceneManager::Register(GameConst::Scene_DressingRoom_Pimo, BuildDressingRoomPimo);
    Zentrok::Engine::InstallStartHook();
}

} // namespace content
