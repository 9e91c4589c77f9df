/*
 * Checks both balances before touching either, then puts the new balances and the caller's step
 * through one archive transaction, falling back on the copies read at entry if the commit fails.
 */
#include "Map/DefencePurchase.h"

#include "Common/SceneManager.h"
#include "GameArchiveManager/ArchiveTransaction.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsPeople.h"
#include "s2d/Log.h"

bool DefencePurchase::buy(const BigInteger& coins, const BigInteger& morale, const std::function<void()>& step) {
    AssetsCoin* coinLedger = AssetsCoin::getInstance();
    AssetsPeople* moraleLedger = AssetsPeople::getInstance();
    const BigInteger coinsBefore = coinLedger->getCurrentCoinNumber();
    const BigInteger moraleBefore = moraleLedger->getCurrentPeopleNumber();
    // Coins are tested first, so a player short of both sees only the coin popup. A balance equal
    // to the price passes: 500 coins against a price of 500 leaves 0.
    if (coinsBefore < coins) {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_CoinShortage);
        return false;
    }
    if (moraleBefore < morale) {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, kMoraleShortText, kMoraleShortTitle,
                                                               false);
        return false;
    }
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    ArchiveTransaction scope;
    coinLedger->setCurrentCoinNumber(coinsBefore - coins);
    moraleLedger->setCurrentPeopleNumber(moraleBefore - morale);
    // The archive is given what the ledgers now hold, so the ledgers have to be set first.
    archive->setCurrentCoins(coinLedger->getCurrentCoinNumber());
    archive->setCurrentPeople(moraleLedger->getCurrentPeopleNumber());
    step();
    if (scope.commit()) return true;
    s2d::logError("DefencePurchase: the level-up could not be stored; its price is given back");
    coinLedger->setCurrentCoinNumber(coinsBefore);
    moraleLedger->setCurrentPeopleNumber(moraleBefore);
    return false;
}
