#pragma once
#include "Common/StandInPopupLayer.h"

// The one-key victory offer at a defeat. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class ReviveLayer : public StandInPopupLayer {
public:
    static ReviveLayer* create();
    std::string getTypeName() const override { return "ReviveLayer"; }
};
