/*
 * Checks when believers arrive, how many fit on the ground and which kinds the pool can draw. A
 * countdown of 60 s starts when a place is free and releases a wave at zero; time away, the bell
 * and buildings shorten it. The ground holds 16 plus the bonus of placed buildings. A wave is
 * registered with the manager at once, while its believers appear one after another, so the tests
 * keep the registered and the shown count apart. Save files and tables have to be in place before
 * the home loads, because the spawner reads them then.
 */
#include "home/temple/BelieverSpawner.h"

#include "core/data/NewPlayerData.h"
#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "home/temple/Believer.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/HomeManager.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/store/SaveStore.h"
#include "tests/home/temple/HomeWorld.h"

#include <map>

using namespace platform;

namespace home_tests {
namespace {

// Counts the wave event from the start of each test, so a test can tell a countdown that ran out
// in play from a catch-up, which fills the ground without that event.
class BelieverSpawnerTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        BootContent();
        Listen();
    }
    // A second boot clears the static events.
    void Listen() {
        zeroes = BelieverSpawner::OnCountDownToZero.Subscribe([this] { ++countDownToZero; });
    }
    // Replaces the tables by booting again. The old host content has to go first, and the counter
    // must subscribe anew afterwards.
    void BootWithTables(const std::string& tablesJson) {
        host().Teardown();
        BootContent(tablesJson);
        Listen();
    }

    // A new game entered and its first frame run: 8 ghosts restored, 8 more in the catch-up wave.
    void EnterNewGame() {
        MakePlayer();
        LoadHome();
        host().Step();
        // Two seconds are enough for the staggered wave of eight to have appeared in full.
        host().Steps(Frames(2));
    }

    // Kills one believer the way the bunny's strike ends.
    void KillOne() { Believers().front()->OnDie(); }

    int countDownToZero = 0;
    ScopedConnection zeroes;
};

TEST_F(BelieverSpawnerTest, NewGameRestoresEightGhostsAndItsFirstFrameCatchesUpWithAStaggeredWave) {
    MakePlayer();
    LoadHome();
    EXPECT_EQ(Manager().BelieverCount(), 8);
    EXPECT_EQ(ShownBelievers(), 8) << "restored believers show at once";
    EXPECT_EQ(Spawner().MaxBelieverCount(), 16);

    host().Step();
    EXPECT_EQ(Manager().BelieverCount(), 16) << "every key of the wave is registered at once";
    EXPECT_EQ(countDownToZero, 0) << "the catch-up path raises no OnCountDownToZero";
    EXPECT_TRUE(Spawner().recoverFlag);
    EXPECT_EQ(Spawner().TimeCounter(), 0);
    // The first entry is 9: the eight restored ghosts and the first of the wave, which shows in
    // the same frame. One more follows every 0.2 s until 16, and the repeated 16 at the end shows
    // that the wave has stopped.
    std::vector<int> shown{ShownBelievers()};
    for (int i = 0; i < 8; ++i) {
        host().Steps(Frames(0.2));
        shown.push_back(ShownBelievers());
    }
    EXPECT_EQ(shown, (std::vector<int>{9, 10, 11, 12, 13, 14, 15, 16, 16}));
    for (Believer* believer : Believers()) {
        EXPECT_EQ(believer->gameObject().name, "ghost");
        EXPECT_EQ(believer->money, 5);
    }
}

TEST_F(BelieverSpawnerTest, ADeathRestartsTheCountdownThenTheNextWaveFillsThePlace) {
    EnterNewGame();
    int recovered = 0;
    ScopedConnection c = Spawner().OnRecoverTime.Subscribe([&] { ++recovered; });
    // Set to false first, so that the true expected below must come from the restart of the
    // countdown.
    NewPlayerData::SetIsCanReduceSpawnTime(false);

    KillOne();
    host().Step();
    EXPECT_EQ(Manager().BelieverCount(), 15);
    // The death itself sets no time. The next frame finds a free place and starts the full 60 s.
    EXPECT_FLOAT_EQ(Spawner().TimeCounter(), 60);
    EXPECT_EQ(recovered, 1);
    EXPECT_FALSE(Spawner().recoverFlag);
    EXPECT_TRUE(NewPlayerData::IsCanReduceSpawnTime()) << "the bell is allowed again";

    // Stops just short of zero, and the three frames after it cross the end. The margin keeps the
    // test from depending on the exact frame in which the float reaches zero.
    host().Steps(Frames(60) - 2);
    EXPECT_EQ(countDownToZero, 0);
    host().Steps(3);
    EXPECT_EQ(countDownToZero, 1);
    EXPECT_EQ(Manager().BelieverCount(), 16) << "a wave of one";
    EXPECT_TRUE(Spawner().recoverFlag);
}

