#include "home/ui/TargetUI.h"

#include "core/data/NewPlayerData.h"
#include "core/data/StringTable.h"
#include "core/data/TableManager.h"
#include "framework/input/InteractMask.h"
#include "framework/services/Engine.h"
#include "home/tasks/TaskListener.h"
#include "home/tasks/TaskManager.h"
#include "home/temple/Believer.h"
#include "home/temple/CoinBubble.h"
#include "home/temple/HomeManager.h"
#include "home/ui/GodsCallUI.h"
#include "home/ui/HomeUIManager.h"
#include "home/ui/TargetTodoListUI.h"
#include "home/ui/TargetTodoList_TaskItem.h"
#include "home/ui/TargetUI_BtnGroup.h"
#include "home/ui/TaskAdItem.h"
#include "home/ui/TaskItem.h"
#include "platform/anim/Animator.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/JsonFields.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/home/temple/HomeWorld.h"

using namespace platform;

namespace home_tests {
namespace {

TEST(TargetTodoLineTest, TheQuestTextIsCutBetweenWholeCharacters) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const std::string twelve = "一二三四五六七八九十一二";
    const std::string ascii24 = "abcdefghijklmnopqrstuvwx";
    const Case cases[] = {
        {twelve, twelve},
        {twelve + "三", twelve + "..."},
        {ascii24, ascii24},
        {ascii24 + "y", ascii24 + "..."},
        // 23 columns, then a Chinese character that would make 25.
        {"abcdefghijklmnopqrstuvw二", "abcdefghijklmnopqrstuvw..."},
        {"a😀b", "a😀b"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TargetTodoList_TaskItem::Shorten(c.text), c.shown) << c.text;
    }
}

class TargetUITest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        EnterNewHome(level);
    }
    void Enter(int atLevel) {
        LeaveHome();
        NewPlayerData::Instance().saved.level = atLevel;
        LoadHome();
        host().RunFor(1);
    }

    int level = 1;
    static TargetUI& Screen() { return *TaskManager::Instance().TargetUI; }
    static TaskManager& Tasks() { return TaskManager::Instance(); }
    static HomeUIManager& Hud() { return *Hub().homeUIManager; }
    static bool Blocked() { return Zentrok::Engine::GetService<Zentrok::InteractMask>()->IsMasked(); }
    static TaskItem& Row(int i) { return *Screen().taskItemList.at(static_cast<std::size_t>(i)); }
    static std::string RowState(int i) { return Row(i).ani->GetCurrentAnimatorStateInfo(0).name; }
    static void KillGhosts(int n) {
        for (int i = 0; i < n; ++i) {
            Believer::OnBelieverDie.Raise("ghost");
        }
    }
    void OpenAndSettle() {
        Screen().Show();
        ASSERT_TRUE(host().RunUntil([] { return Screen().isOpen; }, 5));
    }
};

