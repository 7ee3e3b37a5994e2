#include "tests/app/HomeKillLoop.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The short version; the soak (`home_kill_soak`, a few hundred kills) runs the same loop outside the suite.
TEST(HomeKillTest, KilledRunsNeverLoseTheRecord) {
    testing_support::TempDir dir;
    const app_tests::KillLoopResult result = app_tests::RunHomeKillLoop(dir.Path(), 12, 31);
    EXPECT_GT(result.kills, 6) << "most runs are killed before they finish";
    std::string problems;
    for (const std::string& problem : result.problems) {
        problems += problem + "\n";
    }
    EXPECT_TRUE(result.problems.empty()) << problems;
}

} // namespace
