#include "MainScreen/HaremStageUp.h"

HaremStageUp* HaremStageUp::createWithContentWidth(float width) { return s2d::create<HaremStageUp>(width); }

bool HaremStageUp::init(float width) {
    if (!s2d::Node::init()) return false;
    setContentSize(s2d::Size(width, 1));
    return true;
}
