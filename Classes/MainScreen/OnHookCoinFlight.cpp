/*
 * Keeps the count and value of one coin collection in a single, lazily made object. Coins count it
 * down one by one, and the full save runs settle to finish whatever is left and zero the stored
 * total.
 */
#include "MainScreen/OnHookCoinFlight.h"

#include <memory>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"

namespace {
std::unique_ptr<OnHookCoinFlight>& instance() {
    static std::unique_ptr<OnHookCoinFlight> flight;
    return flight;
}
}  // namespace

OnHookCoinFlight* OnHookCoinFlight::getInstance() {
    if (!instance()) instance().reset(new OnHookCoinFlight());
    return instance().get();
}

void OnHookCoinFlight::destroyInstance() { instance().reset(); }

int OnHookCoinFlight::begin(int coins, const BigInteger& amountPerCoin) {
    // Must come before the fields below are overwritten: settle, run by this save, still needs the
    // old count and amount.
    if (!isSettled()) GameArchiveManager::getInstance()->save();
    ++serial_;
    owed_ = coins > 0 ? coins : 0;
    amountPerCoin_ = amountPerCoin;
    zeroDue_ = true;
    if (owed_ == 0) GameArchiveManager::getInstance()->save();
    return serial_;
}

void OnHookCoinFlight::coinArrived(int serial) {
    if (serial != serial_ || owed_ == 0) return;
    --owed_;
    AssetsCoin::getInstance()->addTotalCoinNumbers(amountPerCoin_);
    if (owed_ == 0) GameArchiveManager::getInstance()->save();
}

void OnHookCoinFlight::settle() {
    // Counted off before crediting: a listener of the ledger that saves finds nothing owed.
    if (owed_ > 0) {
        // With 25 coins worth 40 each and 10 already landed, 15 are owed and 600 is credited here.
        const BigInteger owed = amountPerCoin_ * BigInteger(owed_);
        owed_ = 0;
        AssetsCoin::getInstance()->addTotalCoinNumbers(owed);
    }
    if (!zeroDue_) return;
    zeroDue_ = false;
    GameArchiveManager::getInstance()->setOnHookCoinTotal(BigInteger(0));
}
