#include "Battle/PauseLayer.h"

PauseLayer* PauseLayer::create() { return s2d::create<PauseLayer>(); }
