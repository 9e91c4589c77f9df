#pragma once
#include <string>

#include "Common/GameTypes.h"
#include "s2d/Label.h"
#include "s2d/Node.h"
#include "s2d/Types.h"

// One own general at a given level, in its frame: portrait, name plate, level, attack, hit
// points and combat power. The buy-general popup shows it at the level he would join with,
// the general-bought popup at the level he was bought with.
class GeneralCard : public s2d::Node {
public:
    static constexpr float kHeight = 160;
    static constexpr const char* kClosePicture = "ui_czc_guanbi.png";
    static const s2d::Color3B kValueColour;
    static const s2d::Color3B kBlack;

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
