#include "Store/AwakenExchangeLayer.h"

AwakenExchangeLayer* AwakenExchangeLayer::create() { return s2d::create<AwakenExchangeLayer>(); }
