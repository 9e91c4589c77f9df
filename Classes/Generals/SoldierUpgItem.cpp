/*
 * Runs one row of the soldier upgrade list, where coins buy levels and diamonds buy the next
 * class. initLayout builds the nodes once, upgradeUpgInfo rewrites their content from the archive
 * and soldier data, and updateUpgButtonEnable works out what the player can afford. Balance
 * changes and the refresh notification lead back into those last two. The button handlers check
 * their conditions, pay through PaidStep, which is handed the archive change, and then refresh the
 * row. Subclasses alter the level-up press through hook methods.
 */
#include "Generals/SoldierUpgItem.h"

#include <algorithm>

#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "Extension/MarqueeLabel/MarqueeLabel.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/PaidStep.h"
#include "Task/AchievementManager/AchievementManager.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "SoldierData/SoldierDataHelper.h"
#include "s2d/Log.h"
#include "s2d/Menu.h"
#include "s2d/NotificationCenter.h"
#include "s2d/ParticleSystem.h"

namespace {

constexpr const char* kFrame = "ui_panel__general_upgrade_frame.png";
constexpr const char* kArrow = "ui_juesexinxi_jiantou.png";
constexpr const char* kUpgradeButton = "ui_juesexinxi_shengji.png";
constexpr const char* kNextClassButton = "ui_xunliang.png";
constexpr const char* kLevelUpEffect = "Upgrade.plist";

constexpr float kWidthShare = 0.96f;
constexpr float kLeftInset = 0.02f;
// These pairs are shares of the frame's width and height, turned into positions by initLayout; on
// a frame 500 wide, 0.122 gives x 61.
const s2d::Vec2 kClassPictureAt(0.122f, 0.67f);
const s2d::Vec2 kTitleAt(0.31f, 0.87f);
const s2d::Vec2 kLevelAt(0.49f, 0.84f);
const s2d::Vec2 kHpCaptionAt(0.217f, 0.685f);
constexpr float kAttackCaptionY = 0.523f;
const s2d::Vec2 kArrowAt(0.445f, 0.589f);
const s2d::Vec2 kUpgradeButtonAt(0.8581f, 0.63f);
// Shares of the button's own size, since the cost label is the button's child.
const s2d::Vec2 kCostOnButton(0.5f, 0.22f);
constexpr float kNextClassPictureY = 0.24f;
constexpr float kNextClassPictureScale = 0.6f;
constexpr float kAdvanceY = 0.295f;
constexpr float kDescriptionY = 0.175f;
constexpr float kNextClassButtonY = 0.242f;

const s2d::Color3B kBlack(0, 0, 0);
const s2d::Color3B kRust(176, 84, 63);
const s2d::Color3B kDimmed(120, 120, 120);
constexpr float kScale = 0.8f;
constexpr float kTitleSize = 28.0f;
constexpr float kCostSize = 21.0f;
constexpr float kPulsePeak = 1.1f;
constexpr float kPulseStep = 0.05f;
// The last tutorial count at which advancing a class is still held back; 26 is the first that lets
// it through.
constexpr int kTutorialOver = 25;
// Levels before a purchase that make the row call tellDelegate, so it happens on reaching 10 and
// 20.
constexpr int kDelegateLevelFrom[] = {9, 19};

// Returns a copy of the entry, or the fallback with a warning in the log when the index is outside
// the list, so gaps in the data leave a blank text or a zero price instead of a bad read.
template <class T>
T entryOr(const std::vector<T>& list, int i, T fallback) {
    if (i >= 0 && static_cast<size_t>(i) < list.size()) return list[static_cast<size_t>(i)];
    s2d::logWarning("Soldier row: list entry %d missing", i);
    return fallback;
}

}  // namespace

// arm_ must be filled in before this runs: initLayout reads its picture format, captions and type,
// and nothing here sets them.
bool SoldierUpgItem::init(SOLDIER_UPGRADE_TYPES kind, float width) {
    if (!s2d::Node::init()) return false;
    setContentSize(s2d::Size(width, 1));
    kind_ = kind;
    initLayout();
    return true;
}

