#include "MainScreen/CourtUpgPromptLayer.h"

CourtUpgPromptLayer* CourtUpgPromptLayer::create() { return s2d::create<CourtUpgPromptLayer>(); }
