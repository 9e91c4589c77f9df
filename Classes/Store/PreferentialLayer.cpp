#include "Store/PreferentialLayer.h"

PreferentialLayer* PreferentialLayer::create() { return s2d::create<PreferentialLayer>(); }
