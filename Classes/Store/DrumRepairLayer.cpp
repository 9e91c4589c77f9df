/*
 * Creates a bare layer; init succeeds and its layout step adds no nodes.
 */
#include "Store/DrumRepairLayer.h"

DrumRepairLayer* DrumRepairLayer::create() { return s2d::create<DrumRepairLayer>(); }

bool DrumRepairLayer::init() {
    if (!s2d::Layer::init()) return false;
    initRepairLayer();
    return true;
}

void DrumRepairLayer::initRepairLayer() {}
