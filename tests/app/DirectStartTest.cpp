/*
 * Runs the game from a chosen scene over a temporary data folder and checks the player record in
 * the state dump. A test may write a main save first; Run then starts the runner in-process for
 * one second and parses the dump it wrote. Home has to start a new game when there is no created
 * player and keep the record when there is one, while the start-up scenes leave the player
 * uncreated.
 */
#include "app/DirectStart.h"

#include "app/Runner.h"
#include "content/Content.h"
#include "platform/host/StateDump.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using Json = platform::StateDump::Json;

// The folder is new for each test but not for each Run: a second Run in one test starts on the
// data the first one left.
class DirectStartTest : public testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir_.Path() + "/" + name; }

    // Runs the game's content for a second from `scene` (none: the build's first) and reads the dump.
    Json Run(const std::string& scene) {
        std::vector<std::string> args = {
            "brakmoor",       "--data", Path("data"), "--assets", std::string(BRAKMOOR_SOURCE_DIR) + "/assets",
            "--log-level",    "none",   "--seconds",  "1",        "--dump",
            Path("dump.json")};
        if (!scene.empty()) {
            args.insert(args.end(), {"--scene", scene});
        }
        std::vector<const char*> argv;
        // argv points into the strings of args, so args must not change from here on.
        for (const auto& a : args) {
            argv.push_back(a.c_str());
        }
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runner::RunBrakmoor(static_cast<int>(argv.size()), argv.data(), out, err, content::RegisterAll), 0)
            << err.str();
        std::ifstream in(Path("dump.json"));
        return Json::parse(in);
    }

    void WriteMainSave(const std::string& record) const {
        std::filesystem::create_directories(Path("data/Brakmoor"));
        // The temporary stream closes at the end of this statement, so the save is written out
        // before a Run reads it.
        std::ofstream(Path("data/Brakmoor/NewPlayerData.sav")) << R"({"PlayerData": )" << record << "}";
    }

private:
    testing_support::TempDir dir_;
};

TEST_F(DirectStartTest, TheHomeSceneOnAnEmptyFolderStartsANewGame) {
    const Json dump = Run("Home");
    EXPECT_EQ(dump["scene"], "Home");
    const Json& record = dump["record"];
    EXPECT_EQ(record["isCreatePlayer"], true);
    EXPECT_EQ(record["money"], 200);
    EXPECT_EQ(record["level"], 0);
    EXPECT_EQ(record["ownedPimoClothID"], Json::parse(R"(["00"])"));
    EXPECT_EQ(record["ownedCatClothID"], Json::parse(R"(["00"])"));
    EXPECT_EQ(record["openedBeliever"], Json::parse(R"(["ghost"])"));
    EXPECT_EQ(record["sceneObjectData"].size(), 13u);
    // Created players are written at once, and the new game's bubble and believer files with them.
    EXPECT_TRUE(std::filesystem::exists(Path("data/Brakmoor/NewPlayerData.sav")));
    EXPECT_TRUE(std::filesystem::exists(Path("data/Brakmoor/LastOnSceneBeliever.sav")));
}

TEST_F(DirectStartTest, AnExistingPlayerKeepsTheRecord) {
    WriteMainSave(R"({"isCreatePlayer": true, "playerName": "Ann", "money": 999, "level": 3})");
    const Json record = Run("Home")["record"];
    EXPECT_EQ(record["playerName"], "Ann");
    EXPECT_EQ(record["money"], 999);
    EXPECT_EQ(record["level"], 3);
    // The save above holds no sceneObjectData, so the 13 objects of a new game would show here.
    EXPECT_EQ(record["sceneObjectData"].size(), 0u) << "no new game over a created player";
}

TEST_F(DirectStartTest, TheStartUpScenesLeaveANewPlayerToCharacterCreation) {
    // The empty string leaves the scene flag out, which starts the build's first scene.
    for (const char* scene : {"", "Pellow", "LoadData", "CreatePlayer"}) {
        const Json record = Run(scene)["record"];
        EXPECT_EQ(record["isCreatePlayer"], false) << scene;
        EXPECT_EQ(record["money"], 0) << scene;
    }
}

} // namespace
