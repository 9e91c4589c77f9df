#pragma once
#include <array>

#include "Common/ActiveProgressProtocol.h"
#include "Common/GameTypes.h"
#include "Common/ListenerList.h"
#include "GamePlayData/BigInteger.h"

// The daily-event counters. Stand-in until the task screens are built: it counts in memory;
// the targets, rewards, daily reset and the archive come with the daily events.
class ActiveEventManager {
public:
    static constexpr int kKinds = 12;

    static ActiveEventManager* getInstance();

    void loadDataFromGamePlay();
    bool isLoaded() const { return loaded_; }
    void setCurrentKowtowNum(const BigInteger& n) { add(eActiveEvent_Kowtow, n); }
    void setCurrentKowtowMoreNum(const BigInteger& n) { add(eActiveEvent_KowtowMore, n); }
    void setCurrentUpgSoldierNum(const BigInteger& n) { add(eActiveEvent_UpgSoldier, n); }
    void setCurrentOccupyCityNum(const BigInteger& n) { add(eActiveEvent_OccupyCity, n); }
    void setCurrentPayMoneyNum(const BigInteger& n) { add(eActiveEvent_PayMoney, n); }
    void setCurrentGotNewGeneralNum(const BigInteger& n) { add(eActiveEvent_GotNewGeneral, n); }
    // The counter of a kind 1 to 12; 0 for any other kind.
    BigInteger getCurrentCount(ActiveEventType kind) const;
    void save();

    void addActiveProgressObserver(ActiveProgressProtocol* l) { listeners_.add(l); }
    void removeActiveProgressObserver(ActiveProgressProtocol* l) { listeners_.remove(l); }

private:
    ActiveEventManager() = default;
    void add(ActiveEventType kind, const BigInteger& n);

    std::array<BigInteger, kKinds> counts_{};
    bool loaded_ = false;
    ListenerList<ActiveProgressProtocol> listeners_;
};
