#include "GamePlayData/AssetsPrestige.h"

#include "GameArchiveManager/GameArchiveManager.h"

AssetsPrestige* AssetsPrestige::getInstance() {
    static AssetsPrestige* instance = new AssetsPrestige();
    return instance;
}

AssetsPrestige::AssetsPrestige() : current_(GameArchiveManager::getInstance()->getCurrentPrestige()) {}
