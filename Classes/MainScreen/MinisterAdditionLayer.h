#pragma once
#include "Common/StandInPopupLayer.h"

// The minister details. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class MinisterAdditionLayer : public StandInPopupLayer {
public:
    static MinisterAdditionLayer* create(int minister);
    using StandInPopupLayer::init;
    bool init(int minister);
    int getMinister() const { return minister_; }
    std::string getTypeName() const override { return "MinisterAdditionLayer"; }

private:
    int minister_{};
};
