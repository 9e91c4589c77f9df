#pragma once
#include "Common/StandInPopupLayer.h"
#include "Map/DebrisJsonData.h"

// The war-report details. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class ReportDetailLayer : public StandInPopupLayer {
public:
    static ReportDetailLayer* create(DebrisJsonData report);
    using StandInPopupLayer::init;
    bool init(DebrisJsonData report);
    const DebrisJsonData& getReport() const { return report_; }
    std::string getTypeName() const override { return "ReportDetailLayer"; }

private:
    DebrisJsonData report_{};
};
