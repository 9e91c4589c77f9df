#include "GamePlayData/CourtManager.h"

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "s2d/NotificationCenter.h"

namespace {
CourtManager* g_instance = nullptr;
}

CourtManager* CourtManager::getInstance() {
    if (g_instance == nullptr) g_instance = new CourtManager();
    return g_instance;
}

void CourtManager::destroyInstance() {
    if (g_instance == nullptr) return;
    CourtManager* manager = g_instance;
    g_instance = nullptr;
    manager->release();
}

CourtManager::CourtManager() {
    init();
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    level_ = archive->getCurrentCourtLevel();
    step_ = archive->getCurrentCourtStep();
}

void CourtManager::addTotalCourtLevel(int d) {
    level_ += d;
    GameArchiveManager::getInstance()->setCurrentCourtLevel(level_);
    AssetsCoin::getInstance()->setCurrentKowtowCoinLevel(level_);
    messageAllCourtLevelNumberObservers();
}

void CourtManager::setCurrentCourtStep(int s) {
    step_ = s;
    GameArchiveManager::getInstance()->setCurrentCourtStep(step_);
    s2d::NotificationCenter::getInstance()->postNotification(kTechnologyUnlockedNotification, this);
    messageAllCourtStepNumberObservers();
}

void CourtManager::resetCourt(int level, int step) {
    level_ = level;
    step_ = step;
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    archive->setCurrentCourtLevel(level_);
    archive->setCurrentCourtStep(step_);
    AssetsCoin::getInstance()->setCurrentKowtowCoinLevel(level_);
    messageAllCourtLevelNumberObservers();
    messageAllCourtStepNumberObservers();
}

void CourtManager::messageAllCourtLevelNumberObservers() {
    levelListeners_.broadcast(&CourtLevelProtocol::onCourtLevelChanged, level_);
}

void CourtManager::messageAllCourtStepNumberObservers() {
    stepListeners_.broadcast(&CourtStepProtocol::onCourtStepChanged, step_);
}
