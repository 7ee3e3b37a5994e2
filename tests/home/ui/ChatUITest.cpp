/*
 * Runs the home scene frame by frame and checks what the chat bubble says, which pose stands
 * beside it and when its exclamation mark flies to a HUD button. Notices are posted through
 * ChatUI::AddNewChatUIMessage and wait in HintQueue until a loaded home scene takes them, one at a
 * time; isShowing stays true until the bubble is free for the next. Timing carries most of the
 * checks, so the order and length of the host's runs matter as much as the calls between them.
 */
#include "home/ui/ChatUI.h"

#include "core/data/HintQueue.h"
#include "core/data/NewPlayerData.h"
#include "core/data/StringTable.h"
#include "home/temple/HomeManager.h"
#include "home/ui/HomeUIManager.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "tests/home/temple/HomeWorld.h"

#include <cmath>

using namespace platform;

namespace home_tests {
namespace {

class ChatUITest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        EnterNewHome();
        // The first page's first-visit notices are none; start from an empty bubble.
        ASSERT_FALSE(Chat().isShowing);
    }
    static ChatUI& Chat() { return *Hub().chatUI; }
    static HomeUIManager& Hud() { return *Hub().homeUIManager; }
    static Transform& Mark() { return Chat().exclamationMark->transform(); }
    static std::string Shown() { return Chat().message->text; }
    // Takes the same button number that a notice carries. There is no range check, and -1 would
    // turn into a huge index in the cast, so pass it numbers of real marks.
    static bool ButtonMark(int button) {
        return Hud().exclamationMarks[static_cast<std::size_t>(button)]->activeSelf();
    }
    // Gives the index of the first pose group whose first object is active, or -1 when no pose is
    // shown. Groups must not be empty, because element 0 is read without a check.
    static int Pose() {
        for (std::size_t pose = 0; pose < Chat().pimoGroup.size(); ++pose) {
            if (Chat().pimoGroup[pose][0]->activeSelf()) {
                return static_cast<int>(pose);
            }
        }
        return -1;
    }
};

TEST_F(ChatUITest, TheMarkFliesOutOfTheBubbleAndLandsOnItsButton) {
    // Where the mark starts, before any frame moves it.
    Chat().ExclamationMarkAni(Hud().GetMainBtnPos(1), 1);
    ASSERT_TRUE(Chat().exclamationMark->activeSelf());
    EXPECT_FLOAT_EQ(Mark().localPosition.x, ChatUI::MarkStartX);
    EXPECT_FLOAT_EQ(Mark().localPosition.y, ChatUI::MarkStartY);
    // Half a turn can be read back as 180 or as -180, hence the absolute value.
    EXPECT_NEAR(std::abs(Mark().localRotation.eulerAngles().z), 180, 0.01);
    // The direct call above left the mark active; it is hidden so that the mark seen later comes
    // from the posted notice.
    Chat().exclamationMark->SetActive(false);

    ChatUI::AddNewChatUIMessage({"a quest is done", 0, false});
    host().Steps(1);
    EXPECT_TRUE(Chat().isShowing);
    EXPECT_EQ(Shown(), "a quest is done");
    // An ordinary notice may take either of two poses, so the test accepts both.
    EXPECT_TRUE(Pose() == 0 || Pose() == 1);
    ASSERT_FALSE(ButtonMark(0));
    // The flight began in that frame.
    const double frame = 1.0 / 30;
    // One frame of the flight has already run, so 1/6 - 1/30 leaves four more frames and the
    // checks below read the mark at exactly 1/6 s.
    host().RunFor(1.0 / 6.0 - frame);
    EXPECT_NEAR(Mark().localPosition.x, -224.3, 0.01);
    EXPECT_NEAR(Mark().localPosition.y, ChatUI::MarkStartY, 0.01);
    host().RunFor(1);
    EXPECT_NEAR(Mark().localPosition.x, -204.7, 0.01);
    host().RunFor(0.5);
    const Vector3 button = Hud().GetMainBtnPos(0);
    EXPECT_NEAR(Mark().localPosition.y, 73, 0.01);
    EXPECT_NEAR(Mark().position().x, button.x, 0.01);
    EXPECT_TRUE(Chat().exclamationMark->activeSelf());
    // This brings the flight to 1/6 + 1 + 0.5 + 0.3 = 1.9667 s, the same length the posting-order
    // test counts on.
    host().RunFor(0.3);
    EXPECT_FALSE(Chat().exclamationMark->activeSelf()) << "gone as it lands";
    EXPECT_NEAR(Mark().position().y, button.y + ChatUI::MarkLandAbove, 0.01);
    // The button springs; its mark shows when its own tween starts and the bubble is free when it ends.
    EXPECT_TRUE(Chat().isShowing);
    // The extra 0.05 s carries the clock past the start of the mark's tween instead of stopping on
    // its edge.
    host().RunFor(HomeUIManager::NewStateMarkDelay + 0.05);
    EXPECT_TRUE(ButtonMark(0));
    host().RunFor(HomeUIManager::NewStateMarkSeconds);
    EXPECT_FALSE(Chat().isShowing);
}

