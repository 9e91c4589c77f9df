#include "MainScreen/UpgradeCourtLayer.h"

UpgradeCourtLayer* UpgradeCourtLayer::create() { return s2d::create<UpgradeCourtLayer>(); }
