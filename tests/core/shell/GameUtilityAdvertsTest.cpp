#include "core/shell/GameUtility.h"

#include "content/Content.h"
#include "core/data/NewPlayerData.h"
#include "core/data/StringTable.h"
#include "core/shell/DummyAd.h"
#include "core/shell/DummyFirebase.h"
#include "core/shell/GameConst.h"
#include "core/shell/IAdBase.h"
#include "core/shell/UnionAdCenter.h"
#include "framework/input/InteractMask.h"
#include "framework/services/Engine.h"
#include "framework/ui/UIMessage.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Settings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/InstallAttribution.h"
#include "platform/ui/Text.h"
#include "tests/core/data/DataWorld.h"
#include "tests/core/shell/AdJournal.h"
#include "tests/core/shell/RecordingFirebase.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;
using ad_tests::Calls;
using ad_tests::LastFrame;
using testing_support::AnalyticsCall;
using testing_support::RecordedAnalytics;
using Zentrok::Engine;
using Zentrok::InteractMask;
using Zentrok::UIMessage;

namespace {

// What a screen's advert button is: an object of the scene that runs the routine.
class AdButton : public Component {};

// The game's start-up (the Engine template and its preload list, so the facade, the overlays and the
// data objects the routines need are the real ones) on an empty first scene.
class GameUtilityAdvertsTest : public data_tests::DataWorld {
protected:
    // `rewarded` and `interstitial` script the network's first answer to each placement.
    void BootAds(std::vector<AdOutcome> rewarded = {}, std::vector<AdOutcome> interstitial = {}) {
        BootData([rewarded = std::move(rewarded), interstitial = std::move(interstitial)] {
            content::RegisterAll();
            for (const AdOutcome& o : rewarded) {
                AdNetwork::Script(Settings::GetString("ads.placements.rewarded.id"), o);
            }
            for (const AdOutcome& o : interstitial) {
                AdNetwork::Script(Settings::GetString("ads.placements.interstitial.id"), o);
            }
        });
        button = &GameObject::Create("AdButton").AddComponent<AdButton>();
        host().Steps(2); // the facade's first frame; the first requests are answered
        Log::Clear();
    }
    static std::string Rewarded() { return AdNetwork::PlacementId("rewarded"); }
    static std::string Interstitial() { return AdNetwork::PlacementId("interstitial"); }
    static bool Masked() { return Engine::GetService<InteractMask>()->IsMasked(); }
    static int VideoViews() { return NewPlayerData::Instance().saved.watchVideoAdTimes; }
    static int InterstitialViews() { return NewPlayerData::Instance().saved.watchInterstitialAdTimes; }

    RoutineHandle Reward() {
        return button->StartRoutine(GameUtility::ShowRewardVideo([this] { rewardedAt.push_back(Time::frameCount); }));
    }
    RoutineHandle Bell() {
        return button->StartRoutine(GameUtility::ShowInterstitialAd([this] { rangAt.push_back(Time::frameCount); }));
    }
    void Finish(const RoutineHandle& routine) {
        ASSERT_TRUE(host().RunUntil([&] { return !routine.IsRunning(); }, 10));
    }

