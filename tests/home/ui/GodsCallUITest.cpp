#include "home/ui/GodsCallUI.h"

#include "core/shell/GodsCallTime.h"
#include "home/temple/Believer.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/HomeManager.h"
#include "home/ui/CallBelieverUI.h"
#include "home/ui/CallTimeLeft.h"
#include "home/ui/HomeUIManager.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioSource.h"
#include "platform/media/MediaLog.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Text.h"
#include "tests/core/shell/RecordingFirebase.h"
#include "tests/home/temple/HomeWorld.h"

#include <gtest/gtest.h>

using namespace platform;

namespace home_tests {
namespace {

class GodsCallUITest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        EnterNewHome(5);
    }

    static GodsCallUI& Panel() { return *Hub().godsCallUI; }
    static CanvasGroup& Film() { return *Panel().videoCanvasGroup; }
    void Tap(const Ref<Graphic>& button) {
        Pointer::Tap(button->gameObject());
        host().Steps(2);
    }
    static AudioSource* Music() {
        for (auto* root : SceneManager::PersistentScene().GetRootGameObjects()) {
            if (Transform* track = root->transform().FindDeep("Music")) {
                return track->gameObject().GetComponent<AudioSource>();
            }
        }
        return nullptr;
    }
};

TEST(CallTimeLeftTest, MinutesAndSecondsAreWholeAndNeverNegative) {
    struct Case {
        float seconds;
        int minutes;
        int secondsPart;
    };
    for (const Case& c : {Case{1800, 30, 0}, Case{59.9f, 0, 59}, Case{0.5f, 0, 0}, Case{61, 1, 1}, Case{3600, 60, 0},
                          Case{5999, 99, 59}, Case{-3, 0, 0}}) {
        const CallTimeLeft::Parts parts = CallTimeLeft::Split(c.seconds);
        EXPECT_EQ(parts.minutes, c.minutes) << c.seconds;
        EXPECT_EQ(parts.seconds, c.secondsPart) << c.seconds;
    }
}

// Both panels fill their own format with two-digit parts.
TEST_F(GodsCallUITest, TheTimeLeftShowsTwoDigitsInEachPanelsFormat) {
    struct Case {
        float seconds;
        const char* god;
        const char* bunny;
    };
    BelieverManager::OnAutoSuicideSwitch.Raise(true);
    BelieverManager::OnAutoSpawnCDStateSwitch.Raise(true);
    for (const Case& c : {Case{1800, "圣光还剩 30 分 00 秒", "兔兔还要休息 30 分 00 秒"},
                          Case{59.9f, "圣光还剩 00 分 59 秒", "兔兔还要休息 00 分 59 秒"},
                          Case{3600, "圣光还剩 60 分 00 秒", "兔兔还要休息 60 分 00 秒"},
                          Case{-1, "圣光还剩 00 分 00 秒", "兔兔还要休息 00 分 00 秒"}}) {
        BelieverManager::OnSuicideCountDown.Raise(c.seconds);
        BelieverManager::OnSpawnCDCountDown.Raise(c.seconds);
        EXPECT_EQ(Panel().countDownText->text, c.god) << c.seconds;
        EXPECT_EQ(Hub().callBelieverUI->countDownText->text, c.bunny) << c.seconds;
    }
}

