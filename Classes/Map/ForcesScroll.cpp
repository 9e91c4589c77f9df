#include "Map/ForcesScroll.h"

ForcesScroll* ForcesScroll::createWithContentSize(s2d::Size size) { return s2d::create<ForcesScroll>(size); }

bool ForcesScroll::init(s2d::Size size) {
    if (!s2d::Node::init()) return false;
    setContentSize(size);
    return true;
}
