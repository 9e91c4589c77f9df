#pragma once
#include "Common/StandInPopupLayer.h"

// The offline-earnings popup. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class OnHookLayer : public StandInPopupLayer {
public:
    static OnHookLayer* create();
    std::string getTypeName() const override { return "OnHookLayer"; }
};
