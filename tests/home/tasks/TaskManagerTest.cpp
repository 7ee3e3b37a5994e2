/*
 * Exercises the quest manager's whole cycle: choosing a page by level, restoring it from its save
 * file, counting progress, paying awards and replacing the page. The fixture tests start in a home
 * whose own page 1-1 is already live. Most then put a page file in the save store and call Live,
 * in that order, because the listeners take their values from the file as they are built. Progress
 * arrives through the static events of Believer and CoinBubble, and the results are read from the
 * manager's counters, the log and the JSON on disk. TaskManager is a singleton, so its counters
 * and listeners carry over from one Live call to the next within a test.
 */
#include "home/tasks/TaskManager.h"

#include "core/data/HintQueue.h"
#include "core/data/NewPlayerData.h"
#include "core/data/StringTable.h"
#include "home/tasks/TaskListener.h"
#include "home/temple/Believer.h"
#include "home/temple/CoinBubble.h"
#include "home/temple/HomeManager.h"
#include "home/ui/HomeUIManager.h"
#include "home/ui/TargetUI.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/store/JsonFields.h"
#include "tests/home/tasks/TaskWorld.h"

#include <nlohmann/json.hpp>

using namespace platform;

namespace home_tests {
namespace {

// Five levels make a chapter, counted from level 1. Level 39 gives 38 / 5 = 7, so chapter 8, and
// 38 % 5 = 3, so section 4. Level 0 shares page 1-1 with level 1.
TEST(QuestPageTest, EachLevelPlaysItsChapterAndSection) {
    struct Case {
        int level;
        const char* page;
    };
    for (const Case& c : {Case{1, "1-1"}, Case{5, "1-5"}, Case{6, "2-1"}, Case{26, "6-1"}, Case{39, "8-4"},
                          Case{40, "8-5"}, Case{0, "1-1"}}) {
        EXPECT_EQ(TargetUI::QuestPageKey(c.level), c.page) << "level " << c.level;
    }
}

// The helpers default to page 2-3, which differs from the page 1-1 that the home set-up makes
// live, so a file written here is not mixed up with that page's file.
class TaskManagerTest : public TaskWorld {
protected:
    static TaskManager& Tasks() { return TaskManager::Instance(); }
    // Writes the text as it is, without parsing it, so a test can also store a damaged file.
    void WritePage(const std::string& json, const std::string& page = "2-3") const {
        WriteSave("Brakmoor/TaskListener/" + page + ".sav", json);
    }
    // Parses what is on disk and not what the listeners hold, so an expectation on it proves that
    // a write has taken place.
    nlohmann::json Page(const std::string& page = "2-3") const { return nlohmann::json::parse(PageFile(page)); }
    // The goals are 3, 100, 30 and 5, and the awards all differ, so a payment can be traced to its
    // row. Only the last row has a target, which makes its key "believerghost"; the others are
    // keyed by type alone.
    static std::vector<QuestData> FourQuests() {
        return {Row("bubble", "", 3, 60), Row("money", "", 100, 80), Row("check", "", 30, 70),
                Row("believer", "ghost", 5, 50)};
    }
    // The quest done and its animation shown, as the target screen leaves it for the claim.
    static TaskListener& ReadyToClaim(const std::string& type, const std::string& target) {
        TaskListener& listener = Listener(type, target);
        listener.DoneQuest();
        // DoneQuest alone leaves the quest owing its animation, and GetAward refuses it in that
        // state.
        listener.State = TaskState::Completed;
        return listener;
    }
};

TEST_F(TaskManagerTest, TheFirstHomeSetUpMakesThePageOfTheLevelLive) {
    EXPECT_EQ(Tasks().NowQuestGroupKey(), "1-1");
    EXPECT_EQ(Tasks().UnCompletedTask(), 4);
    EXPECT_EQ(Tasks().HomeManager.Get(), &Hub());
    // The first visit: no file yet, a warning per quest.
    EXPECT_EQ(LogCount("SaveFilePath : Brakmoor/TaskListener/1-1.sav不存在"), 4);
    // Another home set-up at the same level keeps the live listeners and their progress.
    Believer::OnBelieverDie.Raise("ghost");
    // The death raised above is only in memory at this point. A value of 1 after the return, with
    // the warning count still at 4, shows that the listeners were kept and not built again.
    LeaveHome();
    LoadHome();
    host().Steps(1);
    EXPECT_EQ(Listener("believer", "ghost").Value(), 1);
    EXPECT_EQ(LogCount("SaveFilePath : Brakmoor/TaskListener/1-1.sav不存在"), 4);
    // A level up brings the next page at the next set-up.
    NewPlayerData::Instance().saved.level = 1;
    // Levels 0 and 1 both play page 1-1, so the step has to go from 1 to 2 for the page to change.
    NewPlayerData::NextLevel();
    LeaveHome();
    LoadHome();
    EXPECT_EQ(Tasks().NowQuestGroupKey(), "1-2");
}

// The first file holds one quest in each saved state: 1 is done with its animation owed, 2 is done
// and ready to claim, 3 is received and 0 is still open.
TEST_F(TaskManagerTest, SavedStatesRestoreTheCountersAndTheOwedAnimations) {
    WritePage(R"({"bubble": {"value": 3, "isDone": true, "State": 1},
                  "money": {"value": 100, "isDone": true, "State": 2},
                  "check": {"value": 30, "isDone": true, "State": 3},
                  "believerghost": {"value": 2, "isDone": false, "State": 0}})");
    Live(FourQuests());
    // Bubble and money are done but unpaid. Check is already received and believer is still open,
    // so neither counts here.
    EXPECT_EQ(Tasks().UnGetAwardTask, 2);
    // This counter falls only when an award is received, so it covers bubble, money and believer.
    EXPECT_EQ(Tasks().UnCompletedTask(), 3);
    // Only State 1 puts a quest back in the animation queue. The assertion stops the test before
    // the next line indexes an empty list.
    ASSERT_EQ(Tasks().ShowChangeToDoneQuests.size(), 1u);
    EXPECT_EQ(Tasks().ShowChangeToDoneQuests[0].Type(), "bubble");
    EXPECT_EQ(Listener("believer", "ghost").Value(), 2);
    // A quest found done hears nothing more.
    CoinBubble::OnCoinBubbleCollect.Raise();
    EXPECT_EQ(Listener("bubble", "").Value(), 3);

