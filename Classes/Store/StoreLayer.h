#pragma once
#include "Common/StandInPopupLayer.h"

// The store. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class StoreLayer : public StandInPopupLayer {
public:
    static StoreLayer* create(int tab);
    using StandInPopupLayer::init;
    bool init(int tab);
    int getTab() const { return tab_; }
    std::string getTypeName() const override { return "StoreLayer"; }

private:
    int tab_{};
};
