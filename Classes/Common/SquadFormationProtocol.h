#pragma once
#include "Common/GameTypes.h"

// Told when the general leading a lane of the line-up changes.
class SquadFormationProtocol {
public:
    virtual ~SquadFormationProtocol() = default;
    virtual void onSquadFormationChanged(SquadType lane, GENERAL_TYPES general) = 0;
};