    WritePage(R"({"bubble": {"value": 3, "isDone": true, "State": 3},
                  "money": {"value": 100, "isDone": true, "State": 3},
                  "check": {"value": 30, "isDone": true, "State": 3},
                  "believerghost": {"value": 5, "isDone": true, "State": 3}})",
              "2-4");
    // With all four quests received, the new page must bring every counter to zero, with nothing
    // left over from page 2-3.
    Live(FourQuests(), "2-4");
    EXPECT_EQ(Tasks().UnCompletedTask(), 0);
    EXPECT_EQ(Tasks().UnGetAwardTask, 0);
    EXPECT_TRUE(Tasks().ShowChangeToDoneQuests.empty());
}

TEST_F(TaskManagerTest, AnEntryThatIsMissingOrContradictsItselfStartsOver) {
    struct Case {
        const char* entry;
        const char* warning;
    };
    // State 0 goes with isDone false and states 1 to 3 with isDone true; 7 is outside the range
    // and fits neither. The contradicting entries carry the value 4, so the expected 0 shows that
    // the whole entry is dropped, not just its state.
    const Case cases[] = {
        {R"({"money": {"value": 1, "isDone": false, "State": 0}})", "key : believerghost 不存在"},
        {R"({"believerghost": {"value": 4, "isDone": false, "State": 1}})",
         "quest page 2-3, key believerghost: State 1 and isDone false disagree"},
        {R"({"believerghost": {"value": 4, "isDone": true, "State": 0}})",
         "quest page 2-3, key believerghost: State 0 and isDone true disagree"},
        {R"({"believerghost": {"value": 4, "isDone": true, "State": 7}})",
         "quest page 2-3, key believerghost: State 7 and isDone true disagree"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        WritePage(c.entry);
        // The page key is the same on each pass, yet the file is read again: Live rebuilds the
        // listeners even for the page that is already live.
        Live({Row("believer", "ghost", 5)});
        // The four texts differ, so a warning from an earlier pass cannot satisfy a later case.
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, c.warning));
        EXPECT_EQ(Listener("believer", "ghost").Value(), 0);
        EXPECT_EQ(Listener("believer", "ghost").State, TaskState::Uncompleted);
        EXPECT_EQ(Tasks().UnCompletedTask(), 1);
        EXPECT_EQ(Tasks().UnGetAwardTask, 0);
    }
    // A page file that is no JSON is set aside and the page starts over.
    WritePage("{not json");
    Live({Row("believer", "ghost", 5)});
    EXPECT_TRUE(SaveExists("Brakmoor/TaskListener/2-3.sav.damaged"));
    EXPECT_EQ(Listener("believer", "ghost").Value(), 0);
}

