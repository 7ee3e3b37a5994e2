/*
 * Checks the two timed calls of the believer manager, the register of believers on the scene, its
 * save file and the music that follows the level and the bunny's call. The countdowns and switch
 * events are static, so they outlive a home scene, and several tests leave and reload the home to
 * see what carries over. Time moves only as the host runs frames, which lets a test cover half an
 * hour and still expect exact counts. The register is judged through its file, the calls through
 * recorded switch events.
 */
#include "home/temple/BelieverManager.h"

#include "core/data/NewPlayerData.h"
#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "framework/services/Engine.h"
#include "home/temple/Believer.h"
#include "home/temple/BelieverSpawner.h"
#include "home/temple/HomeManager.h"
#include "platform/core/Time.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SaveStore.h"
#include "tests/home/temple/HomeWorld.h"

#include <cmath>

using namespace platform;

namespace home_tests {
namespace {

// Each switch of a call with the game time it came at.
struct Switches {
    std::vector<std::pair<bool, double>> seen;
    // Declared after the list, so it is destroyed first and no event can reach a list that is
    // already gone.
    ScopedConnection connection;
    // The handler keeps a pointer to this object, so a recorder has to stay where it was created.
    explicit Switches(Event<bool>& event)
        : connection(event.Subscribe([this](bool sw) { seen.emplace_back(sw, Time::time); })) {}
};

class BelieverManagerTest : public HomeWorld {
protected:
    // Boots the content but makes no player, so each test can choose its level or prepare save
    // files before the home loads.
    void SetUp() override {
        HomeWorld::SetUp();
        BootContent();
    }
    void EnterHome(int level = 0) {
        MakePlayer(level);
        LoadHome();
        // The first frame registers the catch-up wave, so the ground is full by count when this
        // returns.
        host().Step();
    }
    static std::vector<std::string> SavedList() {
        return GameUtility::LoadData(GameConst::SaveKey_LastOnSceneBeliever, std::vector<std::string>{},
                                     GameConst::SavePath_LastOnSceneBeliever);
    }
};

// The call ends at 30 s and the cooldown at 120 s, both measured from the start. A cooldown
// counted from the end of the call would only finish at 150 s.
TEST_F(BelieverManagerTest, BunnysCallLastsThirtySecondsAndItsCooldownCountsFromItsStart) {
    EnterHome();
    Switches call(BelieverManager::OnAutoSpawnSwitch);
    Switches cooldown(BelieverManager::OnAutoSpawnCDStateSwitch);
    const double start = Time::time;
    Manager().StartAutoSpawn();
    EXPECT_TRUE(Manager().IsAutoSpawn()) << "the manager's own flag is set by the switch";
    host().RunFor(31);
    ASSERT_EQ(call.seen.size(), 2u);
    EXPECT_NEAR(call.seen[1].second - start, 30, 0.05);
    EXPECT_FALSE(call.seen[1].first);
    EXPECT_FALSE(Manager().IsAutoSpawn());

    host().RunFor(100 - 31);
    Manager().StartAutoSpawn();
    EXPECT_EQ(call.seen.size(), 2u) << "ignored 100 s after the start";
    // 31 + 69 + 20.1 makes 120.1 s since the start, just past the cooldown.
    host().RunFor(20.1);
    ASSERT_EQ(cooldown.seen.size(), 2u);
    EXPECT_NEAR(cooldown.seen[1].second - start, 120, 0.05);
    Manager().StartAutoSpawn();
    EXPECT_EQ(call.seen.size(), 3u) << "possible again at 120 s";
}

TEST_F(BelieverManagerTest, BunnysCallSendsTwoBelieversASecondBeyondTheMaximum) {
    EnterHome();
    host().Steps(Frames(2));
    ASSERT_EQ(Manager().BelieverCount(), 16);
    Manager().StartAutoSpawn();
    // Starting the call also brings the normal countdown to zero.
    EXPECT_EQ(Spawner().TimeCounter(), 0);
    // One frame short of 10 s, so the bursts at 0 to 9 s have come and the one at 10 s has not:
    // ten bursts of two.
    host().Steps(Frames(10) - 1);
    EXPECT_EQ(Manager().BelieverCount(), 16 + 2 * 10);
    host().RunFor(25);
    // Bursts at 0, 1, ..., 30 s: the call's countdown starts on the tween update after the first burst.
    EXPECT_EQ(Manager().BelieverCount(), 16 + 2 * 31);
    host().RunFor(5);
    EXPECT_EQ(Manager().BelieverCount(), 16 + 2 * 31) << "the rush ends with the call";
}

TEST_F(BelieverManagerTest, GodsCallRunsHalfAnHourAndSendsBelieversToTheSpot) {
    EnterHome();
    Switches call(BelieverManager::OnAutoSuicideSwitch);
    float lastTick = -1;
    ScopedConnection ticks = BelieverManager::OnSuicideCountDown.Subscribe([&](float left) { lastTick = left; });
    Manager().StartAutoSuicide();
    Manager().StartAutoSuicide();
    EXPECT_EQ(call.seen.size(), 1u) << "a running call does not start again";
    EXPECT_TRUE(Manager().IsAutoSuicide());
    // The call lasts 1800 s, so 1200 s are left after these 600.
    host().RunFor(600);
    EXPECT_NEAR(GodsCallTime::autoSuicideCountTime, 1200, 0.1);
    EXPECT_FLOAT_EQ(lastTick, GodsCallTime::autoSuicideCountTime);
    for (Believer* believer : Believers()) {
        EXPECT_TRUE(believer->IsSuicide);
    }
    host().RunFor(1200.1);
    ASSERT_EQ(call.seen.size(), 2u);
    EXPECT_FALSE(call.seen[1].first);
    EXPECT_EQ(GodsCallTime::autoSuicideCountTime, 0);
    EXPECT_FALSE(Manager().IsAutoSuicide());
}

TEST_F(BelieverManagerTest, ReenteringTheSceneReraisesTheCallsWithoutSecondCountdowns) {
    EnterHome();
    Manager().StartAutoSuicide();
    Manager().StartAutoSpawn();
    // The handle is kept so that the running tween can be compared after the scene has been loaded
    // again.
    const Tween first = BelieverManager::suicideCountTween;
    host().RunFor(10);
    LeaveHome();
    host().RunFor(5);
    // 1800 less the 10 s in the home and the 5 s outside it.
    EXPECT_NEAR(GodsCallTime::autoSuicideCountTime, 1785, 0.1) << "the call counts on in other scenes";

    // Subscribed between leaving and loading, so the lists hold only what the new scene raises,
    // not the original starts.
    Switches suicide(BelieverManager::OnAutoSuicideSwitch);
    Switches spawn(BelieverManager::OnAutoSpawnSwitch);
    LoadHome();
    EXPECT_TRUE(Manager().nowOnSceneBelievers.size() > 0);
    host().Step();
    EXPECT_EQ(suicide.seen, (std::vector<std::pair<bool, double>>{{true, Time::time}}));
    EXPECT_EQ(spawn.seen, (std::vector<std::pair<bool, double>>{{true, Time::time}}));
    EXPECT_TRUE(Manager().IsAutoSuicide());
    EXPECT_TRUE(Manager().IsAutoSpawn());
    EXPECT_TRUE(BelieverManager::suicideCountTween == first) << "no second tween";
    const float before = GodsCallTime::autoSuicideCountTime;
    host().RunFor(1);
    // A second countdown on the same static value would take off two seconds here.
    EXPECT_NEAR(before - GodsCallTime::autoSuicideCountTime, 1, 0.05) << "one countdown, one second a second";
}

TEST_F(BelieverManagerTest, RestartDuringTheGodsCallResumesFromTheLastWrittenSeconds) {
    SaveStore::Save(GameConst::SaveKey_AutoSuicideCountTime, 600.0f,
                    GameConst::SaveFile(GameConst::SavePath_AutoSuicideCountTime));
    // The application root reads the file when it is created, at boot.
    host().Teardown();
    BootContent();
    ASSERT_EQ(GodsCallTime::autoSuicideCountTime, 600);
    MakePlayer();
    // Subscribed after the boot, because a boot clears the static events.
    Switches call(BelieverManager::OnAutoSuicideSwitch);
    LoadHome();
    for (Believer* believer : Believers()) {
        EXPECT_TRUE(believer->IsSuicide) << "restored believers follow the running call";
    }
    host().Step();
    EXPECT_EQ(call.seen.size(), 1u);
    host().RunFor(100);
    EXPECT_NEAR(GodsCallTime::autoSuicideCountTime, 500, 0.1);
    EXPECT_EQ(BelieverManager::autoSpawnCountTime, 0) << "the bunny's call is not saved";
}

TEST_F(BelieverManagerTest, TheRegisterCountsKeysAndIsWrittenWhenTheAppLeavesOrTheSceneEnds) {
    EnterHome();
    // The list is set by hand with a repeated key, since the register holds one entry per believer
    // and not one per kind.
    Manager().nowOnSceneBelievers = {"ghost", "farmer", "ghost"};
    EXPECT_EQ(Manager().GetOnSceneBelieverCount("ghost"), 2);
    Manager().RemoveBeliever("ghost");
    Manager().RemoveBeliever("nobody");
    // Removing "ghost" takes out the first match only, and the unknown key changes nothing.
    EXPECT_EQ(Manager().nowOnSceneBelievers, (std::vector<std::string>{"farmer", "ghost"}));

    host().Focus(false);
    host().Step();
    EXPECT_EQ(SavedList(), (std::vector<std::string>{"farmer", "ghost"}));
    // A new name before each way of leaving makes every expected list different, so an older write
    // cannot pass for the new one.
    Manager().AddBeliever("chef");
    host().Pause(true);
    host().Step();
    EXPECT_EQ(SavedList(), (std::vector<std::string>{"farmer", "ghost", "chef"}));
    Manager().AddBeliever("idol");
    LeaveHome();
    EXPECT_EQ(SavedList(), (std::vector<std::string>{"farmer", "ghost", "chef", "idol"}));
}

TEST_F(BelieverManagerTest, ABelieverStillHiddenInAWaveIsSavedAndComesBackShown) {
    MakePlayer();
    LoadHome();
    host().Step();
    // The wave is registered at once but appears one by one, so after a single frame part of it is
    // still hidden.
    ASSERT_LT(ShownBelievers(), 16);
    LeaveHome();
    EXPECT_EQ(SavedList().size(), 16u);
    LoadHome();
    EXPECT_EQ(ShownBelievers(), 16);
}

TEST_F(BelieverManagerTest, NewGameWritesEightGhosts) {
    MakePlayer();
    // No home has been loaded, so the list comes from making the new game itself.
    EXPECT_EQ(SavedList(), std::vector<std::string>(8, "ghost"));
}

// Looks for the music track among the persistent objects, which stay when the home is left. Gives
// an empty name when there is no track or the track has no clip.
std::string MusicClip() {
    for (auto* root : SceneManager::PersistentScene().GetRootGameObjects()) {
        if (Transform* track = root->transform().FindDeep("Music")) {
            const auto& clip = track->gameObject().GetComponent<AudioSource>()->clip;
            return clip ? clip->name : "";
        }
    }
    return "";
}

TEST_F(BelieverManagerTest, MusicFollowsTheChapterAndTheBunnysCall) {
    struct Case {
        int level;
        const char* track;
    };
    for (const Case& c :
         {Case{0, "chapter1"}, Case{5, "chapter1"}, Case{6, "chapter2"}, Case{36, "chapter8"}, Case{40, "chapter8"}}) {
        MakePlayer(c.level);
        LoadHome();
        // Gives the music time to change before the clip is read.
        host().RunFor(2);
        EXPECT_EQ(MusicClip(), c.track) << "level " << c.level;
        LeaveHome();
    }
    // Level 12 is in chapter 3, as (12 - 1) / 5 = 2 counts from zero.
    MakePlayer(12);
    LoadHome();
    host().Step();
    Manager().StartAutoSpawn();
    host().RunFor(2);
    EXPECT_EQ(MusicClip(), "pimo_call");
    // Together with the 2 s above this passes the end of the 30 s call, and the chapter's track
    // returns.
    host().RunFor(30);
    EXPECT_EQ(MusicClip(), "chapter3");
    Manager().StartAutoSuicide();
    // Asks for the music again during the god's call, which has no track of its own and leaves the
    // chapter's playing.
    Hub().PlayBGM();
    host().RunFor(2);
    EXPECT_EQ(MusicClip(), "chapter3");
}

TEST_F(BelieverManagerTest, TheHubLeavesTheRegistryAndSaysTheSceneEnds) {
    EnterHome();
    int ended = 0;
    const auto connection = Hub().OnHomeSceneDestory.Subscribe([&] { ++ended; });
    LeaveHome();
    EXPECT_EQ(ended, 1);
    // A lookup after the scene has ended must give null and not the destroyed hub.
    EXPECT_EQ(Zentrok::Engine::GetService<HomeManager>(), nullptr);
}

} // namespace
} // namespace home_tests
