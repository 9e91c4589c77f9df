/*
 * Draws a city's map from the number of levels won there and animates the marker to the next
 * place. initStateCity builds everything in one pass: map, places, name plate, tip board, marker,
 * rewards and strength icon. A city with fragments to give fills the tip board, and one whose
 * fragments were granted before also turns the map into the retake view. Whichever way the marker
 * goes, it ends in settleMarkerAfter, which starts the bobbing and posts the notification.
 * setBattleResultProbability may be called once the panel is built, as it needs the strength icon.
 */
#include "Battle/NormalCityPanel.h"

#include <algorithm>

#include "Common/DateHelper.h"
#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"
#include "GeneralData/GeneralDataHelper.h"
#include "MainScreen/HaremManager.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Label.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kMapPicture = "ui_czc_ditu.png";
constexpr const char* kRetakeMapPicture = "ui_czc_ditu2.png";
constexpr const char* kOpenPlacePicture = "ui_czc_%d1.png";
constexpr const char* kClosedPlacePicture = "ui_czc_%d0.png";
constexpr const char* kRetakePlacePicture = "ui_czc_duyige.png";
constexpr const char* kNamePlatePicture = "ui_czc_chengming.png";
constexpr const char* kTipBoardPicture = "ui_czc_tishi.png";
constexpr const char* kRetakeBoardPicture = "ui_czc_ptshuoming.png";
constexpr const char* kMarkerPicture = "ui_czc_ditudian.png";
constexpr const char* kHaremPicture = "%s1.png";

// Places, names and pictures share one index, so a change of order must be made in both tables;
// the picture number is the index plus 1.
const s2d::Vec2 kPlaceAt[NormalCityPanel::kPlaceCount] = {{72, 272}, {204, 226}, {112, 122},
                                                          {311, 115}, {351, 275}, {475, 152}};
const char* const kPlaceNames[NormalCityPanel::kPlaceCount] = {"野外", "城郊", "敌营", "城楼", "大殿", "太守府"};

constexpr float kPlaceNameScale = 0.8f;
const s2d::Color3B kPlaceNameColour(254, 243, 125);
constexpr float kPlaceNameX = 240;
// Measured from the panel's top: under a map 400 high the board starts at 440, which leaves a gap
// of 40.
constexpr float kTipBoardBelowMap = 1.1f;  // map heights from the map's top
constexpr float kBobSeconds = 0.5f;
constexpr float kBobHeight = 0.2f;  // marker heights
constexpr int kSettleTag = 0x5e7;

const s2d::Vec2 kHaremOnMapAnchor(0.75f, 0.85f);
const s2d::Vec2 kHaremOnMapAt(0.85f, 0.25f);  // fractions of the map

constexpr float kRewardTextSize = 25;
constexpr float kRewardTextScale = 0.8f;
const s2d::Vec2 kRewardCaptionAt(21, 50);
const s2d::Vec2 kRewardCaptionWithLadyAt(21, 33);
constexpr float kRewardPictureTop = 98;
constexpr float kPortraitScale = 0.75f;
constexpr float kPortraitAfterCaption = 1.1f;  // caption widths from the caption's left edge
constexpr float kLadyPictureX = 370;
const s2d::Color3B kRetakeTextColour(125, 107, 98);
constexpr float kRetakeTextWidth = 0.96f;  // board widths
constexpr float kRetakeTextTop = 82;

constexpr float kRatioHard = 0.25f;
constexpr float kRatioDie = 0.9f;
constexpr double kRatioNormal = 1.4;

}  // namespace

NormalCityPanel* NormalCityPanel::create(s2d::Size size, CityInfo city, NormalCityPanelProtocol* listener) {
    return s2d::create<NormalCityPanel>(size, std::move(city), listener);
}

bool NormalCityPanel::init(s2d::Size size, CityInfo city, NormalCityPanelProtocol* listener) {
    if (!s2d::Node::init()) return false;
    listener_ = listener;
    city_ = std::move(city);
    setContentSize(size);
    initStateCity();
    return true;
}

// Out-of-range indexes are clamped, so a city with all 6 places won (index 6) still shows the last
// name.
std::string NormalCityPanel::getPlaceName(int index) {
    return kPlaceNames[std::clamp(index, 0, kPlaceCount - 1)];
}

