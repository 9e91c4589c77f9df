#include "MainScreen/RunnersUpgItem.h"

RunnersUpgItem* RunnersUpgItem::create(int runnerId) { return s2d::create<RunnersUpgItem>(runnerId); }

bool RunnersUpgItem::init(int runnerId) {
    if (!s2d::Node::init()) return false;
    runnerId_ = runnerId;
    return true;
}
