#include "home/buildmode/BuildModeManager.h"

#include "core/data/NewPlayerData.h"
#include "framework/objects/RandomPosInBox.h"
#include "home/buildmode/BuildModeEffectIconGroup.h"
#include "home/buildmode/BuildModeUICell.h"
#include "home/buildmode/Building.h"
#include "home/buildmode/FreedSlotMap.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/BelieverSpawner.h"
#include "home/temple/HomeManager.h"
#include "platform/host/Host.h"
#include "platform/render/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "tests/home/temple/HomeWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace platform;

namespace home_tests {
namespace {

class BuildModeManagerTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        BootContent();
    }

    static std::vector<int> Keys() {
        std::vector<int> keys;
        for (const auto& [key, data] : NewPlayerData::SceneObjectData()) {
            keys.push_back(key);
        }
        return keys;
    }

    static BuildModeManager& Build() { return *Hub().buildModeManager; }
};

std::vector<int> PresetKeys(int firstSerial) {
    std::vector<int> keys;
    for (int i = 0; i < 13; ++i) {
        keys.push_back((firstSerial + i) * Building::KeyStride + (i < 9 ? 301 : 302));
    }
    return keys;
}

TEST_F(BuildModeManagerTest, PlacementKeysAreRenewedAtEveryVisitWithoutMeetingAKeyInUse) {
    MakePlayer();
    const std::vector<int> presets = Keys();
    ASSERT_EQ(presets.front(), 301);
    ASSERT_EQ(presets.back(), 120302);
    LoadHome();
    host().Step();
    EXPECT_EQ(Keys(), PresetKeys(1));
    EXPECT_EQ(Build().AllBuilding.size(), 13u);

    LeaveHome();
    LoadHome();
    host().Step();
    EXPECT_EQ(Keys(), PresetKeys(14));
    for (const auto& building : Build().AllBuilding) {
        EXPECT_EQ(building->BuildingID(), building->onSceneKey() % Building::KeyStride);
    }
}

TEST_F(BuildModeManagerTest, DropClampsTheFootPointIntoTheBuildAreaAxisByAxis) {
    MakePlayer();
    LoadHome();
    host().Step();
    const Vector3 min = Build().buildArea->Min();
    const Vector3 max = Build().buildArea->Max();
    const Vector3 mid = (min + max) * 0.5f;
    struct Case {
        Vector3 in, out;
    };
    const Case cases[] = {
        {mid, mid},
        {{min.x - 3, mid.y, 2}, {min.x, mid.y, 2}},
        {{max.x + 3, mid.y, 0}, {max.x, mid.y, 0}},
        {{mid.x, max.y + 1, 0}, {mid.x, max.y, 0}},
        {{mid.x, min.y - 1, 0}, {mid.x, min.y, 0}},
        {{min.x - 1, max.y + 1, 0}, {min.x, max.y, 0}},
        {{max.x + 1, min.y - 1, 0}, {max.x, min.y, 0}},
        {min, min},
        {max, max},
    };
    for (const Case& c : cases) {
        const Vector3 got = Build().CheckInBuildArea(c.in);
        EXPECT_FLOAT_EQ(got.x, c.out.x);
        EXPECT_FLOAT_EQ(got.y, c.out.y);
        EXPECT_FLOAT_EQ(got.z, c.out.z);
    }
}

TEST_F(BuildModeManagerTest, LeavingDuringTheEntryEndsWithTheEditLookOff) {
    MakePlayer();
    LoadHome();
    host().Step();
    std::vector<bool> heard;
    auto connection = Build().OnBuildModeSwitch.Subscribe([&heard](bool on) { heard.push_back(on); });
    Build().EnterBuildMode();
    host().Steps(Frames(0.5));
    Build().ExitBuildMode();
    host().Steps(Frames(2));
    EXPECT_EQ(heard, std::vector<bool>{false});
    for (const auto& building : Build().AllBuilding) {
        EXPECT_FALSE(building->myCollider->enabled());
    }
    connection.Disconnect();
}

