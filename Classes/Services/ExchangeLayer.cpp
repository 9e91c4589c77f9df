#include "Services/ExchangeLayer.h"

ExchangeLayer* ExchangeLayer::create() { return s2d::create<ExchangeLayer>(); }
