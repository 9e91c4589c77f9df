/*
 * Builds and drives the two stacked blocks of a general's information panel: the upper one with
 * the general's figures and two paid buttons, the lower one with the soldiers that general leads.
 * init lays out both once, and updateInfo refills the upper labels from the archive and the data
 * helpers. A button press checks for a full level, then the price, then payment, and refreshes the
 * labels and reports progress only after the change went through. During one tutorial step the
 * upgrade button is spotlighted, can raise the general without enough coins, and ends by opening a
 * conversation.
 */
#include "Generals/ArmyInfoPanel.h"

#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/ShieldLayer.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/PaidStep.h"
#include "GeneralData/GeneralDataHelper.h"
#include "SoldierData/SoldierDataHelper.h"
#include "Task/AchievementManager/AchievementManager.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "s2d/Label.h"
#include "s2d/Log.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kUpPicture = "ui_juesexinxi_dibang.png";
const s2d::Rect kUpInsets(25, 20, 40, 55);
constexpr float kUpHeight = 0.65f;  // of the panel's
constexpr const char* kDownPicture = "ui_juesexinxi_dailingjuntuan.png";
const s2d::Rect kDownInsets(40, 50, 460, 30);
// With the upper block's 0.65 this leaves a hundredth of the panel free at the bottom: in a panel
// 1000 high the upper block spans 1000 down to 350 and the lower one 350 down to 10.
constexpr float kDownHeight = 0.34f;
constexpr const char* kBasicsTitle = "ui_juesexinxi_jichuxinxi.png";
constexpr float kBasicsTitleY = 0.35f;  // of the upper block's height
constexpr const char* kArrowPicture = "ui_juesexinxi_jiantou.png";
constexpr const char* kUpgradePicture = "ui_juesexinxi_shengji2.png";
constexpr const char* kAwakenPicture = "ui_juesexinxi_juexing.png";
constexpr float kTextScale = 0.8f;
const s2d::Color3B kUpCaption(49, 37, 21);
const s2d::Color3B kDownCaption(127, 108, 88);
const s2d::Color3B kBlack(0, 0, 0);
const s2d::Color3B kGreen(42, 152, 21);
const s2d::Color3B kRust(200, 65, 27);
const s2d::Color3B kWhite(255, 255, 255);
constexpr float kPortraitInset = 20;
// The columns hold the figure now, after the next level, and after the next awakening, in that
// order.
constexpr float kColumnX[3] = {0.3f, 0.55f, 0.8f};  // of the upper block's width
// Each arrow stands midway between two columns, (0.3 + 0.55) / 2 = 0.425 and (0.55 + 0.8) / 2 =
// 0.675. The two buttons reuse these positions, so moving a column means working both out again.
constexpr float kArrowX[2] = {0.425f, 0.675f};
constexpr float kHpRowY = 0.25f;  // of the upper block's height
constexpr float kAttackRowY = 0.17f;
constexpr float kButtonRowY = 0.07f;
constexpr float kPulsePeak = 1.1f;
constexpr float kPulseTime = 0.05f;
constexpr float kDownValuesEnd = 0.75f;  // of the lower block's width
constexpr const char* kSpotlightHint = "升级刘禅";

// The picture is a format pattern whose %d takes the arm's train level; the name and the arm it
// restrains are shown as they stand.
struct ArmRow {
    SOLDIER_TYPES arm;
    const char* picture;
    const char* name;
    const char* restrains;
};
// The restraints form a ring: infantry beats archers, archers beat cavalry, cavalry beats
// infantry. Infantry must stay first, because armRow falls back to entry 0.
constexpr ArmRow kArms[] = {
    {eSoldierType_Infantry, "ui_militryInfantry%d.png", "步兵", "弓兵"},
    {eSoldierType_Archer, "ui_militryArcher%d.png", "弓兵", "骑兵"},
    {eSoldierType_Cavalry, "ui_militryCavalry%d.png", "骑兵", "步兵"},
};

