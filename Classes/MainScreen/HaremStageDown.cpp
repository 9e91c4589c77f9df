#include "MainScreen/HaremStageDown.h"

HaremStageDown* HaremStageDown::create(const s2d::Size& size) { return s2d::create<HaremStageDown>(size); }

bool HaremStageDown::init(const s2d::Size& size) {
    if (!s2d::Node::init()) return false;
    setContentSize(size);
    return true;
}
