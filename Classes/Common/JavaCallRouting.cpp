/*
 * Fills one set of callbacks, each forwarding a Java-side call to the game class that handles it,
 * and hands the set to the phone library. The singletons are looked up inside the callbacks, when
 * a call arrives, not while installing.
 */
#include "Common/JavaCallRouting.h"

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsUserId.h"
#include "Services/AdsManager.h"
#include "Services/RedemptionCodesManager.h"
#include "Services/ShareManager.h"
#include "phone/JavaCallReceivers.h"
#include "s2d/Director.h"

void installJavaCallRouting() {
    phone::JavaCallReceivers receivers;
    receivers.userInfoAddress = [](const std::string& address) {
        AssetsUserId::getInstance()->getCurrentUserId(address);
    };
    receivers.exitConfirmed = [] {
        // Saving comes first, so progress is stored before the director is told to end.
        GameArchiveManager::getInstance()->save();
        s2d::Director::getInstance()->end();
    };
    receivers.videoWillStart = [] { AdsManager::getInstance()->onVideoWillShow(); };
    receivers.videoCompleted = [](bool completed) { AdsManager::getInstance()->onVideoCompleted(completed); };
    receivers.deviceId = [](const std::string& id) { RedemptionCodesManager::setDeviceId(id); };
    receivers.shareResult = [](bool succeeded) { onShareSucceed(succeeded); };
    phone::setJavaCallReceivers(std::move(receivers));
}
