#include "Services/AdsManager.h"

AdsManager* AdsManager::getInstance() {
    static AdsManager* instance = new AdsManager();
    return instance;
}

bool AdsManager::showAdVideo(AdVideoType) { return false; }

void AdsManager::addQXAdsDelegate(QXAdsProtocol* delegate) {
    if (!delegates_.contains(delegate)) delegates_.add(delegate);
}

void AdsManager::onVideoCompleted(bool completed, AdVideoType type) {
    delegates_.broadcast(&QXAdsProtocol::onVideoCompleted, completed, type);
}
