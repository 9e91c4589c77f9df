#include "GamePlayData/AssetsAwakenDan.h"

#include "GameArchiveManager/GameArchiveManager.h"

AssetsAwakenDan* AssetsAwakenDan::getInstance() {
    static AssetsAwakenDan* instance = new AssetsAwakenDan();
    return instance;
}

AssetsAwakenDan::AssetsAwakenDan() : current_(GameArchiveManager::getInstance()->getCurrentAwakenDan()) {}