    AdButton* button = nullptr;
    std::vector<long> rewardedAt;
    std::vector<long> rangAt;
};

TEST_F(GameUtilityAdvertsTest, NoRewardedVideoShowsTheNoticeAndAsksForOne) {
    AdOutcome empty;
    empty.filled = false;
    BootAds({empty});
    ASSERT_EQ(Calls("load", Rewarded()), 1);

    const RoutineHandle routine = Reward();
    EXPECT_FALSE(routine.IsRunning()) << "it ends inside the call";
    ASSERT_NE(UIMessage::Instance(), nullptr);
    EXPECT_TRUE(UIMessage::Instance()->IsShown());
    EXPECT_EQ(UIMessage::Instance()->content->text, StringTable::GetString(GameUtility::RewardVideoNotReadyKey));
    EXPECT_TRUE(Log::Contains(GameUtility::AdFailedLine));
    EXPECT_FALSE(Masked());
    EXPECT_EQ(Calls("load", Rewarded()), 2);
    host().Steps(40);
    EXPECT_TRUE(rewardedAt.empty());
    EXPECT_EQ(VideoViews(), 0);
    EXPECT_FALSE(Masked());
}

TEST_F(GameUtilityAdvertsTest, AVideoWatchedToTheEndRewardsOnceAndTheNextIsAskedForOnTheCloseFrame) {
    BootAds();
    const RoutineHandle routine = Reward();
    EXPECT_TRUE(Masked());
    host().Steps(10);
    EXPECT_TRUE(Masked());
    Finish(routine);
    const long closedAt = LastFrame("closed", Rewarded());
    EXPECT_EQ(rewardedAt, std::vector<long>{closedAt + 1}) << "the routine sees the close on its next poll";
    EXPECT_EQ(VideoViews(), 1);
    EXPECT_EQ(LastFrame("load", Rewarded()), closedAt);
    EXPECT_FALSE(Masked());
    EXPECT_FALSE(Log::Contains(GameUtility::AdCancelledLine));
    host().Steps(40);
    EXPECT_EQ(rewardedAt.size(), 1u);
}

TEST_F(GameUtilityAdvertsTest, AVideoClosedEarlyGrantsNothingAndSaysSo) {
    AdOutcome early;
    early.closedEarly = true;
    early.watchFrames = 5;
    BootAds({early});
    Finish(Reward());
    EXPECT_TRUE(rewardedAt.empty());
    EXPECT_EQ(VideoViews(), 0);
    EXPECT_TRUE(Log::Contains(GameUtility::AdCancelledLine));
    EXPECT_FALSE(Masked());
    EXPECT_EQ(UIMessage::Instance(), nullptr) << "no notice for a video the player closed";
}

TEST_F(GameUtilityAdvertsTest, AVideoThatFailsAfterARewardedOneGrantsNothing) {
    AdOutcome broken;
    broken.showFails = true;
    AdOutcome watched;
    watched.watchFrames = 3;
    BootAds({watched, broken});
    Finish(Reward());
    ASSERT_EQ(rewardedAt.size(), 1u);
    host().Steps(3); // the next video loads
    Finish(Reward());
    EXPECT_EQ(rewardedAt.size(), 1u);
    EXPECT_EQ(VideoViews(), 1);
    EXPECT_TRUE(Log::Contains(GameUtility::AdCancelledLine));
    EXPECT_FALSE(Masked());
}

TEST_F(GameUtilityAdvertsTest, EveryFifthRewardedViewSendsItsAdvertLevel) {
    BootAds();
    AdOutcome quick;
    quick.watchFrames = 2;
    AdNetwork::SetDefaults(quick);
    const AnalyticsCall adLevel{GameConst::EventName_AdLevel, GameConst::EventPrama_Video, 1};
    for (int view = 1; view <= 5; ++view) {
        SCOPED_TRACE(view);
        EXPECT_TRUE(RecordedAnalytics().empty());
        Finish(Reward());
        host().Steps(3); // the next video loads
    }
    EXPECT_EQ(rewardedAt.size(), 5u);
    EXPECT_EQ(RecordedAnalytics(), std::vector<AnalyticsCall>{adLevel});
}

TEST_F(GameUtilityAdvertsTest, TheBellsInterstitialCountsAndRewardsOnceItHasRendered) {
    BootAds();
    ASSERT_TRUE(GameUtility::IsInterstitialAdLoaded());
    const RoutineHandle routine = Bell();
    EXPECT_TRUE(Masked());
    EXPECT_TRUE(GameUtility::AdCenter().IsInterstitialAdShowing());
    Finish(routine);
    EXPECT_EQ(rangAt, std::vector<long>{LastFrame("shown", Interstitial()) + 1});
    EXPECT_EQ(InterstitialViews(), 1);
    EXPECT_FALSE(Masked());
    EXPECT_FALSE(GameUtility::IsInterstitialAdLoaded());
}

TEST_F(GameUtilityAdvertsTest, NoInterstitialOnlyLogsAndAsksForOne) {
    AdOutcome empty;
    empty.filled = false;
    BootAds({}, {empty});
    const RoutineHandle routine = Bell();
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(Log::Contains(GameUtility::AdFailedLine));
    EXPECT_EQ(UIMessage::Instance(), nullptr);
    EXPECT_FALSE(Masked());
    EXPECT_EQ(Calls("load", Interstitial()), 2);
    host().Steps(5);
    EXPECT_TRUE(rangAt.empty());
    EXPECT_EQ(InterstitialViews(), 0);
}

TEST_F(GameUtilityAdvertsTest, AnInterstitialRequestIsSkippedWhileOneShowsAndWaitsWhileItIsOnScreen) {
    AdOutcome slow;
    slow.showFrames = 4;
    BootAds({}, {slow});
    GameUtility::RequestInterstitialAd();
    EXPECT_TRUE(Log::Contains("已經有插頁廣告"));
    Bell();
    Log::Clear();
    GameUtility::RequestInterstitialAd();
    EXPECT_TRUE(Log::Lines().empty()) << "the service is not even asked";

    host().Steps(10); // rendered: the bell is done, the advert still on screen
    ASSERT_EQ(rangAt.size(), 1u);
    GameUtility::RequestInterstitialAd();
    EXPECT_TRUE(Log::Contains("插頁廣告播放中，關閉後再請求"));
    EXPECT_EQ(Calls("load", Interstitial()), 1);
    ASSERT_TRUE(host().RunUntil([&] { return Calls("closed", Interstitial()) == 1; }, 5));
    EXPECT_EQ(Calls("load", Interstitial()), 2);
    EXPECT_EQ(LastFrame("load", Interstitial()), LastFrame("closed", Interstitial()));
    GameUtility::RequestInterstitialAd();
    EXPECT_TRUE(Log::Contains("插頁廣告已經在請求中"));
    EXPECT_EQ(Calls("load", Interstitial()), 2);
    host().Steps(3);
    EXPECT_TRUE(GameUtility::IsInterstitialAdLoaded());
}

TEST_F(GameUtilityAdvertsTest, TheInputBlockGoesWhenTheButtonIsDeactivatedOrDestroyedMidAdvert) {
    BootAds();
    Reward();
    host().Steps(5);
    ASSERT_TRUE(Masked());
    button->gameObject().SetActive(false);
    host().Step();
    EXPECT_FALSE(Masked());

    host().Steps(40); // the video plays out and the next one loads
    button->gameObject().SetActive(true);
    Bell();
    ASSERT_TRUE(Masked());
    Object::Destroy(&button->gameObject());
    host().Steps(2);
    EXPECT_FALSE(Masked());
    host().Steps(40);
    EXPECT_TRUE(rewardedAt.empty());
    EXPECT_TRUE(rangAt.empty());
}

TEST_F(GameUtilityAdvertsTest, ARewardThatThrowsStillOpensInput) {
    BootAds();
    button->StartRoutine(GameUtility::ShowRewardVideo([] { throw std::runtime_error("reward broke"); }));
    host().Steps(40);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "reward broke"));
    EXPECT_FALSE(Masked());
    EXPECT_EQ(VideoViews(), 1);
}

