#include "Store/CardRewardLayer.h"

CardRewardLayer* CardRewardLayer::create() { return s2d::create<CardRewardLayer>(); }
