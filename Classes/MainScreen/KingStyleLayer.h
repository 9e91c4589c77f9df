#pragma once
#include "Common/StandInPopupLayer.h"

// The ruler-style offer. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class KingStyleLayer : public StandInPopupLayer {
public:
    static KingStyleLayer* create();
    std::string getTypeName() const override { return "KingStyleLayer"; }
};
