#include "core/shell/UnionAdCenter.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/sdk/AdNetwork.h"

#include <utility>

using platform::AdError;
using platform::AdNetwork;
using platform::AdReward;
using platform::Log;

UnionAdCenter::UnionAdCenter() {
    try {
        AdNetwork::Initialize();
    } catch (const platform::DataError& e) {
        Log::Error(std::string("UnionAdCenter: adverts stay off: ") + e.what());
    }
    rewardedId_ = AdNetwork::PlacementId(RewardedPlacement);
    interstitialId_ = AdNetwork::PlacementId(InterstitialPlacement);
    Listen();
    RequestRewardAd();
    UnionAdCenter::RequestInterstitialAd();
}

void UnionAdCenter::Listen() {
    network_ += AdNetwork::loaded.Subscribe([this](const std::string& p) {
        if (p == rewardedId_ && rewardLoad_) {
            rewardLoad_->OnRewardVideoAdLoad(p);
            // The simulated network has the video ready when it reports the load.
            rewardLoad_->OnRewardVideoCached();
        } else if (p == interstitialId_ && expressLoad_) {
            expressLoad_->OnExpressAdLoad({p});
        }
    });
    network_ += AdNetwork::loadFailed.Subscribe([this](const std::string& p, const AdError& e) {
        if (p == rewardedId_ && rewardLoad_) {
            rewardLoad_->OnError(e.code, e.message);
        } else if (p == interstitialId_ && expressLoad_) {
            expressLoad_->OnError(e.code, e.message);
        }
    });
    network_ += AdNetwork::shown.Subscribe([this](const std::string& p) {
        if (p == rewardedId_ && rewardPlay_) {
            rewardPlay_->OnAdShow();
        } else if (p == interstitialId_ && expressShow_) {
            // An express advert is on screen as soon as it has rendered.
            expressShow_->OnAdShow();
            expressShow_->OnAdViewRenderSucc();
        }
    });
    network_ += AdNetwork::completed.Subscribe([this](const std::string& p, const AdReward& reward) {
        if (p == rewardedId_ && rewardPlay_) {
            rewardPlay_->OnVideoComplete();
            rewardPlay_->OnRewardVerify(true, reward.amount, reward.name);
        }
    });
    network_ += AdNetwork::closed.Subscribe([this](const std::string& p) {
        if (p == rewardedId_ && rewardPlay_) {
            rewardPlay_->OnAdClose();
        } else if (p == interstitialId_ && expressShow_) {
            expressShow_->OnAdClose();
        }
    });
    network_ += AdNetwork::showFailed.Subscribe([this](const std::string& p, const AdError& e) {
        if (p == rewardedId_ && rewardPlay_) {
            rewardPlay_->OnVideoError();
        } else if (p == interstitialId_ && expressShow_) {
            expressShow_->OnAdViewRenderError(e.code, e.message);
        }
    });
}

// Rewarded videos.

void UnionAdCenter::RequestRewardAd() {
    if (isRequestRewardAd) {
        Log::Info("獎勵式廣告已經在請求中");
        return;
    }
    // The network loads a placement only while it is not showing it; the close asks for the next one.
    if (isRewardAdPlaying) {
        Log::Info("獎勵式廣告播放中，關閉後再請求");
        return;
    }
    isRequestRewardAd = true;
    isRewardAdLoaded = false;
    rewardLoad_ = std::make_unique<RewardVideoAdListener>(*this);
    AdNetwork::Load(rewardedId_);
}

bool UnionAdCenter::ShowRewardAd() {
    if (!isRewardAdLoaded) {
        if (isRequestRewardAd) {
            Log::Info("已請求廣告 但是還沒載入");
        } else {
            RequestRewardAd();
        }
        return false;
    }
    if (!rewardAd_) {
        Log::Error("请先加载广告");
        return false;
    }
    isRewardAdPlaying = true;
    // A video that fails before it is shown must not pay out the previous view's reward.
    isRewardAdGetReward = false;
    AdNetwork::Show(*rewardAd_);
    return true;
}

void UnionAdCenter::RewardVideoAdListener::OnError(int code, const std::string& message) {
    Log::Info("OnRewardError: " + message + ", error code : " + std::to_string(code));
    center_.isRequestRewardAd = false;
    center_.isRewardAdLoaded = false;
}

void UnionAdCenter::RewardVideoAdListener::OnRewardVideoAdLoad(const std::string& ad) {
    Log::Info("OnRewardVideoAdLoad");
    center_.rewardPlay_ = std::make_unique<RewardAdInteractionListener>(center_);
    center_.download_ = std::make_unique<AppDownloadListener>();
    center_.rewardAd_ = ad;
    center_.isRequestRewardAd = false;
    center_.isRewardAdLoaded = true;
}

void UnionAdCenter::RewardVideoAdListener::OnRewardVideoCached() {
    Log::Info("OnRewardVideoCached");
}

void UnionAdCenter::RewardAdInteractionListener::OnAdShow() {
    Log::Info("rewardVideoAd show");
    center_.isRewardAdGetReward = false;
    center_.isRewardAdLoaded = false;
}

void UnionAdCenter::RewardAdInteractionListener::OnAdVideoBarClick() {
    Log::Info("rewardVideoAd bar click");
}

void UnionAdCenter::RewardAdInteractionListener::OnAdClose() {
    Log::Info("rewardVideoAd close");
    center_.isRewardAdPlaying = false;
    center_.RequestRewardAd();
}