TEST_F(BelieverSpawnerTest, AFullGroundFreezesTheCountdownAtZero) {
    EnterNewGame();
    int changes = 0;
    ScopedConnection c = Spawner().OnRecoverTime.Subscribe([&] { ++changes; });
    // Five times the normal countdown, so a timer that still ran on a full ground would show up.
    host().RunFor(300);
    EXPECT_EQ(Spawner().TimeCounter(), 0);
    EXPECT_EQ(changes + countDownToZero, 0);
    EXPECT_EQ(Manager().BelieverCount(), 16);
}

TEST_F(BelieverSpawnerTest, ShorterGapBuildingRestartsTheCountdownEarlier) {
    EnterNewGame();
    NewPlayerData::BuyBuilding(912);
    NewPlayerData::BuildBuilding(912);
    EXPECT_EQ(Spawner().ReduceTimeGap(), 10);
    KillOne();
    host().Step();
    // The building takes 10 s off the full countdown: 60 - 10 = 50.
    EXPECT_FLOAT_EQ(Spawner().TimeCounter(), 50);
}

TEST_F(BelieverSpawnerTest, TimeAwayComesOffTheCountdown) {
    EnterNewGame();
    struct Case {
        double away;
        float expected;
    };
    // Only whole seconds count, so 20.9 s away takes off 20 and leaves 25. A clock set back by 10
    // s adds to the countdown: 45 + 10 = 55. Longer absences stop at zero.
    for (const Case& c : {Case{100, 0}, Case{45, 0}, Case{20, 25}, Case{20.9, 25}, Case{-10, 55}}) {
        Spawner().SetTimeCounter(45);
        // Writes the countdown with its time stamp before the clock moves; the difference to that
        // stamp is the time away.
        Spawner().SaveData();
        host().AdvanceClock(c.away);
        Spawner().StartCountTime();
        EXPECT_FLOAT_EQ(Spawner().TimeCounter(), c.expected) << "away " << c.away;
    }
    // Without a countdown file the present is the time stamp: nothing comes off.
    SaveStore::Delete(GameConst::SaveFile(BelieverSpawner::SavePath_CountTime));
    Spawner().SetTimeCounter(45);
    Spawner().CatchUpTimeAway();
    EXPECT_FLOAT_EQ(Spawner().TimeCounter(), 45);
}

TEST_F(BelieverSpawnerTest, TimeAwayThatCoversTheCountdownFillsTheFreePlacesWithoutTheWaveEvent) {
    EnterNewGame();
    KillOne();
    KillOne();
    host().Step();
    // Set after the frame that restarted the countdown, which would otherwise overwrite the 45.
    Spawner().SetTimeCounter(45);
    // The pause writes the countdown and the resume below catches up: 100 s away covers the 45 s,
    // so both free places are filled.
    host().Pause(true);
    host().Step();
    host().AdvanceClock(100);
    host().Pause(false);
    host().Step();
    EXPECT_EQ(Spawner().TimeCounter(), 0);
    EXPECT_EQ(Manager().BelieverCount(), 16);
    EXPECT_EQ(countDownToZero, 0);
    EXPECT_TRUE(Spawner().recoverFlag);
}

// Counts how often each kind stands in the pool. A kind with no entry is absent from the map, not
// listed with zero.
std::map<std::string, int> PoolCopies() {
    std::map<std::string, int> copies;
    for (const auto& entry : HomeWorld::Spawner().NowBelievers) {
        ++copies[entry.Template->name];
    }
    return copies;
}

// Two kinds open from level 0, and one that joins only while building 950 stands.
constexpr const char* TwoBasicKinds = R"([
    {"key": "ghost", "weight": 10, "money": 5, "level": 0, "buildingID": -1},
    {"key": "farmer", "weight": 3, "money": 6, "level": 0, "buildingID": -1},
    {"key": "cultist", "weight": 7, "money": 20, "level": -1, "buildingID": 950}])";