// Returns a reference into the static table, so callers may keep it. An arm without a row is
// logged and shown as infantry, so the lower block always has something to draw.
const ArmRow& armRow(int arm) {
    for (const ArmRow& row : kArms) {
        if (row.arm == arm) return row;
    }
    s2d::logWarning("Soldier arm %d is unknown; shown as infantry", arm);
    return kArms[0];
}

s2d::Label* addLabel(s2d::Node* parent, const std::string& text, const s2d::Color3B& colour, const s2d::Vec2& at,
                     const s2d::Vec2& anchor = s2d::Vec2(0, 0.5f)) {
    auto* label = ScreenToolkit::bitmapLabel(text, kTextScale, colour, anchor);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

// Puts a value directly behind its caption. The leader needs its text and position first, since
// the place is worked out from it here. The left-middle anchor lets a label created empty grow to
// the right when updateInfo fills it, without being placed again.
s2d::Label* addAfter(s2d::Node* parent, const std::string& text, const s2d::Color3B& colour, const s2d::Node* leader) {
    auto* label = ScreenToolkit::bitmapLabel(text, kTextScale, colour, s2d::Vec2(0, 0.5f));
    ScreenToolkit::placeAfter(label, leader);
    parent->addChild(label);
    return label;
}

// Both blocks shorten their amounts through this one call, so attack and health read alike in
// each; the awakening cost is the exception and is written out in full.
std::string figure(const BigInteger& value) { return ConvertStringByUnit(value, 2); }

}  // namespace

ArmyInfoPanel* ArmyInfoPanel::create(const s2d::Size& size, GENERAL_TYPES general) {
    return s2d::create<ArmyInfoPanel>(size, general);
}

// The general and the content size must be set before the blocks are built, because both builders
// read them. The blocks are not laid out again if the size changes later.
bool ArmyInfoPanel::init(const s2d::Size& size, GENERAL_TYPES general) {
    if (!s2d::Node::init()) return false;
    general_ = general;
    setContentSize(size);
    initArmyInfoPanel();
    return true;
}

// The upper block comes first: the lower one hangs from its position and height.
void ArmyInfoPanel::initArmyInfoPanel() {
    initUpPanelContent();
    initDownPanelContent();
}