TEST_F(TargetUITest, OwedDoneAnimationsPlayInTurnAfterTheOpening) {
    KillGhosts(5);
    for (int i = 0; i < 3; ++i) {
        CoinBubble::OnCoinBubbleCollect.Raise();
    }
    // "open" completes inside the opening: three owed, the newest last.
    Screen().Show();
    EXPECT_TRUE(Blocked());
    ASSERT_EQ(Tasks().ShowChangeToDoneQuests.size(), 3u);
    EXPECT_EQ(Tasks().ShowChangeToDoneQuests.back().Target(), "open");
    double end = 0;
    ASSERT_TRUE(host().RunUntil(
        [&] {
            end = Time::unscaledTime;
            return Tasks().ShowChangeToDoneQuests.empty();
        },
        3));
    // The owed quests are shown first, oldest first.
    EXPECT_EQ(Row(0).questData->Type(), "believer");
    EXPECT_EQ(Row(1).questData->Type(), "bubble");
    EXPECT_EQ(Row(2).questData->Target(), "open");
    EXPECT_EQ(Row(3).questData->Target(), "tapGod");
    EXPECT_TRUE(Blocked());
    std::vector<double> started(3, -1);
    double back = -1;
    host().RunUntil(
        [&] {
            for (int i = 0; i < 3; ++i) {
                if (started[static_cast<std::size_t>(i)] < 0 && RowState(i) == TaskItem::ChangeToDoneState) {
                    started[static_cast<std::size_t>(i)] = Time::unscaledTime - end;
                }
            }
            if (!Blocked()) {
                back = Time::unscaledTime - end;
                return true;
            }
            return false;
        },
        3);
    const double frame = 1.0 / 30;
    EXPECT_NEAR(started[0], 0.2, frame + 1e-6);
    EXPECT_NEAR(started[1], 0.634, frame + 1e-6);
    EXPECT_NEAR(started[2], 1.068, frame + 1e-6);
    EXPECT_NEAR(back, 1.502, frame + 1e-6);
    EXPECT_TRUE(Screen().isOpen);
    EXPECT_EQ(RowState(3), TaskItem::IdleState);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Tasks().GetTaskListener(Row(i).questData->Type() + Row(i).questData->Target())->State,
                  TaskState::Completed);
    }
    host().RunFor(0.5);
    EXPECT_EQ(RowState(0), TaskItem::DoneState);
    EXPECT_TRUE(Row(0).getAwardBtn->gameObject().activeSelf());
}

TEST_F(TargetUITest, AClaimPaysAtOnceAndItsCoinsOnlyShowIt) {
    KillGhosts(5);
    OpenAndSettle();
    host().RunUntil([] { return !Blocked(); }, 3);
    ASSERT_EQ(RowState(0), TaskItem::DoneState);
    const int money = NewPlayerData::Money();
    const Vector3 button = Row(0).getAwardBtn->transform().position();
    Row(0).OnClick_GetAward();
    Row(0).OnClick_GetAward();
    EXPECT_EQ(NewPlayerData::Money(), money + 80) << "credited once, at the claim";
    EXPECT_EQ(RowState(0), TaskItem::ChangeToReceivedState);
    EXPECT_FALSE(Row(0).getAwardBtn->gameObject().activeSelf()) << "the claim button goes at once";
    EXPECT_EQ(Row(0).FlyingCoinCount(), TaskItem::FlyingCoins);
    // The burst: every coin within 30 px of the button after 0.5 s.
    host().RunFor(0.5);
    std::vector<GameObject*> coins;
    for (const auto& child : Screen().transform().Children()) {
        if (child->transform().Find("Coin") != nullptr) {
            coins.push_back(child.get());
        }
    }
    ASSERT_EQ(coins.size(), 10u);
    for (GameObject* coin : coins) {
        EXPECT_LE(Vector3::Distance(coin->transform().position(), button), 30.01f);
    }
    // Leaving the scene mid-flight loses nothing: the award is already in the record.
    LeaveHome();
    host().RunFor(2);
    EXPECT_EQ(NewPlayerData::Money(), money + 80);
}

TEST_F(TargetUITest, TheLastClaimRevealsTheStoryButtonHalfASecondLater) {
    KillGhosts(5);
    for (int i = 0; i < 3; ++i) {
        CoinBubble::OnCoinBubbleCollect.Raise();
    }
    GodsCallUI::OnOpen.Raise();
    OpenAndSettle();
    EXPECT_FALSE(Screen().StoryButtonShown());
    for (int i = 0; i < 3; ++i) {
        Row(i).OnClick_GetAward();
    }
    host().Step();
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(Tasks().UnCompletedTask(), 1);
    Row(3).OnClick_GetAward();
    EXPECT_EQ(Tasks().UnCompletedTask(), 0);
    EXPECT_FALSE(Hud().exclamationMarks[0]->activeSelf());
    host().Step();
    EXPECT_TRUE(Blocked()) << "blocked the next frame";
    EXPECT_TRUE(Screen().isAllQuestDone);
    host().RunFor(0.4);
    EXPECT_FALSE(Screen().ani->GetCurrentAnimatorStateInfo(0).IsName(TargetUI::ChangeAllQuestDoneState));
    host().RunFor(0.15);
    EXPECT_TRUE(Screen().ani->GetCurrentAnimatorStateInfo(0).IsName(TargetUI::ChangeAllQuestDoneState));
    ASSERT_TRUE(host().RunUntil([] { return !Blocked(); }, 2));
    EXPECT_TRUE(Screen().StoryButtonShown());
    // The story of the next level.
    Pointer::Tap(Screen().enterStoryBtn->gameObject());
    ASSERT_TRUE(host().RunUntil([] { return SceneManager::GetActiveScene().name() == "Story"; }, 3));
}

