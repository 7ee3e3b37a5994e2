// `brakmoor --scene Story` on a prepared record: the story due at its level plays, `advance` reads it, the
// dump shows where it is, and its end raises the level and goes home.

#include "platform/host/StateDump.h"
#include "tests/app/RunnerCall.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Json = platform::StateDump::Json;

// GoogleTest builds a new fixture for each test, so each has its own directory, and no saved
// record, script or dump carries over to the next test.
class StorySceneRunTest : public testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir_.Path() + "/" + name; }

    // Must come before the run, which reads the record from the folder given as --data. The
    // directories are made first because an output stream does not create them.
    void PrepareRecord(int level) {
        std::filesystem::create_directories(Path("data/Brakmoor"));
        std::ofstream(Path("data/Brakmoor/NewPlayerData.sav"))
            << Json{{"PlayerData",
                     {{"isCreatePlayer", true}, {"playerName", "Ann"}, {"sex", 0}, {"money", 300}, {"level", level}}}};
    }

    // Returns the runner's exit code and leaves its error output in err. The script always goes to
    // the same file, so a second call in one test replaces the first script.
    int Run(const std::string& script, std::string& err) {
        std::ofstream(Path("play.txt")) << script;
        return testing_support::RunBrakmoorWith({"--data", Path("data"), "--assets",
                                                 std::string(BRAKMOOR_SOURCE_DIR) + "/assets", "--log-level", "none",
                                                 "--scene", "Story", "--seconds", "0", "--script", Path("play.txt")},
                                                err);
    }

    static Json Read(const std::string& file) {
        std::ifstream in(file);
        return Json::parse(in);
    }

private:
    testing_support::TempDir dir_;
};

// Level 12 makes story 3-3 due. The dump is taken after two advances, while the story is still
// running; `advance 100` then has to bring it to its end, as the next line expects the idle state.
// The later wait leaves time for the change to Home before the scene and level 13 are checked.
TEST_F(StorySceneRunTest, TheStoryDueAtTheRecordsLevelIsReadByAdvanceToItsEndAndHome) {
    PrepareRecord(12);
    std::string err;
    const std::string script = "wait 1.5\n"
                               "expect /story/currentStory == \"3-3\"\n"
                               "advance 2\n"
                               "dump " +
                               Path("mid.json") +
                               "\n"
                               "advance 100\n"
                               "expect /story/state == idle\n"
                               "wait 2\n"
                               "expect /scene == Home\n"
                               "expect /record/level == 13\n";
    // The files read below mean something only if every expect in the script held.
    ASSERT_EQ(Run(script, err), 0) << err;

    const Json mid = Read(Path("mid.json"));
    EXPECT_EQ(mid["scene"], "Story");
    EXPECT_EQ(mid["storyScene"]["story"], "3-3");
    EXPECT_EQ(mid["storyScene"]["leaving"], false);
    EXPECT_EQ(mid["story"]["script"], "story/cn/chapter3");
    EXPECT_GT(mid["story"]["cursor"].get<int>(), 2) << "two lines read, the commands before them played";
    const Json& panel = mid["story"]["stage"]["Panel"];
    ASSERT_FALSE(panel["dialogs"].empty());
    EXPECT_EQ(mid["story"]["stage"]["BG"]["background"]["shown"], true);
    EXPECT_FALSE(mid["story"]["stage"]["Role"]["roles"].empty());

    // The script checked the level in the running state; this checks that it also reached the
    // disk, in the save and in its backup.
    const Json record = Read(Path("data/Brakmoor/NewPlayerData.sav"));
    EXPECT_EQ(record["PlayerData"]["level"], 13);
    EXPECT_EQ(Read(Path("data/Brakmoor/NewPlayerData_Backup.sav"))["PlayerData"]["level"], 13);
}

// The session of tests/scripts/story-replay.txt: the replay key given on the command line plays that story.
TEST_F(StorySceneRunTest, AReplayGivenOnTheCommandLinePlaysThatStoryAndGoesHomeWithTheLevelAsItWas) {
    // The level must be the same 20 at the end, both in the final dump and in the save, unlike a
    // story played because it is due, which raises it by one.
    PrepareRecord(20);
    std::string err;
    // Run is not used here because its scene and script file are fixed, while this session needs
    // another scene, a replay key and a script from the source tree.
    const int code = testing_support::RunBrakmoorWith(
        {"--data", Path("data"), "--assets", std::string(BRAKMOOR_SOURCE_DIR) + "/assets", "--log-level", "none",
         "--scene", "Story_Review", "--replay", "3-2", "--seconds", "0", "--script",
         std::string(BRAKMOOR_SOURCE_DIR) + "/tests/scripts/story-replay.txt", "--dump", Path("end.json")},
        err);
    ASSERT_EQ(code, 0) << err;
    const Json end = Read(Path("end.json"));
    EXPECT_EQ(end["scene"], "Home");
    EXPECT_EQ(end["record"]["level"], 20);
    EXPECT_EQ(Read(Path("data/Brakmoor/NewPlayerData.sav"))["PlayerData"]["level"], 20);
}

// With level 40 the scene has gone to Home within three seconds, so `advance` finds nothing to
// read and the run ends with code 1.
TEST_F(StorySceneRunTest, AdvanceFailsWhenNoStoryRuns) {
    PrepareRecord(40);
    std::string err;
    EXPECT_EQ(Run("wait 3\nexpect /scene == Home\nadvance\n", err), 1);
    // A failed expect could end the run with an error too, so the message shows that it was
    // `advance` that failed.
    EXPECT_NE(err.find("no story is running"), std::string::npos) << err;
}

} // namespace
