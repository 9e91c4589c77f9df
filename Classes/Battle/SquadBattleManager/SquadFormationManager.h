#pragma once
#include <array>

#include "Common/GameTypes.h"
#include "Common/ListenerList.h"
#include "Common/SquadFormationProtocol.h"
#include "Common/SquadRestrainProtocol.h"

// The player's line-up: the general leading each of the three lanes, kept in the archive, and
// the arm-restraint rule (cavalry counters infantry, infantry archers, archers cavalry).
class SquadFormationManager {
public:
    static SquadFormationManager* getInstance();
    static void destroyInstance();

    // The general of lane 0, 1 or 2; -1 for none and for any other lane value.
    GENERAL_TYPES getSquadGeneral(SquadType lane) const;
    // Stores and writes the lane's general (-1 empties it), then tells the restraint listeners
    // and after them the formation listeners. A lane outside 0 to 2 is refused.
    void setSquadGeneral(SquadType lane, GENERAL_TYPES general);

    // The lane's restraint state against the current battle level: 0, 1 or 2.
    int isOurArmRestrain(SquadType lane) const;
    // The pair rule for two different arms: 2 when theirs counters ours, else 1.
    static int isOurArmRestrain(SOLDIER_TYPES ours, SOLDIER_TYPES theirs);

    void addSquadFormationObserver(SquadFormationProtocol* listener) { formationListeners_.add(listener); }
    void removeSquadFormationObserver(SquadFormationProtocol* listener) { formationListeners_.remove(listener); }
    void addSquadRestrainObserver(SquadRestrainProtocol* listener) { restrainListeners_.add(listener); }
    void removeSquadRestrainObserver(SquadRestrainProtocol* listener) { restrainListeners_.remove(listener); }
    void messageSquadFormationObservers(SquadType lane, GENERAL_TYPES general);
    void messageSquadRestrainObservers(SquadType lane, int state);

    static constexpr int kLaneCount = 3;

private:
    SquadFormationManager();

    std::array<GENERAL_TYPES, kLaneCount> generals_;
    ListenerList<SquadFormationProtocol> formationListeners_;
    ListenerList<SquadRestrainProtocol> restrainListeners_;
};
