#pragma once
#include "Common/GameTypes.h"
// Told when a lane card of the line-up is tapped, with the card's lane.
class MyGeneralItemProtocol {
public:
    virtual ~MyGeneralItemProtocol() = default;
    virtual void onMyGeneralItemPrepareChangeGeneral(SquadType lane) = 0;
};
