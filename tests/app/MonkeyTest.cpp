/*
 * Runs the `monkey` script command through the whole runner, then calls the two checks behind it
 * directly. Soak plays a script in a fresh folder and hands back the captured output. Broken
 * compares an earlier and a later state and returns the first problem as text, or an empty string;
 * SavesProblem does the same for the save files on disk and the live level. The direct tests feed
 * hand-made states and files, so that each message is seen without waiting for random play to hit
 * it.
 */
#include "app/Monkey.h"
#include "app/Runner.h"
#include "tests/app/RunnerCall.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Json = platform::StateDump::Json;

using RunResult = testing_support::RunnerOutput;

// The seed and the clock are both fixed, so a failing soak can be repeated with the same script
// and seed. Each call gets its own data folder, which makes every soak start without saves.
RunResult Soak(const std::string& script, const std::string& seed) {
    testing_support::TempDir dir;
    std::ofstream(dir.Path() + "/soak.txt") << script;
    const std::string data = dir.Path() + "/data";
    const std::string assets = std::string(BRAKMOOR_SOURCE_DIR) + "/assets";
    const std::string file = dir.Path() + "/soak.txt";
    return testing_support::RunBrakmoorCapturing({"--data", data, "--assets", assets, "--log-level", "none", "--seed",
                                                  seed, "--clock", "2026-01-01T12:00:00Z", "--script", file});
}

// Half an hour of random input from a new player's first start: the title, the name, the first story and the
// temple ground, with every rule held after every action.
TEST(MonkeyTest, HalfAnHourOfRandomInputFromANewPlayerBreaksNoRule) {
    // 1800 game seconds are the half hour. The "scene " looked for below comes from `status`,
    // which runs only if the monkey line succeeded.
    const RunResult run = Soak("monkey 1800\nstatus\n", "1");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find(" s of game time, every rule held\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("scene "), std::string::npos) << run.out;
}

TEST(MonkeyTest, ASoakOfNoTimeIsRefused) {
    const RunResult run = Soak("monkey 0\n", "1");
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("'0' is not a number of game seconds above 0"), std::string::npos) << run.err;
}

// Builds just the keys these checks are given, not a full dump. The last three arguments are JSON
// text, so building numbers are string keys, as in {"301": 9}.
Json State(int money, int level, const char* placed, const char* owned, const char* quests) {
    return Json{{"record",
                 {{"money", money},
                  {"level", level},
                  {"onSceneBuilding", Json::parse(placed)},
                  {"ownedBuilding", Json::parse(owned)}}},
                {"quests", Json::parse(quests)}};
}

TEST(MonkeyTest, EachRuleIsCaughtAndNamed) {
    // This page passes with 2 open and 1 to claim. The last case below has Completed in place of
    // ChangeToCompleted and is again counted as 2 and 1, so the two states weigh the same.
    const char* page = R"({"page": "1-1", "unCompletedTask": 2, "UnGetAwardTask": 1,
        "quests": [{"state": "Uncompleted"}, {"state": "ChangeToCompleted"}, {"state": "Received"}]})";
    // Building 302 is owned but not placed, which is allowed; only placing more than is owned
    // breaks the rule.
    const Json good = State(100, 3, R"({"301": 9})", R"({"301": 9, "302": 1})", page);
    EXPECT_EQ(runner::Monkey::Broken(good, good), "");
    // With an empty earlier state there is no level to have fallen from, so the first check of a
    // run must pass.
    EXPECT_EQ(runner::Monkey::Broken(Json::object(), good), "");
    struct Case {
        Json now;
        std::string message;
    };
    // The earlier state is always the good one, with level 3. A building missing from the owned
    // list counts as 0, as 303 shows.
    const std::vector<Case> cases = {
        {State(-5, 3, R"({"301": 9})", R"({"301": 9})", page), "money is negative: -5"},
        {State(100, 2, R"({"301": 9})", R"({"301": 9})", page), "the level fell from 3 to 2"},
        {State(100, 3, R"({"301": 10})", R"({"301": 9})", page), "building 301 is placed 10 times but owned 9"},
        {State(100, 3, R"({"303": 1})", R"({"301": 9})", page), "building 303 is placed 1 times but owned 0"},
        {State(100, 3, "{}", "{}",
               R"({"page": "1-1", "unCompletedTask": 3, "UnGetAwardTask": 1,
                   "quests": [{"state": "Uncompleted"}, {"state": "Completed"}, {"state": "Received"}]})"),
         "page \"1-1\" counts 3 open and 1 to claim, its quests 2 and 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runner::Monkey::Broken(good, c.now), c.message);
    }
}

// The saves as a kill would leave them: each must read, and the record stand at the live level or one behind.
TEST(MonkeyTest, SavesLeftByAKillAreReadAsTheNextStartWould) {
    testing_support::TempDir dir;
    // Level 0 with no files at all is a player who has not saved yet, not a problem.
    EXPECT_EQ(runner::Monkey::SavesProblem(dir.Path(), 0), "");
    std::filesystem::create_directories(dir.Path() + "/Brakmoor/TaskListener");
    std::ofstream(dir.Path() + "/Brakmoor/NewPlayerData.sav") << R"({"PlayerData": {"level": 4, "money": 10}})";
    std::ofstream(dir.Path() + "/Brakmoor/TaskListener/1-1.sav") << R"({"x": 1})";
    // The record on disk says level 4, so live levels 4 and 5 pass and 6 is refused.
    EXPECT_EQ(runner::Monkey::SavesProblem(dir.Path(), 4), "");
    EXPECT_EQ(runner::Monkey::SavesProblem(dir.Path(), 5), "");
    EXPECT_EQ(runner::Monkey::SavesProblem(dir.Path(), 6),
              "the record on disk does not hold a level of 6 or the one before and a money of 0 or more: 4, 10");
    // Overwrites the quest file with JSON cut off in the middle. Level 4 is used again because it
    // passed above, which leaves the broken file as the only thing to report.
    std::ofstream(dir.Path() + "/Brakmoor/TaskListener/1-1.sav") << R"({"x": )";
    EXPECT_EQ(runner::Monkey::SavesProblem(dir.Path(), 4),
              "the save Brakmoor/TaskListener/1-1.sav does not read as JSON");
}

} // namespace
