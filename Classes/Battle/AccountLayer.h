#pragma once
#include "Common/StandInPopupLayer.h"
#include "Common/GameTypes.h"

// The battle settlement screen. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class AccountLayer : public StandInPopupLayer {
public:
    static AccountLayer* create(SMDisplayLayerType type, int level, bool normal);
    using StandInPopupLayer::init;
    bool init(SMDisplayLayerType type, int level, bool normal);
    SMDisplayLayerType getType() const { return type_; }
    int getLevel() const { return level_; }
    bool getNormal() const { return normal_; }
    std::string getTypeName() const override { return "AccountLayer"; }

private:
    SMDisplayLayerType type_{};
    int level_{};
    bool normal_{};
};
