#pragma once
#include "Common/ListenerList.h"
#include "Services/QXAdsProtocol.h"

// The game's side of the ad kits on the Java side: banners and interstitials are asked of the
// activity; a rewarded video is played by the Java side, which reports its start and end. The
// manager remembers what the requested video is for, covers the running scene with a touch
// blocker while it plays and tells its listeners when it was watched to the end.
class AdsManager {
public:
    static constexpr int kBlockerTag = 1024;
    // A blocker whose video never reports its end is taken away after this long.
    static constexpr float kBlockerTimeoutSeconds = 120.0f;
    static constexpr int kBannerTop = 0;
    static constexpr int kBannerBottom = 1;

    static AdsManager* getInstance();

    void setAdBannerPositionTOP() { bannerPosition_ = kBannerTop; }
    void setAdBannerPositionBOTTOM() { bannerPosition_ = kBannerBottom; }
    int getAdBannerPosition() const { return bannerPosition_; }

    // No banner on the 4399 and WanDouJia channels.
    void showAdsBanner(bool show);
    void showInterstitial();
    void hideInterstitial() {}

    // Remembers the purpose of the video the Java side is about to play; asks it nothing.
    bool showAdVideo(AdVideoType type);
    bool getIsHaveAdVideo() const { return false; }
    AdVideoType getCurrentVideoType() const { return videoType_; }

    void addQXAdsDelegate(QXAdsProtocol* delegate);
    void removeQXAdsDelegate(QXAdsProtocol* delegate) { delegates_.remove(delegate); }

    void onVideoWillShow();
    // A completion consumes its request: a second report of the same video rewards nobody.
    void onVideoCompleted(bool completed);
    void onVideoFinish();
    void onAdBannerClicked();
    void onAdInterstitialClicked();
    // Announces an ad splash with a node tagged 1.
    void showAdSplash();

private:
    AdsManager() = default;
    void removeBlockers();

    AdVideoType videoType_ = eAdVideoType_None;
    int bannerPosition_ = kBannerBottom;
    ListenerList<QXAdsProtocol> delegates_;
};
