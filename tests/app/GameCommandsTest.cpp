#include "app/GameCommands.h"

#include "app/Runner.h"
#include "content/Content.h"
#include "platform/host/StateDump.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using Json = platform::StateDump::Json;

class GameCommandsTest : public testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir_.Path() + "/" + name; }

    int Run(const std::string& script, std::string& err, const std::vector<std::string>& extra = {}) {
        std::ofstream(Path("play.txt")) << script;
        std::vector<std::string> args = {"brakmoor",
                                         "--data",
                                         Path("data"),
                                         "--assets",
                                         std::string(BRAKMOOR_SOURCE_DIR) + "/assets",
                                         "--log-level",
                                         "none",
                                         "--clock",
                                         "2026-01-01T09:00:00Z",
                                         "--script",
                                         Path("play.txt"),
                                         "--dump",
                                         Path("dump.json")};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<const char*> argv;
        for (const auto& a : args) {
            argv.push_back(a.c_str());
        }
        std::ostringstream out;
        std::ostringstream errors;
        const int code =
            runner::RunBrakmoor(static_cast<int>(argv.size()), argv.data(), out, errors, content::RegisterAll);
        err = errors.str();
        return code;
    }

    Json Read(const std::string& name) const {
        std::ifstream in(Path(name));
        return Json::parse(in);
    }

private:
    testing_support::TempDir dir_;
};

TEST_F(GameCommandsTest, TheRunnerShowsASceneSwitchBehindTheCurtain) {
    std::ifstream in(testing_support::Fixture("app/scene-switch-fade.txt"));
    std::stringstream text;
    text << in.rdbuf();
    std::string script = text.str();
    script.replace(script.find("@MID@"), 5, Path("mid.json"));
    std::string err;
    ASSERT_EQ(Run(script, err), 0) << err;

    const Json mid = Read("mid.json");
    EXPECT_EQ(mid["scene"], "Pellow");
    EXPECT_EQ(mid["fade"]["blocking"], true);
    EXPECT_GT(mid["fade"]["alpha"].get<double>(), 0);
    const Json end = Read("dump.json");
    EXPECT_EQ(end["scene"], "DressingRoom");
    EXPECT_EQ(end["fade"]["alpha"], 0.0);
}

TEST_F(GameCommandsTest, AnUnknownSceneFailsTheLine) {
    std::string err;
    EXPECT_EQ(Run("switch-scene Nowhere\n", err), 1);
    EXPECT_NE(err.find("no scene named 'Nowhere'"), std::string::npos) << err;
    EXPECT_EQ(Read("dump.json")["fade"]["blocking"], false) << "nothing was started";
}

TEST_F(GameCommandsTest, TheStoryServiceOutlivesASceneSwitchWithTheRoleNames) {
    std::string err;
    ASSERT_EQ(Run("frames 1\n"
                  "expect /story/state == idle\n"
                  "expect /story/roles == 11\n"
                  "switch-scene Home\n"
                  "wait 1\n"
                  "expect /story/roles == 11\n",
                  err),
              0)
        << err;
    const Json dump = Read("dump.json");
    EXPECT_EQ(dump["scene"], "Home");
    for (const auto& line : dump["log"]) {
        EXPECT_EQ(line["text"].get<std::string>().find("no story service"), std::string::npos);
    }
}

TEST_F(GameCommandsTest, BadAdvertAndPromotionLinesStopTheScriptBeforeItRuns) {
    struct Case {
        const char* line;
        const char* message;
    };
    for (const Case& c : {Case{"advert banner nofill", "'banner' is not an advert placement"},
                          Case{"advert interstitial maybe", "'maybe' is not an advert outcome"},
                          Case{"advert interstitial", "advert interstitial|rewarded OUTCOME"},
                          Case{"promotion-ratio 2", "'2' is not a chance from -1 to 1"},
                          Case{"promotion-ratio often", "'often' is not a number"}}) {
        SCOPED_TRACE(c.line);
        std::string err;
        EXPECT_EQ(Run(std::string("frames 1\n") + c.line + "\n", err), 2);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}

// The interstitial loaded at start-up is used by the bell; the next one, asked for when the wave is due,
// comes back unfilled, so the bell stays closed in the next cycle though there is room again.
TEST_F(GameCommandsTest, AScriptedNoFillLeavesTheBellClosed) {
    std::string err;
    ASSERT_EQ(Run("wait 2\n"
                  "advert interstitial nofill\n"
                  "tap HomeRoot/Scene/Characters/ghost[4]\n"
                  "wait 3\n"
                  "expect /countdown/bellOpen == true\n"
                  "tap HomeRoot/Canvas/Hud/CountDown/Bell\n"
                  "wait 1.2\n"
                  "expect /countdown/decrease == \"-30\"\n"
                  "wait 28\n"
                  "expect /home/countdown == 0\n"
                  "tap HomeRoot/Scene/Characters/ghost[5]\n"
                  "wait 3\n"
                  "expect /home/countdown > 55\n"
                  "expect /record/isCanReduceSpawnTime == true\n"
                  "expect /countdown/bellOpen == false\n",
                  err, {"--scene", "Home"}),
              0)
        << err;
}

} // namespace
