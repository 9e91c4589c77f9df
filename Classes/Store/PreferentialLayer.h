#pragma once
#include "Common/StandInPopupLayer.h"

// The limited-time offer. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class PreferentialLayer : public StandInPopupLayer {
public:
    static PreferentialLayer* create();
    std::string getTypeName() const override { return "PreferentialLayer"; }
};
