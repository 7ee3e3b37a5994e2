#include "app/GameCommands.h"

#include "app/Numbers.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "core/data/NewPlayerData.h"
#include "core/shell/GameUtility.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/AdNetwork.h"

#include <array>
#include <stdexcept>
#include <utility>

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

// What the simulated network does with the next request of a placement.
const std::array<std::pair<const char*, platform::AdOutcome>, 4> Outcomes{{
    {"filled", {}},
    {"nofill", {.filled = false}},
    {"fails", {.showFails = true}},
    {"closed-early", {.closedEarly = true}},
}};

const platform::AdOutcome* OutcomeNamed(const std::string& name) {
    for (const auto& [word, outcome] : Outcomes) {
        if (name == word) {
            return &outcome;
        }
    }
    return nullptr;
}

void CheckAdvert(const std::vector<std::string>& args) {
    if (args[0] != "interstitial" && args[0] != "rewarded") {
        throw std::invalid_argument("'" + args[0] + "' is not an advert placement (interstitial or rewarded)");
    }
    if (OutcomeNamed(args[1]) == nullptr) {
        throw std::invalid_argument("'" + args[1] +
                                    "' is not an advert outcome (filled, nofill, fails or closed-early)");
    }
}

void Advert(const std::vector<std::string>& args, ScriptContext& context) {
    const std::string id = platform::AdNetwork::PlacementId(args[0]);
    if (id.empty()) {
        context.Fail("the advert settings have no placement '" + args[0] + "'");
    }
    platform::AdNetwork::Script(id, *OutcomeNamed(args[1]));
}

void CheckRatio(const std::vector<std::string>& args) {
    const auto ratio = Numbers::Decimal(args[0]);
    if (!ratio || *ratio < -1 || *ratio > 1) {
        throw std::invalid_argument("'" + args[0] + "' is not a chance from -1 to 1");
    }
}

void PromotionRatio(const std::vector<std::string>& args, ScriptContext& context) {
    if (!NewPlayerData::HasInstance()) {
        context.Fail("there is no progress record in this world");
    }
    NewPlayerData::Instance().showDorrelAdRatio = static_cast<float>(*Numbers::Decimal(args[0]));
}

// One line on where the game is, for a person reading the run.
void Status(const std::vector<std::string>&, ScriptContext& context) {
    const auto& dump = context.Dump();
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
    ScriptCommands::Register(
        "advert", {{{"interstitial|rewarded", ArgKind::Word}, {"OUTCOME", ArgKind::Word}}, Advert, CheckAdvert});
    ScriptCommands::Register("promotion-ratio", {{{"R", ArgKind::Number}}, PromotionRatio, CheckRatio});
}

} // namespace runner