void ArmyInfoPanel::initUpPanelContent() {
    const s2d::Size size = getContentSize();
    GeneralDataHelper* generals = GeneralDataHelper::getInstance();
    const MyGeneralOverviewData& overview = generals->getMyGeneralOverviewData(general_);
    upPanel_ = s2d::Scale9Sprite::createWithSpriteFrameName(kUpPicture, kUpInsets);
    upPanel_->setContentSize(s2d::Size(size.width, kUpHeight * size.height));
    upPanel_->setAnchorPoint(s2d::Vec2(0.5f, 1));
    upPanel_->setPosition(size.width / 2, size.height);
    addChild(upPanel_);
    const s2d::Size block = upPanel_->getContentSize();

    s2d::Sprite* portrait = ScreenToolkit::frameSprite(overview.portrait);
    portrait->setAnchorPoint(s2d::Vec2(0, 1));
    portrait->setPosition(kPortraitInset, block.height - kPortraitInset);
    upPanel_->addChild(portrait);
    const s2d::Size face = portrait->getContentSize();
    // The portrait is anchored at its top left, so the text starts one inset past its right edge:
    // a face 100 wide stands at 20 and the text begins at 140. The three rows then sit at 0.2, 0.5
    // and 0.8 of the face's height below its top.
    const float textX = portrait->getPositionX() + face.width + kPortraitInset;
    const float top = portrait->getPositionY();

    auto* name = addLabel(upPanel_, overview.name, kBlack, s2d::Vec2(textX, top - 0.2f * face.height));
    awakeningLabel_ = addAfter(upPanel_, "", kRust, name);
    auto* level = addLabel(upPanel_, "等级:", kUpCaption, s2d::Vec2(textX, top - 0.5f * face.height));
    levelLabel_ = addAfter(upPanel_, "", kGreen, level);
    auto* power = addLabel(upPanel_, "战力:", kUpCaption, s2d::Vec2(textX, top - 0.8f * face.height));
    powerLabel_ = addAfter(upPanel_, "", kGreen, power);

    s2d::Sprite* title = ScreenToolkit::frameSprite(kBasicsTitle);
    title->setPosition(block.width / 2, kBasicsTitleY * block.height);
    upPanel_->addChild(title);

    const float captionX = 0.05f * block.width;
    addLabel(upPanel_, "生命值:", kUpCaption, s2d::Vec2(captionX, kHpRowY * block.height));
    addLabel(upPanel_, "攻击力:", kUpCaption, s2d::Vec2(captionX, kAttackRowY * block.height));
    const s2d::Vec2 middle = s2d::Vec2::ANCHOR_MIDDLE;
    // Centred on their columns, unlike the captions, so figures of any length stay in line with
    // the one above or below.
    hpNow_ = addLabel(upPanel_, "", kBlack, s2d::Vec2(kColumnX[0] * block.width, kHpRowY * block.height), middle);
    hpNext_ = addLabel(upPanel_, "", kGreen, s2d::Vec2(kColumnX[1] * block.width, kHpRowY * block.height), middle);
    hpAwaken_ = addLabel(upPanel_, "", kRust, s2d::Vec2(kColumnX[2] * block.width, kHpRowY * block.height), middle);
    attackNow_ = addLabel(upPanel_, "", kBlack, s2d::Vec2(kColumnX[0] * block.width, kAttackRowY * block.height), middle);
    attackNext_ = addLabel(upPanel_, "", kGreen, s2d::Vec2(kColumnX[1] * block.width, kAttackRowY * block.height), middle);
    attackAwaken_ = addLabel(upPanel_, "", kRust, s2d::Vec2(kColumnX[2] * block.width, kAttackRowY * block.height), middle);
    for (float x : kArrowX) {
        for (float y : {kHpRowY, kAttackRowY}) {
            s2d::Sprite* arrow = ScreenToolkit::frameSprite(kArrowPicture);
            arrow->setPosition(x * block.width, y * block.height);
            upPanel_->addChild(arrow);
        }
    }

    // The callbacks hold a bare pointer to this panel, which works because the buttons sit in a
    // menu below it in the node tree.
    upgradeButton_ = ScreenToolkit::pictureItem(kUpgradePicture, [this](s2d::Ref* sender) { toggleUpgradeButton(sender); });
    upgradeButton_->setPosition(kArrowX[0] * block.width, kButtonRowY * block.height);
    awakenButton_ = ScreenToolkit::pictureItem(kAwakenPicture, [this](s2d::Ref* sender) { toggleDoubtfulButton(sender); });
    awakenButton_->setPosition(kArrowX[1] * block.width, kButtonRowY * block.height);
    // The cost is a child of its button, placed at the middle of the picture, so it moves and
    // pulses together with it.
    upgradeCost_ = addLabel(upgradeButton_, "", kWhite, s2d::Vec2(upgradeButton_->getContentSize().width / 2,
                                                                  upgradeButton_->getContentSize().height / 2), middle);
    awakenCost_ = addLabel(awakenButton_, "", kWhite, s2d::Vec2(awakenButton_->getContentSize().width / 2,
                                                                awakenButton_->getContentSize().height / 2), middle);
    auto* menu = s2d::Menu::create({upgradeButton_, awakenButton_});
    menu->setPosition(0, 0);
    upPanel_->addChild(menu);

    // Every label updateInfo writes to must exist by now, as it does not check for null.
    updateInfo();
    // The general may already be at the top when the panel opens. The button handlers mark a
    // button full only on the press that reaches the top, so this case has to be caught here.
    if (generals->isMyGeneralLevelFull(general_)) showFull(upgradeButton_, upgradeCost_);
    if (generals->isMyGeneralAwakenFull(general_)) showFull(awakenButton_, awakenCost_);
}

