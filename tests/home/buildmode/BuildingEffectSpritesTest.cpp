/*
 * Checks the sprite set held by the home hub against the data tables, so that a value added to a
 * table without a matching picture makes a test fail. The fixture opens a new home and steps one
 * frame before the sprites are read. ReachableTotals works out the sums that placed special
 * buildings can produce, and the test turns each sum into the text used as a sprite key and looks
 * it up.
 */
#include "home/buildmode/BuildingEffectSprites.h"

#include "core/data/TableManager.h"
#include "core/data/TableRows.h"
#include "home/buildmode/BuildModeEffectIcon.h"
#include "home/buildmode/BuildModeEffectIconGroup.h"
#include "home/temple/HomeManager.h"
#include "platform/host/Host.h"
#include "tests/home/temple/HomeWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace platform;

namespace home_tests {
namespace {

class BuildingEffectSpritesTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        EnterNewHome(0, 0);
        host().Step();
    }
};

// Every total the placed special buildings can reach, each kind placed from 0 up to its maximum.
std::set<int> ReachableTotals(int type) {
    // Zero is the sum with nothing placed, and it also seeds the loop below, which extends sums
    // already found.
    std::set<int> totals{0};
    for (const SpecialBuildingData& special : TableManager::SpecialBuildings()) {
        if (special.Type() != type) {
            continue;
        }
        int maxAmount = 0;
        for (const BuildingData& row : TableManager::Buildings()) {
            // An ID without a row in the building table keeps a maximum of 0, so that kind adds
            // nothing.
            maxAmount = row.ID() == special.ID() ? row.MaxAmount() : maxAmount;
        }
        // The new sums go into a separate set, because inserting into the set being walked would
        // add the same kind again to its own results. With a kind worth 5 (maximum 2) and one
        // worth 10 (maximum 1), {0} becomes {0, 5, 10} and then {0, 5, 10, 15, 20}.
        std::set<int> more;
        for (const int total : totals) {
            for (int n = 0; n <= maxAmount; ++n) {
                more.insert(total + n * std::stoi(special.Value()));
            }
        }
        totals = more;
    }
    return totals;
}

TEST_F(BuildingEffectSpritesTest, EveryEffectTheTablesCanGiveHasItsPictures) {
    const BuildingEffectSprites& sprites = *Hub().buildingEffectSprites;
    for (const char* key : {"People", "Time", "Plus", "Less"}) {
        EXPECT_NE(sprites.GetSprite(key), nullptr) << key;
    }
    for (const int type : {BuildModeEffectIcon::MoreBelievers, BuildModeEffectIcon::ShorterGap}) {
        for (const int total : ReachableTotals(type)) {
            // The key has to be spelled as the icons spell it: SecondsText for a shorter gap, the
            // plain integer otherwise.
            const std::string text = type == BuildModeEffectIcon::ShorterGap
                                         ? BuildModeEffectIconGroup::SecondsText(static_cast<float>(total))
                                         : std::to_string(total);
            EXPECT_NE(sprites.GetSprite(text), nullptr) << "type " << type << ", total " << total;
        }
    }
    for (const SpecialBuildingData& special : TableManager::SpecialBuildings()) {
        if (special.Type() == BuildModeEffectIcon::BelieverKind) {
            EXPECT_NE(sprites.GetSprite(special.Value()), nullptr) << special.ID();
        }
    }
}

} // namespace
} // namespace home_tests
