#pragma once
#include "Common/AssetsDiamondProtocol.h"
#include "GamePlayData/BigInteger.h"
#include "GamePlayData/CurrencyLedger.h"

// The diamonds, the paid currency. Every change reaches every listener before the call returns.
class AssetsDiamond {
public:
    static AssetsDiamond* getInstance();
    // Forgets the ledger so the next getInstance() reads the archive again. For tests.
    static void destroyInstance();

    BigInteger getCurrentDiamondNumber() const { return ledger_.count(); }
    void setCurrentDiamondNumber(const BigInteger& count);
    void addTotalDiamondNumber(const BigInteger& amount);

    void addDiamondNumberObserver(AssetsDiamondProtocol* listener) { ledger_.addObserver(listener); }
    void removeDiamondNumberObserver(AssetsDiamondProtocol* listener) { ledger_.removeObserver(listener); }
    void messageAllDiamondNumberObservers() { ledger_.notify(); }

private:
    AssetsDiamond();

    CurrencyLedger<AssetsDiamondProtocol, &AssetsDiamondProtocol::onAssetsDiamondNumberUpdated> ledger_;
};
