#include "Battle/ReviveLayer.h"

ReviveLayer* ReviveLayer::create() { return s2d::create<ReviveLayer>(); }
