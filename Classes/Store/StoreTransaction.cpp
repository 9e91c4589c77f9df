/*
 * Binds one store step to the ledgers it touches. Constructing the object sets up the archive
 * scope first and then notes three balances and the drums' life, so it has to exist before the
 * step changes any of them. commit() saves and closes the scope, and on failure writes the noted
 * values back.
 */
#include "Store/StoreTransaction.h"

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsAwakenDan.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "s2d/Log.h"

StoreTransaction::StoreTransaction()
    : coins_(AssetsCoin::getInstance()->getCurrentCoinNumber()),
      diamonds_(AssetsDiamond::getInstance()->getCurrentDiamondNumber()),
      pills_(AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber()),
      drumsLife_(MinisterDataHelper::getInstance()->getDrumsLifeValue()) {}

bool StoreTransaction::commit() {
    // The save has to precede the commit, so that the ledgers' writes fall inside the scope being
    // closed.
    GameArchiveManager::getInstance()->save();
    if (scope_.commit()) return true;
    s2d::log("StoreTransaction: the step could not be stored; its goods and price are undone");
    restoreLedgers();
    return false;
}

void StoreTransaction::restoreLedgers() const {
    // A balance is written only when it differs from the noted one; the drums' life is written
    // back without comparing.
    if (AssetsCoin::getInstance()->getCurrentCoinNumber() != coins_) AssetsCoin::getInstance()->setCurrentCoinNumber(coins_);
    if (AssetsDiamond::getInstance()->getCurrentDiamondNumber() != diamonds_) {
        AssetsDiamond::getInstance()->setCurrentDiamondNumber(diamonds_);
    }
    if (AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber() != pills_) {
        AssetsAwakenDan::getInstance()->setCurrentAwakenDanNumber(pills_);
    }
    MinisterDataHelper::getInstance()->setDrumsLifeValue(drumsLife_);
}
