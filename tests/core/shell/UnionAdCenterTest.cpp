#include "core/shell/UnionAdCenter.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Settings.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/AdNetwork.h"
#include "tests/core/shell/AdJournal.h"
#include "tests/support/GameWorld.h"

#include <memory>
#include <string>
#include <vector>

using namespace platform;
using ad_tests::Calls;
using ad_tests::LastFrame;

namespace {

// The game's own assets (settings.json "ads"), network answers a frame or two after each call.
class UnionAdCenterTest : public testing_support::GameWorld {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        HostOptions o;
        o.assetsFolder = std::string(BRAKMOOR_SOURCE_DIR) + "/assets";
        BootEmpty(o);
        AdNetwork::Initialize();
        rewarded = AdNetwork::PlacementId(UnionAdCenter::RewardedPlacement);
        interstitial = AdNetwork::PlacementId(UnionAdCenter::InterstitialPlacement);
        AdOutcome quick;
        quick.watchFrames = 5;
        AdNetwork::SetDefaults(quick);
    }
    // A center whose first requests have been answered.
    UnionAdCenter& Ready() {
        center = std::make_unique<UnionAdCenter>();
        host().Steps(2);
        return *center;
    }
    // Calls to the network of this kind ("load", "show", ...) for a placement.
    static int Lines(const std::string& text) {
        int n = 0;
        for (const auto& line : Log::Lines()) {
            n += line.text == text ? 1 : 0;
        }
        return n;
    }
    // Steps until the rewarded video is no longer playing; returns the frame it stopped on.
    long PlayOut() {
        while (center->IsRewardAdPlaying()) {
            host().Step();
        }
        return Time::frameCount;
    }

    std::string rewarded;
    std::string interstitial;
    std::unique_ptr<UnionAdCenter> center;
};

TEST_F(UnionAdCenterTest, ConstructionRequestsOneOfEachAndTheAnswersLoadThem) {
    center = std::make_unique<UnionAdCenter>();
    EXPECT_EQ(Calls("load", rewarded), 1);
    EXPECT_EQ(Calls("load", interstitial), 1);
    EXPECT_TRUE(Log::Contains("請求插頁廣告"));
    EXPECT_FALSE(center->IsInterstitialAdLoaded());
    EXPECT_FALSE(center->ShowRewardAd());
    EXPECT_TRUE(Log::Contains("已請求廣告 但是還沒載入"));
    EXPECT_FALSE(center->ShowInterstitialAd());
    EXPECT_TRUE(Log::Contains("插頁廣告還在讀取中"));
    EXPECT_EQ(Calls("load", rewarded), 1) << "a request in flight is not repeated";

    host().Steps(2);
    EXPECT_EQ(Lines("OnRewardVideoAdLoad"), 1);
    EXPECT_EQ(Lines("OnRewardVideoCached"), 1);
    EXPECT_EQ(Lines("OnExpressAdLoad"), 1);
    EXPECT_TRUE(center->IsInterstitialAdLoaded());
    EXPECT_EQ(center->RewardAd(), rewarded);
    EXPECT_EQ(center->InterstitialAd(), interstitial);
    EXPECT_FALSE(center->IsRewardAdPlaying());
    EXPECT_FALSE(center->IsRewardAdGetReward());
}

TEST_F(UnionAdCenterTest, AVideoWatchedToTheEndRewardsAndTheCloseRequestsTheNextAtOnce) {
    Ready();
    ASSERT_TRUE(center->ShowRewardAd());
    EXPECT_TRUE(center->IsRewardAdPlaying());
    host().Step();
    EXPECT_TRUE(Log::Contains("rewardVideoAd show"));
    EXPECT_FALSE(center->IsRewardAdGetReward());
    EXPECT_FALSE(center->ShowRewardAd()) << "the shown video is spent";
    EXPECT_TRUE(Log::Contains("獎勵式廣告播放中，關閉後再請求"));
    EXPECT_EQ(Calls("load", rewarded), 1);
    const long closedAt = PlayOut();
    EXPECT_TRUE(center->IsRewardAdGetReward());
    EXPECT_TRUE(Log::Contains("rewardVideoAd complete"));
    EXPECT_TRUE(Log::Contains("verify:True amount:1 name:reward"));
    EXPECT_TRUE(Log::Contains("rewardVideoAd close"));
    EXPECT_EQ(LastFrame("closed", rewarded), closedAt);
    EXPECT_EQ(LastFrame("load", rewarded), closedAt);
    host().Steps(2);
    EXPECT_TRUE(center->ShowRewardAd());
}

