/*
 * Shows one war report as a row of the list and opens it when its button is tapped. init copies
 * the report at the given position, initLayout builds the bar from it, and updateInfo gives the
 * row its read look, either at once or after the tap. The tap marks both the row's copy and the
 * manager's entry as read, posts a notification, and then opens a congratulation for the player's
 * own conquest or the details popup for an attack.
 */
#include "Map/ReportItem.h"

#include <algorithm>

#include "Common/DateHelper.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GamePlayData/GamePlayData.h"
#include "Map/ForcesWarManager.h"
#include "s2d/Label.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Random.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kBarPicture = "ui_zhanbao_tiao.png";
const s2d::Rect kBarInsets(20, 20, 400, 50);
constexpr const char* kNewMarkPicture = "ui_zhanbao_xin.png";
constexpr const char* kReadMarkPicture = "ui_zhanbao_yy.png";
constexpr const char* kDarkPicture = "ui_zhanbao_an.png";
constexpr const char* kDetailsPicture = "ui_zhanbao_xianqing.png";
constexpr const char* kReadDetailsPicture = "ui_zhanbao_yiyue.png";
constexpr const char* kNewReport = "NC_NEW_DEBRIS";

constexpr float kBarWidthShare = 0.98f;
constexpr float kBarInsetShare = 0.01f;
// The bar sits at the bottom of the row, so the extra tenth is a gap above it: a bar 90 high gives
// a row of 99.
constexpr float kRowHeightPerBar = 1.1f;
const s2d::Color3B kDateColour(138, 60, 21);
constexpr float kDateScale = 0.8f;
const s2d::Vec2 kDateAt(0.05f, 0.8f);  // shares of the bar
const s2d::Color3B kSentenceColour(54, 27, 19);
constexpr float kSentenceSize = 25;
constexpr float kSentenceScale = 0.8f;
constexpr float kSentenceHeightShare = 0.05f;
// One above the dark layer, so the mark stays bright while the date, the sentence and the button
// lie under the darkening.
constexpr int kNewMarkZOrder = 101;
constexpr int kDarkZOrder = 100;
constexpr float kReadMarkXShare = 0.02f;
constexpr float kDetailsXShare = 0.98f;

constexpr int kPlayerTeam = 1;
constexpr const char* kConquestSentence = "主公，您好威武啊，破关斩将攻占《%s》！";
// Takes the force, the city and the result of the defence, in this order.
constexpr const char* kAttackSentence = "主公，%s趁你休息时，\n率军攻占《%s》，你防守%s！";
constexpr const char* kDefenceHeld = "胜利";
constexpr const char* kDefenceLost = "失败";
constexpr const char* kConquestTitle = "战报详情";

// Chances 1/6, 1/3, 1/3, 1/6.
int congratulationIndex(int count) {
    // Adding 0.5 and cutting off the fraction rounds 0 to 3 to the nearest whole number: 0.1 gives
    // 0.8 and index 0, 0.4 gives 1.7 and index 1, 0.9 gives 3.2 and index 3. The ends get half the
    // share of the middle ones, and the min below keeps the index inside a shorter list.
    const int index = static_cast<int>(3.0 * s2d::Random::getInstance()->unit() + 0.5);
    return std::min(index, count - 1);
}

}  // namespace

ReportItem* ReportItem::createWithContentWidth(int position, float width) {
    return s2d::create<ReportItem>(position, width);
}

bool ReportItem::init(int position, float width) {
    if (!s2d::Node::init()) return false;
    position_ = position;
    // The height of 1 holds only until initLayout knows the bar's height; a row without a report
    // keeps it.
    setContentSize(s2d::Size(width, 1));
    report_ = ForcesWarManager::getInstance()->getDebrisJsonData(position);
    initLayout();
    return true;
}

