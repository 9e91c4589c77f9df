#pragma once
#include "GamePlayData/BigInteger.h"

// The diamond ledger. Stand-in until the ledgers are built: it holds the count loaded from the
// archive and changes it in memory; its listeners come with the ledger.
class AssetsDiamond {
public:
    static AssetsDiamond* getInstance();

    BigInteger getCurrentDiamondNumber() const { return current_; }
    void setCurrentDiamondNumber(const BigInteger& count) { current_ = count; }
    void addTotalDiamondNumber(const BigInteger& count) { current_ += count; }

private:
    AssetsDiamond();
    BigInteger current_;
};