std::string NormalCityPanel::strengthFrame(float ratio) {
    if (ratio <= kRatioHard) return "ui_city_select_hard.png";
    if (ratio <= kRatioDie) return "ui_city_select_die.png";
    // Compared as double: the float nearest 1.4 lies just below the double 1.4, so it still counts
    // as normal.
    if (static_cast<double>(ratio) <= kRatioNormal) return "ui_city_select_normal.png";
    return "ui_city_select_easy.png";
}

void NormalCityPanel::setBattleResultProbability(float ratio) { strengthIcon_->setSpriteFrame(strengthFrame(ratio)); }

void NormalCityPanel::toggleBattleFieldButton(s2d::Ref*) {}

// The middle of the place's top edge, in map coordinates. A place at (72, 272) with height 60
// gives (72, 302), where the marker, anchored at its foot, stands.
s2d::Vec2 NormalCityPanel::markerSpotOver(int place) const {
    const s2d::MenuItemSprite* item = places_.at(static_cast<size_t>(place));
    return item->getPosition() + s2d::Vec2(0, item->getContentSize().height / 2);
}

void NormalCityPanel::initStateCity() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const s2d::Size size = getContentSize();
    // The count of won levels is also the index of the next place. With all 6 won that index would
    // run off the array, hence the cap at 5 in next.
    const int won = archive->getCurrentUnlockedLevelIndex(city_.cityId);
    const int next = std::min(won, kPlaceCount - 1);

    map_ = ScreenToolkit::frameSprite(kMapPicture);
    map_->setAnchorPoint(s2d::Vec2(0.5f, 1.0f));
    map_->setPosition(size.width / 2, size.height);
    addChild(map_);
    const s2d::Size map = map_->getContentSize();

    for (int p = 0; p < kPlaceCount; ++p) {
        // The digit after the place number tells open from closed. With 2 won, places 1 to 3 use
        // ui_czc_11, 21 and 31, and the rest ui_czc_40, 50 and 60.
        const std::string picture = TextFormatter::format(p <= won ? kOpenPlacePicture : kClosedPlacePicture, p + 1);
        s2d::MenuItemSprite* place =
            ScreenToolkit::pictureItem(picture, [this](s2d::Ref* sender) { toggleBattleFieldButton(sender); });
        place->setPosition(kPlaceAt[p]);
        places_[static_cast<size_t>(p)] = place;
        auto* menu = s2d::Menu::create({place});
        menu->setPosition(0, 0);
        map_->addChild(menu);
    }

    s2d::Sprite* plate = ScreenToolkit::frameSprite(kNamePlatePicture);
    plate->setPosition(size.width / 2, 0);
    map_->addChild(plate);
    placeName_ = ScreenToolkit::bitmapLabel(getPlaceName(won), kPlaceNameScale, kPlaceNameColour, s2d::Vec2(0, 0.5f));
    placeName_->setPosition(kPlaceNameX, plate->getContentSize().height / 2);
    plate->addChild(placeName_);

    tipBoard_ = ScreenToolkit::frameSprite(kTipBoardPicture);
    tipBoard_->setAnchorPoint(s2d::Vec2(0.5f, 1.0f));
    tipBoard_->setPosition(size.width / 2, size.height - map.height * kTipBoardBelowMap);
    addChild(tipBoard_);

    marker_ = ScreenToolkit::frameSprite(kMarkerPicture);
    marker_->setAnchorPoint(s2d::Vec2(0.5f, 0.0f));
    map_->addChild(marker_);
    // With 1 to 5 won there is a place to come from: 3 won glides from index 2 to index 3 and
    // settles after 0.8 seconds. With none or all won the marker stands still and settles after
    // 0.3.
    if (won >= 1 && won < kPlaceCount) {
        marker_->setPosition(markerSpotOver(won - 1));
        auto* glide = s2d::Sequence::create(s2d::MoveTo::create(kGlideSeconds, markerSpotOver(won)), s2d::CallFunc::create([this] {
            settleMarkerAfter(0);
        }));
        glide->setTag(kSettleTag);
        marker_->runAction(glide);
    } else {
        marker_->setPosition(markerSpotOver(next));
        settleMarkerAfter(kSettleDelay);
    }

    const int harem = HaremManager::getInstance()->getHaremTypeInCity(city_.cityId);
    // A negative type means the city has no lady. The picture name is the part of the animation
    // name before the first dash: a-b would give a1.png.
    if (harem >= 0) {
        s2d::Sprite* lady = ScreenToolkit::frameSprite(
            TextFormatter::format(kHaremPicture, split_by_subchar(GamePlayData::getInstance()->getHaremData(static_cast<HaremType>(harem)).animation, '-').front()));
        lady->setAnchorPoint(kHaremOnMapAnchor);
        lady->setPosition(map.width * kHaremOnMapAt.x, map.height * kHaremOnMapAt.y);
        map_->addChild(lady);
    }

    // Without fragments the tip board stays blank and the retake view is not considered. Having
    // been taken before is read from the list of cities that already gave this general's
    // fragments.
    if (city_.debrisCount > 0) {
        const std::vector<int> granted = archive->getGotDebrisCityID(static_cast<GENERAL_TYPES>(city_.debrisGeneral));
        const bool takenBefore = std::find(granted.begin(), granted.end(), city_.cityId) != granted.end();
        addRewards(harem, takenBefore);
        if (takenBefore) showRetakeView();
    }

    // Read after showRetakeView, which may have moved the last place and changed its picture; the
    // icon hangs from the place's lower edge as it now stands.
    const s2d::MenuItemSprite* target = places_.at(static_cast<size_t>(next));
    strengthIcon_ = ScreenToolkit::frameSprite("ui_city_select_easy.png");
    strengthIcon_->setAnchorPoint(s2d::Vec2(0.5f, 1.0f));
    strengthIcon_->setPosition(target->getPosition() - s2d::Vec2(0, target->getContentSize().height / 2));
    map_->addChild(strengthIcon_);
}

