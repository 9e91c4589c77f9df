/*
 * Runs the one-time follow-up of a court advancement and answers which buttons may show. The
 * follow-up asks AssetsTimer whether the drums' countdown still runs, then either repairs through
 * MinisterDataHelper and the archive or leaves a flag and stops the countdown; both ways end on
 * the prompt. The button tests keep no result, so they follow the archive, timer and harem at each
 * call.
 */
#include "GamePlayData/GameStatics.h"

#include "Common/SceneManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "MainScreen/HaremManager.h"

GameStatics* GameStatics::getInstance() {
    static GameStatics* instance = new GameStatics();
    return instance;
}

void GameStatics::reset() {
    killInfantry_ = BigInteger();
    killArcher_ = BigInteger();
    killRider_ = BigInteger();
    killedGenerals_.clear();
    buyGeneralSkillType_ = eGeneralType_None;
    beStrongMenuType_ = eMenuButton_None;
}

void GameStatics::doCourtUpg() {
    if (!canShowCourtUpg_) return;
    // Lowered before the work, so a second call for the same advancement cannot add the repair
    // twice.
    canShowCourtUpg_ = false;
    AssetsTimer* timer = AssetsTimer::getInstance();
    if (*timer->getDrumsLifeCooldownRemainTimes() <= 0) {
        MinisterDataHelper* drums = MinisterDataHelper::getInstance();
        drums->setDrumsLifeValue(drums->getDrumsLifeValue() + kCourtUpgDrumRepair);
        // Read back because the setter caps: with a maximum of 100, 90 + 30 is stored as 100.
        GameArchiveManager::getInstance()->setDrumsLifeValue(drums->getDrumsLifeValue());
    } else {
        // The tapping stage adds the repair when the countdown ends.
        stopAndRepair_ = true;
        timer->stopDrumsLifeCooldown();
    }
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_CourtUpgradePrompt);
}

bool GameStatics::getGiftBtnShowEnable() const {
    return GameArchiveManager::getInstance()->getTutorialCount() > kTutorialLastStep;
}

bool GameStatics::getKingStyleBtnShowEnable() const {
    return GameArchiveManager::getInstance()->getTutorialCount() > kTutorialLastStep;
}

bool GameStatics::getPreferentialBtnShowEnable() const {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    return !archive->isBuyPreferential() && archive->getTutorialCount() > kTutorialLastStep &&
           *AssetsTimer::getInstance()->getPreferentialCooldownRemainTimes() > 0;
}

bool GameStatics::getHaremSwitchBtnShowEnable() const { return HaremManager::getInstance()->checkIsHaveAnyHarem(); }
