/*
 * Builds a framed card for one general out of his overview record and the combat figures worked
 * out for the level passed in. Everything happens once, in init: the portrait is placed first, the
 * name plate is placed from the portrait's size, and the four figure rows are placed from the
 * plate. The value labels are kept so that callers can reach them later.
 */
#include "Generals/GeneralCard.h"

#include "Common/NoticePanel.h"
#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GeneralData/GeneralDataHelper.h"
#include "SoldierData/SoldierDataHelper.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

const s2d::Color3B GeneralCard::kValueColour(200, 65, 27);
const s2d::Color3B GeneralCard::kBlack(0, 0, 0);

namespace {

constexpr const char* kPlatePicture = "ui_jiesuopop_mingzidi.png";
const s2d::Color3B kNameColour(237, 255, 83);
constexpr float kTextScale = 0.8f;
constexpr float kPortraitInset = 25;
constexpr float kPlateOffset = 0.55f;  // of the portrait's width, right of its centre
constexpr float kRightColumn = 0.8f;   // of the frame's width

}  // namespace

// With rightAligned, caption and value share one point: the caption ends at it and the value
// starts at it, so stacked rows line up on their colons. Otherwise the caption starts at the point
// and the value's place depends on the caption's width.
s2d::Label* GeneralCard::addFigureRow(s2d::Node* frame, const std::string& caption, const std::string& value,
                                      const s2d::Vec2& at, bool rightAligned) {
    auto* label = ScreenToolkit::bitmapLabel(caption, kTextScale, kBlack,
                                             rightAligned ? s2d::Vec2(1, 0.5f) : s2d::Vec2(0, 0.5f));
    label->setPosition(at);
    frame->addChild(label);
    auto* shown = ScreenToolkit::bitmapLabel(value, kTextScale, kValueColour, s2d::Vec2(0, 0.5f));
    if (rightAligned) {
        shown->setPosition(at);
    } else {
        ScreenToolkit::placeAfter(shown, label);
    }
    frame->addChild(shown);
    return shown;
}

GeneralCard* GeneralCard::create(GENERAL_TYPES general, int level, float width) {
    return s2d::create<GeneralCard>(general, level, width);
}

bool GeneralCard::init(GENERAL_TYPES general, int level, float width) {
    if (!s2d::Node::init()) return false;
    level_ = level;
    const MyGeneralOverviewData& overview = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general);
    const GeneralCombatFigures figures = SoldierDataHelper::getInstance()->getMyGeneralCombatFigures(general, level);
    setContentSize(s2d::Size(width, kHeight));
    setAnchorPoint(s2d::Vec2::ANCHOR_MIDDLE);

    // The card's frame is the notices' framed box.
    auto* frame = s2d::Scale9Sprite::createWithSpriteFrameName(NoticePanel::kBoxPicture, NoticePanel::kBoxInsets);
    frame->setContentSize(getContentSize());
    // Anchored at its corner, the frame shares the card's coordinates, although the card itself is
    // anchored at its middle.
    frame->setAnchorPoint(s2d::Vec2::ZERO);
    addChild(frame);

    s2d::Sprite* portrait = ScreenToolkit::frameSprite(overview.portrait);
    portrait->setAnchorPoint(s2d::Vec2(0, 0.5f));
    portrait->setPosition(kPortraitInset, kHeight / 2);
    frame->addChild(portrait);
    const s2d::Size face = portrait->getContentSize();

    s2d::Sprite* plate = ScreenToolkit::frameSprite(kPlatePicture);
    plate->setAnchorPoint(s2d::Vec2(0, 1));
    // The plate's left edge lands just past the portrait and its top is level with the portrait's
    // top. A portrait 100 wide ends at 125, and the plate starts at 25 + 50 + 55 = 130.
    plate->setPosition(kPortraitInset + face.width / 2 + kPlateOffset * face.width, kHeight / 2 + face.height / 2);
    frame->addChild(plate);
    const s2d::Size plateSize = plate->getContentSize();
    nameLabel_ = ScreenToolkit::bitmapLabel(overview.name, kTextScale, kNameColour);
    nameLabel_->setPosition(0.4f * plateSize.width, 0.5f * plateSize.height);
    plate->addChild(nameLabel_);

    // This label is made for measuring and is not added to the card. Its content size leaves out
    // the scale, so a label 30 high gives rows of 24.
    const float rowHeight = ScreenToolkit::bitmapLabel("等级:", kTextScale, kBlack)->getContentSize().height * kTextScale;
    const float left = plate->getPositionX();
    const float right = kRightColumn * width;
    // The plate hangs from its top edge, so its height is taken off first; half a row more gives
    // the middle of the first row.
    const float first = plate->getPositionY() - plateSize.height - rowHeight / 2;
    const float second = first - rowHeight;
    levelLabel_ = addFigureRow(frame, "等级:", TextFormatter::format("%d级", level), s2d::Vec2(left, first), false);
    attackLabel_ = addFigureRow(frame, "攻击力:", ConvertStringByUnit(figures.attack, 2), s2d::Vec2(left, second), false);
    hpLabel_ = addFigureRow(frame, "生命值:", ConvertStringByUnit(figures.hp, 2), s2d::Vec2(right, first), true);
    powerLabel_ = addFigureRow(frame, "战斗力:", ConvertStringByUnit(figures.power, 2), s2d::Vec2(right, second), true);
    return true;
}