// The row registered itself with three senders in initLayout. It must leave them all, or the next
// balance change or refresh would call a destroyed object.
SoldierUpgItem::~SoldierUpgItem() {
    AssetsCoin::getInstance()->removeCoinNumberObserver(this);
    AssetsDiamond::getInstance()->removeDiamondNumberObserver(this);
    s2d::NotificationCenter::getInstance()->removeAllObservers(this);
}

std::string SoldierUpgItem::classPictureName(int trainLevel) const {
    return TextFormatter::format(arm_.pictureFormat, trainLevel);
}

// Creates every node with placeholder text. Real values come from upgradeUpgInfo at the end, so a
// refresh changes existing nodes and never rebuilds the row.
void SoldierUpgItem::initLayout() {
    s2d::Sprite* frame = ScreenToolkit::addRowFrame(this, kFrame, kWidthShare, kLeftInset);
    const s2d::Size size = frame->getContentSize();
    auto at = [&size](float x, float y) { return s2d::Vec2(x * size.width, y * size.height); };
    const s2d::Vec2 left(0, 0.5f);

    classPicture_ = ScreenToolkit::frameSprite(classPictureName(1));
    classPicture_->setPosition(at(kClassPictureAt.x, kClassPictureAt.y));
    frame->addChild(classPicture_);
    titleLabel_ = ScreenToolkit::systemLabel("", kTitleSize, kBlack);
    titleLabel_->setPosition(at(kTitleAt.x, kTitleAt.y));
    frame->addChild(titleLabel_);
    levelLabel_ = ScreenToolkit::bitmapLabel("等级：", kScale, kBlack);
    levelLabel_->setPosition(at(kLevelAt.x, kLevelAt.y));
    frame->addChild(levelLabel_);

    hpCaption_ = ScreenToolkit::bitmapLabel(arm_.hpCaption, kScale, kBlack, left);
    hpCaption_->setPosition(at(kHpCaptionAt.x, kHpCaptionAt.y));
    frame->addChild(hpCaption_);
    // Gets no position here; upgradeUpgInfo puts it after its caption. The attack value and the
    // bonus label's x are handled the same way.
    hpValue_ = ScreenToolkit::bitmapLabel("", kScale, kBlack, left);
    frame->addChild(hpValue_);
    attackCaption_ = ScreenToolkit::bitmapLabel(arm_.attackCaption, kScale, kBlack, left);
    attackCaption_->setPosition(at(kHpCaptionAt.x, kAttackCaptionY));
    frame->addChild(attackCaption_);
    attackValue_ = ScreenToolkit::bitmapLabel("", kScale, kBlack, left);
    frame->addChild(attackValue_);

    s2d::Sprite* arrow = ScreenToolkit::frameSprite(kArrow);
    arrow->setPosition(at(kArrowAt.x, kArrowAt.y));
    frame->addChild(arrow);
    // Adding the whole width to the arrow's centre leaves half an arrow of space: centred at 200
    // and 40 wide, it ends at 220 and the text starts at 240.
    const float nextX = arrow->getPositionX() + arrow->getContentSize().width;
    nextHpLabel_ = ScreenToolkit::bitmapLabel("", kScale, kBlack, left);
    nextHpLabel_->setPosition(nextX, hpCaption_->getPositionY());
    frame->addChild(nextHpLabel_);
    nextAttackLabel_ = ScreenToolkit::bitmapLabel("", kScale, kBlack, left);
    nextAttackLabel_->setPosition(nextX, attackCaption_->getPositionY());
    frame->addChild(nextAttackLabel_);

    upgradeButton_ = ScreenToolkit::pictureItem(kUpgradeButton, [this](s2d::Ref* sender) { toggleUpgButton(sender); });
    upgradeButton_->setPosition(at(kUpgradeButtonAt.x, kUpgradeButtonAt.y));
    upgradeCostLabel_ = ScreenToolkit::systemLabel("0", kCostSize, s2d::Color3B::WHITE);
    upgradeCostLabel_->setPosition(kCostOnButton.x * upgradeButton_->getContentSize().width,
                                   kCostOnButton.y * upgradeButton_->getContentSize().height);
    upgradeButton_->addChild(upgradeCostLabel_);

    nextClassPicture_ = ScreenToolkit::frameSprite(classPictureName(2));
    nextClassPicture_->setScale(kNextClassPictureScale);
    nextClassPicture_->setPosition(classPicture_->getPositionX(), kNextClassPictureY * size.height);
    frame->addChild(nextClassPicture_);
    advanceCaption_ = ScreenToolkit::bitmapLabel("升阶", kScale, kRust, left);
    advanceCaption_->setPosition(hpCaption_->getPositionX(), kAdvanceY * size.height);
    frame->addChild(advanceCaption_);
    bonusLabel_ = ScreenToolkit::bitmapLabel("升阶后加成40%", kScale, kBlack, left);
    bonusLabel_->setPositionY(kAdvanceY * size.height);
    frame->addChild(bonusLabel_);
    s2d::Label* text = ScreenToolkit::bitmapLabel("描述", kScale, kBlack);
    description_ = MarqueeLabel::create(s2d::Size(0.5f * size.width, 0.3f * size.height), 1.0f, {text});
    // The row works without its scrolling description, so a failed create is only skipped;
    // upgradeUpgInfo makes the same test before using it.
    if (description_ != nullptr) {
        description_->setAnchorPoint(left);
        description_->setPosition(hpCaption_->getPositionX(), kDescriptionY * size.height);
        frame->addChild(description_);
    }

    nextClassButton_ =
        ScreenToolkit::pictureItem(kNextClassButton, [this](s2d::Ref* sender) { toggleNextClassButton(sender); });
    nextClassButton_->setPosition(upgradeButton_->getPositionX(), kNextClassButtonY * size.height);
    advanceCostLabel_ = ScreenToolkit::systemLabel("0", kCostSize, s2d::Color3B::WHITE);
    advanceCostLabel_->setPosition(kCostOnButton.x * nextClassButton_->getContentSize().width,
                                   kCostOnButton.y * nextClassButton_->getContentSize().height);
    nextClassButton_->addChild(advanceCostLabel_);
    auto* menu = s2d::Menu::create({upgradeButton_, nextClassButton_});
    // With the menu at the origin, the button positions, worked out in the frame's coordinates,
    // hold unchanged inside it.
    menu->setPosition(0, 0);
    frame->addChild(menu);

    // Registration waits until the labels and buttons exist, because the balance callbacks use
    // them straight away.
    AssetsCoin::getInstance()->addCoinNumberObserver(this);
    AssetsDiamond::getInstance()->addDiamondNumberObserver(this);
    upgradeUpgInfo();
    s2d::NotificationCenter::getInstance()->addObserver(this, &SoldierUpgItem::onRefresh, kRefreshNotification);
}

