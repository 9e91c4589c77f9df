#include "MainScreen/MinisterAdditionLayer.h"

MinisterAdditionLayer* MinisterAdditionLayer::create(int minister) { return s2d::create<MinisterAdditionLayer>(minister); }

bool MinisterAdditionLayer::init(int minister) {
    minister_ = minister;
    return StandInPopupLayer::init();
}
