/*
 * Plays whole scripts against the real content and checks the status line, the state dump and the
 * save files they leave. A test's runs share one data folder, so a later run goes on from the
 * saves of the one before; the quest test depends on that order and copies the folder to return to
 * an earlier point. Exit code 1 stands for a script line that failed while running, 2 for a script
 * refused as malformed.
 */
#include "app/TextCommands.h"
#include "tests/app/RunnerCall.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

using RunResult = testing_support::RunnerOutput;

// Each test gets its own folder, and every path it uses, the saves in "data" included, lies inside
// it.
class NewPlayerScriptTest : public testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir_.Path() + "/" + name; }

    // Takes a script that already exists, so the shipped ones can be run from the source tree. The
    // data folder is not cleared between calls.
    RunResult RunScript(const std::string& scriptFile, const std::vector<std::string>& more = {}) {
        std::vector<std::string> args = {
            "--data",      Path("data"), "--assets", std::string(BRAKMOOR_SOURCE_DIR) + "/assets",
            "--log-level", "none",       "--script", scriptFile};
        args.insert(args.end(), more.begin(), more.end());
        return testing_support::RunBrakmoorCapturing(args);
    }
    // Overwrites play.txt on every call, while the saves in "data" stay.
    RunResult Run(const std::string& script) {
        std::ofstream(Path("play.txt")) << script;
        return RunScript(Path("play.txt"));
    }

private:
    testing_support::TempDir dir_;
};

TEST_F(NewPlayerScriptTest, TheShippedScriptPlaysANewPlayerThroughTheFirstStoryToHomeAndItsFirstCoins) {
    const RunResult run =
        RunScript(std::string(BRAKMOOR_SOURCE_DIR) + "/scripts/new-player.txt", {"--dump", Path("state.json")});
    ASSERT_EQ(run.code, 0) << run.err;
    // The whole output is compared, so the script must print this one line and nothing else.
    EXPECT_EQ(run.out, "scene Home, level 1, money 215, player \"Ann\"\n");
    std::ifstream in(Path("state.json"));
    const auto dump = nlohmann::json::parse(in);
    EXPECT_EQ(dump.at("scene"), "Home");
    EXPECT_EQ(dump.at("record").at("level"), 1);
    EXPECT_EQ(dump.at("record").at("money"), 215);
    EXPECT_EQ(dump.at("record").at("sex"), 1);
    // "1-1" was played to its end: the machine is idle and no story scene is left.
    EXPECT_EQ(dump.at("story").at("state"), "idle");
    EXPECT_EQ(dump.at("story").at("currentStory"), "1-1");
    EXPECT_FALSE(dump.contains("storyScene"));
}

TEST_F(NewPlayerScriptTest, StatusSaysWhenNoPlayerExistsYet) {
    // Nothing comes before `status`, so it reports the start scene and the values of an empty
    // record.
    const RunResult run = Run("status\n");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "scene Pellow, level 0, money 0, no player yet\n");
}

TEST_F(NewPlayerScriptTest, TypingNeedsAnActiveTextField) {
    struct Case {
        const char* script;
        const char* error;
    };
    // One row for each way to fail: an object without a text field, no object at all, and a field
    // that exists but is not active. The last one has to reach its scene first, hence the frames
    // and the wait.
    const Case cases[] = {
        {"type Canvas/AndroidPellow Ann\n", "'Canvas/AndroidPellow' has no text field"},
        {"type Canvas/Nothing Ann\n", "no object at 'Canvas/Nothing'"},
        {"frames 1\nswitch-scene CreatePlayer\nwait 0.8\ntype Canvas/CreatePlayerPanel/Input Ann\n",
         "the text field at 'Canvas/CreatePlayerPanel/Input' is not active"},
    };
    for (const Case& c : cases) {
        const RunResult run = Run(c.script);
        EXPECT_EQ(run.code, 1) << c.script;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    }
    // A path with an empty part is malformed in itself, so the answer is 2, where a well-formed
    // path that finds nothing gives 1.
    EXPECT_EQ(Run("type \"bad//path\" Ann\n").code, 2);
}

// The first two quest pages by play: every quest completed and claimed, two stories opened by the target
// screen's story button, home at level 3 on page 1-3; and, from the level-2 folder, every control of the temple
// ground tapped in turn.
TEST_F(NewPlayerScriptTest, TheFirstTwoQuestPagesLeadToLevelThreeAndEveryControlAnswers) {
    const std::string scripts = std::string(BRAKMOOR_SOURCE_DIR) + "/tests/scripts/";
    const RunResult two = RunScript(scripts + "quests-to-level-two.txt");
    ASSERT_EQ(two.code, 0) << two.err;
    EXPECT_EQ(two.out, "scene Home, level 2, money 466, player \"Bram\"\n");
    // Keeps the level-2 saves aside, because the next run moves "data" on to level 3 while the
    // last script has to start at level 2.
    std::filesystem::copy(Path("data"), Path("level-two"), std::filesystem::copy_options::recursive);

    // No folder is reset here: this run picks up the saves of the first one.
    const RunResult three = RunScript(scripts + "quests-to-level-three.txt", {"--dump", Path("state.json")});
    ASSERT_EQ(three.code, 0) << three.err;
    std::ifstream in(Path("state.json"));
    const auto dump = nlohmann::json::parse(in);
    EXPECT_EQ(dump.at("record").at("level"), 3);
    EXPECT_EQ(dump.at("quests").at("page"), "1-3");
    // Both pages' files hold every quest received.
    for (const char* page : {"1-1", "1-2"}) {
        std::ifstream file(Path("data") + "/Brakmoor/TaskListener/" + page + ".sav");
        ASSERT_TRUE(file) << page;
        const auto entries = nlohmann::json::parse(file);
        // Without this an empty file would pass, as the loop below would check nothing.
        EXPECT_FALSE(entries.empty());
        for (const auto& [key, entry] : entries.items()) {
            EXPECT_EQ(entry.at("State"), 3) << page << " " << key;
        }
    }

    // The folder has to go first: a plain recursive copy reports an error on files that already
    // exist, and files only the level-3 run made would remain.
    std::filesystem::remove_all(Path("data"));
    std::filesystem::copy(Path("level-two"), Path("data"), std::filesystem::copy_options::recursive);
    const RunResult every = RunScript(scripts + "home-every-control.txt");
    ASSERT_EQ(every.code, 0) << every.err;
    // rfind from position 0 tests for a prefix; the money after it is left open.
    EXPECT_EQ(every.out.rfind("scene Home, level 2,", 0), 0u) << every.out;
}

} // namespace