void ReportItem::initLayout() {
    // Team 0 stands for no report. The row then stays empty with bar_ null, which updateInfo
    // checks.
    if (report_.atkTeamID == 0) return;
    GamePlayData* catalogue = GamePlayData::getInstance();
    const std::string force = catalogue->getInitTeamInfo(static_cast<TeamType>(report_.atkTeamID)).name;
    if (const CityInfo* city = catalogue->findCityInfo(report_.atkCityID)) city_ = *city;
    congratulations_ = {
        TextFormatter::format("恭喜主公成功打下%s！", city_.name),
        TextFormatter::format("恭喜主公从敌人手里夺下%s！", city_.name),
        TextFormatter::format("主公，%s已纳入我方版图！", city_.name),
        TextFormatter::format("主公，敌人不堪一击，已被我方击败，\n%s归我方所有！", city_.name),
    };

    const float width = getContentSize().width;
    bar_ = s2d::Scale9Sprite::createWithSpriteFrameName(kBarPicture, kBarInsets);
    bar_->setAnchorPoint(s2d::Vec2::ANCHOR_BOTTOM_LEFT);
    // Only the width is stretched; the height stays that of the picture.
    bar_->setContentSize(s2d::Size(kBarWidthShare * width, bar_->getOriginalSize().height));
    bar_->setPosition(kBarInsetShare * width, 0);
    addChild(bar_);
    const s2d::Size bar = bar_->getContentSize();
    setContentSize(s2d::Size(width, kRowHeightPerBar * bar.height));

    auto* date = ScreenToolkit::bitmapLabel(DateHelper::GetChineseDateNow(report_.atkTime), kDateScale, kDateColour,
                                            s2d::Vec2(0, 0.5f));
    date->setPosition(kDateAt.x * bar.width, kDateAt.y * bar.height);
    bar_->addChild(date);

    // Team 1 as the attacker means the player took the city. Otherwise the force attacked, and
    // isWin 0 reads as a defence held: team 3 with isWin 1 gives the sentence with 失败.
    const std::string sentence =
        report_.atkTeamID == kPlayerTeam
            ? TextFormatter::format(kConquestSentence, city_.name)
            : TextFormatter::format(kAttackSentence, force, city_.name, report_.isWin == 0 ? kDefenceHeld : kDefenceLost);
    auto* text = ScreenToolkit::systemLabel(sentence, kSentenceSize, kSentenceColour, s2d::Vec2::ANCHOR_BOTTOM_LEFT);
    text->setScale(kSentenceScale);
    text->setPosition(date->getPositionX(), kSentenceHeightShare * bar.height);
    bar_->addChild(text);

    newMark_ = ScreenToolkit::frameSprite(kNewMarkPicture);
    newMark_->setAnchorPoint(s2d::Vec2(0, 1));
    newMark_->setPosition(0, bar.height);
    bar_->addChild(newMark_, kNewMarkZOrder);

    detailsButton_ = ScreenToolkit::pictureItem(kDetailsPicture, [this](s2d::Ref* sender) { toggleDetailsButton(sender); });
    // The position is the button's middle, so half its width is taken off to put its right edge at
    // 98% of the bar: 588 - 50 = 538 for a bar of 600 and a button of 100.
    detailsButton_->setPosition(kDetailsXShare * bar.width - detailsButton_->getContentSize().width / 2, bar.height / 2);
    auto* menu = s2d::Menu::create({detailsButton_});
    menu->setPosition(0, 0);
    bar_->addChild(menu);

    // Comes last because it changes newMark_ and detailsButton_; a report read earlier gets its
    // read look here.
    updateInfo();
}

void ReportItem::updateInfo() {
    // The named dark layer is the sign that the row is already restyled, so repeated calls do not
    // stack a second one.
    if (bar_ == nullptr || report_.isRead == 0 || bar_->getChildByName(kDarkLayerName) != nullptr) return;
    const s2d::Size bar = bar_->getContentSize();
    newMark_->setSpriteFrame(kReadMarkPicture);
    newMark_->setAnchorPoint(s2d::Vec2(0, 0.5f));
    newMark_->setPosition(kReadMarkXShare * bar.width, bar.height / 2);

    s2d::Sprite* dark = ScreenToolkit::frameSprite(kDarkPicture);
    const s2d::Size picture = dark->getContentSize();
    // Each axis has its own factor, so the picture fills the bar whatever its shape: 100 x 90 over
    // 600 x 90 gives 6 and 1.
    if (picture.width > 0 && picture.height > 0) dark->setScale(bar.width / picture.width, bar.height / picture.height);
    dark->setPosition(bar.width / 2, bar.height / 2);
    bar_->addChild(dark, kDarkZOrder, kDarkLayerName);

    ScreenToolkit::setItemPicture(detailsButton_, kReadDetailsPicture);
}

// The list may have moved since the row was made (a report added by the 21st dropped the oldest).
int ReportItem::currentPosition() const {
    const std::vector<DebrisJsonData> reports = ForcesWarManager::getInstance()->getDebrisJsonData();
    // The remembered position is tried first, which also picks the right entry when two reports
    // are equal. The search below would return the first of them.
    if (position_ >= 0 && static_cast<size_t>(position_) < reports.size() && reports[static_cast<size_t>(position_)] == report_) {
        return position_;
    }
    const auto it = std::find(reports.begin(), reports.end(), report_);
    return it == reports.end() ? -1 : static_cast<int>(it - reports.begin());
}

void ReportItem::toggleDetailsButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    ForcesWarManager* war = ForcesWarManager::getInstance();
    // Looked up before isRead changes, so that the copy is compared in the state it had before the
    // tap.
    const int position = currentPosition();
    report_.isRead = 1;
    // A report that has left the list gives -1. Nothing is stored then, but the row still turns
    // read and opens.
    if (position >= 0) war->setDebrisJsonData(position);
    updateInfo();
    s2d::NotificationCenter::getInstance()->postNotification(kNewReport);

    if (report_.atkTeamID == kPlayerTeam) {
        const std::string& text = congratulations_[static_cast<size_t>(congratulationIndex(static_cast<int>(congratulations_.size())))];
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, text, kConquestTitle, false);
        return;
    }
    // Passes the address of the row's own copy, so the row must exist for as long as the receiver
    // reads through that pointer.
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_ReportDetails, &report_, false);
}
