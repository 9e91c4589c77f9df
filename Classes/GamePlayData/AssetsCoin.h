#pragma once
#include "GamePlayData/BigInteger.h"

// The coin ledger. Stand-in until the ledgers are built: it holds the balance and the lifetime
// total loaded from the archive and changes them in memory; the yields come with the ledger.
class AssetsCoin {
public:
    static AssetsCoin* getInstance();

    BigInteger getCurrentCoinNumber() const { return current_; }
    BigInteger getAllCoinNumber() const { return allGot_; }
    void setCurrentCoinNumber(const BigInteger& coins) { current_ = coins; }
    // Coins earned count towards the lifetime total as well.
    void addTotalCoinNumber(const BigInteger& coins) {
        current_ += coins;
        allGot_ += coins;
    }

private:
    AssetsCoin();
    BigInteger current_;
    BigInteger allGot_;
};
