#include "GamePlayData/AssetsTimer.h"

#include "GameArchiveManager/GameArchiveManager.h"

AssetsTimer* AssetsTimer::getInstance() {
    static AssetsTimer* instance = new AssetsTimer();
    return instance;
}

AssetsTimer::AssetsTimer() : gameTimes_(GameArchiveManager::getInstance()->getGameTimes()) {}
