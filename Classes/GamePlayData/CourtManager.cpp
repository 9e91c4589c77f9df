/*
 * Holds the court level and step in memory and copies each change to the archive. The constructor
 * loads both values; a change first updates the fields, then writes the archive, and last tells
 * the listeners, who therefore read the new values. A level change also goes to AssetsCoin within
 * the same transaction as the archive write.
 */
#include "GamePlayData/CourtManager.h"

#include "GameArchiveManager/ArchiveTransaction.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "s2d/Log.h"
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
    // Cleared before the release, so that code run by the destructor cannot get the dying object
    // from getInstance.
    g_instance = nullptr;
    manager->release();
}

CourtManager::CourtManager() {
    init();
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    level_ = archive->getCurrentCourtLevel();
    step_ = archive->getCurrentCourtStep();
}

// The level and the ruler's kowtow level are stored in one commit (or in the caller's scope).
void CourtManager::addTotalCourtLevel(int d) {
    level_ += d;
    {
        ArchiveTransaction scope;
        GameArchiveManager::getInstance()->setCurrentCourtLevel(level_);
        AssetsCoin::getInstance()->setCurrentKowtowCoinLevel(level_);
        // A failed commit is only logged: level_ keeps the new value and the listeners are still
        // told.
        if (!scope.commit()) s2d::log("CourtManager: court level %d was not stored", level_);
    }
    messageAllCourtLevelNumberObservers();
}

void CourtManager::setCurrentCourtStep(int s) {
    // Set before the post, since observers of the notification may read the step back.
    step_ = s;
    GameArchiveManager::getInstance()->setCurrentCourtStep(step_);
    s2d::NotificationCenter::getInstance()->postNotification(kTechnologyUnlockedNotification, this);
    messageAllCourtStepNumberObservers();
}

void CourtManager::resetCourt(int level, int step) {
    level_ = level;
    step_ = step;
    {
        ArchiveTransaction scope;
        GameArchiveManager* archive = GameArchiveManager::getInstance();
        archive->setCurrentCourtLevel(level_);
        archive->setCurrentCourtStep(step_);
        AssetsCoin::getInstance()->setCurrentKowtowCoinLevel(level_);
        if (!scope.commit()) s2d::log("CourtManager: court level %d, step %d were not stored", level_, step_);
    }
    // Both fields are already new here, so a level listener that asks for the step gets the reset
    // one.
    messageAllCourtLevelNumberObservers();
    messageAllCourtStepNumberObservers();
}

void CourtManager::messageAllCourtLevelNumberObservers() {
    levelListeners_.broadcast(&CourtLevelProtocol::onCourtLevelChanged, level_);
}

void CourtManager::messageAllCourtStepNumberObservers() {
    stepListeners_.broadcast(&CourtStepProtocol::onCourtStepChanged, step_);
}
