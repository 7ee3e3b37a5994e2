/*
 * Checks the HUD's wave countdown and the bell beside it, whose advert shortens the countdown by
 * up to thirty seconds once per cycle. The fixture puts a scripted advert service in place, frees
 * a place on the ground so that the countdown restarts, and counts the spawner's zero signals.
 * Tests change a condition, run a frame so that the group notices it, then read the bell, the
 * texts and the spawner's counter. The permission to shorten is kept in NewPlayerData, outside the
 * scene, so it outlasts leaving home.
 */
#include "home/ui/CountDownGroup.h"

#include "core/data/NewPlayerData.h"
#include "core/shell/DorrelAdController.h"
#include "core/shell/Game.h"
#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "core/shell/IAdBase.h"
#include "home/temple/Believer.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/BelieverSpawner.h"
#include "home/temple/HomeManager.h"
#include "home/ui/HomeUIManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Text.h"
#include "tests/core/shell/RecordingFirebase.h"
#include "tests/home/temple/HomeWorld.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

using namespace platform;

namespace home_tests {
namespace {

// An advert service whose interstitial is there or not, and shows or not, as the test says.
class ScriptedAds : public IAdBase {
public:
    bool loaded = true;
    bool showWorks = true;
    // Counts attempts, including those that showWorks makes fail, so a test can tell "asked and
    // refused" from "never asked".
    int shows = 0;

    bool IsRewardAdPlaying() const override { return false; }
    bool IsRewardAdGetReward() const override { return false; }
    bool IsInterstitialAdLoaded() const override { return loaded; }
    bool IsInterstitialAdShowing() const override { return false; }
    bool ShowRewardAd() override { return false; }
    bool ShowInterstitialAd() override {
        ++shows;
        return showWorks;
    }
    // Does nothing on purpose of the script: an advert becomes loaded or not by the test's hand
    // alone.
    void RequestInterstitialAd() override {}
};

class CountDownGroupTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        EnterNewHome(0, 2.5, [this] {
            auto service = std::make_unique<ScriptedAds>();
            // The pointer is taken before the move, which empties the unique_ptr. From then on the
            // ad center owns the service and this pointer just observes it.
            ads = service.get();
            GameUtility::SetAdCenter(std::move(service));
        });
        // A death frees a place: the countdown restarts at the wave gap.
        Believers().front()->OnDie();
        host().Steps(2);
        // Subscribed after the opening frames, so zero signals from entering home are not counted.
        zeroes = BelieverSpawner::OnCountDownToZero.Subscribe([this] { ++countDownToZero; });
    }

    // Searched anew at each call, so after home is left and loaded again it finds the group of the
    // new scene.
    static CountDownGroup& Group() {
        return *Hub().homeUIManager->gameObject().GetComponentInChildren<CountDownGroup>();
    }
    static GameObject& Bell() { return Group().adBtn->gameObject(); }
    static std::string BellClip() { return Group().bellAni->GetCurrentAnimatorStateInfo(0).name; }
    // This is a total over the recorded calls, so a test that rings several times compares it with
    // the value from before the ring.
    static int BellEvents() {
        const auto& calls = testing_support::RecordedAnalytics();
        return static_cast<int>(std::count_if(
            calls.begin(), calls.end(), [](const auto& call) { return call.name == GameConst::EventName_BellAD; }));
    }
    // The bell pressed through the pointer and the frames of the advert routine run.
    void Ring() {
        Pointer::Tap(Bell());
        host().Steps(3);
    }

    ScriptedAds* ads = nullptr;
    int countDownToZero = 0;
    // Holds the subscription whose callback writes to this fixture, so the two belong together.
    ScopedConnection zeroes;
};

