/*
 * Builds a lane's card and keeps it in step with the shared line-up. initMyGeneralItem lays out
 * the parts for the stored lane and registers the card with SquadFormationManager. From then on
 * changes arrive through onSquadFormationChanged, which swaps the portrait and has
 * updateGeneralInfo rewrite the texts. A tap alters nothing here: it goes to the delegate, and the
 * card follows when the formation reports a change. The tutorial step kept in the archive decides
 * whether a card also puts up a spotlight hint.
 */
#include "Battle/MyGeneralItem.h"

#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/ShieldLayer.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GeneralData/GeneralDataHelper.h"
#include "s2d/ActionEase.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Label.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kFramePicture = "ui_kaizhan_kuang.png";
const s2d::Rect kFrameInsets(20, 40, 210, 50);
constexpr float kFrameShare = 0.95f;
constexpr float kFrameCentreX = 0.49f;
constexpr float kPortraitRight = 0.98f;   // frame widths
constexpr float kPortraitHeight = 0.98f;  // frame heights
constexpr const char* kBadgePicture = "ui_kaizhankaizhanjia.png";
constexpr int kTapAreaZOrder = 100;
constexpr int kBadgeZOrder = 1000;
constexpr float kNameSize = 25;
constexpr float kTextScale = 0.8f;
const s2d::Color3B kTextColour(61, 39, 28);
const s2d::Color3B kValueColour(142, 7, 11);
constexpr float kNameBelowTop = 18;
constexpr float kCaptionX = 0.05f;  // frame widths
constexpr float kCaptionBelowTop = 24;
constexpr const char* kEmptyName = "请指派武将";
constexpr const char* kEmptyValue = "--";

constexpr int kSpotlightZOrder = 10;
constexpr int kScreenAncestor = 3;  // card, our panel, design area, screen
constexpr int kFirstDispatchStep = 3;
constexpr int kSecondDispatchStep = 4;
constexpr int kFightHintStep = 6;
constexpr const char* kSecondBattleShield = "SHIELD_SECONDBATTLE";

// Climbs the given number of parents: 0 gives the node itself, 3 from a card gives the screen. A
// chain that ends early gives null.
s2d::Node* ancestor(s2d::Node* node, int generations) {
    for (int i = 0; i < generations && node != nullptr; ++i) node = node->getParent();
    return node;
}

}  // namespace

MyGeneralItem* MyGeneralItem::create(s2d::Size size, SquadType lane, MyGeneralItemProtocol* delegate) {
    return s2d::create<MyGeneralItem>(size, lane, delegate);
}

bool MyGeneralItem::init(s2d::Size size, SquadType lane, MyGeneralItemProtocol* delegate) {
    if (!s2d::Node::init()) return false;
    delegate_ = delegate;
    lane_ = lane;
    setContentSize(size);
    initMyGeneralItem();
    return true;
}

// Undoes the registration made in initMyGeneralItem, so the manager does not go on notifying a
// destroyed card.
MyGeneralItem::~MyGeneralItem() { SquadFormationManager::getInstance()->removeSquadFormationObserver(this); }

// An arm outside 1 to 3 gives an empty caption, and its level then stands alone.
std::string MyGeneralItem::getSoldierType(SOLDIER_TYPES arm) {
    switch (arm) {
        case 1: return "步兵：";
        case 2: return "弓兵：";
        case 3: return "骑兵：";
        default: return "";
    }
}