// Bobbing over its place, the marker tells the dialog after the delay.
void NormalCityPanel::settleMarkerAfter(float delay) {
    // A marker 50 high rises 10 and sinks back in one second. The reversed move cancels the first,
    // so it does not drift.
    const float rise = marker_->getContentSize().height * kBobHeight;
    auto* up = s2d::MoveBy::create(kBobSeconds, s2d::Vec2(0, rise));
    marker_->runAction(s2d::RepeatForever::create(s2d::Sequence::create(up, up->reverse())));
    // Runs beside the bobbing, not after it: an endless action never finishes, so nothing queued
    // behind it would run.
    auto* settle = s2d::Sequence::create(s2d::DelayTime::create(delay), s2d::CallFunc::create([] {
        s2d::NotificationCenter::getInstance()->postNotification(kSettledNotification);
    }));
    settle->setTag(kSettleTag);
    marker_->runAction(settle);
}

// Expects a type of 0 or more; at is the picture's top left corner on the tip board. The name goes
// at the middle of the picture's lower edge: at (370, 98) a 100 x 80 picture puts it at (420, 18).
void NormalCityPanel::addHaremReward(int harem, const s2d::Vec2& at) {
    const HaremData lady = GamePlayData::getInstance()->getHaremData(static_cast<HaremType>(harem));
    s2d::Sprite* picture = ScreenToolkit::frameSprite(TextFormatter::format(kHaremPicture, split_by_subchar(lady.animation, '-').front()));
    picture->setAnchorPoint(s2d::Vec2(0, 1));
    picture->setPosition(at);
    tipBoard_->addChild(picture);
    s2d::Label* name = ScreenToolkit::systemLabel(TextFormatter::format("美女：%s", lady.name), kRewardTextSize, s2d::Color3B::BLACK);
    name->setScale(kRewardTextScale);
    name->setPosition(at.x + picture->getContentSize().width / 2, at.y - picture->getContentSize().height);
    tipBoard_->addChild(name);
}

