/*
 * Passes ad requests on to the Android activity and ad callbacks on to the registered delegates.
 * Around a video it lays a touch blocker over the running scene: onVideoWillShow adds it, and
 * either end callback or its own timeout takes it away. The type given to showAdVideo stays in
 * videoType_ until a completed video is reported to the delegates.
 */
#include "Services/AdsManager.h"

#include <climits>

#include "Services/StoreChannel.h"
#include "phone/JavaBridge.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Director.h"
#include "s2d/Log.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scene.h"

namespace {

// Above every popup and its backdrop.
constexpr int kBlockerZOrder = INT_MAX;
constexpr int kSplashTag = 1;
constexpr const char* kSplashNotice = "NC_SHOW_MOGO_SPLASH";

// An item without a callback, as large as the window, takes the touches. The timeout runs as an
// action on the blocker itself, so a video that never reports its end cannot lock the screen for
// good.
s2d::Node* makeBlocker() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    auto* item = s2d::MenuItem::create();
    item->setContentSize(window);
    auto* blocker = s2d::Menu::create({item});
    blocker->setPosition(window.width / 2, window.height / 2);
    blocker->setTag(AdsManager::kBlockerTag);
    blocker->runAction(s2d::Sequence::create(
        s2d::DelayTime::create(AdsManager::kBlockerTimeoutSeconds), s2d::CallFunc::create([blocker] {
            s2d::logWarning("AdsManager: the video never reported its end; the touch blocker goes");
            blocker->removeFromParentAndCleanup(true);
        })));
    return blocker;
}

}  // namespace

AdsManager* AdsManager::getInstance() {
    static AdsManager* instance = new AdsManager();
    return instance;
}

void AdsManager::showAdsBanner(bool) {
    if (isCurrentPlatForm4399() || isCurrentPlatFormWanDouJia()) return;
    phone::callActivityVoidMethod(bannerPosition_ == kBannerBottom ? "showAdsBannerBottom" : "showAdsBannerTop");
}

// The channels are asked as for banners, but interstitials show on every channel.
void AdsManager::showInterstitial() {
    isCurrentPlatForm4399();
    isCurrentPlatFormWanDouJia();
    phone::callActivityVoidMethod("showInterstitial");
}

bool AdsManager::showAdVideo(AdVideoType type) {
    videoType_ = type;
    return getIsHaveAdVideo();
}

void AdsManager::addQXAdsDelegate(QXAdsProtocol* delegate) {
    // A delegate added twice would otherwise get each broadcast twice.
    if (!delegates_.contains(delegate)) delegates_.add(delegate);
}

void AdsManager::onVideoWillShow() {
    s2d::Scene* scene = s2d::Director::getInstance()->getRunningScene();
    // One blocker is enough, so a repeated call adds no second one.
    if (!scene || scene->getChildByTag(kBlockerTag)) return;
    scene->addChild(makeBlocker(), kBlockerZOrder);
}

void AdsManager::onVideoCompleted(bool completed) {
    const AdVideoType type = videoType_;
    if (completed) {
        // Reset before the broadcast, so a delegate that asks for another video from its callback
        // does not have the new type wiped; the copy above still carries the old one.
        videoType_ = eAdVideoType_None;
        delegates_.broadcast(&QXAdsProtocol::onVideoCompleted, true, type);
    }
    // Also runs for a video that was not completed, which keeps its type and tells no delegate.
    removeBlockers();
}

void AdsManager::onVideoFinish() { removeBlockers(); }

void AdsManager::onAdBannerClicked() { delegates_.broadcast(&QXAdsProtocol::onAdBannerClicked); }

void AdsManager::onAdInterstitialClicked() { delegates_.broadcast(&QXAdsProtocol::onAdInterstitialClicked); }

void AdsManager::showAdSplash() {
    // Holds the node while the observers run; its tag tells them what is meant.
    s2d::RefPtr<s2d::Node> node(s2d::Node::create());
    node->setTag(kSplashTag);
    s2d::NotificationCenter::getInstance()->postNotification(kSplashNotice, node.get());
}

void AdsManager::removeBlockers() {
    s2d::Scene* scene = s2d::Director::getInstance()->getRunningScene();
    if (!scene) return;
    while (scene->getChildByTag(kBlockerTag)) scene->removeChildByTag(kBlockerTag, true);
}
