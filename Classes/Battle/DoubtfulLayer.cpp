#include "Battle/DoubtfulLayer.h"

DoubtfulLayer* DoubtfulLayer::create(s2d::Size size) { return s2d::create<DoubtfulLayer>(size); }

bool DoubtfulLayer::init(s2d::Size size) {
    size_ = size;
    return StandInPopupLayer::init();
}