// From the press: music stopped, input blocked and the film fading in over 0.3 s (then the panel closes),
// the clip, the fade out over its last 0.3 s; then input back, the call and the music, all at once.
TEST_F(GodsCallUITest, TheCallButtonPlaysTheFilmThenStartsTheCall) {
    Panel().Show();
    host().Step();
    const double length = Panel().video->length();
    ASSERT_GT(length, 0.6);
    MediaLog::Clear();
    Tap(Panel().watchAdBtn);
    EXPECT_EQ(testing_support::RecordedAnalytics().back().name, "AD_God");
    EXPECT_TRUE(Film().blocksRaycasts);
    EXPECT_TRUE(Panel().video->isPlaying());
    EXPECT_TRUE(Panel().IsShown());
    host().Steps(Frames(0.3));
    EXPECT_FLOAT_EQ(Film().alpha, 1);
    EXPECT_FALSE(Panel().IsShown()) << "the panel closes when the film is in";
    host().Steps(Frames(length - 0.6) - 1);
    EXPECT_FLOAT_EQ(Film().alpha, 1);
    // Stopped with the track's own fade, which ends well inside the film.
    EXPECT_FALSE(Music()->isPlaying()) << "the music stops under the film";
    EXPECT_FALSE(Manager().IsAutoSuicide());
    host().Steps(Frames(0.15));
    EXPECT_GT(Film().alpha, 0.1f);
    EXPECT_LT(Film().alpha, 0.9f);
    EXPECT_TRUE(Film().blocksRaycasts);
    EXPECT_EQ(MediaLog::Count(MediaEventKind::Play, "chapter1"), 0u);
    host().Steps(Frames(0.15) + 1);
    EXPECT_FLOAT_EQ(Film().alpha, 0);
    EXPECT_FALSE(Film().blocksRaycasts);
    EXPECT_TRUE(Manager().IsAutoSuicide());
    EXPECT_NEAR(GodsCallTime::autoSuicideCountTime, 1800, 0.1);
    EXPECT_EQ(MediaLog::Count(MediaEventKind::Play, "chapter1"), 1u) << "the music comes back with the call";
    host().RunFor(0.5);
    const auto believers = Believers();
    ASSERT_FALSE(believers.empty());
    for (Believer* believer : believers) {
        EXPECT_EQ(believer->state, believer->suicideState.get()) << "every believer walks to the god's spot";
    }
}

TEST_F(GodsCallUITest, APanelOpenedDuringTheCallShowsTheTimeLeftAndNoButton) {
    Manager().StartAutoSuicide();
    host().RunFor(1);
    Panel().Show();
    EXPECT_FALSE(Panel().watchAdBtn->gameObject().activeSelf());
    EXPECT_TRUE(Panel().countDownText->gameObject().activeSelf());
    EXPECT_TRUE(Panel().effect->activeSelf());
    EXPECT_EQ(Panel().countDownText->text, "圣光还剩 29 分 59 秒");
    host().RunFor(1800);
    EXPECT_TRUE(Panel().watchAdBtn->gameObject().activeSelf());
    EXPECT_FALSE(Panel().countDownText->gameObject().activeSelf());
    EXPECT_FALSE(Panel().effect->activeSelf());
}

// A new home scene during a running call: the manager's first frame brings the new panel up to it.
TEST_F(GodsCallUITest, AHomeSceneStartedDuringTheCallShowsItsTimeLeft) {
    Manager().StartAutoSuicide();
    host().RunFor(60);
    LeaveHome();
    LoadHome();
    host().RunFor(1);
    EXPECT_FALSE(Panel().watchAdBtn->gameObject().activeSelf());
    EXPECT_EQ(Panel().countDownText->text, "圣光还剩 28 分 59 秒");
}

TEST_F(GodsCallUITest, OpeningBothPanelsRaisesEachEventOnce) {
    int gods = 0;
    int bunnys = 0;
    const ScopedConnection a = GodsCallUI::OnOpen.Subscribe([&] { ++gods; });
    const ScopedConnection b = CallBelieverUI::OnOpen.Subscribe([&] { ++bunnys; });
    Pointer::Tap(Pointer::Find("HomeRoot/Scene/God"));
    host().Steps(3);
    Tap(Panel().backBtn);
    Pointer::Tap(Pointer::Find("HomeRoot/Scene/Pimo"));
    host().Steps(3);
    EXPECT_EQ(gods, 1);
    EXPECT_EQ(bunnys, 1);
    EXPECT_TRUE(Hub().callBelieverUI->IsShown());
}

// The panel's listeners go with the scene: a call after it ended reaches no panel.
TEST_F(GodsCallUITest, TheEndedScenesPanelHearsNoMoreCalls) {
    LeaveHome();
    EXPECT_EQ(BelieverManager::OnAutoSuicideSwitch.HasSubscribers(), false);
    EXPECT_EQ(BelieverManager::OnSuicideCountDown.HasSubscribers(), false);
    EXPECT_EQ(BelieverManager::OnSpawnCDCountDown.HasSubscribers(), false);
}

} // namespace
} // namespace home_tests
