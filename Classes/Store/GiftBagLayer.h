#pragma once
#include "Common/StandInPopupLayer.h"

// The flying gift-bag reward. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class GiftBagLayer : public StandInPopupLayer {
public:
    static GiftBagLayer* create();
    std::string getTypeName() const override { return "GiftBagLayer"; }
};
