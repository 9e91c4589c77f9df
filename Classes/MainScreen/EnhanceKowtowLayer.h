#pragma once
#include "Common/StandInPopupLayer.h"

// The kowtow-manual offer. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class EnhanceKowtowLayer : public StandInPopupLayer {
public:
    static EnhanceKowtowLayer* create();
    std::string getTypeName() const override { return "EnhanceKowtowLayer"; }
};
