#include "GamePlayData/AssetsPeople.h"

#include "GameArchiveManager/GameArchiveManager.h"

AssetsPeople* AssetsPeople::getInstance() {
    static AssetsPeople* instance = new AssetsPeople();
    return instance;
}

AssetsPeople::AssetsPeople() : current_(GameArchiveManager::getInstance()->getCurrentPeople()) {}