// Fills the block once from the archive. updateInfo does not touch these labels, so a change of
// soldier level or technology shows only in a newly built panel.
void ArmyInfoPanel::initDownPanelContent() {
    const s2d::Size size = getContentSize();
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    SoldierDataHelper* soldiers = SoldierDataHelper::getInstance();
    const ArmRow& arm = armRow(GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general_).soldierArm);

    downPanel_ = s2d::Scale9Sprite::createWithSpriteFrameName(kDownPicture, kDownInsets);
    downPanel_->setContentSize(s2d::Size(size.width, kDownHeight * size.height));
    downPanel_->setAnchorPoint(s2d::Vec2(0.5f, 1));
    downPanel_->setPosition(size.width / 2, upPanel_->getPositionY() - upPanel_->getContentSize().height);
    addChild(downPanel_);
    const s2d::Size block = downPanel_->getContentSize();

    // The picture follows the train level, while the figures below follow the soldier level; the
    // two are separate values in the archive.
    armPicture_ = ScreenToolkit::frameSprite(TextFormatter::format(arm.picture, archive->getSoldierTrainLevel(arm.arm)));
    armPicture_->setPosition(0.15f * block.width, 0.45f * block.height);
    downPanel_->addChild(armPicture_);

    const int level = archive->getSoldierLevel(arm.arm);
    const SoldierBaseData row = soldiers->getSoldierBaseData(arm.arm, level);
    // Turns a technology's fractional bonus into a factor: 0.25 gives 1.25, and a bonus of 0
    // leaves the soldier's base figure unchanged.
    const auto bonus = [&](StateTechnologyType kind) {
        const float fraction = soldiers->getStateTechnologyData(kind, archive->getStateTechnologyLevel(kind)).bonus;
        return static_cast<double>(1.0f + fraction);
    };

    const float captionX = 0.3f * block.width;
    const float rows[3] = {0.65f * block.height, 0.45f * block.height, 0.25f * block.height};
    // The caption is created as an argument, so it is already placed when addAfter lines the value
    // up behind it.
    armName_ = addAfter(downPanel_, arm.name, kBlack, addLabel(downPanel_, "兵种:", kDownCaption, s2d::Vec2(captionX, rows[0])));
    addAfter(downPanel_, TextFormatter::format("%d", level), kBlack,
             addLabel(downPanel_, "等级:", kDownCaption, s2d::Vec2(captionX, rows[1])));
    addAfter(downPanel_, arm.restrains, kBlack, addLabel(downPanel_, "克制:", kDownCaption, s2d::Vec2(captionX, rows[2])));

    const s2d::Vec2 right(1, 0.5f);
    const float valuesX = kDownValuesEnd * block.width;
    // These captions are anchored at their right edge, so all three end at 0.75 of the width and
    // their values start in one column, however long each caption is.
    soldierAttack_ = addAfter(downPanel_, figure(multiBigIntegerWithDouble(row.attack, bonus(eStateTechnology_SoldierAttack))),
                              kBlack, addLabel(downPanel_, "攻击力：", kDownCaption, s2d::Vec2(valuesX, rows[0]), right));
    soldierHp_ = addAfter(downPanel_, figure(multiBigIntegerWithDouble(row.hp, bonus(eStateTechnology_SoldierHp))), kBlack,
                          addLabel(downPanel_, "血量：", kDownCaption, s2d::Vec2(valuesX, rows[1]), right));
    soldierCount_ = addAfter(downPanel_, TextFormatter::format("%d", row.soldiersPerLane), kBlack,
                             addLabel(downPanel_, "人数：", kDownCaption, s2d::Vec2(valuesX, rows[2]), right));
}

