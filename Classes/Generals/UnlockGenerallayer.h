#pragma once
#include "Common/StandInPopupLayer.h"
#include "Common/GameTypes.h"

// The general-unlocked popup. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class UnlockGenerallayer : public StandInPopupLayer {
public:
    static UnlockGenerallayer* create(GENERAL_TYPES general);
    using StandInPopupLayer::init;
    bool init(GENERAL_TYPES general);
    GENERAL_TYPES getGeneral() const { return general_; }
    std::string getTypeName() const override { return "UnlockGenerallayer"; }

private:
    GENERAL_TYPES general_{};
};
