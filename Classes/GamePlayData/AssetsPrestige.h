#pragma once
#include "GamePlayData/BigInteger.h"

// The prestige ledger. Stand-in until the ledgers are built: it holds the count loaded from the
// archive and changes it in memory; its listeners come with the ledger.
class AssetsPrestige {
public:
    static AssetsPrestige* getInstance();

    BigInteger getCurrentPrestigeNumber() const { return current_; }
    void setCurrentPrestigeNumber(const BigInteger& count) { current_ = count; }
    void addTotalPrestigeNumber(const BigInteger& count) { current_ += count; }

private:
    AssetsPrestige();
    BigInteger current_;
};
