#pragma once
#include "s2d/MenuItem.h"
#include "s2d/Types.h"

namespace s2d {
class Node;
class Scale9Sprite;
}  // namespace s2d

// The small notice popups' panel, 546 wide (the message box, the gift and video notices, the
// generals' notices): its veil, the panel at scale 0 for the pop-in, the framed box inside it
// and, on the 396-high panel, the close button at its upper right.
namespace NoticePanel {
constexpr const char* kPicture = "ui_shengjipop_bj.png";
extern const s2d::Rect kInsets;
constexpr float kWidth = 546;
constexpr float kHeight = 396;
constexpr int kDimAlpha = 125;
constexpr const char* kBoxPicture = "ui_tishi_kuang.png";
extern const s2d::Rect kBoxInsets;
constexpr const char* kClosePicture = "ui_czc_guanbi.png";

// The veil and the panel of that height, centred in the window.
s2d::Scale9Sprite* add(s2d::Node* layer, float height = kHeight, int dimAlpha = kDimAlpha);
// The framed box: 0.9 of the panel's width and `heightShare` of its height, centred at
// `centreShare` of its height.
s2d::Scale9Sprite* addBox(s2d::Node* panel, float heightShare, float centreShare);
// The close button of the 396-high panel.
s2d::MenuItemSprite* closeItem(const s2d::MenuCallback& callback);
}  // namespace NoticePanel