TEST_F(BelieverSpawnerTest, PoolCopiesFollowTheWeightsAndTheBunnysCallCut) {
    BootWithTables(TablesWithBelievers(TwoBasicKinds));
    MakePlayer(0, false);
    LoadHome();
    EXPECT_EQ(NewPlayerData::BasicBelievers(), (std::vector<std::string>{"ghost", "farmer"}));
    // With two basic kinds the weights are halved in whole numbers: 10 / 2 = 5 and 3 / 2 = 1.
    EXPECT_EQ(PoolCopies(), (std::map<std::string, int>{{"ghost", 5}, {"farmer", 1}}));

    host().Step();
    Manager().StartAutoSpawn();
    host().Step();
    // The call takes 4 off each basic weight before the division, so ghost has (10 - 4) / 2 = 3
    // copies and farmer drops out.
    EXPECT_EQ(PoolCopies(), (std::map<std::string, int>{{"ghost", 3}})) << "(3 - 4) / 2 truncates to 0";

    // A special kind keeps its full weight, during the call too.
    NewPlayerData::BuyBuilding(950);
    NewPlayerData::BuildBuilding(950);
    EXPECT_EQ(PoolCopies(), (std::map<std::string, int>{{"ghost", 3}, {"cultist", 7}}));
    // Runs past the 30 s of the call, after which the basic kinds have their normal copies again
    // and the special kind is unchanged.
    host().RunFor(31);
    EXPECT_EQ(PoolCopies(), (std::map<std::string, int>{{"ghost", 5}, {"farmer", 1}, {"cultist", 7}}));
}

TEST_F(BelieverSpawnerTest, AnEmptyPoolMakesNoBelieverAndSaysSo) {
    // Each weight of 1 halves to 0, so both kinds exist but neither has a copy in the pool.
    BootWithTables(TablesWithBelievers(R"([
        {"key": "ghost", "weight": 1, "money": 5, "level": 0},
        {"key": "farmer", "weight": 1, "money": 6, "level": 0}])"));
    MakePlayer(0, false);
    LoadHome();
    ASSERT_TRUE(Spawner().NowBelievers.empty());
    host().Steps(3);
    EXPECT_EQ(Manager().BelieverCount(), 0);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "the believer pool is empty: no believer made"));
}

TEST_F(BelieverSpawnerTest, SpecialBuildingsAddAndRemoveTheirEffects) {
    EnterNewGame();
    std::vector<std::string> added;
    std::vector<std::string> removed;
    ScopedConnection a = Spawner().OnAddNewOtherBeliever.Subscribe([&](const std::string& k) { added.push_back(k); });
    ScopedConnection r = Spawner().OnRemoveOtherBeliever.Subscribe([&](const std::string& k) { removed.push_back(k); });

    NewPlayerData::BuyBuilding(901);
    NewPlayerData::BuyBuilding(901);
    NewPlayerData::BuildBuilding(901);
    NewPlayerData::BuildBuilding(901);
    // The number bonus adds up per copy, 2 + 2 = 4, unlike the believer kinds below, which join
    // only once.
    EXPECT_EQ(Spawner().ExtraBelieverCount(), 4) << "two copies of a +2 building";
    EXPECT_EQ(Spawner().MaxBelieverCount(), 20);
    NewPlayerData::DestoryBuilding(901);
    EXPECT_EQ(Spawner().ExtraBelieverCount(), 2);

    NewPlayerData::BuyBuilding(950);
    NewPlayerData::BuyBuilding(950);
    NewPlayerData::BuildBuilding(950);
    NewPlayerData::BuildBuilding(950);
    EXPECT_EQ(added, (std::vector<std::string>{"cultist"})) << "a kind joins once, however many copies stand";
    // The kind leaves with the last standing copy, not with the first one torn down.
    NewPlayerData::DestoryBuilding(950);
    EXPECT_TRUE(removed.empty()) << "one copy still stands";
    EXPECT_EQ(PoolCopies().count("cultist"), 1u);
    NewPlayerData::DestoryBuilding(950);
    EXPECT_EQ(removed, (std::vector<std::string>{"cultist"}));
    EXPECT_EQ(PoolCopies().count("cultist"), 0u);

    NewPlayerData::BuildBuilding(950);
    NewPlayerData::BuildBuilding(911);
    NewPlayerData::ClearAllBuilding();
    EXPECT_EQ(Spawner().ExtraBelieverCount(), 0);
    EXPECT_EQ(Spawner().ReduceTimeGap(), 0);
    EXPECT_TRUE(NewPlayerData::OtherBelievers().empty());
    // The first removal came from tearing down the last copy, the second from clearing all
    // buildings, which must also report the kinds it takes away.
    EXPECT_EQ(removed, (std::vector<std::string>{"cultist", "cultist"}));
    EXPECT_TRUE(Log::Contains("移除cultist"));
}