// Each row after the first breaks a single condition, runs one frame, expects a closed bell and
// then restores the condition, so that the next row again has one cause at most.
TEST_F(CountDownGroupTest, TheBellOpensOnlyWithRoomNoCallPermissionAndALoadedAdvert) {
    struct Case {
        const char* name;
        std::function<void(bool)> set; // true: the condition fails
    };
    // The fixture's death left one place free, so lowering maxBeliever by one is enough to make
    // the ground full, and raising it again undoes that.
    const Case cases[] = {
        {"all hold", [](bool) {}},
        {"ground full", [](bool fail) { Spawner().maxBeliever += fail ? -1 : 1; }},
        {"bunny's call", [](bool fail) { Manager().BelieverManager_OnAutoSpawnSwitch(fail); }},
        {"rung this cycle", [](bool fail) { NewPlayerData::SetIsCanReduceSpawnTime(!fail); }},
        {"no interstitial", [this](bool fail) { ads->loaded = !fail; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(true);
        host().Step();
        const bool open = std::string(c.name) == "all hold";
        EXPECT_EQ(Group().IsBellOpen(), open);
        // The picture must stop taking presses as well as look closed, so both are compared with
        // the expected state.
        EXPECT_EQ(Group().adBtn->raycastTarget, open);
        EXPECT_EQ(BellClip(), open ? CountDownGroup::ShakeClip : CountDownGroup::CloseClip);
        c.set(false);
    }
}

TEST_F(CountDownGroupTest, TheRewardTakesThirtySecondsOrWhatIsLeft) {
    struct Case {
        float countdown;
        const char* shown;
        bool waveAtOnce;
    };
    // 45 and 30.5 lose the full thirty, and 30.5 still keeps half a second, so no wave comes. 12.7
    // is less than thirty: the whole rest is taken, the text drops the fraction to "-12" and the
    // wave follows at once.
    for (const Case& c : {Case{45, "-30", false}, Case{30.5f, "-30", false}, Case{12.7f, "-12", true}}) {
        SCOPED_TRACE(c.countdown);
        // The previous row used up the permission; it is given back and a frame is run so that the
        // bell can open before the press.
        NewPlayerData::SetIsCanReduceSpawnTime(true);
        host().Step();
        Spawner().SetTimeCounter(c.countdown);
        const int waves = countDownToZero;
        const int events = BellEvents();
        Ring();
        EXPECT_EQ(Group().decreaseTxt->text, c.shown);
        EXPECT_TRUE(Group().decreaseTxt->gameObject().activeSelf());
        EXPECT_TRUE(Group().countDownLight->activeSelf());
        EXPECT_FALSE(NewPlayerData::IsCanReduceSpawnTime());
        EXPECT_EQ(BellEvents(), events + 1);
        host().Step();
        EXPECT_EQ(countDownToZero, waves + (c.waveAtOnce ? 1 : 0)) << "a countdown taken to 0 brings its wave";
        if (!c.waveAtOnce) {
            // The tolerance covers the four frames run since the counter was set: three in Ring
            // and one after it.
            EXPECT_NEAR(Spawner().TimeCounter(), c.countdown - 30, 0.2);
        }
        EXPECT_FALSE(Group().IsBellOpen()) << "closed for the rest of the cycle";
        // The next cycle needs a free place again.
        if (Manager().BelieverCount() >= Spawner().MaxBelieverCount()) {
            // A wave may have filled the ground, which would keep the bell shut for the next row;
            // a death makes room, as in SetUp.
            host().RunFor(3);
            Believers().front()->OnDie();
            host().Steps(2);
        }
    }
}

TEST_F(CountDownGroupTest, ARungBellStaysClosedWhenTheSceneIsLeftAndEnteredAgain) {
    Ring();
    ASSERT_FALSE(NewPlayerData::IsCanReduceSpawnTime());
    LeaveHome();
    LoadHome();
    host().RunFor(2.5);
    Believers().front()->OnDie();
    host().Steps(2);
    // Room on the ground is made certain first, so that the closed bell below cannot be explained
    // by a full one.
    ASSERT_LT(Manager().BelieverCount(), Spawner().MaxBelieverCount());
    EXPECT_FALSE(Group().IsBellOpen());
    EXPECT_EQ(BellClip(), CountDownGroup::CloseClip);
}

TEST_F(CountDownGroupTest, AnInterstitialThatCannotShowGivesNothingAndTheBellStaysOpen) {
    ads->showWorks = false;
    const float before = Spawner().TimeCounter();
    Ring();
    EXPECT_EQ(ads->shows, 1);
    EXPECT_TRUE(NewPlayerData::IsCanReduceSpawnTime());
    EXPECT_FALSE(Group().decreaseTxt->gameObject().activeSelf());
    // The few frames of the ring may pass, but not a reward: a drop of less than 1 rules out the
    // thirty seconds.
    EXPECT_GT(Spawner().TimeCounter(), before - 1);
    EXPECT_EQ(BellEvents(), 0);
    EXPECT_TRUE(Group().IsBellOpen());
}

TEST_F(CountDownGroupTest, ThePromotionOverlayTakesTheAdvertsPlaceAndItsCloseRewardsOnce) {
    // With a ratio of 1 the overlay is chosen, which the untouched shows counter below confirms.
    NewPlayerData::Instance().showDorrelAdRatio = 1;
    const float before = Spawner().TimeCounter();
    Ring();
    DorrelAdController& overlay = *DorrelAdController::Instance();
    EXPECT_TRUE(overlay.isShow);
    EXPECT_EQ(ads->shows, 0);
    EXPECT_TRUE(NewPlayerData::IsCanReduceSpawnTime()) << "no reward before the overlay closes";
    host().RunFor(0.6);
    // The button and the back key close the overlay before the same frame runs. A second reward
    // would show as another thirty seconds gone and a second analytics event.
    Pointer::Tap(overlay.closeBtn->gameObject());
    Input::PressBack();
    host().Steps(2);
    host().RunFor(0.6);
    EXPECT_FALSE(overlay.isShow);
    EXPECT_EQ(Group().decreaseTxt->text, "-30");
    // Besides the thirty seconds, the countdown lost the time run meanwhile: twice 0.6 s and five
    // single frames, near enough to 1.3 for the tolerance.
    EXPECT_NEAR(Spawner().TimeCounter(), before - 30 - 1.3, 0.2);
    EXPECT_EQ(BellEvents(), 1);
}

TEST_F(CountDownGroupTest, InTheEditorTheRewardComesAtOnceWithoutAnAnalyticsEvent) {
    Game::instance()->isEditor = true;
    Log::Clear();
    // Called directly, with no frame run afterwards, so the checks below prove that the reward is
    // given inside the call.
    Group().WatchAD();
    EXPECT_TRUE(Log::Contains("Show Dorrel Ad Ratio : "));
    EXPECT_EQ(ads->shows, 0);
    EXPECT_FALSE(NewPlayerData::IsCanReduceSpawnTime());
    EXPECT_EQ(BellEvents(), 0);
}

TEST_F(CountDownGroupTest, TheSecondsShowTheWholePartAndTheRingFillsAgainstSixtySeconds) {
    struct Case {
        float sec;
        const char* text;
        float fill;
    };
    // The fill is (60 - sec) / 60, held at 0 above sixty: 45 gives 15 / 60 = 0.25, while 70 would
    // be negative and gives 0. The text cuts the fraction and does not round, so 59.99 reads "59"
    // and 0.99 reads "0".
    for (const Case& c : {Case{60, "60", 0}, Case{70, "70", 0}, Case{59.99f, "59", 0.0001667f}, Case{45, "45", 0.25f},
                          Case{50, "50", 1.0f / 6}, Case{12.7f, "12", 0.78833f}, Case{0.99f, "0", 0.9835f}}) {
        SCOPED_TRACE(c.sec);
        Group().SetCountDownText(c.sec);
        Group().CountDownBG(c.sec);
        EXPECT_EQ(Group().countDownText->text, c.text);
        EXPECT_NEAR(Group().countDownBG->fillAmount(), c.fill, 1e-4);
        // Even 0.99, shown as "0", must not start the closing animation; that waits for a real
        // zero.
        EXPECT_FALSE(Group().isCountDownAnimate);
    }
}

TEST_F(CountDownGroupTest, AtZeroTheRingShrinksAwayInAThirdOfASecondAndComesBackEmpty) {
    Transform& ring = Group().countDownBG->transform();
    Group().CountDownBG(0);
    EXPECT_TRUE(Group().isCountDownAnimate);
    EXPECT_FLOAT_EQ(Group().countDownBG->fillAmount(), 1);
    // Stops about halfway through the shrinking, where the scale must lie clearly between 1 and 0.
    host().Steps(Frames(0.15));
    EXPECT_LT(ring.localScale.x, 0.9f);
    EXPECT_GT(ring.localScale.x, 0.1f);
    // Thirty seconds would normally set the fill to 0.5; the unchanged 1 shows that the call was
    // ignored.
    Group().CountDownBG(30);
    EXPECT_FLOAT_EQ(Group().countDownBG->fillAmount(), 1) << "the countdown is not heard while the ring ends";
    host().Steps(Frames(0.15) + 1);
    EXPECT_FALSE(Group().isCountDownAnimate);
    EXPECT_FLOAT_EQ(ring.localScale.x, 1);
    // Empty again, then following the live countdown.
    EXPECT_NEAR(Group().countDownBG->fillAmount(), (60 - Spawner().TimeCounter()) / 60, 1e-4);
    // A fill under 0.05 means that less than 3 of the sixty seconds are gone, so the ring really
    // restarted near empty.
    EXPECT_LT(Group().countDownBG->fillAmount(), 0.05f);
}

} // namespace
} // namespace home_tests
