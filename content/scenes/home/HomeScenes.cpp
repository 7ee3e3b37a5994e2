/*
 * Hands the scene manager one builder function for each of the three scene constants; the builders
 * are passed, not called here.
 */
#include "content/scenes/home/HomeScenes.h"

#include "core/shell/GameConst.h"
#include "platform/scene/SceneManager.h"

using platform::SceneManager;

namespace content {

void RegisterHomeScenes() {
    SceneManager::Register(GameConst::Scene_Home, BuildHome);
    SceneManager::Register(GameConst::Scene_DressingRoom, BuildDressingRoom);
    SceneManager::Register(GameConst::Scene_DressingRoom_Pimo, BuildDressingRoomPimo);
}

} // namespace content
