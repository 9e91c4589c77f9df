/*
 * Draws a minister's special-skill card at a given size and turns the skill record into a
 * sentence. init stores the size and the record before initAddtion reads both back to lay out the
 * header, frame and text. skillText is static and works from the record alone, so the text can
 * also be had without a card.
 */
#include "MainScreen/MinisterAddtionItem.h"

#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GamePlayData/GamePlayData.h"
#include "s2d/Label.h"
#include "s2d/Scale9Sprite.h"

namespace {
constexpr const char* kHeaderPicture = "ui_xiangqing_jn.png";
constexpr const char* kFramePicture = "ui_xiangqing_xiaokuang.png";
const s2d::Rect kFrameInsets(20, 20, 510, 66);
const s2d::Color3B kTextColour(127, 108, 88);
constexpr int kLastPlainKind = 5;
constexpr int kPercentKind = 6;
constexpr int kTwoValueKind = 7;

// Reads a missing value as 0.0 and widens the stored one to double, so the patterns receive
// doubles as arguments.
double valueAt(const MinisterData& minister, size_t index) {
    return index < minister.skillValues.size() ? static_cast<double>(minister.skillValues[index]) : 0.0;
}
}  // namespace

MinisterAddtionItem* MinisterAddtionItem::create(const s2d::Size& size, const MinisterData& minister) {
    return s2d::create<MinisterAddtionItem>(size, minister);
}

bool MinisterAddtionItem::init(const s2d::Size& size, const MinisterData& minister) {
    if (!s2d::Sprite::init()) return false;
    setContentSize(size);
    minister_ = minister;
    initAddtion();
    return true;
}

std::string MinisterAddtionItem::skillText(const MinisterData& minister) {
    const int kind = minister.skillType;
    // Kinds outside 1 to 7 leave before the pattern lookup.
    if (kind < 1 || kind > kTwoValueKind) return {};
    const std::string pattern = GamePlayData::getInstance()->getMinisterSkillInfo(kind);
    if (kind <= kLastPlainKind) return TextFormatter::format(pattern, valueAt(minister, 0));
    // The record holds a fraction: 0.05 goes into the pattern as 5.
    if (kind == kPercentKind) return TextFormatter::format(pattern, valueAt(minister, 0) * 100.0);
    return TextFormatter::format(pattern, valueAt(minister, 0), valueAt(minister, 1));
}

void MinisterAddtionItem::initAddtion() {
    const s2d::Size size = getContentSize();
    auto* header = ScreenToolkit::frameSprite(kHeaderPicture);
    header->setAnchorPoint(s2d::Vec2(0.5f, 1));
    header->setPosition(size.width / 2, size.height);
    addChild(header);
    const float headerHeight = header->getContentSize().height;

    auto* frame = ScreenToolkit::nineSlice(kFramePicture, kFrameInsets);
    frame->setAnchorPoint(s2d::Vec2(0.5f, 1));
    // The frame takes the height the header leaves: a card 140 high with a 40 high header gets a
    // frame of 100.
    frame->setContentSize(s2d::Size(size.width, size.height - headerHeight));
    frame->setPosition(header->getPositionX(), header->getPositionY() - headerHeight);
    addChild(frame);
    const s2d::Size frameSize = frame->getContentSize();

    caption_ = ScreenToolkit::bitmapLabel("特殊技能:", 1.0f, kTextColour, s2d::Vec2(0, 1));
    caption_->setPosition(frameSize.width * 0.01f, frameSize.height * 0.98f);
    frame->addChild(caption_);
    skill_ = ScreenToolkit::bitmapLabel(skillText(minister_), 1.0f, kTextColour, s2d::Vec2(0, 1));
    // A long skill text wraps at the frame's width instead of running past it.
    skill_->setMaxLineWidth(frameSize.width);
    // Both labels are anchored at their top left corner, so subtracting the caption's height
    // starts the text right below it.
    skill_->setPosition(caption_->getPositionX(), caption_->getPositionY() - caption_->getContentSize().height);
    frame->addChild(skill_);
}