// Three boards are possible. Taken before without a lady: a call to win the city back from its
// present holder. Not taken before: portrait and fragments, plus the lady if there is one. Taken
// before with a lady: the lady alone.
void NormalCityPanel::addRewards(int harem, bool takenBefore) {
    const s2d::Size board = tipBoard_->getContentSize();
    if (takenBefore && harem < 0) {
        tipBoard_->setSpriteFrame(kRetakeBoardPicture);
        const TeamType holder = GameArchiveManager::getInstance()->getTeamTypeForCity(city_.cityId);
        const std::string force = GamePlayData::getInstance()->getInitTeamInfo(holder).name;
        s2d::Label* text = ScreenToolkit::systemLabel(
            TextFormatter::format("%s城已被%s占领，请主公尽快率领大军夺回城池，统一大业，刻不容缓！", city_.name, force),
            kRewardTextSize, kRetakeTextColour, s2d::Vec2(0.5f, 1.0f));
        text->setDimensions(board.width * kRetakeTextWidth, board.height);
        text->setPosition(board.width / 2, kRetakeTextTop);
        tipBoard_->addChild(text);
        return;
    }
    s2d::Label* caption = ScreenToolkit::systemLabel(TextFormatter::format("占领%s后获得：", city_.name), kRewardTextSize,
                                                     s2d::Color3B::BLACK, s2d::Vec2(0, 0.5f));
    caption->setScale(kRewardTextScale);
    caption->setPosition(takenBefore ? kRewardCaptionWithLadyAt : kRewardCaptionAt);
    tipBoard_->addChild(caption);
    // Content sizes leave the scale out, so it is applied by hand: a caption 200 wide gives 21 +
    // 200 x 0.8 x 1.1 = 197, a little past its end.
    const float afterCaption = caption->getPositionX() + caption->getContentSize().width * kRewardTextScale * kPortraitAfterCaption;
    if (!takenBefore) {
        const MyGeneralOverviewData& general =
            GeneralDataHelper::getInstance()->getMyGeneralOverviewData(static_cast<GENERAL_TYPES>(city_.debrisGeneral));
        s2d::Sprite* portrait = ScreenToolkit::frameSprite(general.portrait);
        portrait->setScale(kPortraitScale);
        portrait->setAnchorPoint(s2d::Vec2(0, 1));
        portrait->setPosition(afterCaption, kRewardPictureTop);
        tipBoard_->addChild(portrait);
        s2d::Label* pieces = ScreenToolkit::systemLabel(TextFormatter::format("%s碎片x%d", general.name, city_.debrisCount),
                                                        kRewardTextSize, s2d::Color3B::BLACK);
        pieces->setScale(kRewardTextScale);
        const s2d::Size shown(portrait->getContentSize().width * kPortraitScale, portrait->getContentSize().height * kPortraitScale);
        pieces->setPosition(afterCaption + shown.width / 2, kRewardPictureTop - shown.height);
        tipBoard_->addChild(pieces);
        // The portrait holds the spot after the caption, so the lady gets a fixed column.
        if (harem >= 0) addHaremReward(harem, s2d::Vec2(kLadyPictureX, kRewardPictureTop));
        return;
    }
    // The first branch has returned for a retaken city without a lady, so harem is valid here.
    addHaremReward(harem, s2d::Vec2(afterCaption, kRewardPictureTop));
}

// Needs the map, places and marker already built. It keeps the last place alone and moves it to
// the centre.
void NormalCityPanel::showRetakeView() {
    retakeView_ = true;
    for (int p = 0; p + 1 < kPlaceCount; ++p) places_[static_cast<size_t>(p)]->setVisible(false);
    map_->setSpriteFrame(kRetakeMapPicture);
    s2d::MenuItemSprite* last = places_.back();
    ScreenToolkit::setItemPicture(last, kRetakePlacePicture);
    // Measured after the picture change, so the centre is that of the retake map.
    const s2d::Size map = map_->getContentSize();
    last->setPosition(map.width / 2, map.height / 2);
    // Drops the glide or bobbing begun earlier and its pending notification. Otherwise the glide
    // would pull the marker away and the dialog would be told twice.
    marker_->stopAllActions();
    marker_->setPosition(markerSpotOver(kPlaceCount - 1));
    marker_->runAction(s2d::Sequence::create(s2d::DelayTime::create(kSettleDelay), s2d::CallFunc::create([this] {
        settleMarkerAfter(0);
    })));
}
