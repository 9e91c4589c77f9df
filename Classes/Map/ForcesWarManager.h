#pragma once
#include <string>
#include <vector>

#include "Common/ForcesWarCooldownProtocol.h"
#include "Common/ListenerList.h"
#include "Map/DebrisJsonData.h"

// The territory war between the computer forces. Stand-in until the map is built: it keeps the
// war reports and counts the seconds it is given; the forces' wars themselves come with the map.
class ForcesWarManager {
public:
    static constexpr size_t kMaxReports = 20;

    static ForcesWarManager* getInstance();

    void updateForcesWarCooldownTimes(long long seconds);
    // The game clock's one-second step.
    void updateOneSecond(long long seconds) { updateForcesWarCooldownTimes(seconds); }
    void save();

    // Reads one report object, appends it and keeps the newest kMaxReports. Text that is not a
    // JSON object is logged and dropped.
    void addNewDebrisData(const std::string& json);
    const std::vector<DebrisJsonData>& getDebrisDatas() const { return reports_; }

    long long getElapsedSeconds() const { return elapsedSeconds_; }

    void addForcesWarCooldownObserver(ForcesWarCooldownProtocol* l) { listeners_.add(l); }
    void removeForcesWarCooldownObserver(ForcesWarCooldownProtocol* l) { listeners_.remove(l); }

private:
    ForcesWarManager() = default;

    std::vector<DebrisJsonData> reports_;
    long long elapsedSeconds_ = 0;
    ListenerList<ForcesWarCooldownProtocol> listeners_;
};
