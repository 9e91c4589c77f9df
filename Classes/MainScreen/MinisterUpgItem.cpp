#include "MainScreen/MinisterUpgItem.h"

MinisterUpgItem* MinisterUpgItem::create(int ministerId) { return s2d::create<MinisterUpgItem>(ministerId); }

bool MinisterUpgItem::init(int ministerId) {
    if (!s2d::Node::init()) return false;
    ministerId_ = ministerId;
    return true;
}
