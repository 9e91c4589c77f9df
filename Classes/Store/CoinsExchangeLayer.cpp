#include "Store/CoinsExchangeLayer.h"

CoinsExchangeLayer* CoinsExchangeLayer::create() { return s2d::create<CoinsExchangeLayer>(); }
