#include "tests/app/RunnerCall.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct RunResult {
    int code;
    std::string out;
    std::string err;
    std::string dump; // with the run's folder replaced by "DIR"
};

// The runner from a new player's first start, on a fixed clock so the bunny's talk and the bubbles' time away
// are the same in every run.
RunResult Play(const std::vector<std::string>& more) {
    testing_support::TempDir dir;
    std::vector<std::string> args = {"--data",      dir.Path() + "/data",
                                     "--assets",    std::string(BRAKMOOR_SOURCE_DIR) + "/assets",
                                     "--log-level", "none",
                                     "--clock",     "2026-01-01T12:00:00Z",
                                     "--dump",      dir.Path() + "/dump.json"};
    args.insert(args.end(), more.begin(), more.end());
    testing_support::RunnerOutput run = testing_support::RunBrakmoorCapturing(args);
    RunResult result{run.code, std::move(run.out), std::move(run.err), ""};
    std::ifstream in(dir.Path() + "/dump.json");
    std::stringstream text;
    text << in.rdbuf();
    result.dump = text.str();
    for (std::size_t at = result.dump.find(dir.Path()); at != std::string::npos;
         at = result.dump.find(dir.Path(), at)) {
        result.dump.replace(at, dir.Path().size(), "DIR");
    }
    return result;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(AutoplayTest, ANewPlayerIsPlayedAcrossTheFirstChapterToLevelSix) {
    const RunResult run =
        Play({"--script", std::string(BRAKMOOR_SOURCE_DIR) + "/tests/scripts/autoplay-to-level-six.txt"});
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 8u) << run.out;
    for (int level = 1; level <= 6; ++level) {
        EXPECT_EQ(
            lines[static_cast<std::size_t>(level - 1)].rfind("level " + std::to_string(level) + ", game time ", 0), 0u)
            << lines[static_cast<std::size_t>(level - 1)];
    }
    EXPECT_NE(lines[5].find("quests claimed 21"), std::string::npos) << lines[5];
    EXPECT_EQ(lines[6].rfind("autoplay: level 6 reached in ", 0), 0u) << lines[6];
    EXPECT_EQ(lines[7].rfind("scene Home, level 6, money ", 0), 0u) << lines[7];
    const auto dump = nlohmann::json::parse(run.dump);
    // Everything it did went through the record as play would: five pages claimed, buildings bought and placed.
    EXPECT_EQ(dump["record"]["level"], 6);
    EXPECT_GT(dump["record"]["ownedBuilding"]["306"], 1);
    EXPECT_EQ(dump["record"]["nowCatClothId"], 1);
}

// The same seed and clock play the same game: the same lines and, but for the run's folder, the same dump.
TEST(AutoplayTest, TwoRunsWithOneSeedPlayTheSameGame) {
    const RunResult first = Play({"--autoplay", "3"});
    const RunResult second = Play({"--autoplay", "3"});
    ASSERT_EQ(first.code, 0) << first.err;
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(first.dump, second.dump);
    EXPECT_FALSE(first.dump.empty());
    const RunResult other = Play({"--autoplay", "3", "--seed", "7"});
    ASSERT_EQ(other.code, 0) << other.err;
    EXPECT_NE(other.dump, first.dump);
}

// Out of game time: the run fails naming where it stands, the page and the quests still open.
TEST(AutoplayTest, RunningOutOfGameHoursFailsWithThePageAndItsOpenQuests) {
    testing_support::TempDir dir;
    std::ofstream(dir.Path() + "/short.txt") << "autoplay 1\nwait 4\nautoplay 6 0.001\n";
    const RunResult run = Play({"--script", dir.Path() + "/short.txt"});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("line 3: autoplay 6 0.001 failed: level 6 not reached in 0:00:03 of game time: at level 1 "
                           "in scene Home, page 1-1, open quests: "),
              std::string::npos)
        << run.err;
    // Every quest not claimed yet, with its count.
    EXPECT_NE(run.err.find("special tapGod 0/1"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("believer ghost "), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("open quests: none"), std::string::npos) << run.err;
}

TEST(AutoplayTest, ALevelOrATimeOutOfRangeIsRefusedBeforeTheFirstFrame) {
    testing_support::TempDir dir;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"autoplay 0", "'0' is not a level from 1 to 40"},
        {"autoplay 41", "'41' is not a level from 1 to 40"},
        {"autoplay 5 0", "'0' is not a number of game hours above 0, at most a year"},
        {"autoplay 5 9000", "'9000' is not a number of game hours above 0, at most a year"},
    };
    for (const auto& [line, message] : cases) {
        std::ofstream(dir.Path() + "/bad.txt") << line << "\n";
        const RunResult run = Play({"--script", dir.Path() + "/bad.txt"});
        EXPECT_EQ(run.code, 2) << line;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
    const RunResult flag = Play({"--autoplay", "41"});
    EXPECT_EQ(flag.code, 2);
    EXPECT_NE(flag.err.find("--autoplay: '41' is not a level from 1 to 40"), std::string::npos) << flag.err;
}

} // namespace
