#include "Generals/DebrisLayer.h"

DebrisLayer* DebrisLayer::create(GENERALDEBRISDATA data) { return s2d::create<DebrisLayer>(data); }

bool DebrisLayer::init(GENERALDEBRISDATA data) {
    data_ = data;
    return StandInPopupLayer::init();
}
