#include "Store/StoreLayer.h"

StoreLayer* StoreLayer::create(int tab) { return s2d::create<StoreLayer>(tab); }

bool StoreLayer::init(int tab) {
    tab_ = tab;
    return StandInPopupLayer::init();
}
