#pragma once
#include "Common/StandInPopupLayer.h"
#include "Common/GameTypes.h"

// The weapon refund. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class RefundLayer : public StandInPopupLayer {
public:
    static RefundLayer* create(GENERAL_TYPES general, int slot);
    using StandInPopupLayer::init;
    bool init(GENERAL_TYPES general, int slot);
    GENERAL_TYPES getGeneral() const { return general_; }
    int getSlot() const { return slot_; }
    std::string getTypeName() const override { return "RefundLayer"; }

private:
    GENERAL_TYPES general_{};
    int slot_{};
};
