#pragma once
#include "Common/StandInPopupLayer.h"

// The one-key victory offer. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class BuyVictoryLayer : public StandInPopupLayer {
public:
    static BuyVictoryLayer* create();
    std::string getTypeName() const override { return "BuyVictoryLayer"; }
};