void MyGeneralItem::initMyGeneralItem() {
    const s2d::Size card = getContentSize();
    frame_ = ScreenToolkit::nineSlice(kFramePicture, kFrameInsets);
    frame_->setContentSize(s2d::Size(card.width * kFrameShare, card.height * kFrameShare));
    frame_->setPosition(card.width * kFrameCentreX, card.height / 2);
    addChild(frame_);
    const s2d::Size frame = frame_->getContentSize();

    const GENERAL_TYPES general = SquadFormationManager::getInstance()->getSquadGeneral(lane_);
    portrait_ = ScreenToolkit::frameSprite(
        general == eGeneralType_None ? kEmptyPortrait : GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general).portrait);
    portrait_->setAnchorPoint(s2d::Vec2(1.0f, 0.5f));
    portrait_->setPosition(frame.width * kPortraitRight, frame.height / 2);
    const float portraitHeight = portrait_->getContentSize().height;
    // Fits the portrait to 98% of the frame height: a frame 100 high and a picture 140 high give
    // 98 / 140 = 0.7. A picture without height keeps scale 1, which avoids dividing by zero.
    portraitScale_ = portraitHeight > 0 ? kPortraitHeight * frame.height / portraitHeight : 1.0f;
    portrait_->setScale(portraitScale_);
    frame_->addChild(portrait_);

    tapArea_ = s2d::MenuItem::create([this](s2d::Ref* sender) { toggleIconButton(sender); });
    tapArea_->setContentSize(frame);
    tapArea_->setAnchorPoint(s2d::Vec2::ZERO);
    tapArea_->setPosition(0, 0);
    auto* menu = s2d::Menu::create({tapArea_});
    menu->setPosition(0, 0);
    frame_->addChild(menu, kTapAreaZOrder);

    badge_ = ScreenToolkit::frameSprite(kBadgePicture);
    const s2d::Size badge = badge_->getContentSize();
    const s2d::Size face = portrait_->getContentSize();
    // As a child of the portrait the badge shares its scale, so the unscaled picture size counts
    // here. A 100 x 140 picture and a 30 x 30 badge give (85, 125), flush with the top right
    // corner.
    badge_->setPosition(face.width - badge.width / 2, face.height - badge.height / 2);
    badge_->setVisible(false);
    portrait_->addChild(badge_, kBadgeZOrder);
    // One cycle takes 2.1 seconds and ends at scale 1 after a full turn, so the repeats join
    // without a jump. It runs on while the badge is hidden; updateGeneralInfo just switches the
    // visibility.
    badge_->runAction(s2d::RepeatForever::create(s2d::Sequence::create(
        s2d::EaseBackIn::create(s2d::ScaleTo::create(0.3f, 1.1f)), s2d::EaseBackOut::create(s2d::ScaleTo::create(0.3f, 1.0f)),
        s2d::DelayTime::create(0.5f), s2d::RotateBy::create(0.5f, -360.0f), s2d::DelayTime::create(0.5f))));

    nameLabel_ = ScreenToolkit::systemLabel("", kNameSize, kTextColour);
    nameLabel_->setScale(kTextScale);
    // The middle of the width the scaled portrait leaves: a frame 200 wide and a face of 100 x 0.7
    // give (200 - 70) / 2 = 65.
    nameLabel_->setPosition((frame.width - face.width * portraitScale_) / 2, frame.height - kNameBelowTop);
    frame_->addChild(nameLabel_);

    s2d::Label* levelCaption = ScreenToolkit::bitmapLabel("等级：", kTextScale, kTextColour, s2d::Vec2(0, 0.5f));
    const float captionHeight = levelCaption->getContentSize().height * kTextScale;
    levelCaption->setPosition(frame.width * kCaptionX, frame.height - kCaptionBelowTop - captionHeight);
    frame_->addChild(levelCaption);
    levelLabel_ = ScreenToolkit::bitmapLabel("", kTextScale, kValueColour, s2d::Vec2(0, 0.5f));
    ScreenToolkit::placeAfter(levelLabel_, levelCaption);
    frame_->addChild(levelLabel_);
    armCaption_ = ScreenToolkit::bitmapLabel("兵种：", kTextScale, kTextColour, s2d::Vec2(0, 0.5f));
    armCaption_->setPosition(levelCaption->getPositionX(), levelCaption->getPositionY() - captionHeight);
    frame_->addChild(armCaption_);
    armLevelLabel_ = ScreenToolkit::bitmapLabel("", kTextScale, kValueColour, s2d::Vec2(0, 0.5f));
    ScreenToolkit::placeAfter(armLevelLabel_, armCaption_);
    frame_->addChild(armLevelLabel_);

    // Registration waits until the portrait and labels exist, since a change event writes to them.
    SquadFormationManager::getInstance()->addSquadFormationObserver(this);
    updateGeneralInfo(general);
}