// Rereads everything from the archive, so it can be called after any change without arguments. A
// stored level below 1 is shown as level 1, and the class is clamped to 1 up to kTopClass so that
// the list indexes and picture names stay in range.
void SoldierUpgItem::upgradeUpgInfo() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    SoldierDataHelper* soldiers = SoldierDataHelper::getInstance();
    const int level = std::max(1, archive->getSoldierLevel(arm_.type));
    const int trainLevel = std::clamp(archive->getSoldierTrainLevel(arm_.type), 1, kTopClass);
    const SoldierBaseData now = soldiers->getSoldierBaseData(arm_.type, level);
    const SoldierTrainData train = soldiers->getSoldierTrainData(arm_.type);

    // Classes count from 1 and the lists from 0, so class 1 reads entry 0.
    titleLabel_->setString(entryOr(train.classNames, trainLevel - 1, std::string()));
    levelLabel_->setString(TextFormatter::format("等级：%d", level));
    // Values are totals for a lane: 120 hit points with 5 soldiers show as 600.
    hpValue_->setString(ConvertStringByUnit(now.hp * now.soldiersPerLane));
    attackValue_->setString(ConvertStringByUnit(now.attack * now.soldiersPerLane));
    ScreenToolkit::placeAfter(hpValue_, hpCaption_);
    ScreenToolkit::placeAfter(attackValue_, attackCaption_);
    upgradeCostLabel_->setString(ConvertStringByUnit(now.upgradeCost));

    // The next level brings its own soldiers per lane, so the preview also includes a change in
    // their number.
    const SoldierBaseData next = soldiers->getSoldierBaseData(arm_.type, level + 1);
    nextAttackLabel_->setString(
        TextFormatter::format(arm_.nextAttackFormat, ConvertStringByUnit(next.attack * next.soldiersPerLane)));
    nextHpLabel_->setString(
        TextFormatter::format(arm_.nextHpFormat, ConvertStringByUnit(next.hp * next.soldiersPerLane)));

    classPicture_->setSpriteFrame(classPictureName(trainLevel));
    nextClassPicture_->setSpriteFrame(classPictureName(std::min(trainLevel + 1, kTopClass)));
    // Entry trainLevel - 1 is the price of leaving the current class: class 1 pays entry 0 to
    // become class 2. At the top class the old text can stay, because the button gets hidden.
    if (trainLevel < kTopClass) {
        advanceCostLabel_->setString(
            ConvertStringByUnit(entryOr(train.advanceCosts, trainLevel - 1, BigInteger(0))));
    }
    // Index of the class to advance to: class 1 gives 1, the entry of class 2. At the top class it
    // stops at the last entry, so the texts describe the class already reached.
    const int shown = std::min(trainLevel, kTopClass - 1);
    advanceCaption_->setString(
        TextFormatter::format("升级为%s：", entryOr(train.classNames, shown, std::string())));
    bonusLabel_->setString(entryOr(train.bonusTexts, shown, std::string()));
    ScreenToolkit::placeAfter(bonusLabel_, advanceCaption_);
    if (description_ != nullptr) description_->setStrings({entryOr(train.descriptions, shown, std::string())});

    // Runs last because the new level or class may have changed both prices.
    updateUpgButtonEnable(AssetsCoin::getInstance()->getCurrentCoinNumber());
}