TEST_F(TargetUITest, BrowsingAnEarlierPageShowsItReceivedAndSetsItsReplay) {
    Enter(13);
    OpenAndSettle();
    EXPECT_EQ(Screen().chapter, 3);
    EXPECT_EQ(Screen().section, 3);
    EXPECT_EQ(Screen().bottomText2->text,
              Format(StringTable::GetString(1402), TableManager::AllChapterNames()[13].ChapName()));
    EXPECT_EQ(Screen().bottomText1->text, StringTable::GetString(1401));
    // Chapters past the player's are dimmed; sections past the player's are not shown.
    EXPECT_FALSE(Screen().chapterGroup->objs[3]->GetComponent<CanvasGroup>()->interactable);
    EXPECT_TRUE(Screen().sectionGroup->objs[2]->activeSelf());
    EXPECT_FALSE(Screen().sectionGroup->objs[3]->activeSelf());
    struct Case {
        int chapter;
        int section;
        const char* replay;
        int title;
    };
    for (const Case& c : {Case{1, 5, "2-1", 5}, Case{3, 2, "3-3", 12}, Case{2, 5, "3-1", 10}}) {
        SCOPED_TRACE(std::to_string(c.chapter) + "-" + std::to_string(c.section));
        Pointer::Tap(Screen().chapterBtns[static_cast<std::size_t>(c.chapter - 1)]->gameObject());
        host().RunFor(0.3);
        Pointer::Tap(Screen().sectionBtns[static_cast<std::size_t>(c.section - 1)]->gameObject());
        host().RunFor(0.3);
        EXPECT_EQ(NewPlayerData::ReviewStoryKey, c.replay);
        EXPECT_TRUE(Screen().StoryButtonShown());
        EXPECT_EQ(RowState(0), TaskItem::ReceivedState);
        const auto& page = TableManager::Quest().at(TableManager::PageKey(c.chapter, c.section));
        EXPECT_EQ(Row(0).progressTxt->text, "0/" + std::to_string(page[0].Value()));
        EXPECT_EQ(Screen().bottomText2->text,
                  Format(StringTable::GetString(1402),
                         TableManager::AllChapterNames()[static_cast<std::size_t>(c.title)].ChapName()));
    }
    // Back to the live page: its rows not received, no story button.
    Pointer::Tap(Screen().chapterBtns[2]->gameObject());
    host().RunFor(0.3);
    EXPECT_EQ(Screen().section, 3);
    EXPECT_FALSE(Screen().StoryButtonShown());
    EXPECT_NE(RowState(0), TaskItem::ReceivedState);
    EXPECT_FALSE(Blocked());
}

