#include "tests/app/HomeRun.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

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

// The edit panel's buttons and the clear-all question reach the build mode: a store-back takes the new tower off
// the ground, the clear-all every building, and the player still owns them all.
TEST(TempleGroundScriptTest, StoringBackAndClearingAllLeaveTheBuildingsOwned) {
    testing_support::TempDir dir;
    const auto run = app_tests::RunHome(
        dir.Path(), {"--script", std::string(BRAKMOOR_SOURCE_DIR) + "/tests/scripts/home-edit-and-clear.txt"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.dump["buildMode"]["placed"].empty());
    EXPECT_EQ(run.dump["record"]["onSceneBuilding"]["302"], 0);
    EXPECT_EQ(run.dump["record"]["ownedBuilding"]["302"], 5);
    EXPECT_EQ(run.dump["record"]["ownedBuilding"]["301"], 9);
}

} // namespace