TEST_F(ChatUITest, NoticesShowOneAfterAnotherInPostingOrder) {
    // A level-up at the end of a story (the shop's news, the new page), then two finished quests.
    NewPlayerData::Instance().saved.level = 5;
    NewPlayerData::NextLevel();
    ChatUI::AddNewChatUIMessage({"first quest", 0, false});
    ChatUI::AddNewChatUIMessage({"second quest", 2, false});
    ASSERT_GE(HintQueue::Pending().size(), 3u);
    // The queue is copied before any frame runs, because the bubble empties it while showing the
    // notices.
    std::vector<ChatUIData> expected(HintQueue::Pending().begin(), HintQueue::Pending().end());
    // The shop's news is optional but comes first when present, so the new page's notice is at
    // index 1 with it and at index 0 without it.
    const bool shopNews = expected.front().Message == StringTable::GetString(1001);
    EXPECT_EQ(expected[shopNews ? 1 : 0], (ChatUIData{StringTable::GetString(1002), 0, true}));

    std::vector<std::string> shown;
    std::vector<int> poses;
    std::vector<double> starts;
    std::string last;
    // The condition doubles as a sampler: it notes text, pose and time whenever the text changes.
    // Two equal messages in a row would be noted once, so the messages must differ. It ends when
    // the last notice has been seen and the bubble is free.
    host().RunUntil(
        [&] {
            if (Chat().isShowing && Shown() != last) {
                last = Shown();
                shown.push_back(last);
                poses.push_back(Pose());
                starts.push_back(Time::time);
            }
            return shown.size() == expected.size() && !Chat().isShowing;
        },
        20);
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i], expected[i].Message) << i;
        if (expected[i].IsNewTarget) {
            EXPECT_EQ(poses[i], ChatUI::NewTargetPose);
        } else {
            EXPECT_TRUE(poses[i] == 0 || poses[i] == 1) << i;
        }
        if (i > 0) {
            // About 1.97 s of flight and 0.484 s of the button's spring apart.
            EXPECT_NEAR(starts[i] - starts[i - 1], 1.9667 + 0.484, 0.1) << i;
        }
    }
    EXPECT_TRUE(HintQueue::Pending().empty());
}

TEST_F(ChatUITest, ANoticeWithoutAMarkedButtonEndsWithTheBubble) {
    // None of these numbers leads to a mark: -1 is below the range, 4 and 7 are beyond the marked
    // buttons.
    for (int button : {-1, 4, 7}) {
        SCOPED_TRACE(button);
        ChatUI::AddNewChatUIMessage({"just a word", button, false});
        ChatUI::AddNewChatUIMessage({"next", 0, false});
        host().Steps(1);
        EXPECT_EQ(Shown(), "just a word");
        EXPECT_FALSE(Chat().exclamationMark->activeSelf());
        // With the first frame this reaches 2.93 s and the next run 3.13 s, so the change to the
        // next notice must fall between the two.
        host().RunFor(2.9);
        EXPECT_EQ(Shown(), "just a word");
        host().RunFor(0.2);
        EXPECT_EQ(Shown(), "next") << "the bubble is not frozen";
        // The second notice has to finish too, or the next round would start with a busy bubble.
        ASSERT_TRUE(host().RunUntil([] { return !Chat().isShowing; }, 5));
    }
}

TEST_F(ChatUITest, NoticesPostedElsewhereWaitForTheNextHomeScene) {
    LeaveHome();
    ChatUI::AddNewChatUIMessage({"from the story", 0, true});
    host().RunFor(1);
    // A second of frames outside home must not use up the notice.
    EXPECT_EQ(HintQueue::Pending().size(), 1u);
    LoadHome();
    host().Steps(2);
    EXPECT_TRUE(Chat().isShowing);
    EXPECT_EQ(Shown(), "from the story");
    // The third field of the notice, true here, is what selects this pose.
    EXPECT_EQ(Pose(), ChatUI::NewTargetPose);
}

} // namespace
} // namespace home_tests