// Rereads everything from the archive, so it can be called at any time after the layout. It
// changes text only: a cost hidden by showFull stays hidden.
void ArmyInfoPanel::updateInfo() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    GeneralDataHelper* generals = GeneralDataHelper::getInstance();
    SoldierDataHelper* soldiers = SoldierDataHelper::getInstance();
    const int level = archive->getGeneralLevel(general_);
    const int awakening = archive->getGeneralAwakeningLevel(general_);

    awakeningLabel_->setString(TextFormatter::format("觉醒：%d", awakening));
    const MyGeneralPropertyData row = generals->getMyGeneralPropertyData(general_, level);
    const GeneralCombatFigures now = soldiers->getMyGeneralCombatFigures(general_, level);
    powerLabel_->setString(figure(now.power));
    attackNow_->setString(figure(now.attack));
    hpNow_->setString(figure(now.hp));
    // The green column uses the next level's row, while the rust column keeps the present row and
    // adds one awakening. At level 7 with awakening 2, green reads row 8 and rust reads row 7 with
    // awakening 3, so rust does not include the level-up.
    const MyGeneralPropertyData next = generals->getMyGeneralPropertyData(general_, level + 1);
    hpNext_->setString(figure(soldiers->getSoldierHpAddtion(general_, next.hp, 0)));
    attackNext_->setString(figure(soldiers->getSoldierAtkAddtion(general_, next.attack, 0)));
    // The price is kept in the row of the level being left, the same row toggleUpgradeButton
    // charges from, so the amount shown is the amount paid.
    upgradeCost_->setString(figure(row.upgradeCost));
    levelLabel_->setString(TextFormatter::format("%d级", level));
    awakenCost_->setString(TextFormatter::format("%s", generals->getMyGeneralAwakenData(awakening).cost.toString()));
    attackAwaken_->setString(figure(soldiers->getSoldierAtkAddtion(general_, row.attack, awakening + 1)));
    hpAwaken_->setString(figure(soldiers->getSoldierHpAddtion(general_, row.hp, awakening + 1)));
}

// Entering again, as after a scene pushed on top has been popped, picks up changes made to the
// archive meanwhile.
void ArmyInfoPanel::onEnter() {
    s2d::Node::onEnter();
    updateInfo();
}

// Call this once the panel is attached and in its final place, because the spotlight is cut from
// the button's world position at that moment. The host is the panel's grandparent; with none, it
// returns before removing an existing shield.
void ArmyInfoPanel::finishLayout() {
    if (GameArchiveManager::getInstance()->getTutorialCount() != kTutorialStep) return;
    s2d::Node* host = getParent() != nullptr ? getParent()->getParent() : nullptr;
    if (host == nullptr) return;
    ShieldLayer::removeShield();
    ShieldLayer* spotlight =
        ShieldLayer::create(ScreenToolkit::worldCentre(upgradeButton_), ScreenToolkit::worldSize(upgradeButton_),
                            FingerSprite::eFingerDirection_Up, kSpotlightHint, FingerSprite::eHintAlignment_Centre, true);
    if (spotlight == nullptr) return;
    // The spotlight's own coordinates are world coordinates wherever its host stands.
    spotlight->setPosition(s2d::Vec2::ZERO - host->convertToWorldSpace(s2d::Vec2::ZERO));
    host->addChild(spotlight, kSpotlightZOrder);
}

// Both parts matter: in the tutorial step other generals follow the normal rules, and general 0
// does so again once the step has passed.
bool ArmyInfoPanel::isTutorialGeneral() const {
    return GameArchiveManager::getInstance()->getTutorialCount() == kTutorialStep && general_ == 0;
}

// Callers do this last and touch no member afterwards, because the notification closes the popup
// that holds this panel.
void ArmyInfoPanel::openTutorialConversation() {
    SceneManager::getInstance()->pushSceneWithTutorialConversation(static_cast<ConversationTypes>(kTutorialConversation));
    s2d::NotificationCenter::getInstance()->postNotification(kCloseNotification, nullptr);
}

