/*
 * Plays game events against quest listeners and checks the value, completion and state they reach.
 * Live builds a page of quests from rows, and Listener fetches one by type and target; the events
 * are then raised directly or through the NewPlayerData calls that raise them. Listeners may read
 * the ground and the worn clothes while the page is built, so that state has to be set before
 * Live. Completed quests also show in TaskManager's award count and its list of quests to display.
 */
#include "core/data/NewPlayerData.h"
#include "home/buildmode/BuildModeManager.h"
#include "home/buildmode/BuildingShopUI.h"
#include "home/tasks/TaskListener.h"
#include "home/tasks/TaskManager.h"
#include "home/temple/Believer.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/CoinBubble.h"
#include "home/temple/HomeManager.h"
#include "home/ui/CallBelieverUI.h"
#include "home/ui/GodsCallUI.h"
#include "home/ui/PhotoModeUI.h"
#include "home/ui/TargetUI.h"
#include "platform/core/Log.h"
#include "tests/home/tasks/TaskWorld.h"

#include <functional>

using namespace platform;

namespace home_tests {
namespace {

class QuestListenersTest : public TaskWorld {};

// The ground of a new game again: 9 grass (301) and 4 dead trees (302) placed.
void StartingGround() {
    // Clearing first makes the result independent of what an earlier case left. The goals and
    // values in the tests below rest on these 9 + 4 = 13 buildings.
    NewPlayerData::ClearAllBuilding();
    for (int i = 0; i < 9; ++i) {
        NewPlayerData::BuildBuilding(NewPlayerData::GrassID);
    }
    for (int i = 0; i < 4; ++i) {
        NewPlayerData::BuildBuilding(NewPlayerData::TreeID);
    }
}

int Ghosts() {
    return HomeWorld::Manager().GetOnSceneBelieverCount("ghost");
}

// Each kind hears its own events, counts as its table says and completes at its goal. A new game has 9
// grass (301) and 4 dead trees (302) placed.
TEST_F(QuestListenersTest, EveryKindCountsItsEventsAndCompletesAtItsGoal) {
    struct Case {
        const char* type;
        const char* target;
        int goal;
        std::function<void()> play;
        // The expected value is a function because some of it exists only after play has run:
        // Ghosts counts the ghosts in the scene at the moment of comparison.
        std::function<int()> value;
        bool done;
    };
    // The ground explains most numbers. "check" counts all buildings: 13 + 2 trees = 15, or 13 - 1
    // grass = 12. "construction" 302 counts trees: 4 + 2 = 6. "destroyGrass" runs the other way
    // and is done when the grass left is at or below the goal: 9 - 1 = 8 misses 7, 9 - 2 = 7 meets
    // it. Values are not capped at the goal, as 30 + 25 = 55 against 50 shows.
    const Case cases[] = {
        {"bubble", "", 2, [] { CoinBubble::OnCoinBubbleCollect.Raise(); }, [] { return 1; }, false},
        {"bubble", "", 2, [] { CoinBubble::OnCoinBubbleCollect.Raise(), CoinBubble::OnCoinBubbleCollect.Raise(); },
         [] { return 2; }, true},
        {"money", "", 50, [] { NewPlayerData::SpendMoney(30), NewPlayerData::SpendMoney(25); }, [] { return 55; },
         true},
        // A refused spend raises nothing.
        {"money", "", 50, [] { NewPlayerData::SpendMoney(1'000'000); }, [] { return 0; }, false},
        {"check", "", 15, [] { NewPlayerData::BuildBuilding(302), NewPlayerData::BuildBuilding(302); },
         [] { return 15; }, true},
        {"check", "", 15, [] { NewPlayerData::DestoryBuilding(301); }, [] { return 12; }, false},
        {"check", "", 15, [] { NewPlayerData::ClearAllBuilding(); }, [] { return 0; }, false},
        // Another building changes nothing; a clear recounts.
        {"construction", "302", 6, [] { NewPlayerData::BuildBuilding(301); }, [] { return 4; }, false},
        {"construction", "302", 6, [] { NewPlayerData::BuildBuilding(302), NewPlayerData::BuildBuilding(302); },
         [] { return 6; }, true},
        {"construction", "302", 6, [] { NewPlayerData::ClearAllBuilding(); }, [] { return 0; }, false},
        {"believer", "ghost", 2,
         [] { Believer::OnBelieverDie.Raise("ghost"), Believer::OnBelieverDie.Raise("farmer"); }, [] { return 1; },
         false},
        {"believer", "ghost", 2, [] { Believer::OnBelieverDie.Raise("ghost"), Believer::OnBelieverDie.Raise("ghost"); },
         [] { return 2; }, true},
        // Cat and bunny clothes alike.
        {"dressup", "3", 2, [] { NewPlayerData::SetNowCatCloth(3), NewPlayerData::SetNowPimoCloth(3); },
         [] { return 2; }, true},
        {"dressup", "3", 2, [] { NewPlayerData::SetNowCatCloth(4); }, [] { return 0; }, false},
        {"photo_be", "ghost", 100, [] { PhotoModeUI::OnPhotograph.Raise(); }, Ghosts, false},
        {"photo_be", "ghost", 1, [] { PhotoModeUI::OnPhotograph.Raise(); }, Ghosts, true},
        {"photo_bu", "302", 4, [] { PhotoModeUI::OnPhotograph.Raise(); }, [] { return 4; }, true},
        {"photo_bu", "302", 5, [] { PhotoModeUI::OnPhotograph.Raise(); }, [] { return 4; }, false},
        {"special", "openShop", 1, [] { Hub().buildingShopUI->Show(); }, [] { return 1; }, true},
        {"special", "openMode", 2, [] { Hub().buildModeManager->EnterBuildMode(); }, [] { return 1; }, false},
        {"special", "buy303", 1, [] { NewPlayerData::BuyBuilding(304), NewPlayerData::BuyBuilding(303); },
         [] { return 1; }, true},
        // These three complete on their first event, whatever the goal.
        {"special", "usePimo", 5, [] { CallBelieverUI::OnReward.Raise(); }, [] { return 1; }, true},
        {"special", "usePimo", 5, [] { CallBelieverUI::OnOpen.Raise(); }, [] { return 0; }, false},
        {"special", "tapGod", 3, [] { GodsCallUI::OnOpen.Raise(); }, [] { return 1; }, true},
        {"special", "open", 3, [] { TargetUI::OnOpen.Raise(); }, [] { return 1; }, true},
        // At most the goal of grass left on the ground.
        {"special", "destroyGrass", 7, [] { NewPlayerData::DestoryBuilding(301); }, [] { return 8; }, false},
        {"special", "destroyGrass", 7, [] { NewPlayerData::DestoryBuilding(301), NewPlayerData::DestoryBuilding(301); },
         [] { return 7; }, true},
        {"special", "destroyGrass", 7, [] { NewPlayerData::ClearAllBuilding(); }, [] { return 0; }, true},
    };
    int page = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.target + " case " + std::to_string(page));
        // A fresh ground and a page of its own for each case, so nothing is read back from another one.
        StartingGround();
        NewPlayerData::MakeMoney(1000);
        // A cloth still worn from an earlier case would count as soon as the page is built, so
        // both are put back before Live.
        NewPlayerData::SetNowCatCloth(0);
        NewPlayerData::SetNowPimoCloth(0);
        const std::string key = "t" + std::to_string(page++);
        Live({Row(c.type, c.target, c.goal)}, key);
        TaskListener& listener = Listener(c.type, c.target);
        std::vector<int> shown;
        // Subscribed after Live, so it records changes made by play and not those from building
        // the page.
        ScopedConnection watch = listener.SubscribeValueChange([&](int v) { shown.push_back(v); });
        c.play();
        EXPECT_EQ(listener.Value(), c.value());
        EXPECT_EQ(listener.IsDone(), c.done);
        EXPECT_EQ(listener.State, c.done ? TaskState::ChangeToCompleted : TaskState::Uncompleted);
        // At most 1 even after many completed cases, so the count has to start again with each
        // page.
        EXPECT_EQ(TaskManager::Instance().UnGetAwardTask, c.done ? 1 : 0);
        // Some cases change nothing, such as the refused spend, and then no value has been
        // reported.
        if (!shown.empty()) {
            EXPECT_EQ(shown.back(), listener.Value()) << "OnValueChange carries the new value";
        }
    }
}

