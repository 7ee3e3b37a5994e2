/*
 * Follows a call for believers through its panel: opening it, asking for the call, the reward, the
 * cooldown and the row of other kinds. A press on the bunny opens the panel if the level allows.
 * The request is checked against the number of believers on the ground; a granted one starts the
 * automatic spawning, raises the reward event, logs an analytics event and closes the panel. Tests
 * shorten the path by filling the ground list directly or by calling the reward handler
 * themselves.
 */
#include "home/ui/CallBelieverUI.h"

#include "core/data/NewPlayerData.h"
#include "core/data/StringTable.h"
#include "framework/ui/UIMessage.h"
#include "home/temple/Believer.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/BelieverSpawner.h"
#include "home/temple/HomeManager.h"
#include "platform/media/MediaLog.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Text.h"
#include "tests/core/shell/RecordingFirebase.h"
#include "tests/home/temple/HomeWorld.h"

#include <gtest/gtest.h>

using namespace platform;

namespace home_tests {
namespace {

class CallBelieverUITest : public HomeWorld {
protected:
    void Enter(int level) { EnterNewHome(level); }

    static CallBelieverUI& Panel() { return *Hub().callBelieverUI; }
    // The ground holds exactly `count` believers.
    static void FillGround(int count) {
        // Writes only the list of names; no believers are created in the scene.
        Manager().nowOnSceneBelievers.assign(static_cast<std::size_t>(count), "ghost");
    }
    // Inactive children are skipped, so the names are those the player can see, in the order of
    // the row.
    static std::vector<std::string> Icons() {
        std::vector<std::string> names;
        for (const auto& icon : Panel().believerIconParent->Children()) {
            if (icon->activeSelf()) {
                names.push_back(icon->name);
            }
        }
        return names;
    }
    // A clip may be started as a one-shot or as a normal play; adding both counts keeps the test
    // free of that choice.
    static std::size_t Heard(const std::string& clip) {
        return MediaLog::Count(MediaEventKind::OneShot, clip) + MediaLog::Count(MediaEventKind::Play, clip);
    }
};

TEST_F(CallBelieverUITest, APressOnTheBunnyOpensThePanelAfterLevelFour) {
    BootContent();
    // Levels 4 and 5 are the two sides of the limit. Each round builds its own player and leaves
    // the scene at the end, so a panel opened in one round can't be mistaken for the next one's.
    for (const auto& [level, opens] : {std::pair{40, true}, std::pair{4, false}, std::pair{5, true}}) {
        MakePlayer(level);
        LoadHome();
        // A new chapter's temple change keeps input for its first seconds.
        host().RunFor(5);
        // Nothing in front of the bunny: a believer walking past would take the press.
        for (Believer* believer : Believers()) {
            believer->gameObject().SetActive(false);
        }
        Pointer::Tap(Pointer::Find("HomeRoot/Scene/Pimo"));
        host().Steps(3);
        EXPECT_EQ(Panel().IsShown(), opens) << "level " << level;
        LeaveHome();
    }
}

// More believers than the maximum refuse the call with message 1510 and change nothing; as many pass.
TEST_F(CallBelieverUITest, TheCallIsRefusedOnlyAboveTheMaximum) {
    Enter(5);
    const int maximum = Manager().spawner->MaxBelieverCount();
    int rewards = 0;
    // The handler refers to a local counter, so the connection must end with the test; its scope
    // sees to that.
    const ScopedConnection heard = CallBelieverUI::OnReward.Subscribe([&] { ++rewards; });
    Panel().Show();
    // One above the maximum is the smallest number that is refused.
    FillGround(maximum + 1);
    Pointer::Tap(Panel().watchAdBtn->gameObject());
    host().Steps(3);
    // An assertion that stops the test, because the next line uses the message.
    ASSERT_NE(Zentrok::UIMessage::Instance(), nullptr);
    EXPECT_EQ(Zentrok::UIMessage::Instance()->content->text,
              StringTable::GetString(CallBelieverUI::TooManyBelieversKey));
    EXPECT_FALSE(Manager().IsAutoSpawn());
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(Panel().IsShown());

    // The message is dismissed before the second try, which then starts from the panel alone.
    Zentrok::UIMessage::Instance()->OnClickOK();
    host().RunFor(1);
    FillGround(maximum);
    // Earlier steps may have logged events, so the test looks for exactly one more than this.
    const std::size_t logged = testing_support::RecordedAnalytics().size();
    Panel().WatchAd();
    EXPECT_TRUE(Manager().IsAutoSpawn());
    EXPECT_EQ(rewards, 1);
    ASSERT_EQ(testing_support::RecordedAnalytics().size(), logged + 1);
    EXPECT_EQ(testing_support::RecordedAnalytics().back().name, "AD_Pimo");
    EXPECT_FALSE(Panel().IsShown());
    // The cooldown starts together with the call, not after it.
    EXPECT_NEAR(BelieverManager::autoSpawnCDCountTime, 120, 0.01);
}

// The cooldown hides the button and shows its time; the call's end is heard even with the panel closed.
TEST_F(CallBelieverUITest, TheCooldownReplacesTheButtonUntilItEnds) {
    Enter(5);
    // Clears sounds logged earlier, so that the counts below belong to this call.
    MediaLog::Clear();
    // Enters at the point where the ad has been watched, skipping the button and the check of the
    // ground.
    Panel().OnRewardAdRewarded();
    EXPECT_EQ(Heard("pimo_call"), 1u);
    EXPECT_FALSE(Panel().watchAdBtn->gameObject().activeSelf());
    EXPECT_TRUE(Panel().countDownText->gameObject().activeSelf());
    host().RunFor(31);
    EXPECT_FALSE(Manager().IsAutoSpawn());
    EXPECT_FALSE(Panel().IsShown());
    EXPECT_EQ(Heard("pimo_call_end"), 1u);
    // 31 s of the 120 have passed, so 89 s are left, shown as 1 minute 29.
    EXPECT_EQ(Panel().countDownText->text, "兔兔还要休息 01 分 29 秒");
    // 31 + 90 = 121 s, one second past the end of the cooldown.
    host().RunFor(90);
    EXPECT_TRUE(Panel().watchAdBtn->gameObject().activeSelf());
    EXPECT_FALSE(Panel().countDownText->gameObject().activeSelf());
}

TEST_F(CallBelieverUITest, TheRowShowsEachOtherKindOnceHoweverOftenThePanelOpens) {
    Enter(5);
    Panel().Show();
    EXPECT_FALSE(Panel().iconGroup->activeSelf()) << "no other kinds yet";
    Panel().Close();
    // The accessor gives the record itself, so the assignment changes the player's data in place.
    NewPlayerData::OtherBelievers() = {"cultist", "zombie"};
    Panel().Show();
    Panel().Close();
    // The second opening is the one that would double the icons if the row were filled without
    // clearing it.
    Panel().Show();
    EXPECT_TRUE(Panel().iconGroup->activeSelf());
    EXPECT_EQ(Icons(), (std::vector<std::string>{"cultist", "zombie"}));
    host().Step();
    // Counts inactive children too: after a frame the old icons are gone from the row, not merely
    // hidden.
    EXPECT_EQ(Panel().believerIconParent->childCount(), 2);
}

} // namespace
} // namespace home_tests
