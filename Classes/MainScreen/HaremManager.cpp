#include "MainScreen/HaremManager.h"

#include "GamePlayData/GamePlayData.h"
#include "s2d/Log.h"

HaremManager* HaremManager::getInstance() {
    static HaremManager* instance = new HaremManager();
    return instance;
}

int HaremManager::getHaremTypeInCity(int city) const { return GamePlayData::getInstance()->getHaremTypeInCity(city); }

void HaremManager::setHaremHaveEnable(HaremType lady, bool owned) {
    if (!isLady(lady)) {
        s2d::log("HaremManager: no lady %d", static_cast<int>(lady));
        return;
    }
    ladies_[lady].owned = owned;
    ladies_[lady].intimacy = 0.0;
    listeners_.broadcast(&HaremDataProtocol::onHaremHave, lady, owned);
}

HaremRunningData HaremManager::getHaremRunningData(HaremType lady) const {
    return isLady(lady) ? ladies_[lady] : HaremRunningData{};
}

bool HaremManager::checkIsHaveAnyHarem() const {
    for (const auto& lady : ladies_) {
        if (lady.owned) return true;
    }
    return false;
}

void HaremManager::onUpdateBackgroundTimes(long long seconds) {
    if (seconds <= 0) return;
    lastBackgroundSeconds_ = seconds;
    listeners_.broadcast(&HaremDataProtocol::onHaremDataUpdate);
}

void HaremManager::save() {}
