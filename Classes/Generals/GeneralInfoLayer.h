#pragma once
#include "Common/StandInPopupLayer.h"
#include "Common/GameTypes.h"

// The general details. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class GeneralInfoLayer : public StandInPopupLayer {
public:
    static GeneralInfoLayer* create(GENERAL_TYPES general);
    using StandInPopupLayer::init;
    bool init(GENERAL_TYPES general);
    GENERAL_TYPES getGeneral() const { return general_; }
    std::string getTypeName() const override { return "GeneralInfoLayer"; }

private:
    GENERAL_TYPES general_{};
};
