#include "MainScreen/OnHookLayer.h"

OnHookLayer* OnHookLayer::create() { return s2d::create<OnHookLayer>(); }
