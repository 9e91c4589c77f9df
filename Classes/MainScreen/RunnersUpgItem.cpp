#include "MainScreen/RunnersUpgItem.h"

#include "s2d/Sprite.h"

namespace {
constexpr const char* kRowFrame = "ui_panel_upgrade_frame.png";
}  // namespace

RunnersUpgItem* RunnersUpgItem::create(int runnerId) { return s2d::create<RunnersUpgItem>(runnerId); }

RunnersUpgItem* RunnersUpgItem::createWithContentWidth(int runnerId, float width) {
    return s2d::create<RunnersUpgItem>(runnerId, width);
}

bool RunnersUpgItem::init(int runnerId) {
    if (!s2d::Node::init()) return false;
    runnerId_ = runnerId;
    return true;
}

bool RunnersUpgItem::init(int runnerId, float width) {
    if (!init(runnerId)) return false;
    auto* frame = s2d::Sprite::createWithSpriteFrameName(kRowFrame);
    if (frame == nullptr) return false;
    const s2d::Size size = frame->getContentSize();
    const float factor = size.width > 0 ? width / size.width : 1.0f;
    frame->setScale(factor);
    frame->setAnchorPoint(s2d::Vec2(0, 0));
    addChild(frame);
    setContentSize(s2d::Size(width, size.height * factor));
    return true;
}
