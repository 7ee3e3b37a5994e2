#include "platform/host/StateDump.h"
#include "tests/app/HomeRun.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

namespace {

using Json = platform::StateDump::Json;

// The runner started as a player would: `brakmoor --scene Home` on an empty data folder, with a script
// from tests/scripts; the dump it leaves.
Json RunHomeScript(const std::string& name) {
    testing_support::TempDir dir;
    const auto run =
        app_tests::RunHome(dir.Path(), {"--script", std::string(BRAKMOOR_SOURCE_DIR) + "/tests/scripts/" + name});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.dump;
}

TEST(HomeScriptTest, ANewPlayerFindsSixteenBelieversOnTheGround) {
    const Json dump = RunHomeScript("home-new-game.txt");
    const Json& believers = dump["home"]["believers"];
    ASSERT_EQ(believers.size(), 16u);
    for (const Json& believer : believers) {
        EXPECT_EQ(believer["key"], "ghost");
    }
    EXPECT_EQ(dump["home"]["pool"], Json::parse(R"([{"key": "ghost", "copies": 6}])"));
}

// Three presses, three swipes: the money rises by exactly what the three believers carried.
TEST(HomeScriptTest, ThreeStruckBelieversPayTheirCoinsOnce) {
    const Json dump = RunHomeScript("home-first-coins.txt");
    EXPECT_EQ(dump["record"]["money"], 215);
    EXPECT_EQ(dump["coins"]["groups"], 0);
}

// A new player's half hour: every step of the script checks the record, the dump and the log; the end of it
// is the player's temple as they would find it again.
TEST(HomeScriptTest, AHalfHourOnTheTempleGroundKeepsEverythingEarned) {
    const Json dump = RunHomeScript("home-session.txt");
    EXPECT_GE(dump["time"].get<double>(), 1800);
    EXPECT_EQ(dump["scene"], "Home");
    EXPECT_EQ(dump["record"]["money"], 220);
    EXPECT_EQ(dump["home"]["onScene"].size(), 16u);
    EXPECT_EQ(dump["record"]["CatEditableObjData"]["localScale"]["x"], 1);
}

} // namespace
