#pragma once
#include "Common/AssetsPeopleProtocol.h"
#include "GamePlayData/BigInteger.h"
#include "GamePlayData/CurrencyLedger.h"

// The morale: produced by the harem, spent on city defence. Every change reaches every listener before the call returns.
class AssetsPeople {
public:
    static AssetsPeople* getInstance();
    // Forgets the ledger so the next getInstance() reads the archive again. For tests.
    static void destroyInstance();

    BigInteger getCurrentPeopleNumber() const { return ledger_.count(); }
    void setCurrentPeopleNumber(const BigInteger& count);
    void addTotalPeopleNumber(const BigInteger& amount);

    void addPeopleNumberObserver(AssetsPeopleProtocol* listener) { ledger_.addObserver(listener); }
    void removePeopleNumberObserver(AssetsPeopleProtocol* listener) { ledger_.removeObserver(listener); }
    void messageAllPeopleNumberObservers() { ledger_.notify(); }

private:
    AssetsPeople();

    CurrencyLedger<AssetsPeopleProtocol, &AssetsPeopleProtocol::onAssetsPeopleNumberUpdated> ledger_;
};
