#pragma once
#include "Common/StandInPopupLayer.h"

// The awaken-pill shortage popup. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class AwakenExchangeLayer : public StandInPopupLayer {
public:
    static AwakenExchangeLayer* create();
    std::string getTypeName() const override { return "AwakenExchangeLayer"; }
};