void UnionAdCenter::RewardAdInteractionListener::OnVideoComplete() {
    Log::Info("rewardVideoAd complete");
    center_.isRewardAdGetReward = true;
}

void UnionAdCenter::RewardAdInteractionListener::OnVideoError() {
    center_.isRewardAdPlaying = false;
    // The advert is spent: the next show asks for a new one instead of failing on it again.
    center_.isRewardAdLoaded = false;
    Log::Error("rewardVideoAd error");
}

void UnionAdCenter::RewardAdInteractionListener::OnRewardVerify(bool rewardVerify, int rewardAmount,
                                                                const std::string& rewardName) {
    Log::Info(std::string("verify:") + (rewardVerify ? "True" : "False") + " amount:" + std::to_string(rewardAmount) +
              " name:" + rewardName);
}

// Interstitials.

void UnionAdCenter::RequestInterstitialAd() {
    if (isInterstitialAdLoaded) {
        Log::Info("已經有插頁廣告");
        return;
    }
    if (isRequestInterstitialAd) {
        Log::Info("插頁廣告已經在請求中");
        return;
    }
    if (isInterstitialOnScreen) {
        Log::Info("插頁廣告播放中，關閉後再請求");
        isInterstitialRequestWaiting = true;
        return;
    }
    isRequestInterstitialAd = true;
    expressLoad_ = std::make_unique<ExpressAdListener>(*this, Interstitial);
    AdNetwork::Load(interstitialId_);
    Log::Info("請求插頁廣告");
}

bool UnionAdCenter::ShowInterstitialAd() {
    if (!isInterstitialAdLoaded) {
        if (isRequestInterstitialAd) {
            Log::Info("插頁廣告還在讀取中");
        } else {
            RequestInterstitialAd();
        }
        return false;
    }
    // Set before the show, so an answer that clears it can never come first and leave it set.
    isInterstitialAdShowing = true;
    if (!ShowExpressAd()) {
        isInterstitialAdShowing = false;
        return false;
    }
    return true;
}

bool UnionAdCenter::ShowExpressAd() {
    if (!interstitialAd_) {
        Log::Error("请先加载广告");
        return false;
    }
    expressShow_ = std::make_unique<ExpressAdInteractionListener>(*this, Interstitial);
    download_ = std::make_unique<AppDownloadListener>();
    isInterstitialOnScreen = true;
    AdNetwork::Show(*interstitialAd_);
    return true;
}

void UnionAdCenter::OffScreen() {
    isInterstitialOnScreen = false;
    if (std::exchange(isInterstitialRequestWaiting, false)) {
        RequestInterstitialAd();
    }
}

void UnionAdCenter::ExpressAdListener::OnError(int code, const std::string& message) {
    Log::Error("onExpressAdError: " + message + ", error code : " + std::to_string(code));
    center_.isInterstitialAdLoaded = false;
    center_.isRequestInterstitialAd = false;
}

void UnionAdCenter::ExpressAdListener::OnExpressAdLoad(const std::vector<std::string>& ads) {
    if (ads.empty()) {
        OnError(platform::AdError::NoFill, "the load delivered no advert");
        return;
    }
    Log::Info("OnExpressAdLoad");
    center_.isInterstitialAdLoaded = true;
    center_.isRequestInterstitialAd = false;
    switch (type_) {
    case Feed:
        center_.feedAd_ = ads.front();
        break;
    case Banner:
        center_.bannerAd_ = ads.front();
        break;
    default:
        center_.interstitialAd_ = ads.front();
        break;
    }
}

void UnionAdCenter::ExpressAdInteractionListener::OnAdClicked() {
    Log::Info("express OnAdClicked" + Type());
}

void UnionAdCenter::ExpressAdInteractionListener::OnAdShow() {
    Log::Info("express OnAdShow" + Type());
    center_.isInterstitialAdLoaded = false;
}

void UnionAdCenter::ExpressAdInteractionListener::OnAdViewRenderError(int, const std::string&) {
    Log::Error("express OnAdViewRenderError" + Type());
    center_.isInterstitialAdLoaded = false;
    center_.isInterstitialAdShowing = false;
    center_.OffScreen();
}

void UnionAdCenter::ExpressAdInteractionListener::OnAdViewRenderSucc() {
    Log::Info("express OnAdViewRenderSucc" + Type());
    center_.isInterstitialAdShowing = false;
    center_.isInterstitialAdLoaded = false;
}

void UnionAdCenter::ExpressAdInteractionListener::OnAdClose() {
    Log::Info("express OnAdClose" + Type());
    center_.isInterstitialAdLoaded = false;
    center_.isInterstitialAdShowing = false;
    center_.OffScreen();
}

// Downloads of advertised apps.

void UnionAdCenter::AppDownloadListener::OnDownloadActive() {
    Log::Info("下载中，点击下载区域暂停");
}

void UnionAdCenter::AppDownloadListener::OnDownloadPaused() {
    Log::Info("下载暂停，点击下载区域继续");
}

void UnionAdCenter::AppDownloadListener::OnDownloadFailed() {
    Log::Error("下载失败，点击下载区域重新下载");
}

void UnionAdCenter::AppDownloadListener::OnDownloadFinished() {
    Log::Info("下载完成，点击下载区域重新下载");
}

void UnionAdCenter::AppDownloadListener::OnInstalled() {
    Log::Info("安装完成，点击下载区域打开");
}
