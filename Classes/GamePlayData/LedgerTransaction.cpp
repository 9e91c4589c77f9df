/*
 * Takes a copy of five ledgers and the drums' durability when a step begins, and writes those
 * values back if the step cannot be stored. The object must therefore be built before the step
 * touches a ledger, and commit() called after its last change. The archive side is undone by the
 * ArchiveTransaction member; this code answers for the values held in memory.
 */
#include "GamePlayData/LedgerTransaction.h"

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsAwakenDan.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/AssetsPeople.h"
#include "GamePlayData/AssetsPrestige.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "s2d/Log.h"

LedgerTransaction::LedgerTransaction()
    : coins_(AssetsCoin::getInstance()->getCurrentCoinNumber()),
      diamonds_(AssetsDiamond::getInstance()->getCurrentDiamondNumber()),
      morale_(AssetsPeople::getInstance()->getCurrentPeopleNumber()),
      prestige_(AssetsPrestige::getInstance()->getCurrentPrestigeNumber()),
      pills_(AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber()),
      drumsLife_(MinisterDataHelper::getInstance()->getDrumsLifeValue()) {}

bool LedgerTransaction::commit() {
    // Must come before the scope's commit, so that the ledger values join the same archive
    // transaction as the step's own writes.
    GameArchiveManager::getInstance()->save();
    if (scope_.commit()) return true;
    s2d::logError("LedgerTransaction: the step could not be stored; its goods and price are undone");
    restoreLedgers();
    return false;
}

// Only a ledger the step changed is set: setting one tells its observers.
void LedgerTransaction::restoreLedgers() const {
    if (AssetsCoin::getInstance()->getCurrentCoinNumber() != coins_) AssetsCoin::getInstance()->setCurrentCoinNumber(coins_);
    if (AssetsDiamond::getInstance()->getCurrentDiamondNumber() != diamonds_) {
        AssetsDiamond::getInstance()->setCurrentDiamondNumber(diamonds_);
    }
    if (AssetsPeople::getInstance()->getCurrentPeopleNumber() != morale_) {
        AssetsPeople::getInstance()->setCurrentPeopleNumber(morale_);
    }
    if (AssetsPrestige::getInstance()->getCurrentPrestigeNumber() != prestige_) {
        AssetsPrestige::getInstance()->setCurrentPrestigeNumber(prestige_);
    }
    if (AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber() != pills_) {
        AssetsAwakenDan::getInstance()->setCurrentAwakenDanNumber(pills_);
    }
    // Set without a comparison: this setter only clamps and stores a number, and tells no
    // observer.
    MinisterDataHelper::getInstance()->setDrumsLifeValue(drumsLife_);
}
