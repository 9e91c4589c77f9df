#pragma once
#include "Common/AssetsCoinProtocol.h"
#include "Common/ListenerList.h"
#include "GamePlayData/BigInteger.h"

// The copper coins: balance, lifetime total, the court's yield per second and the base coins of
// one kowtow. Credits taps and the clock's idle yield, works out what one tap pays and tells its
// listeners of every change. The balance and lifetime total reach the archive by the full save.
class AssetsCoin {
public:
    static AssetsCoin* getInstance();
    static void destroyInstance();
    // Whether the ledger was created, without creating it.
    static bool hasInstance();

    void addCoinNumberObserver(AssetsCoinProtocol* listener) { listeners_.add(listener); }
    void removeCoinNumberObserver(AssetsCoinProtocol* listener) { listeners_.remove(listener); }
    // Each listener gets the balance, then the yield per second, before the next listener.
    void messageAllCoinNumberObservers();

    const BigInteger& getCurrentCoinNumber() const { return balance_; }
    BigInteger getAllCoinNumber() const { return lifetimeTotal_; }
    BigInteger getCoinYieldSpeed() const { return yieldPerSecond_; }
    BigInteger getAutoCoinNumbers() const { return yieldPerSecond_; }

    // Coins one tap pays now; a plain tap rolls the critical hit at every call.
    BigInteger getCoinNumbers();
    BigInteger getKowtowCoinNumber() { return getCoinNumbers(); }
    // One counted tap; returns the coins credited.
    BigInteger tapKowtow();

    // Credits x (negative to debit); only a gain counts towards the lifetime total and the
    // coins-got counter.
    void addTotalCoinNumbers(const BigInteger& x);
    // Replaces the balance (spending: the balance minus the cost); a rise counts as coins got.
    void setCurrentCoinNumber(const BigInteger& v);
    // n seconds of idle yield, told once; not reported to the task counters.
    void yieldForSeconds(long long n);
    void updateCurrentCoinYieldSpeed();

    // Takes the kowtow base of court level l and writes l as the ruler's minister level.
    void setCurrentKowtowCoinLevel(int l);
    int getCurrentKowtowCoinLevel() const;
    BigInteger getKowtowBase() const { return kowtowBase_; }

    // yield x seconds; 0 for no time.
    static BigInteger getOnHookCoinCount(long long seconds, const BigInteger& yield);

    static constexpr int kTenFoldSkillMultiple = 10;
    static constexpr int kMinutePerTapSeconds = 60;

private:
    AssetsCoin();
    void creditGain(const BigInteger& gain);

    BigInteger balance_;
    BigInteger yieldPerSecond_;
    BigInteger kowtowBase_;
    int kowtowLevel_ = 0;
    ListenerList<AssetsCoinProtocol> listeners_;
    BigInteger lifetimeTotal_;
};