TEST_F(QuestListenersTest, ADoneQuestHearsNothingMore) {
    // An empty page drops the listeners of any earlier one, so the baseline count has no quest in
    // it.
    Live({});
    const std::size_t before = Believer::OnBelieverDie.SubscriberCount();
    Live({Row("believer", "ghost", 1), Row("photo_bu", "302", 1)});
    // Two quests are live but the count rises by one, since the photo quest listens to a different
    // event.
    EXPECT_EQ(Believer::OnBelieverDie.SubscriberCount(), before + 1);
    Believer::OnBelieverDie.Raise("ghost");
    TaskListener& believers = Listener("believer", "ghost");
    EXPECT_TRUE(believers.IsDone());
    // Completion must end the subscription itself, and not just ignore later events.
    EXPECT_EQ(Believer::OnBelieverDie.SubscriberCount(), before);
    Believer::OnBelieverDie.Raise("ghost");
    EXPECT_EQ(believers.Value(), 1);

    // A photograph after the quest completed changes nothing on it, even with fewer trees in frame.
    PhotoModeUI::OnPhotograph.Raise();
    TaskListener& photo = Listener("photo_bu", "302");
    ASSERT_TRUE(photo.IsDone());
    // With no trees left, a quest that still listened would read 0 on the next photograph. Its
    // value has to stay at the 4 trees of the first one.
    NewPlayerData::ClearAllBuilding();
    PhotoModeUI::OnPhotograph.Raise();
    EXPECT_EQ(photo.Value(), 4);
    EXPECT_FALSE(PhotoModeUI::OnPhotograph.HasSubscribers());
}

