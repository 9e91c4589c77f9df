#pragma once
#include "GamePlayData/BigInteger.h"

// The battle tokens: a daily allowance, refilled when the ledger is first used on a new calendar
// day, spent one per battle and topped up by gifts and cards, never above the allowance nor
// below 0. Nobody listens.
class AssetsToken {
public:
    static AssetsToken* getInstance();
    static void destroyInstance();

    BigInteger getCurrentAvailableToken() const { return available_; }
    BigInteger getTokenTotals() const { return allowance_; }
    void addTokenCurrent(const BigInteger& amount);

private:
    AssetsToken();

    BigInteger available_;
    BigInteger allowance_;
};
