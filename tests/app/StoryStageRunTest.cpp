/*
 * Plays the StoryStage scene from a script file and judges the run by its exit code, its error
 * text and the JSON dump it leaves. Run keeps the data folder and the dump inside the fixture's
 * temporary folder, so the tests share nothing. Dump reads that file back, so it has a meaning
 * only after a Run.
 */
#include "platform/host/StateDump.h"
#include "tests/app/RunnerCall.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using Json = platform::StateDump::Json;

class StoryStageRunTest : public testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir_.Path() + "/" + name; }

    int Run(const std::string& script, std::string& err) {
        return testing_support::RunBrakmoorWith(
            {"--data", Path("data"), "--assets", std::string(BRAKMOOR_SOURCE_DIR) + "/assets", "--log-level", "none",
             "--scene", "StoryStage", "--seconds", "0", "--script", script, "--dump", Path("dump.json")},
            err);
    }

    Json Dump() const {
        std::ifstream in(Path("dump.json"));
        return Json::parse(in);
    }

private:
    testing_support::TempDir dir_;
};

TEST_F(StoryStageRunTest, TheTryOutStoryPlaysEveryStageCommandByTaps) {
    std::string err;
    // A failed run ends the test here, since Dump would then parse a file that may not exist.
    ASSERT_EQ(Run(testing_support::Fixture("app/story-stage.txt"), err), 0) << err;
    const Json dump = Dump();
    EXPECT_EQ(dump["scene"], "StoryStage");
    EXPECT_EQ(dump["story"]["state"], "idle");
    for (const auto& line : dump["log"]) {
        EXPECT_NE(line["level"], "error") << line["text"];
    }
}

TEST_F(StoryStageRunTest, ALineWaitsForItsTapWhateverTheTime) {
    // The unnamed stream closes at the end of this statement, so the script is on disk before Run
    // reads it. The cursor stays at 4 through the long wait and reaches 5 only after the tap.
    std::ofstream(Path("wait.txt")) << "wait 30\n"
                                       "expect /story/stage/Panel/dialogs/0/nextTip == true\n"
                                       "expect /story/cursor == 4\n"
                                       "tap StoryStage/Canvas/ClickBoard\n"
                                       "wait 0.1\n"
                                       "expect /story/cursor == 5\n";
    std::string err;
    EXPECT_EQ(Run(Path("wait.txt"), err), 0) << err;
}

} // namespace