TEST_F(UnionAdCenterTest, AVideoClosedEarlyGrantsNothing) {
    AdOutcome early;
    early.closedEarly = true;
    early.watchFrames = 3;
    AdNetwork::Script(rewarded, early);
    Ready();
    ASSERT_TRUE(center->ShowRewardAd());
    PlayOut();
    EXPECT_FALSE(center->IsRewardAdGetReward());
    EXPECT_FALSE(Log::Contains("rewardVideoAd complete"));
    EXPECT_EQ(Calls("load", rewarded), 2);
}

TEST_F(UnionAdCenterTest, AShowThatFailsDoesNotKeepThePreviousViewsReward) {
    AdOutcome watched;
    watched.watchFrames = 2;
    AdOutcome broken;
    broken.showFails = true;
    AdNetwork::Script(rewarded, watched);
    AdNetwork::Script(rewarded, broken);
    Ready();
    ASSERT_TRUE(center->ShowRewardAd());
    PlayOut();
    ASSERT_TRUE(center->IsRewardAdGetReward());
    host().Steps(2);

    ASSERT_TRUE(center->ShowRewardAd());
    EXPECT_FALSE(center->IsRewardAdGetReward());
    PlayOut();
    EXPECT_FALSE(center->IsRewardAdGetReward());
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "rewardVideoAd error"));
    // The error asks for nothing; the next show does, instead of failing on the spent advert.
    EXPECT_EQ(Calls("load", rewarded), 2);
    EXPECT_FALSE(center->ShowRewardAd());
    EXPECT_EQ(Calls("load", rewarded), 3);
}

TEST_F(UnionAdCenterTest, ALoadErrorClearsTheRequestAndTheNextShowAsksAgain) {
    AdOutcome empty;
    empty.filled = false;
    AdNetwork::Script(rewarded, empty);
    AdNetwork::Script(interstitial, empty);
    Ready();
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "OnRewardError: No fill, error code : 3"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "onExpressAdError: No fill, error code : 3"));
    host().Steps(10);
    EXPECT_EQ(Calls("load", rewarded), 1) << "no retry of its own";
    EXPECT_EQ(Calls("load", interstitial), 1);

    EXPECT_FALSE(center->ShowRewardAd());
    EXPECT_EQ(Calls("load", rewarded), 2);
    center->RequestRewardAd();
    EXPECT_TRUE(Log::Contains("獎勵式廣告已經在請求中"));
    EXPECT_FALSE(center->ShowInterstitialAd());
    EXPECT_EQ(Calls("load", interstitial), 2);
    host().Steps(2);
    EXPECT_TRUE(center->IsInterstitialAdLoaded());
}

TEST_F(UnionAdCenterTest, InterstitialFlagsAcrossRequestsAndAShow) {
    center = std::make_unique<UnionAdCenter>();
    center->RequestInterstitialAd();
    EXPECT_EQ(Lines("插頁廣告已經在請求中"), 1);
    EXPECT_EQ(Calls("load", interstitial), 1);
    host().Steps(2);
    center->RequestInterstitialAd();
    EXPECT_EQ(Lines("已經有插頁廣告"), 1);
    EXPECT_EQ(Calls("load", interstitial), 1);

    ASSERT_TRUE(center->ShowInterstitialAd());
    EXPECT_TRUE(center->IsInterstitialAdShowing()) << "set before any answer can clear it";
    center->RequestInterstitialAd();
    host().Step();
    EXPECT_TRUE(Log::Contains("express OnAdShow,type:2"));
    EXPECT_TRUE(Log::Contains("express OnAdViewRenderSucc,type:2"));
    EXPECT_FALSE(center->IsInterstitialAdShowing());
    EXPECT_FALSE(center->IsInterstitialAdLoaded());
    host().Steps(6);
    EXPECT_TRUE(Log::Contains("express OnAdClose,type:2"));
    EXPECT_EQ(Calls("load", interstitial), 1) << "nothing asks for the next one after a show";
}

