#pragma once
#include <array>

#include "Common/GameTypes.h"

// Which of the player's generals leads each lane. Least form until the line-up is built: the
// three lane generals, set by whoever forms the line-up.
class SquadFormationManager {
public:
    static SquadFormationManager* getInstance();
    static void destroyInstance();

    // The general leading lane 0, 1 or 2; -1 for any other lane.
    GENERAL_TYPES getSquadGeneral(SquadType lane) const;
    void setSquadGeneral(SquadType lane, GENERAL_TYPES general);

private:
    SquadFormationManager() { generals_.fill(eGeneralType_None); }

    std::array<GENERAL_TYPES, 3> generals_;
};
