#pragma once
#include "GamePlayData/BigInteger.h"

// The morale ledger. Stand-in until the ledgers are built: it holds the count loaded from the
// archive and changes it in memory; its listeners come with the ledger.
class AssetsPeople {
public:
    static AssetsPeople* getInstance();

    BigInteger getCurrentPeopleNumber() const { return current_; }
    void setCurrentPeopleNumber(const BigInteger& count) { current_ = count; }
    void addTotalPeopleNumber(const BigInteger& count) { current_ += count; }

private:
    AssetsPeople();
    BigInteger current_;
};
