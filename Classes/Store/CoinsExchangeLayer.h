#pragma once
#include "Common/StandInPopupLayer.h"

// The coin-shortage popup. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class CoinsExchangeLayer : public StandInPopupLayer {
public:
    static CoinsExchangeLayer* create();
    std::string getTypeName() const override { return "CoinsExchangeLayer"; }
};