TEST_F(TargetUITest, AtTheLastLevelTheScreenShowsTheChapterBeforeAndReplaysTheLastStory) {
    Enter(40);
    EXPECT_EQ(Tasks().NowQuestGroupKey(), "8-5");
    OpenAndSettle();
    EXPECT_FALSE(Blocked()) << "the all-done opening gives input back";
    EXPECT_EQ(Screen().chapter, 8);
    EXPECT_EQ(Screen().section, 4);
    EXPECT_EQ(NewPlayerData::ReviewStoryKey, "8-5");
    EXPECT_TRUE(Screen().StoryButtonShown());
    EXPECT_TRUE(Screen().chapterGroup->objs[7]->GetComponent<CanvasGroup>()->interactable);
    EXPECT_FALSE(Screen().sectionGroup->objs[4]->activeSelf());
    EXPECT_EQ(RowState(0), TaskItem::ReceivedState);
    EXPECT_EQ(Row(0).questData->Key(), "8-4");
    // A section press on a fresh screen stays inside chapter 8.
    Pointer::Tap(Screen().sectionBtns[1]->gameObject());
    host().RunFor(0.3);
    EXPECT_EQ(NewPlayerData::ReviewStoryKey, "8-3");
    Pointer::Tap(Screen().chapterBtns[6]->gameObject());
    host().RunFor(0.3);
    Pointer::Tap(Screen().chapterBtns[7]->gameObject());
    host().RunFor(0.3);
    EXPECT_EQ(Screen().section, 4) << "four sections in the last chapter";
    Pointer::Tap(Screen().enterStoryBtn->gameObject());
    ASSERT_TRUE(host().RunUntil([] { return SceneManager::GetActiveScene().name() == "Story_Review"; }, 3));
}

TEST_F(TargetUITest, AnAdvertBarKnowsItsQuestAndAWatchedVideoFinishesIt) {
    // The live page made by hand: one quest a video may finish.
    auto row = ReadJson<QuestData>(OrderedJson{{"key", "1-1"},
                                               {"type", "believer"},
                                               {"target", "farmer"},
                                               {"value", 9},
                                               {"award", 10},
                                               {"ad", 1},
                                               {"info", {"a", "b", "c"}}});
    Tasks().SetQuest("1-1", {row});
    OpenAndSettle();
    TaskAdItem& bar = *Screen().taskAdItemList[0];
    ASSERT_TRUE(bar.gameObject().activeSelf());
    ASSERT_NE(bar.listener, nullptr);
    EXPECT_EQ(bar.description->text, StringTable::GetString(1407));
    Pointer::Tap(bar.adBtn->gameObject());
    ASSERT_TRUE(host().RunUntil([&] { return bar.listener->IsDone(); }, 5));
    // The screen plays the done animation on its next frame.
    host().RunFor(1);
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(bar.gameObject().activeSelf());
    EXPECT_EQ(RowState(0), TaskItem::DoneState);
}

TEST_F(TargetUITest, HoldingTheTargetButtonShowsTheToDoListAndATapOpensTheScreen) {
    // Set up again in the language the game chose on its first frame.
    Enter(1);
    KillGhosts(2);
    TargetTodoListUI& todo = *Screen().todoListUI;
    EXPECT_EQ(todo.todoText->text, StringTable::GetString(1406));
    GameObject& button = Hud().mainBottomBtns[0]->gameObject();
    Pointer::Press(button);
    host().RunFor(0.5);
    EXPECT_TRUE(todo.IsShown());
    Pointer::Release();
    host().RunFor(0.5);
    EXPECT_FALSE(todo.IsShown());
    EXPECT_FALSE(Screen().IsShown()) << "a release after the hold opens nothing";
    const std::string ghost = todo.todoListTaskItems[1]->taskText->text;
    EXPECT_EQ(ghost.substr(0, std::string("★").size()), "★");
    EXPECT_NE(ghost.find("(2/5)"), std::string::npos) << ghost;
    KillGhosts(3);
    EXPECT_EQ(todo.todoListTaskItems[1]->taskText->text.substr(0, std::string("✓").size()), "✓");
    Pointer::Tap(button);
    host().Steps(2);
    EXPECT_TRUE(Screen().IsShown());
}

TEST_F(TargetUITest, APlayerNameIsShownAsTypedInRowsAndLines) {
    NewPlayerData::SetPlayerData("{0}</size>", 0);
    Enter(1);
    OpenAndSettle();
    ASSERT_EQ(Row(0).questData->Target(), "open");
    EXPECT_EQ(Row(0).infoTxt->text.find("{0}</size>"), 0u) << Row(0).infoTxt->text;
    EXPECT_EQ(Screen().todoListUI->todoListTaskItems[0]->taskText->text.find("{0}</size>"), std::string("✓").size());
}

} // namespace
} // namespace home_tests