TEST_F(UnionAdCenterTest, AnInterstitialThatCannotRenderClearsBothFlags) {
    AdOutcome broken;
    broken.showFails = true;
    AdNetwork::Script(interstitial, broken);
    Ready();
    ASSERT_TRUE(center->ShowInterstitialAd());
    host().Step();
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "express OnAdViewRenderError,type:2"));
    EXPECT_FALSE(center->IsInterstitialAdShowing());
    EXPECT_FALSE(center->IsInterstitialAdLoaded());
}

TEST_F(UnionAdCenterTest, ALoadThatDeliversNoAdvertIsALoadError) {
    Ready();
    center->RequestInterstitialAd(); // loaded: refused
    UnionAdCenter::ExpressAdListener listener(*center, UnionAdCenter::Interstitial);
    listener.OnExpressAdLoad({});
    EXPECT_FALSE(center->IsInterstitialAdLoaded());
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "onExpressAdError: "));
    // Nothing loaded means nothing shown: the show refuses instead of waiting on a showing flag.
    EXPECT_FALSE(center->ShowInterstitialAd());
    EXPECT_FALSE(center->IsInterstitialAdShowing());
}

TEST_F(UnionAdCenterTest, DownloadProgressIsLoggedOnly) {
    UnionAdCenter::AppDownloadListener download;
    const struct {
        void (UnionAdCenter::AppDownloadListener::*call)();
        LogLevel level;
        const char* text;
    } cases[] = {
        {&UnionAdCenter::AppDownloadListener::OnDownloadActive, LogLevel::Info, "下载中，点击下载区域暂停"},
        {&UnionAdCenter::AppDownloadListener::OnDownloadPaused, LogLevel::Info, "下载暂停，点击下载区域继续"},
        {&UnionAdCenter::AppDownloadListener::OnDownloadFailed, LogLevel::Error, "下载失败，点击下载区域重新下载"},
        {&UnionAdCenter::AppDownloadListener::OnDownloadFinished, LogLevel::Info, "下载完成，点击下载区域重新下载"},
        {&UnionAdCenter::AppDownloadListener::OnInstalled, LogLevel::Info, "安装完成，点击下载区域打开"},
    };
    for (const auto& c : cases) {
        Log::Clear();
        (download.*c.call)();
        ASSERT_EQ(Log::Lines().size(), 1u);
        EXPECT_EQ(Log::Lines()[0].level, c.level);
        EXPECT_EQ(Log::Lines()[0].text, c.text);
    }
    Log::Clear();
    download.OnIdle();
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(UnionAdCenterTest, BadAdvertSettingsAreLoggedAndNothingIsShown) {
    AdNetwork::Reset();
    Settings::Set("ads.placements.rewarded", 5);
    EXPECT_NO_THROW(center = std::make_unique<UnionAdCenter>());
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "adverts stay off"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "ads.placements.rewarded"));
    host().Steps(2);
    EXPECT_TRUE(Log::Contains("OnRewardError: the ad network is not initialised"));
    EXPECT_FALSE(center->ShowRewardAd());
    EXPECT_FALSE(center->ShowInterstitialAd());
}

TEST_F(UnionAdCenterTest, TheNetworkKeyNeverReachesTheLog) {
    Ready();
    center->ShowRewardAd();
    host().Steps(10);
    for (const auto& line : Log::Lines()) {
        EXPECT_FALSE(AdNetwork::KeyMatches(line.text));
        EXPECT_EQ(line.text.find(Settings::GetString("ads.appKey")), std::string::npos) << line.text;
    }
}

} // namespace
