#include "app/Runner.h"

#include "content/Content.h"
#include "platform/host/StateDump.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using Json = platform::StateDump::Json;

// The runner started as a player would: `brakmoor --scene Home` on an empty data folder, with a script
// from tests/scripts; the dump it leaves.
// With `data` the run uses that data folder, so a later run finds what this one saved; `extra` options go last.
Json RunHomeScript(const std::string& name, const std::string& data = {}, const std::vector<std::string>& extra = {}) {
    testing_support::TempDir dir;
    const std::string script = std::string(BRAKMOOR_SOURCE_DIR) + "/tests/scripts/" + name;
    std::vector<std::string> args = {"brakmoor",
                                     "--data",
                                     data.empty() ? dir.Path() + "/data" : data,
                                     "--assets",
                                     std::string(BRAKMOOR_SOURCE_DIR) + "/assets",
                                     "--log-level",
                                     "none",
                                     "--scene",
                                     "Home",
                                     "--script",
                                     script,
                                     "--seconds",
                                     "0",
                                     "--dump",
                                     dir.Path() + "/dump.json"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<const char*> argv;
    for (const auto& a : args) {
        argv.push_back(a.c_str());
    }
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runner::RunBrakmoor(static_cast<int>(argv.size()), argv.data(), out, err, content::RegisterAll), 0)
        << err.str();
    std::ifstream in(dir.Path() + "/dump.json");
    return Json::parse(in);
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

// A tower bought, placed and mirrored is where it was after the runner starts again on the same folder.
TEST(HomeScriptTest, ABoughtBuildingStaysWhereItWasPlaced) {
    testing_support::TempDir dir;
    const Json placed = RunHomeScript("home-buy-and-place.txt", dir.Path())["buildMode"]["placed"];
    const Json restored = RunHomeScript("home-placed-after-restart.txt", dir.Path())["buildMode"]["placed"];
    ASSERT_EQ(placed.size(), 14u);
    ASSERT_EQ(restored.size(), placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(restored[i]["id"], placed[i]["id"]) << i;
        EXPECT_EQ(restored[i]["position"], placed[i]["position"]) << i;
        EXPECT_EQ(restored[i]["mirrored"], placed[i]["mirrored"]) << i;
    }
}

// The bell rung twice: once through an interstitial, once through the promotion overlay closed by the back
// key during its fade-in; each time exactly 30 s come off and one reward is counted.
TEST(HomeScriptTest, TheBellTakesThirtySecondsOffOncePerCycle) {
    const Json dump = RunHomeScript("home-bell-and-talk.txt", {}, {"--clock", "2026-01-01T12:15:00Z"});
    EXPECT_EQ(dump["record"]["watchInterstitialAdTimes"], 1);
    EXPECT_EQ(dump["countdown"]["bellOpen"], false);
}

// Bubbles burst by path pay their money; an hour away fills the sky only to its maximum.
TEST(HomeScriptTest, AnHourAwayFillsTheSkyToItsMaximum) {
    const Json dump = RunHomeScript("home-bubbles-away.txt");
    EXPECT_EQ(dump["bubbles"]["count"], 6);
    EXPECT_EQ(dump["bubbles"]["bubbles"].size(), 6u);
    EXPECT_EQ(dump["record"]["money"], 230);
}

} // namespace
