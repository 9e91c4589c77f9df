/*
 * Lays out one row of the fragment list: a strip picture scaled to the row's width, the reward
 * text, a line naming the city and, where it applies, a stamp. init stores the index and data and
 * sets a provisional size, from which initLayout works out the scale and then the final size. The
 * texts and the stamp are children of the strip, so they are placed in unscaled picture units and
 * shrink or grow with it.
 */
#include "Generals/DebrisItem.h"

#include <algorithm>

#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"
#include "GeneralData/GeneralDataHelper.h"
#include "s2d/Label.h"
#include "s2d/Log.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kStripPicture = "ui_suipian_tiao.png";
constexpr const char* kStampPicture = "ui_czc_yihuode.png";
constexpr float kRowHeightFactor = 1.1f;
constexpr float kTextX = 0.05f;  // of the strip's width
// Fractions of the strip's height. The reward hangs down from 0.9 by its top edge and the city
// line stands on 0.1 by its bottom edge.
constexpr float kRewardY = 0.9f;
constexpr float kCityLineY = 0.1f;
constexpr float kRewardSize = 25;
constexpr float kCityLineSize = 22;
const s2d::Color3B kRewardColour(105, 36, 12);
const s2d::Color3B kCityLineColour(105, 88, 74);
const s2d::Color3B kRed(255, 0, 0);

}  // namespace

DebrisItem* DebrisItem::createWithContentWidth(int index, const GENERALDEBRISDATA& data, float width) {
    return s2d::create<DebrisItem>(index, data, width);
}

bool DebrisItem::init(int index, const GENERALDEBRISDATA& data, float width) {
    if (!s2d::Node::init()) return false;
    index_ = index;
    data_ = data;
    // Only the width counts here: initLayout reads it for the scale and then replaces the whole
    // size.
    setContentSize(s2d::Size(width, 1));
    initLayout();
    return true;
}

void DebrisItem::initLayout() {
    const bool listed = index_ >= 0 && static_cast<size_t>(index_) < data_.cityIds.size();
    // An index outside the list becomes city -1 instead of reading past the end.
    const int cityId = listed ? data_.cityIds[static_cast<size_t>(index_)] : -1;
    const CityInfo* found = GamePlayData::getInstance()->findCityInfo(cityId);
    if (found == nullptr) s2d::logWarning("Fragment city %d is not in the catalogue", cityId);
    // For an unknown city the row is still built, with the values of a default CityInfo, and it
    // gets no stamp.
    const CityInfo city = found != nullptr ? *found : CityInfo();
    const MyGeneralOverviewData& overview = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(data_.general);

    s2d::Sprite* strip = ScreenToolkit::frameSprite(kStripPicture);
    const s2d::Size picture = strip->getContentSize();
    // A picture without width would divide by zero, so it keeps scale 1.
    const float scale = picture.width > 0 ? getContentSize().width / picture.width : 1;
    strip->setScale(scale);
    strip->setAnchorPoint(s2d::Vec2::ZERO);
    strip->setPosition(0, 0);
    addChild(strip);
    // The row is a tenth taller than the strip, which leaves a gap above it. A picture of 500 by
    // 100 in a row 450 wide has scale 0.9, so the row is 450 by 100 * 1.1 * 0.9 = 99.
    setContentSize(s2d::Size(picture.width * scale, picture.height * kRowHeightFactor * scale));

    auto* reward = ScreenToolkit::systemLabel(
        TextFormatter::format("占领城池奖励： %s碎片x%d", overview.name, city.debrisCount), kRewardSize, kRewardColour,
        s2d::Vec2(0, 1));
    reward->setPosition(kTextX * picture.width, kRewardY * picture.height);
    strip->addChild(reward);
    auto* first = ScreenToolkit::systemLabel("[首次占领", kCityLineSize, kCityLineColour, s2d::Vec2::ZERO);
    first->setPosition(kTextX * picture.width, kCityLineY * picture.height);
    strip->addChild(first);
    auto* name = ScreenToolkit::systemLabel(TextFormatter::format("%s", city.name), kCityLineSize, kRed, s2d::Vec2::ZERO);
    // Each part is placed after the one before, so the line closes up for a city name of any
    // length. The name must be placed before the closing part.
    ScreenToolkit::placeAfter(name, first);
    strip->addChild(name);
    auto* got = ScreenToolkit::systemLabel("获得]", kCityLineSize, kCityLineColour, s2d::Vec2::ZERO);
    ScreenToolkit::placeAfter(got, name);
    strip->addChild(got);

    const std::vector<int> granted = GameArchiveManager::getInstance()->getGotDebrisCityID(data_.general);
    // Grants are recorded as city ids for each general. Without a match stamp_ stays null, so
    // getStamp also tells whether the row is stamped.
    if (found == nullptr || std::find(granted.begin(), granted.end(), cityId) == granted.end()) return;
    stamp_ = ScreenToolkit::frameSprite(kStampPicture);
    // Half the stamp's width in from the right puts its edge flush with the strip: on a strip of
    // 500, a stamp 80 wide is centred at 460.
    stamp_->setPosition(picture.width - stamp_->getContentSize().width / 2, picture.height / 2);
    strip->addChild(stamp_);
}
