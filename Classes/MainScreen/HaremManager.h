#pragma once
#include <array>

#include "Common/GameTypes.h"
#include "Common/HaremDataProtocol.h"
#include "Common/ListenerList.h"
#include "MainScreen/HaremRunningData.h"

// Owns the harem ladies' running state. Stand-in until the harem screens are built: it keeps
// ownership and intimacy in memory and tells its listeners; the intimacy rules, the one-second
// tick and the archive keys come with the harem.
class HaremManager {
public:
    static HaremManager* getInstance();

    // The lady held in the city; -1 when it holds none.
    int getHaremTypeInCity(int city) const;
    void setHaremHaveEnable(HaremType lady, bool owned);
    HaremRunningData getHaremRunningData(HaremType lady) const;
    bool checkIsHaveAnyHarem() const;
    void onUpdateBackgroundTimes(long long seconds);
    // The seconds of the last offline catch-up (0 before any).
    long long getLastBackgroundSeconds() const { return lastBackgroundSeconds_; }
    void save();

    void addHaremDataObserver(HaremDataProtocol* listener) { listeners_.add(listener); }
    void removeHaremDataObserver(HaremDataProtocol* listener) { listeners_.remove(listener); }

private:
    HaremManager() = default;
    static bool isLady(int lady) { return lady >= 0 && lady < kHaremCount; }

    std::array<HaremRunningData, kHaremCount> ladies_{};
    ListenerList<HaremDataProtocol> listeners_;
    long long lastBackgroundSeconds_ = 0;
};