// The button stays enabled, so a later press still reaches its handler and gets the message that
// the top is reached.
void ArmyInfoPanel::showFull(s2d::MenuItemSprite* button, s2d::Label* cost) {
    ScreenToolkit::setItemPicture(button, kFullPicture);
    cost->setVisible(false);
}

void ArmyInfoPanel::toggleUpgradeButton(s2d::Ref*) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    GeneralDataHelper* generals = GeneralDataHelper::getInstance();
    const int level = archive->getGeneralLevel(general_);
    // Tested before the full-level check, so that a tutorial player who returns with the general
    // already at the cap is led on to the conversation instead of stopping at a message.
    if (level >= kTutorialLevelCap && isTutorialGeneral()) {
        openTutorialConversation();
        return;
    }
    if (generals->isMyGeneralLevelFull(general_)) {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, "本武将已满级！", "提示", false);
        return;
    }
    ScreenToolkit::playLevelUp();
    ScreenToolkit::pulse(upgradeButton_, kPulsePeak, kPulseTime, kPulseTime);
    // Worked out before the raise, since the decisions below refer to the level the press started
    // from.
    const bool free = isTutorialGeneral() && level < kTutorialLevelCap;
    const BigInteger cost = generals->getMyGeneralPropertyData(general_, level).upgradeCost;
    const GENERAL_TYPES general = general_;
    // Captures the level read above by value, so the new level is exactly one higher than the one
    // that was priced.
    const auto raise = [archive, general, level] { archive->setGeneralLevel(general, level + 1); };
    // Coins are tried first even in the tutorial; the free raise is the fallback. At a cost of
    // 100, a player with 150 coins pays, one with 40 is raised free in the tutorial, and outside
    // it gets the shortage popup.
    if (PaidStep::canAfford(PaidStep::Currency::Coins, cost)) {
        // The level change is handed to pay instead of being made here. If pay returns false, the
        // labels stay as they are and no upgrade is counted.
        if (!PaidStep::pay(PaidStep::Currency::Coins, cost, raise)) return;
    } else if (free) {
        raise();
    } else {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_CoinShortage);
        return;
    }
    updateInfo();
    AchievementManager::getInstance()->setCurrentUpgradeGeneralNum(BigInteger(1));
    ActiveEventManager::getInstance()->setCurrentUpgGeneralNum(BigInteger(1));
    if (generals->isMyGeneralLevelFull(general_)) showFull(upgradeButton_, upgradeCost_);
    // The tutorial's last free level hands over to its conversation; the popup closes on it.
    if (free && level + 1 == kTutorialLevelCap) openTutorialConversation();
}

// Follows the same course as the upgrade, but is paid in awakening pills and has no free tutorial
// path.
void ArmyInfoPanel::toggleDoubtfulButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    ScreenToolkit::pulse(awakenButton_, kPulsePeak, kPulseTime, kPulseTime);
    GeneralDataHelper* generals = GeneralDataHelper::getInstance();
    if (generals->isMyGeneralAwakenFull(general_)) {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, "觉醒满级", "提示", false);
        return;
    }
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const int awakening = archive->getGeneralAwakeningLevel(general_);
    // The cost belongs to the awakening being left, matching the amount updateInfo shows on the
    // button.
    const BigInteger cost = generals->getMyGeneralAwakenData(awakening).cost;
    if (!PaidStep::canAfford(PaidStep::Currency::AwakenPills, cost)) {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_AwakenPillShortage);
        return;
    }
    const GENERAL_TYPES general = general_;
    const auto awaken = [archive, general, awakening] { archive->setGeneralAwakeningLevel(general, awakening + 1); };
    if (!PaidStep::pay(PaidStep::Currency::AwakenPills, cost, awaken)) return;
    updateInfo();
    // Reports the number of pills spent, where the upgrade reports a single level; cost was read
    // before the awakening rose, so it is still the amount paid.
    ActiveEventManager::getInstance()->setCurrentUseAwakenDanNum(cost);
    if (generals->isMyGeneralAwakenFull(general_)) showFull(awakenButton_, awakenCost_);
}
