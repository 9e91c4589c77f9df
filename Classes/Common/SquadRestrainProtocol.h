#pragma once
#include "Common/GameTypes.h"

// Told a lane's arm restraint when its general changes: 0 none, 1 the player's arm counters the
// enemy's, 2 the enemy's counters the player's.
class SquadRestrainProtocol {
public:
    virtual ~SquadRestrainProtocol() = default;
    virtual void onSquadRestrainChanged(SquadType lane, int state) = 0;
};
