#pragma once
#include "Common/StandInPopupLayer.h"

// The card-flip reward. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class CardRewardLayer : public StandInPopupLayer {
public:
    static CardRewardLayer* create();
    std::string getTypeName() const override { return "CardRewardLayer"; }
};