TEST_F(BelieverSpawnerTest, BuildingEffectsComeFromThePlacedBuildingsNotTheirFiles) {
    MakePlayer();
    NewPlayerData::BuyBuilding(902);
    NewPlayerData::BuildBuilding(902);
    // Files left behind by a crash (the bonus never written) and a drift below zero.
    GameUtility::SaveData(GameConst::SaveKey_BelieverMaxCount, 0, BelieverSpawner::SavePath_MaxBelieverCount);
    GameUtility::SaveData(GameConst::SaveKey_BelieverTimeGap, -15.0f, BelieverSpawner::SavePath_TimeGap);
    LoadHome();
    host().Step();
    // Building 902 adds 3 places although the file says 0, and the -15 of the other file is
    // ignored. The ground then holds 16 + 3 = 19, and the first wave fills it.
    EXPECT_EQ(Spawner().ExtraBelieverCount(), 3);
    EXPECT_EQ(Spawner().ReduceTimeGap(), 0);
    EXPECT_EQ(Spawner().MaxBelieverCount(), 19);
    EXPECT_EQ(Manager().BelieverCount(), 19);
}

TEST_F(BelieverSpawnerTest, ASavedKeyWithoutARowIsSkippedAndNamed) {
    MakePlayer();
    GameUtility::SaveData(GameConst::SaveKey_LastOnSceneBeliever, std::vector<std::string>{"ghost", "nobody", "ghost"},
                          GameConst::SavePath_LastOnSceneBeliever);
    LoadHome();
    // The unknown key is left out of the register as well, so it is not written back with the next
    // save, and the keys after it are still restored.
    EXPECT_EQ(Manager().nowOnSceneBelievers, (std::vector<std::string>{"ghost", "ghost"}));
    EXPECT_TRUE(Log::Contains("'nobody'"));
    EXPECT_TRUE(Log::Contains("Gen Believers Key : nobody"));
}

// A list grown far past the ground (320,000 names once stalled the start) brings only the ground's maximum.
TEST_F(BelieverSpawnerTest, ASavedListLongerThanTheGroundBringsOnlyItsMaximum) {
    MakePlayer();
    // A thousand times the 16 places of the ground, so a restore without a limit could not be
    // mistaken for the right count.
    GameUtility::SaveData(GameConst::SaveKey_LastOnSceneBeliever, std::vector<std::string>(16000, "ghost"),
                          GameConst::SavePath_LastOnSceneBeliever);
    LoadHome();
    EXPECT_EQ(Manager().BelieverCount(), Spawner().MaxBelieverCount());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "the saved list holds 16000 believers, the ground at most 16"));
}

TEST_F(BelieverSpawnerTest, TheBellTakesThirtySecondsNeverBelowZero) {
    EnterNewGame();
    // 45 - 30 leaves 15, 30 - 30 lands exactly on zero, and 12 - 30 stops at zero instead of going
    // negative.
    for (auto [before, after] : {std::pair{45.0f, 15.0f}, std::pair{30.0f, 0.0f}, std::pair{12.0f, 0.0f}}) {
        Spawner().SetTimeCounter(before);
        // The bell reaches the spawner through the manager, so this covers that path too.
        Manager().DecreaseSpawnerTime();
        EXPECT_FLOAT_EQ(Spawner().TimeCounter(), after);
    }
}

TEST_F(BelieverSpawnerTest, TheSceneEndWritesTheThreeValues) {
    EnterNewGame();
    Spawner().SetTimeCounter(33);
    LeaveHome();
    EXPECT_FLOAT_EQ(
        GameUtility::LoadData(GameConst::SaveKey_BelieverCountTime, 0.0f, BelieverSpawner::SavePath_CountTime), 33);
    // For these two only the existence is checked: they are written even though no building has
    // changed their values.
    EXPECT_TRUE(SaveExists("Brakmoor/MaxBelieverCount.sav"));
    EXPECT_TRUE(SaveExists("Brakmoor/GenBelieverTime.sav"));
}

} // namespace
} // namespace home_tests
