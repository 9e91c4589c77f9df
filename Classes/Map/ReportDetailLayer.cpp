#include "Map/ReportDetailLayer.h"

ReportDetailLayer* ReportDetailLayer::create(DebrisJsonData report) { return s2d::create<ReportDetailLayer>(report); }

bool ReportDetailLayer::init(DebrisJsonData report) {
    report_ = report;
    return StandInPopupLayer::init();
}
