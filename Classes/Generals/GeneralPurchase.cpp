#include "Generals/GeneralPurchase.h"

#include "Common/SceneManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/PaidStep.h"
#include "GeneralData/GeneralDataHelper.h"

bool GeneralPurchase::buy(GENERAL_TYPES general, int stage) {
    const MyGeneralOverviewData& overview = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general);
    const bool coins = overview.buyCurrency == 0;
    const PaidStep::Currency currency = coins ? PaidStep::Currency::Coins : PaidStep::Currency::Diamonds;
    const bool paid = PaidStep::pay(currency, overview.buyPrice, [general, stage] {
        GameArchiveManager* archive = GameArchiveManager::getInstance();
        archive->setGeneralBuy(general, stage);
        archive->setGeneralLevel(general, stage);
    });
    if (!paid) {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(coins ? eDisplayLayer_CoinShortage
                                                                     : eDisplayLayer_DiamondShortage);
    }
    return paid;
}
