#pragma once
#include "GamePlayData/BigInteger.h"

// The token ledger. Stand-in until the ledgers are built: it holds the available tokens and the
// daily allowance loaded from the archive; the daily refill comes with the ledger.
class AssetsToken {
public:
    static AssetsToken* getInstance();

    BigInteger getCurrentAvailableToken() const { return available_; }
    BigInteger getTokenTotals() const { return totals_; }
    void addTokenCurrent(const BigInteger& tokens) { available_ += tokens; }

private:
    AssetsToken();
    BigInteger available_;
    BigInteger totals_;
};
