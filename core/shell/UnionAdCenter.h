#pragma once
// UnionAdCenter: the advert service over the advert network. It keeps one rewarded video and one
// interstitial loaded where it can: both are requested at construction, and the close of a rewarded
// video requests the next one. The network's callbacks arrive on the main thread on later frames and go
// to the callback objects below, which set the flags the advert routines poll.
//
// Placements are the network's settings ("ads.placements.rewarded" and ".interstitial" in
// settings.json); the key is the network's and never passes through here.

#include "core/shell/IAdBase.h"
#include "platform/core/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class UnionAdCenter : public IAdBase {
public:
    static constexpr const char* RewardedPlacement = "rewarded";
    static constexpr const char* InterstitialPlacement = "interstitial";
    // What an express advert is shown as; the game loads interstitials only.
    enum ExpressKind : int { Feed = 0, Banner = 1, Interstitial = 2 };

    // Starts the network (a bad "ads" setting is logged; requests then fail with the network's error),
    // then requests a rewarded video and an interstitial.
    UnionAdCenter();
    ~UnionAdCenter() override = default;
    UnionAdCenter(const UnionAdCenter&) = delete;
    UnionAdCenter& operator=(const UnionAdCenter&) = delete;

    bool IsRewardAdPlaying() const override { return isRewardAdPlaying; }
    bool IsRewardAdGetReward() const override { return isRewardAdGetReward; }
    bool IsInterstitialAdLoaded() const override { return isInterstitialAdLoaded; }
    bool IsInterstitialAdShowing() const override { return isInterstitialAdShowing; }

    bool ShowRewardAd() override;
    bool ShowInterstitialAd() override;
    void RequestInterstitialAd() override;
    void RequestRewardAd();

    // The network's answers to a rewarded-video load.
    class RewardVideoAdListener {
    public:
        explicit RewardVideoAdListener(UnionAdCenter& center) : center_(center) {}
        void OnError(int code, const std::string& message);
        void OnRewardVideoAdLoad(const std::string& ad);
        void OnRewardVideoCached();

    private:
        UnionAdCenter& center_;
    };

    // The network's answers while a rewarded video plays.
    class RewardAdInteractionListener {
    public:
        explicit RewardAdInteractionListener(UnionAdCenter& center) : center_(center) {}
        void OnAdShow();
        void OnAdVideoBarClick();
        void OnAdClose();
        void OnVideoComplete();
        void OnVideoError();
        void OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName);

    private:
        UnionAdCenter& center_;
    };

    // The network's answers to an express-advert load.
    class ExpressAdListener {
    public:
        ExpressAdListener(UnionAdCenter& center, int type) : center_(center), type_(type) {}
        void OnError(int code, const std::string& message);
        // An empty list is a failed load: there is nothing to show.
        void OnExpressAdLoad(const std::vector<std::string>& ads);

    private:
        UnionAdCenter& center_;
        int type_;
    };

    // The network's answers while an express advert is on screen.
    class ExpressAdInteractionListener {
    public:
        ExpressAdInteractionListener(UnionAdCenter& center, int type) : center_(center), type_(type) {}
        void OnAdClicked();
        void OnAdShow();
        void OnAdViewRenderError(int code, const std::string& message);
        void OnAdViewRenderSucc();
        void OnAdClose();

    private:
        std::string Type() const { return ",type:" + std::to_string(type_); }
        UnionAdCenter& center_;
        int type_;
    };

    // Download progress of an advertised app (log lines only).
    class AppDownloadListener {
    public:
        void OnIdle() {}
        void OnDownloadActive();
        void OnDownloadPaused();
        void OnDownloadFailed();
        void OnDownloadFinished();
        void OnInstalled();
    };

    // What a loaded advert is to the network: its placement.
    const std::optional<std::string>& RewardAd() const { return rewardAd_; }
    const std::optional<std::string>& InterstitialAd() const { return interstitialAd_; }

private:
    void Listen();
    // Shows the stored interstitial; false (logged) when none is stored.
    bool ShowExpressAd();
    // The interstitial left the screen: a request that waited for it goes out now.
    void OffScreen();

    bool isRequestRewardAd = false;
    bool isRewardAdLoaded = false;
    bool isRewardAdPlaying = false;
    bool isRewardAdGetReward = false;
    bool isRequestInterstitialAd = false;
    bool isInterstitialAdLoaded = false;
    bool isInterstitialAdShowing = false;
    // From the show to the close or a render error: the network cannot load the placement meanwhile,
    // so a request made then waits for the close.
    bool isInterstitialOnScreen = false;
    bool isInterstitialRequestWaiting = false;

    std::string rewardedId_;
    std::string interstitialId_;
    std::optional<std::string> rewardAd_;
    std::optional<std::string> interstitialAd_;
    std::optional<std::string> feedAd_;
    std::optional<std::string> bannerAd_;

    std::unique_ptr<RewardVideoAdListener> rewardLoad_;
    std::unique_ptr<RewardAdInteractionListener> rewardPlay_;
    std::unique_ptr<ExpressAdListener> expressLoad_;
    std::unique_ptr<ExpressAdInteractionListener> expressShow_;
    std::unique_ptr<AppDownloadListener> download_;
    platform::ConnectionBag network_;
};
