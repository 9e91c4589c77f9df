#include "GamePlayData/CourtManager.h"

#include "GameArchiveManager/GameArchiveManager.h"

CourtManager* CourtManager::getInstance() {
    static CourtManager* instance = new CourtManager();
    return instance;
}

CourtManager::CourtManager()
    : level_(GameArchiveManager::getInstance()->getCurrentCourtLevel()),
      step_(GameArchiveManager::getInstance()->getCurrentCourtStep()) {}
