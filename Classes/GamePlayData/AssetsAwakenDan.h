#pragma once
#include "GamePlayData/BigInteger.h"

// The awakening-pill ledger. Stand-in until the ledgers are built: it holds the count loaded from the
// archive and changes it in memory; its listeners come with the ledger.
class AssetsAwakenDan {
public:
    static AssetsAwakenDan* getInstance();

    BigInteger getCurrentAwakenDanNumber() const { return current_; }
    void setCurrentAwakenDanNumber(const BigInteger& count) { current_ = count; }
    void addTotalAwakenDanNumber(const BigInteger& count) { current_ += count; }

private:
    AssetsAwakenDan();
    BigInteger current_;
};
