#include "Store/GiftBagLayer.h"

GiftBagLayer* GiftBagLayer::create() { return s2d::create<GiftBagLayer>(); }
