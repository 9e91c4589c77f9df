#include "Battle/BuyVictoryLayer.h"

BuyVictoryLayer* BuyVictoryLayer::create() { return s2d::create<BuyVictoryLayer>(); }
