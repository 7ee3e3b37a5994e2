#include "app/GameCommands.h"

#include "app/ScriptRunner.h"
#include "core/shell/GameUtility.h"
#include "platform/scene/SceneManager.h"

#include <stdexcept>

namespace runner {

namespace {
void SwitchScene(const std::vector<std::string>& args, ScriptContext& context) {
    if (!platform::SceneManager::IsRegistered(args[0])) {
        context.Fail("no scene named '" + args[0] + "' is registered");
    }
    if (GameUtility::instance() == nullptr) {
        context.Fail("the game's facade (GameUtility) does not exist in this world");
    }
    GameUtility::SwitchSceneWithFade(args[0]);
}
} // namespace

void GameCommands::Register() {
    ScriptCommands::Register("switch-scene", {{"SCENE", ArgKind::Word}}, SwitchScene);
}

} // namespace runner
