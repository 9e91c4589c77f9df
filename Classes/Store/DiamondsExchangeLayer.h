#pragma once
#include "Common/StandInPopupLayer.h"

// The diamond-shortage popup. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class DiamondsExchangeLayer : public StandInPopupLayer {
public:
    static DiamondsExchangeLayer* create();
    std::string getTypeName() const override { return "DiamondsExchangeLayer"; }
};
