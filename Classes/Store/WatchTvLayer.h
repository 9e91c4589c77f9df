#pragma once
#include "Common/StandInPopupLayer.h"

// The rewarded-video offer. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class WatchTvLayer : public StandInPopupLayer {
public:
    static WatchTvLayer* create();
    std::string getTypeName() const override { return "WatchTvLayer"; }
};
