#pragma once
#include "Common/StandInPopupLayer.h"

// The war-report window. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class ReportLayer : public StandInPopupLayer {
public:
    static ReportLayer* create();
    std::string getTypeName() const override { return "ReportLayer"; }
};
