#pragma once
#include <string>

#include "Common/GameTypes.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"
#include "s2d/Node.h"
#include "s2d/Types.h"

namespace s2d {
class Scale9Sprite;
}

// One own general at a given level, in its frame: portrait, name plate, level, attack, hit
// points and combat power. The buy-general popup shows it at the level he would join with,
// the general-bought popup at the level he was bought with.
class GeneralCard : public s2d::Node {
public:
    static constexpr float kHeight = 160;
    // The notice frame the card and the small general notices share.
    static constexpr const char* kFramePicture = "ui_tishi_kuang.png";
    static const s2d::Rect kFrameInsets;
    // The panel of the small general notices.
    static constexpr const char* kNoticePicture = "ui_shengjipop_bj.png";
    static const s2d::Rect kNoticeInsets;
    static constexpr int kNoticeDimAlpha = 125;
    static constexpr float kNoticeWidth = 546;
    // The height of the notices with a framed box (skill, unlock, refund).
    static constexpr float kBoxNoticeHeight = 396;
    static constexpr const char* kClosePicture = "ui_czc_guanbi.png";
    static const s2d::Color3B kValueColour;
    static const s2d::Color3B kBlack;

    // A small general notice on the layer: its veil and its panel, at scale 0 for the pop-in.
    static s2d::Scale9Sprite* addNoticePanel(s2d::Node* layer, float height);
    // A notice's framed box: 0.9 of the panel's width and `heightShare` of its height, centred
    // at `centreShare` of its height.
    static s2d::Scale9Sprite* addNoticeFrame(s2d::Node* panel, float heightShare, float centreShare);
    // The close button of the notices with a framed box, at their upper right.
    static s2d::MenuItemSprite* boxNoticeCloseItem(const s2d::MenuCallback& callback);
    // A caption and its value right after it (or, right-aligned, starting where the caption
    // ends), both at their vertical middle; answers the value's label.
    static s2d::Label* addFigureRow(s2d::Node* frame, const std::string& caption, const std::string& value,
                                    const s2d::Vec2& at, bool rightAligned);

    static GeneralCard* create(GENERAL_TYPES general, int level, float width);
    bool init(GENERAL_TYPES general, int level, float width);

    int getLevel() const { return level_; }
    s2d::Label* getNameLabel() const { return nameLabel_; }
    s2d::Label* getLevelLabel() const { return levelLabel_; }
    s2d::Label* getAttackLabel() const { return attackLabel_; }
    s2d::Label* getHpLabel() const { return hpLabel_; }
    s2d::Label* getPowerLabel() const { return powerLabel_; }
    std::string getTypeName() const override { return "GeneralCard"; }

private:
    int level_ = 0;
    s2d::Label* nameLabel_ = nullptr;
    s2d::Label* levelLabel_ = nullptr;
    s2d::Label* attackLabel_ = nullptr;
    s2d::Label* hpLabel_ = nullptr;
    s2d::Label* powerLabel_ = nullptr;
};
