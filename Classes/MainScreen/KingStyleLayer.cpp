#include "MainScreen/KingStyleLayer.h"

KingStyleLayer* KingStyleLayer::create() { return s2d::create<KingStyleLayer>(); }