// Sets the two flags that the button handlers test first. Coins come in as an argument so that an
// observer can pass on the balance it was given; diamonds are read here.
void SoldierUpgItem::updateUpgButtonEnable(const BigInteger& coins) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    SoldierDataHelper* soldiers = SoldierDataHelper::getInstance();
    const int level = std::max(1, archive->getSoldierLevel(arm_.type));
    const BigInteger cost = soldiers->getSoldierBaseData(arm_.type, level).upgradeCost;
    levelUpAllowed_ = coins >= cost;
    // A button that cannot be afforded is only dimmed and still takes presses, since a press is
    // what opens the shortage popup.
    upgradeButton_->setColor(levelUpAllowed_ ? s2d::Color3B::WHITE : kDimmed);

    const int trainLevel = archive->getSoldierTrainLevel(arm_.type);
    nextClassButton_->setVisible(trainLevel < kTopClass);
    // advanceAllowed_ keeps its old value here, which does not matter while the button is hidden;
    // toggleNextClassButton also checks the class itself.
    if (trainLevel >= kTopClass) return;
    const BigInteger price =
        entryOr(soldiers->getSoldierTrainData(arm_.type).advanceCosts, trainLevel - 1, BigInteger(0));
    advanceAllowed_ = AssetsDiamond::getInstance()->getCurrentDiamondNumber() >= price;
}

void SoldierUpgItem::onRefresh(s2d::Ref*) { upgradeUpgInfo(); }

// Default reaction to a press without enough coins; a subclass can replace it.
void SoldierUpgItem::onLevelUpShortOfCoins() {
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_CoinShortage);
}