TEST_F(TaskManagerTest, ACompletionQueuesItsHintAndIsWrittenAtOnce) {
    Live(FourQuests());
    // Hints may already be pending from the home set-up, so the test compares against this count
    // and not against zero.
    const std::size_t hints = HintQueue::Pending().size();
    Believer::OnBelieverDie.Raise("ghost");
    EXPECT_FALSE(SaveExists("Brakmoor/TaskListener/2-3.sav")) << "progress alone waits for focus loss";
    // One death came before the loop, so these four bring the value to the goal of 5.
    for (int i = 0; i < 4; ++i) {
        Believer::OnBelieverDie.Raise("ghost");
    }
    // No focus loss has happened yet, so the completion itself wrote the file. State 1 records
    // that the animation is still owed.
    EXPECT_EQ(Page()["believerghost"], nlohmann::json({{"value", 5}, {"isDone", true}, {"State", 1}}));
    ASSERT_EQ(HintQueue::Pending().size(), hints + 1);
    EXPECT_EQ(HintQueue::Pending().back(), (ChatUIData{StringTable::GetString(1004), 0, false}));
    EXPECT_EQ(Tasks().UnGetAwardTask, 1);
    // Done once: a second DoneQuest changes nothing.
    Listener("believer", "ghost").DoneQuest();
    EXPECT_EQ(Tasks().UnGetAwardTask, 1);
    EXPECT_EQ(Tasks().ShowChangeToDoneQuests.size(), 1u);
    EXPECT_EQ(HintQueue::Pending().size(), hints + 1);

    // Focus loss, pause and quit write every entry.
    CoinBubble::OnCoinBubbleCollect.Raise();
    host().Focus(false);
    host().Steps(1);
    // The bubble's progress was held in memory until the focus loss. The money entry, which has no
    // progress at all, is written too, with its zero values.
    EXPECT_EQ(Page()["bubble"]["value"], 1);
    EXPECT_EQ(Page()["money"], nlohmann::json({{"value", 0}, {"isDone", false}, {"State", 0}}));
}

TEST_F(TaskManagerTest, AClaimPaysOnceAndWritesThePageAndTheRecordTogether) {
    Live(FourQuests());
    TaskListener& listener = Listener("believer", "ghost");
    listener.DoneQuest();
    const int money = NewPlayerData::Money();
    EXPECT_FALSE(listener.GetAward()) << "the done animation has not been shown yet";
    EXPECT_EQ(NewPlayerData::Money(), money);
    listener.State = TaskState::Completed;
    EXPECT_TRUE(listener.GetAward());
    // Two taps before the row's animation ends.
    EXPECT_FALSE(listener.GetAward());
    // The award of the believer row is 50, and the refused second tap adds nothing.
    EXPECT_EQ(NewPlayerData::Money(), money + 50);
    EXPECT_EQ(Tasks().UnCompletedTask(), 3);
    EXPECT_EQ(Tasks().UnGetAwardTask, 0);
    EXPECT_EQ(listener.State, TaskState::Received);
    // Written before anything else can happen: a kill now loses nothing and pays nothing twice.
    EXPECT_EQ(Page()["believerghost"]["State"], 3);
    // No frame runs between the claim and these reads, so GetAward must have written both files
    // before it returned.
    const auto record = nlohmann::json::parse(ReadSave(NewPlayerData::MainSaveFile()));
    EXPECT_EQ(record["PlayerData"]["money"], money + 50);
}

TEST_F(TaskManagerTest, TheLastUnclaimedAwardTakesTheTargetButtonsMark) {
    Live(FourQuests());
    HomeUIManager& hud = *Hub().homeUIManager;
    // The mark is switched on by hand, so that its disappearance after the second claim is a real
    // change.
    hud.SetMainBtnNewMark(HomeUIManager::TargetBtn, true);
    TaskListener& first = ReadyToClaim("believer", "ghost");
    TaskListener& second = ReadyToClaim("bubble", "");
    first.GetAward();
    EXPECT_TRUE(hud.exclamationMarks[0]->activeSelf()) << "one award still waits";
    second.GetAward();
    EXPECT_FALSE(hud.exclamationMarks[0]->activeSelf()) << "other quests are still open, but none to claim";
    EXPECT_EQ(Tasks().UnCompletedTask(), 2);
}

