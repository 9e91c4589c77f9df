#include "GamePlayData/MinisterDataHelper.h"

#include "GameArchiveManager/GameArchiveManager.h"

MinisterDataHelper* MinisterDataHelper::getInstance() {
    static MinisterDataHelper* instance = new MinisterDataHelper();
    return instance;
}

MinisterDataHelper::MinisterDataHelper() : drumsLife_(GameArchiveManager::getInstance()->getDrumsLifeValue()) {}

void MinisterDataHelper::setDrumsLifeValue(float value) {
    const float maximum = GameArchiveManager::getInstance()->getMaxDrumsValue();
    drumsLife_ = value >= maximum ? maximum : (value <= 0.0f ? 0.0f : value);
}
