#include "Store/WatchTvLayer.h"

WatchTvLayer* WatchTvLayer::create() { return s2d::create<WatchTvLayer>(); }
