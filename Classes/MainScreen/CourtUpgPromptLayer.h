#pragma once
#include "Common/StandInPopupLayer.h"

// The court level-up notice. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class CourtUpgPromptLayer : public StandInPopupLayer {
public:
    static CourtUpgPromptLayer* create();
    std::string getTypeName() const override { return "CourtUpgPromptLayer"; }
};