// Rewrites texts and badge but not the portrait, which the callers set themselves. An empty slot
// gets placeholders and returns before the general's data is looked up.
void MyGeneralItem::updateGeneralInfo(GENERAL_TYPES general) {
    shown_ = general;
    if (general == eGeneralType_None) {
        nameLabel_->setString(kEmptyName);
        levelLabel_->setString(kEmptyValue);
        armLevelLabel_->setString(kEmptyValue);
        badge_->setVisible(false);
        return;
    }
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const MyGeneralOverviewData& overview = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general);
    const auto arm = static_cast<SOLDIER_TYPES>(overview.soldierArm);
    nameLabel_->setString(overview.name);
    levelLabel_->setString(TextFormatter::format("Lv.%d", archive->getGeneralLevel(general)));
    armCaption_->setString(getSoldierType(arm));
    armLevelLabel_->setString(TextFormatter::format("Lv.%d", archive->getSoldierLevel(arm)));
    // The new arm caption may have another width, so the level is placed after it again.
    ScreenToolkit::placeAfter(armLevelLabel_, armCaption_);
    badge_->setVisible(true);
}

void MyGeneralItem::onEnter() {
    s2d::Node::onEnter();
    // Running as an action puts the hint off until actions are next stepped, instead of adding
    // nodes while the tree is still entering.
    runAction(s2d::Sequence::create(s2d::CallFunc::create([this] { showDispatchGeneralHint(); })));
}

void MyGeneralItem::showDispatchGeneralHint() {
    if (lane_ != eSquadType_0 || GameArchiveManager::getInstance()->getTutorialCount() != kFirstDispatchStep) return;
    addLaneHint("点击派遣武将", kSpotlightZOrder);
}

// zOrder lifts the card itself, while the spotlight goes on the screen at its own fixed order. The
// lanes use 10, 11 and 12, so a later card is lifted higher than those hinted before it.
void MyGeneralItem::addLaneHint(const std::string& hint, int zOrder) {
    setLocalZOrder(zOrder);
    ScreenToolkit::addSpotlight(ancestor(this, kScreenAncestor), this, hint, FingerSprite::eHintAlignment_Centre, kSpotlightZOrder);
}

// A card hears of changes in other lanes too. The tutorial part relies on that: the next lane's
// card takes down the standing shield and shows its own hint. Below the lane check, a card reacts
// to its own lane alone.
void MyGeneralItem::onSquadFormationChanged(SquadType lane, GENERAL_TYPES general) {
    const int step = GameArchiveManager::getInstance()->getTutorialCount();
    if (lane_ == eSquadType_1 && step == kFirstDispatchStep) {
        ShieldLayer::removeShield();
        addLaneHint("派遣第2个武将", 11);
    } else if (lane_ == eSquadType_2 && step == kSecondDispatchStep) {
        ShieldLayer::removeShield();
        addLaneHint("派遣第3个武将", 12);
    }
    // Testing lane_ as well as lane lets one card post this, not every card that hears the change.
    if (lane_ == eSquadType_2 && lane == eSquadType_2 && general == 2 && step == kFightHintStep) {
        s2d::NotificationCenter::getInstance()->postNotification(kSecondBattleShield);
    }
    if (lane != lane_) return;
    portrait_->setSpriteFrame(general == eGeneralType_None
                                  ? std::string(kEmptyPortrait)
                                  : GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general).portrait);
    updateGeneralInfo(general);
}

void MyGeneralItem::toggleIconButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    if (delegate_ != nullptr) delegate_->onMyGeneralItemPrepareChangeGeneral(lane_);
}

std::string MyGeneralItem::describeContent() const {
    return TextFormatter::format("lane=%d general=%d", static_cast<int>(lane_), static_cast<int>(shown_));
}
