#include "tests/app/HomeRun.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// A pull out of the build bar used to leave the bar unable to scroll, so at the next visit its list laid the
// cells out as a column and every cell but the first fell outside the bar.
TEST(TempleGroundScriptTest, TheBarStillLiesInARowAfterAPull) {
    testing_support::TempDir dir;
    const auto run = app_tests::RunHome(
        dir.Path(), {"--script", std::string(BRAKMOOR_SOURCE_DIR) + "/tests/scripts/home-pull-twice.txt"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.dump["buildMode"]["placed"][14]["id"], 302);
    EXPECT_EQ(run.dump["buildMode"]["on"], false);
}

// The saves were written by the machine's own clock; a run whose clock stands a year earlier is a clock set
// back, no time away: the wave countdown is not pushed a year ahead, and the ground fills again.
TEST(TempleGroundScriptTest, AClockSetBackHoldsNoWaveBack) {
    testing_support::TempDir dir;
    const std::string data = dir.Path() + "/data";
    const std::string wait = dir.Path() + "/wait.txt";
    std::ofstream(wait) << "wait 2\n";
    ASSERT_EQ(app_tests::RunHome(dir.Path(), {"--script", wait}, data).exitCode, 0);
    const auto run = app_tests::RunHome(dir.Path(), {"--clock", "2001-01-01T12:00:00Z", "--script", wait}, data);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_LE(run.dump["home"]["countdown"].get<double>(), 120.0);
}

} // namespace
