#include "Battle/AccountLayer.h"

AccountLayer* AccountLayer::create(SMDisplayLayerType type, int level, bool normal) { return s2d::create<AccountLayer>(type, level, normal); }

bool AccountLayer::init(SMDisplayLayerType type, int level, bool normal) {
    type_ = type;
    level_ = level;
    normal_ = normal;
    return StandInPopupLayer::init();
}
