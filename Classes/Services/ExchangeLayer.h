#pragma once
#include "Common/StandInPopupLayer.h"

// The gift-code popup. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class ExchangeLayer : public StandInPopupLayer {
public:
    static ExchangeLayer* create();
    std::string getTypeName() const override { return "ExchangeLayer"; }
};
