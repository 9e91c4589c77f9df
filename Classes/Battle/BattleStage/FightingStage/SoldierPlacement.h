#pragma once
#include <string>

#include "Common/GameTypes.h"

// The placement record a battle unit is created with and keeps a copy of.
struct SOLDIER_PLACEMENT {
    bool died = false;
    SOLDIER_SIDE side = eSoldierSide_Player;
    SOLDIER_TYPES arm = eSoldierType_Infantry;
    bool isGeneral = false;
    std::string name;
    int generalId = -1;
    SquadType lane = eSquadType_0;
    bool isReinforcement = false;
};
