/*
 * Moves a balance and the change that belongs to it as one step. pay and credit work out the new
 * balance from the ledger, store writes it to the archive together with the caller's change in one
 * transaction, and setBalance touches the ledger only after the commit succeeded. The three
 * switches must cover the same currencies.
 */
#include "GamePlayData/PaidStep.h"

#include "GameArchiveManager/ArchiveTransaction.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsAwakenDan.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "s2d/Log.h"

bool PaidStep::canAfford(Currency currency, const BigInteger& price) {
    // The sign is tested as well because a balance of 0 would cover a negative price, and paying
    // that would raise the balance.
    return price >= 0 && balance(currency) >= price;
}

bool PaidStep::pay(Currency currency, const BigInteger& price, const std::function<void()>& goods) {
    if (!canAfford(currency, price)) return false;
    // 500 coins less a price of 120 give 380; this one value goes to the archive and then to the
    // ledger.
    const BigInteger remaining = balance(currency) - price;
    if (!store(currency, remaining, goods)) {
        s2d::logError("A paid step was not stored; nothing was bought");
        return false;
    }
    setBalance(currency, remaining);
    return true;
}

bool PaidStep::credit(Currency currency, const BigInteger& amount, const std::function<void()>& change) {
    if (amount < 0) return false;
    const BigInteger raised = balance(currency) + amount;
    if (!store(currency, raised, change)) {
        s2d::logError("A credited step was not stored; nothing was changed");
        return false;
    }
    setBalance(currency, raised);
    return true;
}

bool PaidStep::store(Currency currency, const BigInteger& value, const std::function<void()>& change) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    // Opened before the callback runs, so its archive writes and the new balance share one commit.
    ArchiveTransaction scope;
    // An empty function is accepted; then only the balance is written.
    if (change) change();
    switch (currency) {
        case Currency::Coins: archive->setCurrentCoins(value); break;
        case Currency::Diamonds: archive->setCurrentDiamond(value); break;
        case Currency::AwakenPills: archive->setCurrentAwakenDan(value); break;
    }
    // Nothing of a step the archive refused is kept: the ledger keeps its balance.
    return scope.commit();
}

BigInteger PaidStep::balance(Currency currency) {
    switch (currency) {
        case Currency::Coins: return AssetsCoin::getInstance()->getCurrentCoinNumber();
        case Currency::Diamonds: return AssetsDiamond::getInstance()->getCurrentDiamondNumber();
        case Currency::AwakenPills: return AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber();
    }
    // Reached only with a value outside the enum; a balance of 0 covers no price above 0.
    return BigInteger(0);
}

void PaidStep::setBalance(Currency currency, const BigInteger& value) {
    switch (currency) {
        case Currency::Coins: AssetsCoin::getInstance()->setCurrentCoinNumber(value); break;
        case Currency::Diamonds: AssetsDiamond::getInstance()->setCurrentDiamondNumber(value); break;
        case Currency::AwakenPills: AssetsAwakenDan::getInstance()->setCurrentAwakenDanNumber(value); break;
    }
}
