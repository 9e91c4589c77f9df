#include "MainScreen/EnhanceKowtowLayer.h"

EnhanceKowtowLayer* EnhanceKowtowLayer::create() { return s2d::create<EnhanceKowtowLayer>(); }
