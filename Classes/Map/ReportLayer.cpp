#include "Map/ReportLayer.h"

ReportLayer* ReportLayer::create() { return s2d::create<ReportLayer>(); }
