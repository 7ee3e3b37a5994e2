#pragma once
// DummyAd: an advert service without adverts: every show succeeds at once and every rewarded video
// counts as watched, so each advert routine grants its reward on the frame after it starts.

#include "core/shell/IAdBase.h"

class DummyAd : public IAdBase {
public:
    bool IsRewardAdPlaying() const override { return false; }
    bool IsRewardAdGetReward() const override { return true; }
    bool IsInterstitialAdLoaded() const override { return true; }
    bool IsInterstitialAdShowing() const override { return false; }

    bool ShowRewardAd() override { return true; }
    bool ShowInterstitialAd() override { return true; }
    void RequestInterstitialAd() override {}
};