// The service without adverts: each routine rewards on the frame after it starts, and the record counts
// both views as a watched advert would.
TEST_F(GameUtilityAdvertsTest, WithTheDummyServiceEveryRoutineRewardsOnTheFrameAfterItStarts) {
    BootAds();
    GameUtility::SetAdCenter(std::make_unique<DummyAd>());
    const long start = Time::frameCount;
    Reward();
    Bell();
    host().Step();
    EXPECT_EQ(rewardedAt, std::vector<long>{start + 1});
    EXPECT_EQ(rangAt, std::vector<long>{start + 1});
    EXPECT_EQ(VideoViews(), 1);
    EXPECT_EQ(InterstitialViews(), 1);
    EXPECT_FALSE(Masked());
}

TEST_F(GameUtilityAdvertsTest, TheInstallAttributionStartsOnTheFacadesFirstFrame) {
    BootData([] { content::RegisterAll(); });
    EXPECT_FALSE(InstallAttribution::IsStarted());
    host().Step();
    ASSERT_TRUE(InstallAttribution::IsStarted());
    EXPECT_EQ(InstallAttribution::StartFrame(), 1);
    const std::string& id = InstallAttribution::AttributionId();
    EXPECT_EQ(InstallAttribution::CustomerId(), id);
    EXPECT_TRUE(Log::Contains(id));
    EXPECT_EQ(InstallAttribution::AppId(), Settings::GetString("attribution.appId"));
    EXPECT_TRUE(InstallAttribution::KeyMatches(Settings::GetString("attribution.devKey")));
    EXPECT_EQ(InstallAttribution::Options().callbackObject, GameUtility::instance()->gameObject().name);
    EXPECT_TRUE(InstallAttribution::Options().collectAndroidId);
    EXPECT_TRUE(InstallAttribution::Options().collectImei);
    for (const auto& line : Log::Lines()) {
        EXPECT_EQ(line.text.find(Settings::GetString("attribution.devKey")), std::string::npos) << line.text;
    }
    host().Steps(3);
    EXPECT_FALSE(Log::Contains(LogLevel::Warning, "InstallAttribution")) << "started once";
}

TEST_F(GameUtilityAdvertsTest, TheFacadeMakesTheAdvertServiceAndItsSinkWhenCreated) {
    EXPECT_THROW(GameUtility::AdCenter(), InvalidOperationError);
    EXPECT_NE(dynamic_cast<DummyFirebase*>(&GameUtility::Firebase()), nullptr) << "events before it are dropped";
    HostOptions o;
    o.assetsFolder = data_tests::AssetsFolder();
    o.setup = [] {
        SceneManager::Register("Data", [] {});
        content::RegisterAll();
    };
    Boot(o);
    EXPECT_NE(dynamic_cast<UnionAdCenter*>(&GameUtility::AdCenter()), nullptr);
    EXPECT_NE(dynamic_cast<DummyFirebase*>(&GameUtility::Firebase()), nullptr);
    EXPECT_EQ(Calls("load", Rewarded()), 1);
    EXPECT_EQ(Calls("load", Interstitial()), 1);
    EXPECT_EQ(LastFrame("load", Interstitial()), 0) << "at creation, before the first frame";
}

} // namespace
