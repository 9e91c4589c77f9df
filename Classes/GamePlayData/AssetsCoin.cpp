#include "GamePlayData/AssetsCoin.h"

#include "GameArchiveManager/GameArchiveManager.h"

AssetsCoin* AssetsCoin::getInstance() {
    static AssetsCoin* instance = new AssetsCoin();
    return instance;
}

AssetsCoin::AssetsCoin()
    : current_(GameArchiveManager::getInstance()->getCurrentCoins()),
      allGot_(GameArchiveManager::getInstance()->getAllGetCoins()) {}