// The order of the checks decides what the player sees: a shortage comes before the full-level
// message, so someone short of coins at the full level is shown the shortage. Sound and button
// pulse follow only once these checks pass.
void SoldierUpgItem::toggleUpgButton(s2d::Ref*) {
    if (!levelUpAllowed_) {
        onLevelUpShortOfCoins();
        return;
    }
    if (!isLevelUpOpen()) return;
    SoldierDataHelper* soldiers = SoldierDataHelper::getInstance();
    if (soldiers->isSoldierBaseLevelFull(arm_.type)) {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, "已满级", "提示", false);
        return;
    }
    ScreenToolkit::playLevelUp();
    // A subclass that returns true has taken over the press, so nothing is paid and no level is
    // added here.
    if (takesLevelUpPress()) return;
    ScreenToolkit::pulse(upgradeButton_, kPulsePeak, kPulseStep, kPulseStep);

    GameArchiveManager* archive = GameArchiveManager::getInstance();
    // Level and cost are read afresh, because levelUpAllowed_ only reflects the last update. The
    // payment below has the final say.
    const int level = std::max(1, archive->getSoldierLevel(arm_.type));
    const BigInteger cost = soldiers->getSoldierBaseData(arm_.type, level).upgradeCost;
    const bool paid = PaidStep::pay(PaidStep::Currency::Coins, cost,
                                    [archive, this, level] { archive->setSoldierLevel(arm_.type, level + 1); });
    if (!paid) {
        // A step the archive refused leaves the balance as it was: no shortage to show.
        if (!PaidStep::canAfford(PaidStep::Currency::Coins, cost)) onLevelUpShortOfCoins();
        return;
    }
    // Reached only after a successful payment, so refused presses do not count towards
    // achievements or events.
    AchievementManager::getInstance()->setCurrentUpgradeSoldierNum(BigInteger(1));
    ActiveEventManager::getInstance()->setCurrentUpgSoldierNum(BigInteger(1));
    // The hook receives the level before the purchase; for a step from 4 to 5 it gets 4.
    onLevelBought(level);
    upgradeUpgInfo();

    // Decoration only: if the effect cannot be created, the purchase stands without it. It is
    // attached to the class picture at the middle of its bottom edge and removes itself when
    // finished.
    if (s2d::ParticleSystem* effect = s2d::ParticleSystemQuad::create(kLevelUpEffect)) {
        effect->setPosition(0.5f * classPicture_->getContentSize().width, 0);
        effect->setAutoRemoveOnFinish(true);
        effect->setPositionType(s2d::ParticleSystem::PositionType::RELATIVE);
        classPicture_->addChild(effect);
    }
    // The list rebuilds its rows when told; nothing touches this row after it.
    if (level == kDelegateLevelFrom[0] || level == kDelegateLevelFrom[1]) tellDelegate();
}

// Works like the level-up press but with diamonds and without the subclass hooks. The shortage
// test comes first, so the tutorial message appears only to a player who can afford the step.
void SoldierUpgItem::toggleNextClassButton(s2d::Ref*) {
    SceneManager* scenes = SceneManager::getInstance();
    if (!advanceAllowed_) {
        scenes->pushSceneWithDispalyLayer(eDisplayLayer_DiamondShortage);
        return;
    }
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    if (archive->getTutorialCount() <= kTutorialOver) {
        scenes->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, "商店休息~请稍后再来", "提示", false);
        return;
    }
    const int trainLevel = archive->getSoldierTrainLevel(arm_.type);
    // The class is not clamped here, unlike in upgradeUpgInfo. A stored 0 would read entry -1 and
    // fall back to a price of 0, so it has to be turned away before the payment.
    if (trainLevel < 1 || trainLevel >= kTopClass) return;
    ScreenToolkit::pulse(nextClassButton_, kPulsePeak, kPulseStep, kPulseStep);
    const BigInteger price = entryOr(SoldierDataHelper::getInstance()->getSoldierTrainData(arm_.type).advanceCosts,
                                     trainLevel - 1, BigInteger(0));
    // From class 2 this charges entry 1 and stores class 3, both from the one value read above.
    const bool paid = PaidStep::pay(PaidStep::Currency::Diamonds, price, [archive, this, trainLevel] {
        archive->setSoldierTrainLevel(arm_.type, trainLevel + 1);
    });
    if (!paid) {
        // A payment can also fail with enough diamonds in hand; then the row stays as it is and no
        // popup opens.
        if (!PaidStep::canAfford(PaidStep::Currency::Diamonds, price)) {
            scenes->pushSceneWithDispalyLayer(eDisplayLayer_DiamondShortage);
        }
        return;
    }
    upgradeUpgInfo();
}

// A new balance affects only what can be afforded, so the texts are left alone.
void SoldierUpgItem::onAssetsCoinNumberUpdated(BigInteger balance) { updateUpgButtonEnable(balance); }

// The rate at which coins come in has no bearing on whether a price can be paid now.
void SoldierUpgItem::onAssetsCoinYieldSpeedUpdated(BigInteger) {}

// The reported balance can be ignored, since updateUpgButtonEnable reads the diamonds itself and
// needs only the coins passed in.
void SoldierUpgItem::onAssetsDiamondNumberUpdated(BigInteger) {
    updateUpgButtonEnable(AssetsCoin::getInstance()->getCurrentCoinNumber());
}