TEST_F(QuestListenersTest, OneEventCompletingTwoQuestsReachesEveryOtherSubscriberOnce) {
    // Placing a tree completes both: the first completes and unsubscribes inside the raise.
    Live({Row("construction", "302", 5), Row("check", "", 14)});
    int later = 0;
    // Subscribed after both quests, so it stands behind them when they unsubscribe during the
    // raise. If a removal upset the walk through the subscribers, this count would be 0 or 2.
    ScopedConnection after = NewPlayerData::OnBuildBuilding.Subscribe([&](int) { ++later; });
    NewPlayerData::BuildBuilding(302);
    EXPECT_TRUE(Listener("construction", "302").IsDone());
    EXPECT_TRUE(Listener("check", "").IsDone());
    EXPECT_EQ(later, 1);
    EXPECT_EQ(TaskManager::Instance().UnGetAwardTask, 2);
    ASSERT_EQ(TaskManager::Instance().ShowChangeToDoneQuests.size(), 2u);
    // The quests are listed in the order in which they completed, which here is also their order
    // on the page.
    EXPECT_EQ(TaskManager::Instance().ShowChangeToDoneQuests[0].Type(), "construction");
}

TEST_F(QuestListenersTest, TheWornClothCountsOnceNotAtEveryLaunch) {
    // Put on before the page exists, so the value of 1 comes from the listener's reading of the
    // worn cloth and not from an event.
    NewPlayerData::SetNowCatCloth(3);
    Live({Row("dressup", "3", 3)});
    EXPECT_EQ(Listener("dressup", "3").Value(), 1);
    TaskManager::Instance().SaveAllListener();
    // The next launch builds the page again from its file while the cloth is still worn.
    for (int launch = 0; launch < 3; ++launch) {
        // Another page is built in between, so the next call has to build the saved one again. If
        // the worn cloth counted at each build, the value would climb instead of staying at 1.
        Live({Row("dressup", "3", 3)}, "t1");
        Live({Row("dressup", "3", 3)});
        EXPECT_EQ(Listener("dressup", "3").Value(), 1);
        EXPECT_FALSE(Listener("dressup", "3").IsDone());
    }
    // Putting on the same cloth again does raise the event and counts once more.
    NewPlayerData::SetNowCatCloth(3);
    EXPECT_EQ(Listener("dressup", "3").Value(), 2);
}

TEST_F(QuestListenersTest, AGoalTheGroundAlreadyMeetsCompletesWhileThePageIsBuilt) {
    struct Case {
        const char* type;
        const char* target;
        int goal;
        bool done;
    };
    // Each goal sits at or just beside the limit for 9 grass and 4 trees. Construction 9 is met
    // and 10 is not; check needs 9 + 4 = 13; destroyGrass 9 is met since 9 are left, while 8 and 0
    // ask for fewer.
    for (const Case& c : {Case{"construction", "301", 9, true}, Case{"construction", "301", 10, false},
                          Case{"check", "", 13, true}, Case{"special", "destroyGrass", 9, true},
                          Case{"special", "destroyGrass", 8, false}, Case{"special", "destroyGrass", 0, false}}) {
        SCOPED_TRACE(std::string(c.type) + " " + c.target + " " + std::to_string(c.goal));
        StartingGround();
        // Type, target and goal together make a key that differs for each case, so no case loads
        // another's saved progress.
        Live({Row(c.type, c.target, c.goal)}, std::string("b") + c.type + c.target + std::to_string(c.goal));
        EXPECT_EQ(Listener(c.type, c.target).IsDone(), c.done);
        EXPECT_EQ(TaskManager::Instance().ShowChangeToDoneQuests.size(), c.done ? 1u : 0u);
    }
    // No grass left at all: "destroyGrass" 0 completes when the last one goes.
    StartingGround();
    Live({Row("special", "destroyGrass", 0)}, "g0");
    for (int i = 0; i < 9; ++i) {
        // Checked before each removal, so the last pass still sees one grass on the ground and an
        // unfinished quest. The ninth removal brings the count to 0, and the 4 trees left standing
        // do not matter.
        EXPECT_FALSE(Listener("special", "destroyGrass").IsDone()) << i;
        NewPlayerData::DestoryBuilding(301);
    }
    EXPECT_TRUE(Listener("special", "destroyGrass").IsDone());
}

TEST_F(QuestListenersTest, AnUnknownSpecialTargetListensToNothingAndOnlyAVideoFinishesIt) {
    Live({Row("special", "dance", 1)});
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "錯誤的特殊任務 target : dance"));
    TaskListener& listener = Listener("special", "dance");
    // These two events complete the "tapGod" and "open" quests, so they show that an unknown
    // target was not tied to either.
    GodsCallUI::OnOpen.Raise();
    TargetUI::OnOpen.Raise();
    EXPECT_FALSE(listener.IsDone());
    // Completes the quest without any event, and leaves it in the same state as one finished by
    // play.
    listener.AdDoneQuest();
    EXPECT_TRUE(listener.IsDone());
    EXPECT_EQ(listener.State, TaskState::ChangeToCompleted);
}

} // namespace
} // namespace home_tests
