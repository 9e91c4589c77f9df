/*
 * Lays out a popup shared by several callers and holds no state of its own. A caller makes its
 * rows at rowWidth, hands them to build with a title and a close callback, and keeps the returned
 * panel for the pop-in. The rows, the caption and the menu become children of the panel.
 */
#include "Store/ShortfallPanel.h"

#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "s2d/Label.h"
#include "s2d/Layer.h"
#include "s2d/Menu.h"
#include "s2d/Scale9Sprite.h"

namespace {
constexpr int kDimAlpha = 150;
constexpr const char* kPanelPicture = "ui_shengjipop_bj.png";
const s2d::Rect kPanelInsets(23, 74, 28, 73);
const s2d::Size kPanelSize(546, 466);
const s2d::Color3B kTitleColour(60, 44, 28);
constexpr float kTitleScale = 1.5f;
constexpr float kTitleBelowTop = 35;
constexpr float kRowWidth = 0.96f;   // of the panel's
constexpr float kFirstRowTop = 0.8f;  // of the panel's height
constexpr float kRowPitch = 1.1f;     // row heights from one row's top to the next
constexpr const char* kClosePicture = "ui_czc_guanbi.png";
constexpr float kCloseX = 512;
constexpr float kCloseBelowTop = 24;
}  // namespace

// Taken from the constant and not from a panel, so rows can be made before build runs: 0.96 of 546
// is 524.16.
float ShortfallPanel::rowWidth() { return kRowWidth * kPanelSize.width; }

s2d::Scale9Sprite* ShortfallPanel::build(s2d::Layer* popup, const std::string& title,
                                         const std::vector<s2d::Node*>& rows, const s2d::MenuCallback& onClose) {
    ScreenToolkit::addDimmer(popup, kDimAlpha);
    s2d::Scale9Sprite* panel = ScreenToolkit::addPopupPanel(popup, kPanelPicture, kPanelInsets, kPanelSize);
    const s2d::Size ps = panel->getContentSize();

    s2d::Label* caption = ScreenToolkit::bitmapLabel(title, kTitleScale, kTitleColour);
    caption->setPosition(ps.width / 2, ps.height - kTitleBelowTop);
    panel->addChild(caption);

    for (size_t i = 0; i < rows.size(); ++i) {
        s2d::Node* row = rows[i];
        if (row == nullptr) continue;
        row->setAnchorPoint(s2d::Vec2(0.5f, 1));
        // The anchor is the row's top centre, so y is its top edge. The step uses the row's own
        // height, so even spacing needs rows of equal height: at 100 high, the first top is 0.8 *
        // 466 = 372.8 and the second 372.8 - 110 = 262.8.
        row->setPosition(ps.width / 2,
                         kFirstRowTop * ps.height - kRowPitch * row->getContentSize().height * static_cast<float>(i));
        panel->addChild(row);
    }

    s2d::MenuItemSprite* closeButton = ScreenToolkit::pictureItem(kClosePicture, onClose);
    closeButton->setPosition(kCloseX, ps.height - kCloseBelowTop);
    auto* menu = s2d::Menu::create({closeButton});
    menu->setPosition(0, 0);
    panel->addChild(menu);
    return panel;
}

void ShortfallPanel::close(s2d::Layer* popup) {
    ScreenToolkit::playTap();
    SceneManager::getInstance()->popLayer(popup);
}
