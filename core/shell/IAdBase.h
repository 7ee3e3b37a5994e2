#pragma once
// IAdBase: the advert service: four state flags the advert routines poll once per frame, and the
// operations that show and preload adverts.

class IAdBase {
public:
    virtual ~IAdBase() = default;

    // A rewarded video was started and has not closed or failed.
    virtual bool IsRewardAdPlaying() const = 0;
    // The last rewarded video shown was watched to the end.
    virtual bool IsRewardAdGetReward() const = 0;
    // An interstitial is ready to show.
    virtual bool IsInterstitialAdLoaded() const = 0;
    // An interstitial was started and has not rendered, failed or closed.
    virtual bool IsInterstitialAdShowing() const = 0;

    // True when a rewarded video was started.
    virtual bool ShowRewardAd() = 0;
    // True when an interstitial was started.
    virtual bool ShowInterstitialAd() = 0;
    // Preloads an interstitial.
    virtual void RequestInterstitialAd() = 0;
};
