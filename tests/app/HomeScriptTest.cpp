#include "platform/host/StateDump.h"
#include "platform/render/PngReader.h"
#include "platform/render/Texture.h"
#include "tests/app/HomeRun.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using Json = platform::StateDump::Json;

// The runner started as a player would: `brakmoor --scene Home` on an empty data folder, with a script
// from tests/scripts; the dump it leaves.
// With `data` the run uses that data folder, so a later run finds what this one saved; `extra` options come last.
Json RunHomeScript(const std::string& name, const std::string& data = {}, const std::vector<std::string>& extra = {}) {
    testing_support::TempDir dir;
    std::vector<std::string> options = {"--script", std::string(BRAKMOOR_SOURCE_DIR) + "/tests/scripts/" + name};
    options.insert(options.end(), extra.begin(), extra.end());
    const auto run = app_tests::RunHome(dir.Path(), options, data);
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

// Page 1-1 by play: three quests completed, their hints shown, the page file read back by the next run.
TEST(HomeScriptTest, QuestsCompletedByPlayAreReadBackAfterARestart) {
    testing_support::TempDir dir;
    const Json first = RunHomeScript("home-first-quests.txt", dir.Path());
    EXPECT_EQ(first["quests"]["UnGetAwardTask"], 3);
    std::ifstream in(dir.Path() + "/Brakmoor/TaskListener/1-1.sav");
    const Json page = Json::parse(in);
    EXPECT_EQ(page["believerghost"], Json::parse(R"({"value": 5, "isDone": true, "State": 2})"));
    EXPECT_EQ(page["bubble"]["State"], 2);
    EXPECT_EQ(page["specialopen"]["State"], 2);
    EXPECT_EQ(page["specialtapGod"], Json::parse(R"({"value": 0, "isDone": false, "State": 0})"));
    const Json again = RunHomeScript("home-first-quests-restart.txt", dir.Path());
    EXPECT_EQ(again["quests"]["quests"], first["quests"]["quests"]);
}

// A new player's half hour: every step of the script checks the record, the dump and the log; the end of it
// is the player's temple as they would find it again.
TEST(HomeScriptTest, AHalfHourOnTheTempleGroundKeepsEverythingEarned) {
    const Json dump = RunHomeScript("home-session.txt");
    EXPECT_GE(dump["time"].get<double>(), 1800);
    EXPECT_EQ(dump["scene"], "Home");
    // 200, three believers' 15, two bubbles' 20, a grass and a tower bought for 60.
    EXPECT_EQ(dump["record"]["money"], 175);
    EXPECT_EQ(dump["home"]["onScene"].size(), 16u);
    EXPECT_EQ(dump["record"]["CatEditableObjData"]["localScale"]["x"], 1);
    EXPECT_EQ(dump["record"]["watchInterstitialAdTimes"], 1);
    // The thirteen buildings of the starting scenery and the tower; the grass went back into the bar.
    ASSERT_EQ(dump["buildMode"]["placed"].size(), 14u);
    EXPECT_EQ(dump["buildMode"]["placed"][13]["id"], 302);
    EXPECT_LT(dump["record"]["PimoPosAndDir"]["pos"]["x"].get<double>(), 0);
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

// A returning player at level 5 opens every panel by its button or press: the book, both calls to their
// ends and the settings sheet's rename. The new name is in the save file the moment it is accepted.
TEST(HomeScriptTest, APlayerAtLevelFiveUsesEveryPanelOfTheTemple) {
    testing_support::TempDir data;
    std::filesystem::copy(testing_support::Fixture("app/level-five-player"), data.Path(),
                          std::filesystem::copy_options::recursive);
    const Json dump = RunHomeScript("home-panels.txt", data.Path());
    EXPECT_EQ(dump["record"]["playerName"], "</size>{0}");
    EXPECT_EQ(dump["record"]["openedBeliever"], Json::parse(R"(["ghost", "farmer"])"));
    EXPECT_EQ(dump["calls"]["godsCall"]["running"], false);
    EXPECT_EQ(dump["calls"]["bunnysCall"]["cooldown"], 0);
    std::ifstream save(data.Path() + "/Brakmoor/NewPlayerData.sav");
    ASSERT_TRUE(save.good());
    EXPECT_EQ(Json::parse(save)["PlayerData"]["playerName"], "</size>{0}");
}

// Both animals dressed by play (a hat put on, gloves bought and worn, a headband unlocked by two adverts), and
// still dressed so when the runner starts again on the same folder.
TEST(HomeScriptTest, ClothesChosenInTheDressingRoomsAreWornAtHomeAndAfterARestart) {
    testing_support::TempDir dir;
    const Json dressed = RunHomeScript("home-dressing-rooms.txt", dir.Path());
    EXPECT_EQ(dressed["scene"], "Home");
    EXPECT_EQ(dressed["record"]["nowCatClothId"], 2);
    EXPECT_EQ(dressed["record"]["nowPimoClothId"], 1);
    EXPECT_EQ(dressed["record"]["ownedPimoClothID"], Json::parse(R"(["00", "01", "02"])"));
    const Json again = RunHomeScript("home-dressed-after-restart.txt", dir.Path());
    EXPECT_EQ(again["cat"]["body"], "Sprite/Cat/Cloth_02");
    EXPECT_EQ(again["bunny"]["stand"], "Sprite/Pimo/Stand_L_01");
}

// The shutter's picture lands in the data folder's gallery as a PNG of the frame's size, with the temple's
// believers in it.
TEST(HomeScriptTest, APhotoOfTheTempleIsAPngOfTheFrame) {
    testing_support::TempDir dir;
    const Json dump = RunHomeScript("home-photo.txt", dir.Path());
    const std::string saved = dump["photo"]["lastSaved"];
    EXPECT_EQ(saved.rfind(dir.Path() + "/Gallery/", 0), 0u) << saved;
    std::ifstream in(saved, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string reason;
    const auto picture = platform::PngReader::Decode(bytes, &reason);
    ASSERT_NE(picture, nullptr) << reason;
    EXPECT_EQ(picture->width, 1000);
    EXPECT_EQ(picture->height, 1400);
    // The ghost's colour in the manifest.
    const std::array<std::uint8_t, 3> ghost{0xE8, 0xE8, 0xF0};
    std::size_t ghostPixels = 0;
    for (std::size_t at = 0; at + 3 < picture->pixels.size(); at += 4) {
        ghostPixels += std::equal(ghost.begin(), ghost.end(), picture->pixels.begin() + static_cast<long>(at));
    }
    EXPECT_GT(ghostPixels, 0u) << "no believer in the frame";
}

} // namespace