TEST_F(TaskManagerTest, ANewPageDropsEveryOldListenerAndRecounts) {
    // Taken while page 1-1 is live, so the count includes that page's own ghost quest. Page 2-4
    // has no believer quest, which is why the expected number is one below this baseline.
    const std::size_t deaths = Believer::OnBelieverDie.SubscriberCount();
    const std::size_t bubbles = CoinBubble::OnCoinBubbleCollect.SubscriberCount();
    Live(FourQuests());
    // Leaves an unclaimed award and a queued animation behind, so the switch of page has something
    // to drop.
    Listener("money", "").DoneQuest();
    ASSERT_EQ(Tasks().ShowChangeToDoneQuests.size(), 1u);
    // The developer tools change the level while the page is live.
    Live({Row("bubble", "", 2)}, "2-4");
    EXPECT_EQ(Believer::OnBelieverDie.SubscriberCount(), deaths - 1) << "1-1's own ghost quest is gone too";
    EXPECT_EQ(CoinBubble::OnCoinBubbleCollect.SubscriberCount(), bubbles);
    EXPECT_TRUE(Tasks().ShowChangeToDoneQuests.empty());
    EXPECT_EQ(Tasks().UnGetAwardTask, 0);
    EXPECT_EQ(Tasks().UnCompletedTask(), 1);
    EXPECT_EQ(Tasks().GetTaskListener("moneyx"), nullptr);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "目前沒有對應的監聽 key : moneyx"));
}

TEST_F(TaskManagerTest, TwoQuestsOfOneKindKeepTheirOwnEntries) {
    // Written by the old scheme: both rows used "bubble"; the first row reads it back, the second starts over.
    WritePage(R"({"bubble": {"value": 2, "isDone": false, "State": 0}})");
    Live({Row("bubble", "", 5), Row("money", "", 10), Row("bubble", "sky", 3)});
    TaskListener& first = Listener("bubble", "");
    TaskListener& second = Listener("bubble", "sky");
    EXPECT_EQ(first.Key(), "bubble");
    // The save key gets a running number when the type is already taken, while the lookup still
    // goes by type and target, here "bubblesky".
    EXPECT_EQ(second.Key(), "bubble#2");
    EXPECT_EQ(first.Value(), 2);
    EXPECT_EQ(second.Value(), 0);
    CoinBubble::OnCoinBubbleCollect.Raise();
    CoinBubble::OnCoinBubbleCollect.Raise();
    CoinBubble::OnCoinBubbleCollect.Raise();
    // Both quests hear the same event. Three raises take the first from 2 to its goal of 5 and the
    // second from 0 to its goal of 3.
    EXPECT_TRUE(second.IsDone());
    Tasks().SaveAllListener();
    // The detour through another page drops the live listeners, so the values checked after the
    // return can only come from the file.
    Live({Row("bubble", "", 5), Row("money", "", 10), Row("bubble", "sky", 3)}, "2-4");
    Live({Row("bubble", "", 5), Row("money", "", 10), Row("bubble", "sky", 3)});
    EXPECT_EQ(Listener("bubble", "").Value(), 5);
    EXPECT_TRUE(Listener("bubble", "").IsDone());
    EXPECT_EQ(Listener("bubble", "sky").Value(), 3);
    EXPECT_EQ(Tasks().UnGetAwardTask, 2);
}

TEST_F(TaskManagerTest, UnknownKindsAndRepeatedRowsHaveNoListener) {
    Live({Row("dance", "", 1), Row("believer", "ghost", 1), Row("believer", "ghost", 2)});
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "找不到對應的監聽 dance"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "監聽回傳是NULL"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "repeats the quest believerghost"));
    // The rows without a listener still count: the page cannot finish.
    EXPECT_EQ(Tasks().UnCompletedTask(), 3);
    // The first of two equal rows wins, so the goal is 1 and not 2.
    EXPECT_EQ(Listener("believer", "ghost").TargetValue(), 1);
    Tasks().RemoveTaskListener("nothing");
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "當前任務監聽中沒有此任務 : nothing"));
    Tasks().RemoveTaskListener("believerghost");
    EXPECT_TRUE(Log::Contains("移除任務監聽 key : believerghost"));
    EXPECT_EQ(Tasks().GetTaskListener("believerghost"), nullptr);
}

} // namespace
} // namespace home_tests
