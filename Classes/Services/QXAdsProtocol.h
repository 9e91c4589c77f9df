#pragma once

// The purpose of a rewarded video: 0 none, 1 the store's video row of the diamond list, 2 the
// lucky-encounter offer, 3 the card-flip table's extra reward.
enum AdVideoType : int {
    eAdVideoType_None = 0,
    eAdVideoType_StoreDiamond = 1,
    eAdVideoType_LuckyEncounter = 2,
    eAdVideoType_CardFlip = 3,
};

// Told of ad events by the ads manager. Never deleted through this interface.
class QXAdsProtocol {
public:
    virtual void onAdBannerClicked() = 0;
    virtual void onAdInterstitialClicked() = 0;
    virtual void onVideoCompleted(bool completed, AdVideoType type) = 0;

protected:
    ~QXAdsProtocol() = default;
};
