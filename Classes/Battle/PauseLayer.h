#pragma once
#include "Common/StandInPopupLayer.h"

// The battle pause dialog. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class PauseLayer : public StandInPopupLayer {
public:
    static PauseLayer* create();
    std::string getTypeName() const override { return "PauseLayer"; }
};
