#include "app/GameCommands.h"

#include "app/ScriptCommands.h"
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

// One line on where the game is, for a person reading the run.
void Status(const std::vector<std::string>&, ScriptContext& context) {
    const auto dump = context.Dump();
    std::string line = "scene " + dump.value("scene", std::string());
    const auto record = dump.find("record");
    if (record != dump.end() && record->is_object()) {
        line += ", level " + std::to_string(record->value("level", 0)) + ", money " +
                std::to_string(record->value("money", 0));
        if (record->value("isCreatePlayer", false)) {
            line += ", player \"" + record->value("playerName", std::string()) + "\"";
        } else {
            line += ", no player yet";
        }
    }
    context.out() << line << "\n";
}
} // namespace

void GameCommands::Register() {
    ScriptCommands::Register("switch-scene", {{"SCENE", ArgKind::Word}}, SwitchScene);
    ScriptCommands::Register("status", {{}, Status, {}});
}

} // namespace runner
