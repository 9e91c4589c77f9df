/*
 * Checks the balance first, then gives PaidStep::pay both the price and the archive changes, so
 * the recruit marks are written as part of the paid step.
 */
#include "Generals/GeneralPurchase.h"

#include "Common/SceneManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/PaidStep.h"
#include "GeneralData/GeneralDataHelper.h"

// False covers both a short balance, where a popup has been pushed, and a refused step, where
// nothing is shown.
bool GeneralPurchase::buy(GENERAL_TYPES general, int stage) {
    const MyGeneralOverviewData& overview = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general);
    // Zero means coins; every other value is charged in diamonds.
    const bool coins = overview.buyCurrency == 0;
    const PaidStep::Currency currency = coins ? PaidStep::Currency::Coins : PaidStep::Currency::Diamonds;
    if (!PaidStep::canAfford(currency, overview.buyPrice)) {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(coins ? eDisplayLayer_CoinShortage
                                                                     : eDisplayLayer_DiamondShortage);
        return false;
    }
    // A step the archive refused buys nothing either, but no balance is short.
    return PaidStep::pay(currency, overview.buyPrice, [general, stage] {
        GameArchiveManager* archive = GameArchiveManager::getInstance();
        archive->setGeneralBuy(general, stage);
        archive->setGeneralLevel(general, stage);
    });
}
