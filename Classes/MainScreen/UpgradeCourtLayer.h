#pragma once
#include "Common/StandInPopupLayer.h"

// The court advancement dialog. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class UpgradeCourtLayer : public StandInPopupLayer {
public:
    static UpgradeCourtLayer* create();
    std::string getTypeName() const override { return "UpgradeCourtLayer"; }
};
