/*
 * Builds the world the home tests run in: content booted into an empty scene, a player record, and
 * the Home scene loaded on request. EnterNewHome fixes the order as boot, record, the caller's
 * changes, then scene, because the scene's set-up works on the record it finds. The static
 * accessors start at Hub, which asks the engine's services for the home hub, and go from there to
 * manager, spawner and believers, so they need a registered hub.
 */
#include "tests/home/temple/HomeWorld.h"

#include "content/Content.h"
#include "framework/services/Engine.h"
#include "home/temple/Believer.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/BelieverSpawner.h"
#include "home/temple/HomeManager.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "tests/core/shell/RecordingFirebase.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

using namespace platform;

namespace home_tests {

void HomeWorld::BootContent(const std::string& tablesJson) {
    HostOptions options;
    options.assetsFolder = data_tests::AssetsFolder();
    options.setup = [tablesJson] {
        content::RegisterAll();
        SceneManager::Register("Blank", [] {});
        if (!tablesJson.empty()) {
            UseTables(tablesJson);
        }
    };
    options.firstScene = "Blank";
    options.frameRate = frameRate;
    options.fixedFrameRate = frameRate != 30;
    Boot(options);
    testing_support::RecordAnalytics();
}

NewPlayerData& HomeWorld::MakePlayer(int level, bool newGame) {
    NewPlayerData& record = NewPlayerData::Instance();
    if (newGame) {
        NewPlayerData::FirstInGame();
    }
    // Set after FirstInGame, so the level asked for wins over the one a new game starts with.
    record.saved.level = level;
    return record;
}

void HomeWorld::LoadHome() {
    SceneManager::LoadSceneNow("Home");
}

void HomeWorld::EnterNewHome(int level, double seconds, const std::function<void()>& beforeHome,
                             const std::string& tablesJson) {
    BootContent(tablesJson);
    MakePlayer(level);
    if (beforeHome) {
        beforeHome();
    }
    LoadHome();
    if (seconds > 0) {
        host().RunFor(seconds);
    }
}

void HomeWorld::LeaveHome() {
    SceneManager::LoadSceneNow("Blank");
}

std::string HomeWorld::TablesWithBelievers(const std::string& believersJson) {
    return TablesWithRows("believers", believersJson);
}

std::string HomeWorld::TablesWithRows(const std::string& table, const std::string& rowsJson) {
    std::ifstream in(data_tests::AssetsFolder() + "/tables.json");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text.str());
    // Assigning by key replaces one table's rows and leaves the others as they were; a name the
    // file lacks is added as a new entry. If the file cannot be read, the text is empty and the
    // parse above throws.
    doc[table] = nlohmann::ordered_json::parse(rowsJson);
    return doc.dump();
}

HomeManager& HomeWorld::Hub() {
    auto* hub = Zentrok::Engine::GetService<HomeManager>();
    if (hub == nullptr) {
        throw std::runtime_error("no home hub is registered");
    }
    return *hub;
}

BelieverManager& HomeWorld::Manager() {
    return *Hub().believerManager;
}

BelieverSpawner& HomeWorld::Spawner() {
    return *Manager().spawner;
}

std::vector<Believer*> HomeWorld::Believers() {
    std::vector<Believer*> out;
    for (const auto& child : Hub().charactersTrans->Children()) {
        // A child already marked for destruction can still be among the children, so it is left
        // out here.
        if (auto* believer = child->GetComponent<Believer>(); believer != nullptr && !child->Destroying()) {
            out.push_back(believer);
        }
    }
    return out;
}

int HomeWorld::ShownBelievers() {
    int shown = 0;
    for (Believer* believer : Believers()) {
        shown += believer->gameObject().activeSelf() ? 1 : 0;
    }
    return shown;
}

int HomeWorld::Frames(double seconds) {
    // Rounded, since the quotient may fall just under a whole number: 2.5 s at 1/60 s a frame is
    // 150 frames, where truncation could give 149.
    return static_cast<int>(std::lround(seconds / Time::deltaTime));
}

} // namespace home_tests
