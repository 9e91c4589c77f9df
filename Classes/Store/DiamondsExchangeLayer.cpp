#include "Store/DiamondsExchangeLayer.h"

DiamondsExchangeLayer* DiamondsExchangeLayer::create() { return s2d::create<DiamondsExchangeLayer>(); }
