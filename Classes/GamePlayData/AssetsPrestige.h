#pragma once
#include "Common/AssetsPrestigeProtocol.h"
#include "GamePlayData/BigInteger.h"
#include "GamePlayData/CurrencyLedger.h"

// The prestige, won in battle; it drives the court level. Changes tell nobody at once: the game
// clock's next second gives one notice with the count of that moment, however many changes came
// before it.
class AssetsPrestige {
public:
    static AssetsPrestige* getInstance();
    static void destroyInstance();

    BigInteger getCurrentPrestigeNumber() const { return ledger_.count(); }
    void setCurrentPrestigeNumber(const BigInteger& count);
    void addTotalPrestigeNumber(const BigInteger& amount);
    // The clock's once-a-second step: the deferred notice.
    void updatePerSecond();

    void addPrestigeNumberObserver(AssetsPrestigeProtocol* listener) { ledger_.addObserver(listener); }
    void removePrestigeNumberObserver(AssetsPrestigeProtocol* listener) { ledger_.removeObserver(listener); }
    void messageAllPrestigeNumberObservers() { ledger_.notify(); }

private:
    AssetsPrestige();

    CurrencyLedger<AssetsPrestigeProtocol, &AssetsPrestigeProtocol::onAssetsPrestigeNumberUpdated> ledger_;
    bool notified_ = false;
};
