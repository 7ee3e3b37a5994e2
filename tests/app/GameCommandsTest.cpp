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

    int Run(const std::string& script, std::string& err) {
        std::ofstream(Path("play.txt")) << script;
        const std::vector<std::string> args = {"brakmoor",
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
    EXPECT_EQ(end["fade"]["alpha"], 1.0);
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
                  "expect /story/roles == 9\n"
                  "switch-scene Home\n"
                  "wait 1\n"
                  "expect /story/roles == 9\n",
                  err),
              0)
        << err;
    const Json dump = Read("dump.json");
    EXPECT_EQ(dump["scene"], "Home");
    for (const auto& line : dump["log"]) {
        EXPECT_EQ(line["text"].get<std::string>().find("no story service"), std::string::npos);
    }
}

} // namespace
