#include "GamePlayData/AssetsToken.h"

#include "GameArchiveManager/GameArchiveManager.h"

AssetsToken* AssetsToken::getInstance() {
    static AssetsToken* instance = new AssetsToken();
    return instance;
}

AssetsToken::AssetsToken()
    : available_(GameArchiveManager::getInstance()->getCurrentAvailableToken()),
      totals_(GameArchiveManager::getInstance()->getTokenTotals()) {}
