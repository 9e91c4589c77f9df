#include "GamePlayData/AssetsDiamond.h"

#include "GameArchiveManager/GameArchiveManager.h"

AssetsDiamond* AssetsDiamond::getInstance() {
    static AssetsDiamond* instance = new AssetsDiamond();
    return instance;
}

AssetsDiamond::AssetsDiamond() : current_(GameArchiveManager::getInstance()->getCurrentDiamond()) {}
