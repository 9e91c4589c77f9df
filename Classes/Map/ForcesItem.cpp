/*
 * Builds one row of the forces list as a single scaled bar picture that carries all the other
 * pieces as its children. init stores the force and its record first, because initLayout reads
 * both along with the width set on the node. The city count is taken from the archive once, during
 * layout, and the same number picks the office title, so the two agree; a later change of cities
 * shows only in a newly built row.
 */
#include "Map/ForcesItem.h"

#include "Common/ScreenToolkit.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "Map/ReportDetailLayer.h"
#include "s2d/Label.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kBarPicture = "ui_shili_tiao.png";
constexpr float kRowSpacing = 1.1f;  // of a bar's height
constexpr const char* kPatchBackPicture = "ui_zhanbao_baise0.png";
constexpr const char* kPatchPicture = "ui_zhanbao_baise.png";
constexpr float kPatchX = 69;
constexpr uint8_t kPatchOpacity = 128;
constexpr float kPortraitX = 187;
constexpr float kPortraitScale = 0.5f;
constexpr float kNameGapShare = 0.55f;  // of the portrait's scaled width
constexpr float kCityCountX = 379;
constexpr float kOfficeX = 454;
const s2d::Color3B kTextColour(69, 1, 1);
constexpr float kTextScale = 1.0f;
constexpr const char* kDestroyed = "已覆灭";
constexpr const char* kNoOffice = "----";
constexpr const char* kEmperor = "皇帝";

// A colour component missing from the record counts as 255: a list of {200, 30} gives (200, 30,
// 255), and an empty one gives white.
s2d::Color3B colourOf(const TeamInfo& info) {
    const auto part = [&info](size_t i) { return static_cast<uint8_t>(i < info.colour.size() ? info.colour[i] : 255); };
    return s2d::Color3B(part(0), part(1), part(2));
}

}  // namespace

ForcesItem* ForcesItem::createWithContentWidth(int team, float width) { return s2d::create<ForcesItem>(team, width); }

bool ForcesItem::init(int team, float width) {
    if (!s2d::Node::init()) return false;
    team_ = team;
    // The height of 1 is provisional; initLayout needs only the width and sets the real height
    // from the bar picture.
    setContentSize(s2d::Size(width, 1));
    info_ = GamePlayData::getInstance()->getInitTeamInfo(static_cast<TeamType>(team));
    initLayout();
    return true;
}

void ForcesItem::initLayout() {
    s2d::Sprite* bar = ScreenToolkit::frameSprite(kBarPicture);
    const s2d::Size size = bar->getContentSize();
    // Fits the bar to the row's width; a picture without width keeps scale 1 instead of dividing
    // by zero.
    const float scale = size.width > 0 ? getContentSize().width / size.width : 1.0f;
    bar->setScale(scale);
    bar->setAnchorPoint(s2d::Vec2::ZERO);
    bar->setPosition(0, 0);
    addChild(bar);
    // The spare tenth of the height is the gap between rows: an 800 by 40 bar in a row 1000 wide
    // is scaled by 1.25, and the row becomes 55 high.
    setContentSize(s2d::Size(size.width * scale, size.height * kRowSpacing * scale));
    // Children of the bar are placed in its unscaled coordinates, so this is half the picture's
    // own height.
    const float middle = size.height / 2;

    s2d::Sprite* patchBack = ScreenToolkit::frameSprite(kPatchBackPicture);
    patchBack->setPosition(kPatchX, middle);
    bar->addChild(patchBack);
    colourPatch_ = ScreenToolkit::frameSprite(kPatchPicture);
    colourPatch_->setPosition(kPatchX, middle);
    colourPatch_->setColor(colourOf(info_));
    colourPatch_->setOpacity(kPatchOpacity);
    bar->addChild(colourPatch_);

    portrait_ = ScreenToolkit::frameSprite(getTeamLeaderIcon(team_));
    portrait_->setPosition(kPortraitX, middle);
    portrait_->setScale(kPortraitScale);
    bar->addChild(portrait_);

    name_ = ScreenToolkit::bitmapLabel(info_.name, kTextScale, kTextColour, s2d::Vec2(0, 0.5f));
    name_->setPosition(kPortraitX + kNameGapShare * portrait_->getContentSize().width * kPortraitScale, middle);
    bar->addChild(name_);
    // A number outside the range of forces is never looked up; it counts as holding no city.
    const int held = team_ >= eTeamType_Player && team_ <= eTeamType_Last
                         ? static_cast<int>(GameArchiveManager::getInstance()->getTeamOccupiedCities(static_cast<TeamType>(team_)).size())
                         : 0;
    cityCount_ = ScreenToolkit::bitmapLabel(held > 0 ? std::to_string(held) : kDestroyed, kTextScale, kTextColour);
    cityCount_->setPosition(kCityCountX, middle);
    bar->addChild(cityCount_);
    office_ = ScreenToolkit::bitmapLabel(getOfficeName(held), kTextScale, kTextColour, s2d::Vec2(0, 0.5f));
    office_->setPosition(kOfficeX, middle);
    bar->addChild(office_);
}

// The loop stops at the first threshold above the count and takes the entry before it, so the
// table must ascend by value. With thresholds 1, 5 and 10, seven cities stop at 10 and earn the
// title of 5; a count below the first threshold gets an empty title.
std::string ForcesItem::getOfficeName(int cities) {
    if (cities <= 0) return kNoOffice;
    if (cities >= kEmperorCities) return kEmperor;
    const std::vector<SodrunOfficeData>& offices = MinisterDataHelper::getInstance()->getSodrunOfficeData();
    for (size_t i = 0; i < offices.size(); ++i) {
        if (offices[i].value > cities) return i == 0 ? "" : offices[i - 1].title;
    }
    // Past every threshold the highest office is held.
    return offices.empty() ? "" : offices.back().title;
}

std::string ForcesItem::getTeamLeaderIcon(int team) { return ReportDetailLayer::getTeamLeaderIcon(team); }
