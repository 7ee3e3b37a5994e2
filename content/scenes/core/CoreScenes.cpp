#include "content/scenes/core/CoreScenes.h"

#include "core/shell/GameConst.h"
#include "platform/scene/SceneManager.h"

using platform::SceneManager;

namespace content {

namespace {
// The partner splash's name is not used by code.
constexpr const char* Scene_Pellow = "Pellow";
} // namespace

void RegisterCoreScenes() {
    SceneManager::Register(Scene_Pellow, BuildPellow);
    SceneManager::Register(GameConst::Scene_Logo, BuildLogo);
    SceneManager::Register(GameConst::Scene_MainMenu, BuildMainMenu);
    SceneManager::Register(GameConst::Scene_LoadData, BuildLoadData);
    SceneManager::Register(GameConst::Scene_CreatePlayer, BuildCreatePlayer);
}

} // namespace content
