#include "GamePlayData/GamePlayData.h"

#include "GameArchiveManager/GameArchiveManager.h"

namespace {
GamePlayData* s_catalogue = nullptr;
}  // namespace

GamePlayData* GamePlayData::getInstance() {
    if (s_catalogue == nullptr) s_catalogue = new GamePlayData();
    return s_catalogue;
}

void GamePlayData::resetInstance() {
    delete s_catalogue;
    s_catalogue = nullptr;
}

void GamePlayData::loadDataFromGamePlay() {
    m_buyBinQuanValue = GameArchiveManager::getInstance()->getCurrentBuyBinQuanValue();
}
