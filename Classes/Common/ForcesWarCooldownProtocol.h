/*
 * Callbacks about a team's forces war: its cooldown, its course in a city and its outcome; the
 * lists arrive by non-const reference, so implementers can alter the caller's.
 */
#pragma once
#include <vector>

#include "Common/GameTypes.h"

class ForcesWarCooldownProtocol {
public:
    virtual ~ForcesWarCooldownProtocol() = default;
    virtual void onForcesWarCooldownUpdate(TeamType team, std::vector<long long>& remaining) = 0;
    virtual void onForcesWarCooldownFinished(TeamType team) = 0;
    virtual void onForcesWarContinueUpdate(int city, TeamType team, std::vector<long long>& remaining) = 0;
    virtual void onForcesWarEnd(TeamType team, int city, bool won) = 0;
};