TEST_F(BuildModeManagerTest, ClearAllKeepsOwnedCountsAndLeavesEveryKindToPlace) {
    MakePlayer();
    LoadHome();
    host().Step();
    Build().ClearAllBuilding();
    host().Step();
    EXPECT_TRUE(Build().AllBuilding.empty());
    EXPECT_TRUE(NewPlayerData::SceneObjectData().empty());
    EXPECT_EQ(NewPlayerData::GetCanBuildCount(301), NewPlayerData::GetBuildingCount(301));
    EXPECT_EQ(NewPlayerData::GetBuildingCount(302), 4);
}

TEST_F(BuildModeManagerTest, TempleLookComesBackAfterEightPresses) {
    MakePlayer();
    LoadHome();
    host().Step();
    const int first = NewPlayerData::NowTempleOffset();
    for (int i = 1; i <= 8; ++i) {
        Build().ChangeTemple();
        EXPECT_EQ(NewPlayerData::NowTempleOffset(), (first + i) % 8);
    }
}

TEST(BuildModeUICellTest, ADragPullsABuildingOutOnlyWithinFortyFiveDegreesOfUp) {
    struct Case {
        Vector2 to;
        bool pulls;
    };
    const Case cases[] = {
        {{100, 100}, true},  // exactly 45 degrees
        {{0, 100}, true},    // straight up
        {{-100, 100}, true}, // 45 degrees to the left
        {{200, 100}, false}, // flatter
        {{100, 0}, false},   // sideways
        {{0, -100}, false},  // down
        {{0, 0}, false},     // no movement: no direction, no NaN
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BuildModeUICell::PointsUp({0, 0}, c.to), c.pulls) << c.to.x << "," << c.to.y;
    }
}

TEST(FreedSlotMapTest, AKeyAddedAfterARemovalTakesTheFreedSlot) {
    FreedSlotMap<std::string, int> map;
    map.insert_or_assign("A", 1);
    map.insert_or_assign("B", 2);
    map.insert_or_assign("C", 3);
    map.erase("B");
    map.insert_or_assign("D", 4);
    std::vector<std::string> order;
    for (const auto& [key, value] : map.entries()) {
        order.push_back(key);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"A", "D", "C"}));
    EXPECT_FALSE(map.erase("B"));
    EXPECT_EQ(map.size(), 3u);
}

TEST_F(BuildModeManagerTest, EffectIconsFollowTheSpawnerAndLayOutInTwoColumns) {
    MakePlayer();
    LoadHome();
    host().Step();
    host().Step();
    auto* group = Hub().gameObject().GetComponentInChildren<BuildModeEffectIconGroup>();
    ASSERT_NE(group, nullptr);
    BelieverSpawner& spawner = Spawner();
    spawner.OnExtraBelieverCountChange.Raise(5);
    spawner.OnReduceTimeGapChange.Raise(10.0f);
    for (const char* kind : {"cultist", "zombie", "alien", "knight", "idol"}) {
        spawner.OnAddNewOtherBeliever.Raise(kind);
    }
    spawner.OnAddNewOtherBeliever.Raise("alien");
    EXPECT_EQ(group->effectIcons.size(), 7u);
    EXPECT_EQ(group->verticalGroup[0]->childCount(), 6);
    EXPECT_EQ(group->verticalGroup[1]->childCount(), 1);
    EXPECT_EQ(BuildModeEffectIconGroup::SecondsText(10.0f), "10");

    spawner.OnExtraBelieverCountChange.Raise(0);
    spawner.OnReduceTimeGapChange.Raise(0.0f);
    host().Step();
    EXPECT_FALSE(group->effectIcons.contains("People"));
    EXPECT_FALSE(group->effectIcons.contains("Time"));
    spawner.OnReduceTimeGapChange.Raise(5.0f);
    // The new icon takes the slot freed last (the second); the first stays empty, so it walks first.
    EXPECT_EQ(group->effectIcons.entries()[0].first, "Time");
    EXPECT_EQ(group->effectIcons.entries()[1].first, "cultist");
}

} // namespace
} // namespace home_tests
