#include "Common/JavaCallRouting.h"

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsUserId.h"
#include "phone/JavaCallReceivers.h"
#include "s2d/Director.h"

// The ads, gift-code and share managers are not wired yet: their calls are only logged.
void installJavaCallRouting() {
    phone::JavaCallReceivers receivers;
    receivers.userInfoAddress = [](const std::string& address) {
        AssetsUserId::getInstance()->getCurrentUserId(address);
    };
    receivers.exitConfirmed = [] {
        GameArchiveManager::getInstance()->save();
        s2d::Director::getInstance()->end();
    };
    phone::setJavaCallReceivers(std::move(receivers));
}
