/*
 * Assembles the shared parts of the small notice popups, with the veil and the panel on the
 * caller's layer and the framed box inside the panel.
 */
#include "Common/NoticePanel.h"

#include "Common/ScreenToolkit.h"
#include "s2d/Node.h"
#include "s2d/Scale9Sprite.h"

namespace {

constexpr float kBoxWidth = 0.9f;  // of the panel's
// This lies 34 from the right edge and 24 below the top of a 546 by 396 panel.
const s2d::Vec2 kCloseAt(512, 372);

}  // namespace

const s2d::Rect NoticePanel::kInsets(23, 74, 28, 73);
const s2d::Rect NoticePanel::kBoxInsets(45, 35, 400, 70);

s2d::Scale9Sprite* NoticePanel::add(s2d::Node* layer, float height, int dimAlpha) {
    // The veil is added first so that the panel lies above it.
    ScreenToolkit::addDimmer(layer, dimAlpha);
    return ScreenToolkit::addPopupPanel(layer, kPicture, kInsets, s2d::Size(kWidth, height));
}

s2d::Scale9Sprite* NoticePanel::addBox(s2d::Node* panel, float heightShare, float centreShare) {
    const s2d::Size size = panel->getContentSize();
    auto* box = s2d::Scale9Sprite::createWithSpriteFrameName(kBoxPicture, kBoxInsets);
    // On the full panel a share of 0.4 gives a box of about 491 by 158.
    box->setContentSize(s2d::Size(kBoxWidth * size.width, heightShare * size.height));
    box->setPosition(size.width / 2, centreShare * size.height);
    panel->addChild(box);
    return box;
}

s2d::MenuItemSprite* NoticePanel::closeItem(const s2d::MenuCallback& callback) {
    s2d::MenuItemSprite* close = ScreenToolkit::pictureItem(kClosePicture, callback);
    close->setPosition(kCloseAt);
    return close;
}
