#include "Generals/GeneralCard.h"

#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GeneralData/GeneralDataHelper.h"
#include "SoldierData/SoldierDataHelper.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

const s2d::Rect GeneralCard::kFrameInsets(45, 35, 400, 70);
const s2d::Rect GeneralCard::kNoticeInsets(23, 74, 28, 73);
const s2d::Color3B GeneralCard::kValueColour(200, 65, 27);
const s2d::Color3B GeneralCard::kBlack(0, 0, 0);

namespace {

constexpr const char* kPlatePicture = "ui_jiesuopop_mingzidi.png";
const s2d::Color3B kNameColour(237, 255, 83);
constexpr float kTextScale = 0.8f;
constexpr float kPortraitInset = 25;
constexpr float kPlateOffset = 0.55f;  // of the portrait's width, right of its centre
constexpr float kRightColumn = 0.8f;   // of the frame's width
constexpr float kNoticeFrameWidth = 0.9f;  // of the panel's
const s2d::Vec2 kBoxNoticeCloseAt(512, 372);

}  // namespace

s2d::Scale9Sprite* GeneralCard::addNoticePanel(s2d::Node* layer, float height) {
    ScreenToolkit::addDimmer(layer, kNoticeDimAlpha);
    return ScreenToolkit::addPopupPanel(layer, kNoticePicture, kNoticeInsets, s2d::Size(kNoticeWidth, height));
}

s2d::Scale9Sprite* GeneralCard::addNoticeFrame(s2d::Node* panel, float heightShare, float centreShare) {
    const s2d::Size size = panel->getContentSize();
    auto* frame = s2d::Scale9Sprite::createWithSpriteFrameName(kFramePicture, kFrameInsets);
    frame->setContentSize(s2d::Size(kNoticeFrameWidth * size.width, heightShare * size.height));
    frame->setPosition(size.width / 2, centreShare * size.height);
    panel->addChild(frame);
    return frame;
}

s2d::MenuItemSprite* GeneralCard::boxNoticeCloseItem(const s2d::MenuCallback& callback) {
    s2d::MenuItemSprite* close = ScreenToolkit::pictureItem(kClosePicture, callback);
    close->setPosition(kBoxNoticeCloseAt);
    return close;
}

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

    auto* frame = s2d::Scale9Sprite::createWithSpriteFrameName(kFramePicture, kFrameInsets);
    frame->setContentSize(getContentSize());
    frame->setAnchorPoint(s2d::Vec2::ZERO);
    addChild(frame);

    s2d::Sprite* portrait = ScreenToolkit::frameSprite(overview.portrait);
    portrait->setAnchorPoint(s2d::Vec2(0, 0.5f));
    portrait->setPosition(kPortraitInset, kHeight / 2);
    frame->addChild(portrait);
    const s2d::Size face = portrait->getContentSize();

    s2d::Sprite* plate = ScreenToolkit::frameSprite(kPlatePicture);
    plate->setAnchorPoint(s2d::Vec2(0, 1));
    plate->setPosition(kPortraitInset + face.width / 2 + kPlateOffset * face.width, kHeight / 2 + face.height / 2);
    frame->addChild(plate);
    const s2d::Size plateSize = plate->getContentSize();
    nameLabel_ = ScreenToolkit::bitmapLabel(overview.name, kTextScale, kNameColour);
    nameLabel_->setPosition(0.4f * plateSize.width, 0.5f * plateSize.height);
    plate->addChild(nameLabel_);

    const float rowHeight = ScreenToolkit::bitmapLabel("等级:", kTextScale, kBlack)->getContentSize().height * kTextScale;
    const float left = plate->getPositionX();
    const float right = kRightColumn * width;
    const float first = plate->getPositionY() - plateSize.height - rowHeight / 2;
    const float second = first - rowHeight;
    levelLabel_ = addFigureRow(frame, "等级:", TextFormatter::format("%d级", level), s2d::Vec2(left, first), false);
    attackLabel_ = addFigureRow(frame, "攻击力:", ConvertStringByUnit(figures.attack, 2), s2d::Vec2(left, second), false);
    hpLabel_ = addFigureRow(frame, "生命值:", ConvertStringByUnit(figures.hp, 2), s2d::Vec2(right, first), true);
    powerLabel_ = addFigureRow(frame, "战斗力:", ConvertStringByUnit(figures.power, 2), s2d::Vec2(right, second), true);
    return true;
}
