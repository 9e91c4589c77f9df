#include "GamePlayData/PaidStep.h"

#include "GameArchiveManager/ArchiveTransaction.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "s2d/Log.h"

bool PaidStep::canAfford(Currency currency, const BigInteger& price) {
    return price >= 0 && balance(currency) >= price;
}

bool PaidStep::pay(Currency currency, const BigInteger& price, const std::function<void()>& goods) {
    if (!canAfford(currency, price)) return false;
    const BigInteger remaining = balance(currency) - price;
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    ArchiveTransaction scope;
    if (goods) goods();
    if (currency == Currency::Coins) {
        archive->setCurrentCoins(remaining);
    } else {
        archive->setCurrentDiamond(remaining);
    }
    // Nothing of a step the archive refused is kept: the ledger keeps its balance.
    if (!scope.commit()) {
        s2d::log("A paid step was not stored; nothing was bought");
        return false;
    }
    setBalance(currency, remaining);
    return true;
}

BigInteger PaidStep::balance(Currency currency) {
    return currency == Currency::Coins ? AssetsCoin::getInstance()->getCurrentCoinNumber()
                                       : AssetsDiamond::getInstance()->getCurrentDiamondNumber();
}

void PaidStep::setBalance(Currency currency, const BigInteger& value) {
    if (currency == Currency::Coins) {
        AssetsCoin::getInstance()->setCurrentCoinNumber(value);
    } else {
        AssetsDiamond::getInstance()->setCurrentDiamondNumber(value);
    }
}
