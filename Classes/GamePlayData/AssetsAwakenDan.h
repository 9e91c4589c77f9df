#pragma once
#include "Common/AssetsAwakenDanProtocol.h"
#include "GamePlayData/BigInteger.h"
#include "GamePlayData/CurrencyLedger.h"

// The awakening pills. Its broadcast keeps the name the callers know it by. Every change reaches every listener before the call returns.
class AssetsAwakenDan {
public:
    static AssetsAwakenDan* getInstance();
    // Forgets the ledger so the next getInstance() reads the archive again. For tests.
    static void destroyInstance();

    BigInteger getCurrentAwakenDanNumber() const { return ledger_.count(); }
    void setCurrentAwakenDanNumber(const BigInteger& count);
    void addTotalAwakenDanNumber(const BigInteger& amount);

    void addAwakenDanNumberObserver(AssetsAwakenDanProtocol* listener) { ledger_.addObserver(listener); }
    void removeAwakenDanNumberObserver(AssetsAwakenDanProtocol* listener) { ledger_.removeObserver(listener); }
    void messageAllPrestigeNumberObservers() { ledger_.notify(); }

private:
    AssetsAwakenDan();

    CurrencyLedger<AssetsAwakenDanProtocol, &AssetsAwakenDanProtocol::onAssetsAwakenDanNumberUpdated> ledger_;
};
