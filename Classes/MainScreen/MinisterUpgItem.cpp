/*
 * Runs one row of the minister list: its texts, its summon or upgrade button and, on the ruler's
 * row, three timed skill buttons. A press on the main button refreshes canAct_ from the current
 * balances, then opens the manuals, summons the minister or raises his level by one. Payments go
 * through PaidStep or LedgerTransaction, and the texts are rebuilt after a successful step. Coin,
 * court and timer managers call back into the row, which therefore registers once its nodes exist
 * and deregisters in the destructor. A tap beside the buttons opens the details.
 */
#include "MainScreen/MinisterUpgItem.h"

#include <algorithm>
#include <cmath>

#include "Common/AudioManager.h"
#include "Common/FingerSprite.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/ShieldLayer.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/LedgerTransaction.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "GamePlayData/PaidStep.h"
#include "Task/AchievementManager/AchievementManager.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "s2d/ActionInterval.h"
#include "s2d/EventDispatcher.h"
#include "s2d/Log.h"
#include "s2d/Menu.h"
#include "s2d/NotificationCenter.h"
#include "s2d/ParticleSystem.h"
#include "s2d/Touch.h"

namespace {

constexpr const char* kRulerFrame = "ui_zhu_teshu.png";
constexpr const char* kMinisterFrame = "ui_panel_upgrade_frame.png";
constexpr const char* kPaidFrame = "ui_panel_Gold_minister_frame.png";
constexpr const char* kPaidBadge = "ui_zhu_tbk.png";
constexpr const char* kInfoBox = "ui_zhu_kuang.png";
constexpr const char* kUpgradePicture = "ui_juesexinxi_shengji.png";
constexpr const char* kSummonPicture = "ui_zhu_zhaojian.png";
constexpr const char* kCoinPicture = "ui_czc_jibi.png";
constexpr const char* kDiamondPicture = "ui_czc_yb.png";
constexpr const char* kManualPicture = "ui_wanfatuijian_1%d.png";
constexpr const char* kCooldownRing = "ui_zhu_quan1.png";
constexpr const char* kActiveRing = "ui_zhu_quan2.png";
constexpr const char* kSkillIcons[] = {"ui_zhu_jineng1.png", "ui_zhu_jineng2.png", "ui_zhu_jineng3.png"};
constexpr const char* kLevelUpEffect = "Upgrade.plist";
const s2d::Color3B kDark(61, 38, 7);
const s2d::Color3B kValue(176, 84, 63);
const s2d::Color3B kGrey(120, 120, 120);
constexpr float kButtonScale = 1.15f;
constexpr float kButtonPeak = 1.3f;
constexpr float kPressTime = 0.05f;
// Manual levels 0 to 2 still have a picture to offer; from 3 on the ruler's button is hidden.
constexpr int kLastManualLevel = 3;
constexpr int kTutorialStep = 22;
constexpr int kTutorialMinister = 1;
constexpr int kSummonConversation = 16;
// These two lengths are the full scale of the active rings. A ring starts full only if the timer
// counts down from the same number, so they must match the running times of the skills.
constexpr long long kTenFoldActive = 8;
constexpr long long kMinuteActive = 20;
// Counted in seconds despite the name: 600 of them, multiplied by the coin yield speed when the
// second skill is used.
constexpr long long kInstantMinutes = 60 * 10;

int archiveLevel(int index) { return GameArchiveManager::getInstance()->getMinisterLevel(index); }

// Whole-second ring share, clamped; a full cooldown of 0 or less draws a full ring.
float ringPercent(long long remaining, long long full) {
    // The ring fills as the cooldown runs out: with 900 left of 3600 it shows 100 - 25 = 75, at
    // the start 0. The guard also keeps a zero length out of the division, and the clamp catches a
    // remainder longer than the full time.
    if (full <= 0) return 100.0f;
    return static_cast<float>(std::clamp<long long>(100 - remaining * 100 / full, 0, 100));
}

float activePercent(long long remaining, long long duration) {
    // Runs the opposite way to ringPercent and empties with time: 4 left of 8 gives 50. There is
    // no check for a zero duration, so callers must pass a positive one; both pass the constants
    // above.
    return static_cast<float>(std::clamp<long long>(remaining * 100 / duration, 0, 100));
}

// An empty list reads as 0, which the callers take as no time remaining.
long long at0(const std::vector<long long>& values) { return values.empty() ? 0 : values[0]; }

}  // namespace

MinisterUpgItem* MinisterUpgItem::createWithContentWidth(int ministerIndex, float width) {
    return s2d::create<MinisterUpgItem>(ministerIndex, width);
}

bool MinisterUpgItem::init(int ministerIndex, float width) {
    if (!s2d::Node::init()) return false;
    // The height of 1 is provisional. initLayout needs the width to scale the frame and then
    // replaces both numbers with the scaled frame size.
    setContentSize(s2d::Size(width, 1));
    ministerIndex_ = ministerIndex;
    initLayout();
    return true;
}

MinisterUpgItem::~MinisterUpgItem() {
    s2d::NotificationCenter::getInstance()->removeAllObservers(this);
    // registered_ turns true at the very end of initLayout, so a row that never got that far has
    // no manager registrations to take back.
    if (!registered_) return;
    AssetsCoin::getInstance()->removeCoinNumberObserver(this);
    CourtManager::getInstance()->removeCourtLevelObserver(this);
    CourtManager::getInstance()->removeCourtStepObserver(this);
    AssetsTimer* timer = AssetsTimer::getInstance();
    timer->removeMinisterWuHuangWanSuiCooldownObserver(this);
    timer->removeMinisterYuZhiWeiLaiCooldownObserver(this);
    timer->removeMinisterZhongQinZhuWoCooldownObserver(this);
}

void MinisterUpgItem::onEnter() {
    s2d::Node::onEnter();
    // A row can leave the scene and enter it again, for example when the list reloads. The flag,
    // cleared in onExit, keeps it to one registration per stay, so a tutorial message is not
    // handled twice.
    if (!observingTutorial_) {
        s2d::NotificationCenter::getInstance()->addObserver(this, &MinisterUpgItem::onReceiveTutorialMessage,
                                                            kTutorialNotification);
        observingTutorial_ = true;
    }
}

void MinisterUpgItem::onExit() {
    if (observingTutorial_) {
        s2d::NotificationCenter::getInstance()->removeObserver(this, kTutorialNotification);
        observingTutorial_ = false;
    }
    s2d::Node::onExit();
}

s2d::MenuItemSprite* MinisterUpgItem::getSkillButton(int type) const {
    // On a minister's row skillButtons_ is empty, so any type gives null there; callers have to
    // check.
    if (type < 0 || type >= static_cast<int>(skillButtons_.size())) return nullptr;
    return skillButtons_[type];
}

void MinisterUpgItem::initLayout() {
    minister_ = GamePlayData::getInstance()->getMinisterData(ministerIndex_);
    const float width = getContentSize().width;
    // The row index alone picks the frame: the ruler has his own, other indices up to 23 use the
    // plain one and those from 24 on the gold one.
    const char* framePicture = isRuler() ? kRulerFrame : ministerIndex_ <= 23 ? kMinisterFrame : kPaidFrame;
    frame_ = ScreenToolkit::frameSprite(framePicture);
    const s2d::Size frame = frame_->getContentSize();
    // The frame is fitted to 96 percent of the row width: for a width of 640 and a picture 600
    // wide the scale is 1.024. A picture without width keeps scale 1 instead of dividing by zero.
    const float scale = frame.width > 0 ? 0.96f * width / frame.width : 1.0f;
    frame_->setScale(scale);
    frame_->setAnchorPoint(s2d::Vec2(0, 0));
    frame_->setPosition(0.02f * frame.width * scale, 0);
    addChild(frame_);
    // From here on the row is as large as the scaled frame, while children of frame_ are still
    // placed in unscaled picture units. The drag limit in onTouchMoved is taken from this height.
    setContentSize(s2d::Size(frame.width * scale, frame.height * scale));

    portrait_ = ScreenToolkit::frameSprite(minister_.portrait);
    portrait_->setAnchorPoint(s2d::Vec2(0, 0.5f));
    portrait_->setPosition(0.02f * frame.width, 0.5f * frame.height);
    frame_->addChild(portrait_);
    // The badge is a child of the portrait, so its centre is given in the portrait's coordinates,
    // not the frame's.
    if (isPaid()) {
        s2d::Sprite* badge = ScreenToolkit::frameSprite(kPaidBadge);
        badge->setPosition(portrait_->getContentSize().width / 2, portrait_->getContentSize().height / 2);
        portrait_->addChild(badge);
    }
    nameLabel_ = ScreenToolkit::systemLabel(minister_.name, 28, s2d::Color3B::BLACK);
    nameLabel_->setPosition(0.315f * frame.width, 0.84f * frame.height);
    frame_->addChild(nameLabel_);

    infoBox_ = ScreenToolkit::frameSprite(kInfoBox);
    const s2d::Size box = infoBox_->getContentSize();
    infoBox_->setPosition(portrait_->getPositionX() + portrait_->getContentSize().width + 0.52f * box.width,
                          0.4f * frame.height);
    frame_->addChild(infoBox_);
    levelLabel_ = ScreenToolkit::systemLabel("等级", 23, s2d::Color3B::BLACK, s2d::Vec2(0, 0.5f));
    levelLabel_->setPosition(0.45f * frame.width, 0.8f * frame.height);
    frame_->addChild(levelLabel_);

    yieldTitle_ = ScreenToolkit::bitmapLabel("当前产出：", 0.8f, kDark, s2d::Vec2(0, 0.5f));
    yieldTitle_->setPosition(0.05f * box.width, 0.7f * box.height);
    infoBox_->addChild(yieldTitle_);
    yieldValue_ = ScreenToolkit::bitmapLabel("秒", 0.8f, kValue, s2d::Vec2(0, 0.5f));
    ScreenToolkit::placeAfter(yieldValue_, yieldTitle_);
    infoBox_->addChild(yieldValue_);
    nextYieldTitle_ = ScreenToolkit::bitmapLabel("下一级产出：", 0.8f, kDark, s2d::Vec2(0, 0.5f));
    nextYieldTitle_->setPosition(0.05f * box.width, 0.3f * box.height);
    infoBox_->addChild(nextYieldTitle_);
    nextYieldValue_ = ScreenToolkit::bitmapLabel("/秒", 0.8f, kValue, s2d::Vec2(0, 0.5f));
    ScreenToolkit::placeAfter(nextYieldValue_, nextYieldTitle_);
    infoBox_->addChild(nextYieldValue_);

    upgradeButton_ = ScreenToolkit::pictureItem(kUpgradePicture, [this](s2d::Ref* sender) { toggleUpgButton(sender); });
    // Records what the button shows at the start; showButtonPicture compares against it and skips
    // a change to the same picture.
    buttonPicture_ = kUpgradePicture;
    const s2d::Size button = upgradeButton_->getContentSize();
    upgradeButton_->setPosition(frame.width - 0.65f * button.width, 0.5f * frame.height);
    upgradeButton_->setScale(kButtonScale);
    coinIcon_ = ScreenToolkit::frameSprite(kCoinPicture);
    coinIcon_->setPosition(18, button.height / 2);
    // The high order keeps icon and price in front of the button's own pictures.
    upgradeButton_->addChild(coinIcon_, 999);
    costLabel_ = ScreenToolkit::systemLabel("0", 21, s2d::Color3B::WHITE);
    costLabel_->setPosition(button.width / 2, 0.25f * button.height);
    upgradeButton_->addChild(costLabel_, 999);
    s2d::Menu* menu = s2d::Menu::create({upgradeButton_});
    menu->setPosition(0, 0);
    frame_->addChild(menu);

    // The area that opens the details starts at the left edge and leaves 1.1 button widths free on
    // the right: a 600 wide frame with a 120 wide button gives 468.
    float touchWidth = frame.width - 1.1f * button.width;
    if (isRuler()) {
        // Has to run before the next line, which reads the first skill button, and before
        // upgradeUpgInfo, which writes to the ruler's labels. The touch area then ends at the left
        // edge of that skill button.
        initRulerLayout();
        touchWidth = skillButtons_[0]->getPositionX() - 0.5f * skillButtons_[0]->getContentSize().width;
    }
    touchArea_ = s2d::Node::create();
    touchArea_->setAnchorPoint(s2d::Vec2(0, 0));
    touchArea_->setPosition(0, 0);
    touchArea_->setContentSize(s2d::Size(touchWidth, frame.height));
    frame_->addChild(touchArea_);

    touchListener_ = s2d::EventListenerTouchOneByOne::create();
    touchListener_->onTouchBegan = [this](s2d::Touch* t, s2d::Event* e) { return onTouchBegan(t, e); };
    touchListener_->onTouchMoved = [this](s2d::Touch* t, s2d::Event* e) { onTouchMoved(t, e); };
    touchListener_->onTouchEnded = [this](s2d::Touch* t, s2d::Event* e) { onTouchEnded(t, e); };
    touchListener_->onTouchCancelled = [this](s2d::Touch* t, s2d::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);

    // Texts and button states are set once by hand before the observers are added, so the row is
    // complete from the start. Registration comes last because the callbacks write to the labels,
    // rings and buttons created above.
    upgradeUpgInfo();
    updateSodrunSkill();
    AssetsCoin::getInstance()->addCoinNumberObserver(this);
    CourtManager::getInstance()->addCourtLevelObserver(this);
    CourtManager::getInstance()->addCourtStepObserver(this);
    AssetsTimer* timer = AssetsTimer::getInstance();
    timer->addMinisterWuHuangWanSuiCooldownObserver(this);
    timer->addMinisterYuZhiWeiLaiCooldownObserver(this);
    timer->addMinisterZhongQinZhuWoCooldownObserver(this);
    registered_ = true;
}

void MinisterUpgItem::initRulerLayout() {
    const s2d::Size frame = frame_->getContentSize();
    // The ruler's row hides the shared yield box and level label and uses its own labels;
    // upgradeUpgInfo branches off before it would write to the hidden ones.
    infoBox_->setVisible(false);
    levelLabel_->setVisible(false);
    upgradeButton_->setPositionY(0.4f * frame.height);
    auto whiteLabel = [this](const std::string& text) {
        s2d::Label* label = ScreenToolkit::systemLabel(text, 23, s2d::Color3B::WHITE, s2d::Vec2(0, 0.5f));
        frame_->addChild(label);
        return label;
    };
    rulerLevelLabel_ = whiteLabel("等级");
    rulerLevelLabel_->setPosition(0.45f * frame.width, 0.8f * frame.height);
    rulerOutputTitle_ = whiteLabel("产出：");
    rulerOutputTitle_->setPositionY(rulerLevelLabel_->getPositionY());
    kowtowCoinsLabel_ = whiteLabel("次");
    ScreenToolkit::placeAfter(kowtowCoinsLabel_, rulerOutputTitle_);

    std::vector<s2d::MenuItem*> items;
    AssetsTimer* timer = AssetsTimer::getInstance();
    // The order of these lists defines the skill types: type 0, 1 and 2 are the index here, in
    // kSkillIcons, in the ring and label arrays and in the button tags. A reordering has to cover
    // all of them.
    const std::vector<long long>* cooldowns[kSkillCount] = {&timer->getMinisterWuHuangWanSuiCooldownRemainTimes(),
                                                           &timer->getMinisterYuZhiWeiLaiCooldownRemainTimes(),
                                                           &timer->getMinisterZhongQinZhuWoCooldownRemainTimes()};
    float x = 0.26f * frame.width;
    for (int type = 0; type < kSkillCount; ++type) {
        s2d::MenuItemSprite* button =
            ScreenToolkit::pictureItem(kSkillIcons[type], [this](s2d::Ref* sender) { toggleSkillButton(sender); });
        // The tag carries the type back to toggleSkillButton and also decides from which court
        // step the button is open.
        button->setTag(type);
        const s2d::Size size = button->getContentSize();
        // Needs the previous button in skillButtons_, so each one is pushed within its own pass.
        // With a frame 600 wide and buttons 70 wide the centres lie at 156, 262 and 368.
        if (type > 0) x += skillButtons_[type - 1]->getContentSize().width + 0.06f * frame.width;
        button->setPosition(x, 0.45f * frame.height);
        cooldownRings_[type] = s2d::ProgressTimer::create(ScreenToolkit::frameSprite(kCooldownRing));
        cooldownRings_[type]->setType(s2d::ProgressTimer::Type::RADIAL);
        // A full cooldown ring stands for a skill that is ready, an empty active ring for one that
        // is not running; both states hold until the timer's first update.
        cooldownRings_[type]->setPercentage(100);
        cooldownRings_[type]->setPosition(size.width / 2, size.height / 2);
        button->addChild(cooldownRings_[type]);
        activeRings_[type] = s2d::ProgressTimer::create(ScreenToolkit::frameSprite(kActiveRing));
        activeRings_[type]->setType(s2d::ProgressTimer::Type::RADIAL);
        activeRings_[type]->setReverseDirection(true);
        activeRings_[type]->setPercentage(0);
        activeRings_[type]->setPosition(size.width / 2, size.height / 2);
        button->addChild(activeRings_[type]);
        skillButtons_.push_back(button);
        items.push_back(button);

        countdownLabels_[type] = ScreenToolkit::bitmapLabel("", 0.8f, s2d::Color3B::WHITE);
        countdownLabels_[type]->setPosition(x, 0.14f * frame.height);
        // A cooldown still running when the row is built shows its label at once, but the label's
        // text stays empty until the next cooldown update fills it.
        countdownLabels_[type]->setVisible(at0(*cooldowns[type]) != 0);
        frame_->addChild(countdownLabels_[type]);
    }
    s2d::Menu* menu = s2d::Menu::createWithArray(items);
    menu->setPosition(0, 0);
    frame_->addChild(menu);
}

// ---------------------------------------------------------------------------------------------
// Texts and button

void MinisterUpgItem::upgradeUpgInfo() {
    // The ruler has different labels and no summon price, so his row takes a separate path; both
    // paths end by refreshing the button.
    if (isRuler()) {
        upgradeRulerInfo();
        return;
    }
    MinisterDataHelper* helper = MinisterDataHelper::getInstance();
    const int level = archiveLevel(ministerIndex_);
    const s2d::Size box = infoBox_->getContentSize();
    nameLabel_->setString(minister_.name);
    levelLabel_->setString(TextFormatter::format("等级：%d", level));
    // Level 0 means not yet summoned. The row then previews the yield of level 1 and shows the
    // summon price with its currency icon. The line for the next level is hidden, and the
    // remaining title moves from 0.7 to the middle of the box.
    if (level < 1) {
        yieldTitle_->setString("召见后产出：");
        yieldValue_->setString(TextFormatter::format("%s/秒", ConvertStringByUnit(helper->getMinisterYield(ministerIndex_, 1))));
        nextYieldTitle_->setVisible(false);
        nextYieldValue_->setVisible(false);
        yieldTitle_->setPositionY(0.5f * box.height);
        coinIcon_->setVisible(true);
        coinIcon_->setSpriteFrame(isPaid() ? kDiamondPicture : kCoinPicture);
        costLabel_->setString(ConvertStringByUnit(minister_.summonPrice));
    } else {
        yieldTitle_->setString("当前产出：");
        yieldValue_->setString(
            TextFormatter::format("%s/秒", ConvertStringByUnit(helper->getMinisterYield(ministerIndex_, level))));
        // Compares with one level up: a minister at level 4 shows the yield of 4 above and that of
        // 5 below, while the price is looked up with the current level 4.
        nextYieldValue_->setString(
            TextFormatter::format("%s/秒", ConvertStringByUnit(helper->getMinisterYield(ministerIndex_, level + 1))));
        costLabel_->setString(ConvertStringByUnit(helper->getMinisterConsume(ministerIndex_, level)));
        coinIcon_->setVisible(false);
        nextYieldTitle_->setVisible(true);
        nextYieldValue_->setVisible(true);
        yieldTitle_->setPositionY(0.7f * box.height);
    }
    // Runs after the titles have their final text and height, since the values are placed behind
    // them. Done earlier, a longer title such as the summon preview would leave its value at the
    // old spot.
    ScreenToolkit::placeAfter(yieldValue_, yieldTitle_);
    ScreenToolkit::placeAfter(nextYieldValue_, nextYieldTitle_);
    updateUpgButtonEnable(AssetsCoin::getInstance()->getCurrentCoinNumber());
}

void MinisterUpgItem::upgradeRulerInfo() {
    nameLabel_->setString(minister_.name);
    rulerLevelLabel_->setString(TextFormatter::format("等级：%d", archiveLevel(kRulerIndex)));
    // The level label grows with its digits, so the title behind it is moved at each refresh.
    // Starting at 270 with a width of 80 and scale 1, the title goes to 270 + 88 = 358, and the
    // coins label then follows the title.
    rulerOutputTitle_->setPositionX(rulerLevelLabel_->getPositionX() +
                                    1.1f * rulerLevelLabel_->getContentSize().width * rulerLevelLabel_->getScaleX());
    kowtowCoinsLabel_->setString(
        TextFormatter::format("%s/次", ConvertStringByUnit(AssetsCoin::getInstance()->getKowtowCoinNumber())));
    ScreenToolkit::placeAfter(kowtowCoinsLabel_, rulerOutputTitle_);
    updateUpgButtonEnable(AssetsCoin::getInstance()->getCurrentCoinNumber());
}

void MinisterUpgItem::updateRulerButton() {
    const int manual = GameArchiveManager::getInstance()->getAddQuindarLevel();
    // Below level 3 the button shows the picture for the current manual level, such as
    // ui_wanfatuijian_12.png for level 2, and can always be pressed. At 3 or more it disappears
    // and nothingToOffer_ is set.
    if (manual < kLastManualLevel) {
        coinIcon_->setVisible(false);
        costLabel_->setVisible(false);
        // Coin changes lead here often; remembering the level shown avoids building the file name
        // and setting the picture again each time.
        if (manual != shownManualLevel_) {
            showButtonPicture(TextFormatter::format(kManualPicture, manual));
            shownManualLevel_ = manual;
        }
        canAct_ = true;
        nothingToOffer_ = false;
        upgradeButton_->setVisible(true);
    } else {
        canAct_ = false;
        nothingToOffer_ = true;
        upgradeButton_->setVisible(false);
    }
}

// Both balances are read here, at call time: a flag left from an older balance would let a
// summon spend diamonds the player no longer has.
void MinisterUpgItem::updateUpgButtonEnable(const BigInteger&) {
    // The ruler's button depends on the manual level, not on a balance, so neither currency is
    // looked at for him.
    if (isRuler()) {
        updateRulerButton();
        return;
    }
    const int level = archiveLevel(ministerIndex_);
    if (level <= 0) {
        showButtonPicture(kSummonPicture);
        if (isPaid()) {
            // A summon that costs diamonds leaves the button white even when the balance is too
            // low. The missing amount shows up on the press, which opens the diamond shortage
            // layer.
            canAct_ = AssetsDiamond::getInstance()->getCurrentDiamondNumber() >= minister_.summonPrice;
            upgradeButton_->setColor(s2d::Color3B::WHITE);
        } else {
            canAct_ = AssetsCoin::getInstance()->getCurrentCoinNumber() >= minister_.summonPrice;
            // Grey is just a tint here, the button stays pressable: a press with too few coins
            // opens the coin shortage layer.
            upgradeButton_->setColor(canAct_ ? s2d::Color3B::WHITE : kGrey);
        }
    } else {
        showButtonPicture(kUpgradePicture);
        canAct_ = MinisterDataHelper::getInstance()->tryUpgradeMinister(ministerIndex_);
        upgradeButton_->setColor(canAct_ ? s2d::Color3B::WHITE : kGrey);
        // An owned minister's button is set back to the middle of the frame, the height it was
        // given in initLayout.
        upgradeButton_->setPositionY(frame_->getContentSize().height / 2);
    }
}

void MinisterUpgItem::showButtonPicture(const std::string& frame) {
    // Most refreshes want the picture that is already there, so they end here without touching the
    // menu item.
    if (frame == buttonPicture_) return;
    ScreenToolkit::setItemPicture(upgradeButton_, frame);
    buttonPicture_ = frame;
}

void MinisterUpgItem::playUpgradeEffect() {
    // If the effect cannot be created the upgrade goes on without it. Otherwise it hangs on the
    // portrait and removes itself when its particles are done, so no pointer to it is kept.
    if (s2d::ParticleSystem* effect = s2d::ParticleSystemQuad::create(kLevelUpEffect)) {
        effect->setPosition(0.5f * portrait_->getContentSize().width, 0);
        effect->setAutoRemoveOnFinish(true);
        effect->setPositionType(s2d::ParticleSystem::PositionType::RELATIVE);
        portrait_->addChild(effect);
    }
}

void MinisterUpgItem::toggleUpgButton(s2d::Ref*) {
    // A balance may have moved since the last refresh.
    updateUpgButtonEnable(AssetsCoin::getInstance()->getCurrentCoinNumber());
    SceneManager* scenes = SceneManager::getInstance();
    if (!canAct_) {
        if (isRuler()) return;
        // Diamonds can be short just for the summon of a paid minister; once he has level 1 his
        // upgrades cost coins, and so does everything for the others.
        const bool diamonds = isPaid() && archiveLevel(ministerIndex_) < 1;
        scenes->pushSceneWithDispalyLayer(diamonds ? eDisplayLayer_DiamondShortage : eDisplayLayer_CoinShortage);
        return;
    }
    // A quick second press would otherwise leave two scale sequences running together. The new one
    // ends at the fixed 1.15, so the button returns to its normal size wherever the old one was
    // stopped.
    upgradeButton_->stopAllActions();
    upgradeButton_->runAction(s2d::Sequence::create(s2d::ScaleTo::create(kPressTime, kButtonPeak),
                                                    s2d::ScaleTo::create(kPressTime, kButtonScale)));
    AudioManager::getInstance()->playGameEffect(eEFFECT_TYPE(8), false);
    if (isRuler()) {
        // Opening the manuals is no upgrade: counting it would let reopening farm task rewards.
        scenes->pushSceneWithDispalyLayer(eDisplayLayer_KowtowManuals);
        upgradeUpgInfo();
        AssetsCoin::getInstance()->updateCurrentCoinYieldSpeed();
        return;
    }
    MinisterDataHelper* helper = MinisterDataHelper::getInstance();
    // Sits ahead of the counters and the payment, so a minister at his top level costs nothing and
    // counts for no task.
    if (helper->isMinisterConsumeLevelFull(ministerIndex_)) {
        scenes->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, "此大臣已满级", "提示", false);
        return;
    }
    AchievementManager::getInstance()->setCurrentUpgradeMinisterNum(1);
    ActiveEventManager::getInstance()->setCurrentUpgMinisterNum(1);
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const int level = archiveLevel(ministerIndex_);
    if (level == 0) {
        // The minister, its skill and its price are stored together.
        const bool paid = isPaid();
        // pay receives the price together with the writes that belong to it. The step captures
        // local variables by reference, so it may run only while this function is still active. A
        // paid minister's level is stored a second time through setPayMinisterLevelID.
        const bool summoned =
            PaidStep::pay(paid ? PaidStep::Currency::Diamonds : PaidStep::Currency::Coins, minister_.summonPrice, [&] {
                dealWithMinisterSkill();
                archive->setMinisterLevel(ministerIndex_, 1);
                if (paid) archive->setPayMinisterLevelID(ministerIndex_, 1);
            });
        // A failed payment ends the press before the unlock message, the event count and the
        // particle effect.
        if (!summoned) return;
        // The list reloads on this post, taking this row out and back in: keep it alive.
        s2d::RefPtr<MinisterUpgItem> self(this);
        s2d::NotificationCenter::getInstance()->postNotification(kUnlockedNotification, this);
        ActiveEventManager::getInstance()->setCurrentGotNewMinisterNum(1);
        // Applies to minister 1 at tutorial step 22, the same pair that onReceiveTutorialMessage
        // tests before it puts up the shield. The shield is taken away before the conversation is
        // pushed.
        if (ministerIndex_ == kTutorialMinister && archive->getTutorialCount() == kTutorialStep) {
            ShieldLayer::removeShield();
            scenes->pushSceneWithTutorialConversation(ConversationTypes(kSummonConversation));
        }
    } else {
        const BigInteger cost = helper->getMinisterConsume(ministerIndex_, level);
        const int minister = ministerIndex_;
        // Level and cost are read once before paying, and the step captures the old level by
        // value: from level 4 it pays the price looked up with 4 and stores 5. On failure the row
        // stays as it was.
        if (!PaidStep::pay(PaidStep::Currency::Coins, cost,
                           [archive, minister, level] { archive->setMinisterLevel(minister, level + 1); })) {
            return;
        }
    }
    // Reached after a successful summon or upgrade alike. The coin yield speed is worked out again
    // last, when the new level is already stored.
    playUpgradeEffect();
    upgradeUpgInfo();
    AssetsCoin::getInstance()->updateCurrentCoinYieldSpeed();
}

// Stores the effect of a minister's skill in the archive. Kinds 6 and 7 add to running totals, so
// a second call for the same minister would count him twice; the one call here is inside the
// summon step, which needs level 0 and sets level 1. A missing value counts as 0, and other kinds
// store nothing.
void MinisterUpgItem::dealWithMinisterSkill() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const std::vector<float>& values = minister_.skillValues;
    const float a = values.size() > 0 ? values[0] : 0.0f;
    const float b = values.size() > 1 ? values[1] : 0.0f;
    const int kind = minister_.skillType;
    if (kind >= 1 && kind <= 5) {
        // Kinds 1 to 5 overwrite a cooldown length, given in minutes and stored in seconds: kind 3
        // with value 30 sets skill type 2 to 1800. showCooldown later reads this number as the
        // full ring.
        archive->setSodrunSkillCDTimes(SODRUNSKILL_TYPES(kind - 1), static_cast<long long>(a * 60.0));
    } else if (kind == 6) {
        // Adds a fraction to the total: 0.10 with a skill of 0.05 becomes 0.15. skillText shows
        // the same value multiplied by 100.
        archive->setAddQuindarCoinsPercent(archive->getAddQuindarCoinsPercent() + a);
    } else if (kind == 7) {
        archive->setQuindarCritPercent(archive->getQuindarCritPercent() + a);
        archive->setQuindarCritValue(archive->getQuindarCritValue() + b);
    }
}

// Puts a shield with a pointing finger around the summon button during the tutorial. The row may
// be outside its usual place in the node tree, so each parent is checked on the way up and a
// missing one ends the call without a shield.
void MinisterUpgItem::onReceiveTutorialMessage(s2d::Ref*) {
    if (ministerIndex_ != kTutorialMinister || GameArchiveManager::getInstance()->getTutorialCount() != kTutorialStep) return;
    // The list's parent is the main screen.
    s2d::Node* list = getParent() != nullptr && getParent()->getParent() != nullptr ? getParent()->getParent()->getParent()
                                                                                    : nullptr;
    s2d::Node* screen = list != nullptr ? list->getParent() : nullptr;
    if (screen == nullptr) return;
    ShieldLayer* shield = ShieldLayer::create(ScreenToolkit::worldCentre(upgradeButton_), ScreenToolkit::worldSize(upgradeButton_),
                                              FingerSprite::eFingerDirection_Up, "召见刘禅", FingerSprite::eHintAlignment_Right,
                                              true);
    if (shield == nullptr) return;
    // Button centre and size are given in world coordinates. Moving the shield by the negative
    // world origin of the screen makes its own coordinates agree with them: an origin at (0, -50)
    // places it at (0, 50). This holds while the screen is not scaled.
    shield->setPosition(-screen->convertToWorldSpace(s2d::Vec2(0, 0)));
    screen->addChild(shield, 10);
}

// ---------------------------------------------------------------------------------------------
// Observers and touches

void MinisterUpgItem::onAssetsCoinNumberUpdated(BigInteger balance) { updateUpgButtonEnable(balance); }

void MinisterUpgItem::onCourtLevelChanged(int) {
    updateUpgButtonEnable(AssetsCoin::getInstance()->getCurrentCoinNumber());
    upgradeUpgInfo();
}

void MinisterUpgItem::onCourtStepChanged(int) {
    updateUpgButtonEnable(AssetsCoin::getInstance()->getCurrentCoinNumber());
    // The court step decides which skill buttons are open, so they are tested again here and not
    // on a change of the court level.
    updateSodrunSkill();
}

bool MinisterUpgItem::onTouchBegan(s2d::Touch* touch, s2d::Event*) {
    // The row sits in the list's container, in its scroll view, in the list.
    s2d::Node* list = getParent() != nullptr && getParent()->getParent() != nullptr ? getParent()->getParent()->getParent()
                                                                                    : nullptr;
    // The listener can still be called while the list is hidden, so visibility is checked by hand,
    // first on the list and then on all its ancestors. Otherwise a touch could open the details
    // from behind another page.
    if (list == nullptr || !list->isVisible()) return false;
    for (s2d::Node* node = list->getParent(); node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    // The bounding box is expressed in the parent's coordinates, so the point is converted into
    // the parent's space; using the area's own space would compare two different systems.
    const s2d::Vec2 point = touchArea_->getParent()->convertTouchToNodeSpace(touch);
    if (!touchArea_->getBoundingBox().containsPoint(point)) return false;
    // Starts each touch as a possible tap and notes its height on the screen for the drag test.
    moved_ = false;
    touchStartY_ = touch->getLocation().y;
    return true;
}

void MinisterUpgItem::onTouchMoved(s2d::Touch* touch, s2d::Event*) {
    // More than a third of the row height counts as scrolling: 50 units for a row 150 high. The
    // flag stays set until the touch ends, so dragging back to the start makes no tap, and
    // sideways movement is ignored.
    if (std::fabs(touch->getLocation().y - touchStartY_) > getContentSize().height / 3) moved_ = true;
}

void MinisterUpgItem::onTouchEnded(s2d::Touch*, s2d::Event*) {
    if (!moved_) {
        SceneManager::getInstance()->pushSceneWithDispalyMinisterLayer(eDisplayLayer_MinisterDetails, ministerIndex_);
    }
    moved_ = false;
}

// ---------------------------------------------------------------------------------------------
// Ruler skills

void MinisterUpgItem::setSkillButtonState(s2d::MenuItemSprite* button, bool enabled) {
    button->setEnabled(enabled);
    // The pictures and rings are children of the button, so tinting the children greys the whole
    // skill.
    for (s2d::Node* child : button->getChildren()) child->setColor(enabled ? s2d::Color3B::WHITE : kGrey);
}

void MinisterUpgItem::updateSodrunSkill() {
    const int step = CourtManager::getInstance()->getCurrentCourtStep();
    // Skill 0 opens at court step 2, skill 1 at 3 and skill 2 at 4. Other rows have no skill
    // buttons, so the loop does nothing there.
    for (s2d::MenuItemSprite* button : skillButtons_) setSkillButtonState(button, button->getTag() + 1 < step);
}

void MinisterUpgItem::enableSodrunSkillButton(bool enable) {
    const int step = CourtManager::getInstance()->getCurrentCourtStep();
    for (s2d::MenuItemSprite* button : skillButtons_) {
        // Touches unlocked buttons only; when a running skill ends and the buttons are released,
        // those the court step still locks stay grey.
        if (button->getTag() + 1 < step) setSkillButtonState(button, enable);
    }
}

void MinisterUpgItem::toggleSkillButton(s2d::Ref* sender) {
    auto* button = dynamic_cast<s2d::MenuItemSprite*>(sender);
    if (button == nullptr || !isRuler()) return;
    const int type = button->getTag();
    AssetsTimer* timer = AssetsTimer::getInstance();
    const std::vector<long long>* cooldowns[kSkillCount] = {&timer->getMinisterWuHuangWanSuiCooldownRemainTimes(),
                                                           &timer->getMinisterYuZhiWeiLaiCooldownRemainTimes(),
                                                           &timer->getMinisterZhongQinZhuWoCooldownRemainTimes()};
    // The tag is used as an index into the cooldown lists and labels below, so it is checked
    // before the first access.
    if (type < 0 || type >= kSkillCount) return;
    SceneManager* scenes = SceneManager::getInstance();
    // A button stays pressable during its cooldown, and this check is what stops a second use; the
    // player gets a message instead.
    if (at0(*cooldowns[type]) > 0) {
        scenes->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, "技能CD中……", "提示", false);
        return;
    }
    if (type == 0) {
        timer->doMinisterWuHuangWanSuiCooldown(kRulerIndex);
        countdownLabels_[0]->setVisible(true);
        // While this skill runs, all unlocked skill buttons are off, this one included;
        // onWuHuangWanSuiSkillFinished turns them on again. The third skill does the same with its
        // own finished callback, the second has no running time and leaves them alone.
        enableSodrunSkillButton(false);
    } else if (type == 1) {
        // The cooldown and the coins it gives in one commit: a cooldown stored alone spends the
        // skill without its coins.
        LedgerTransaction step;
        timer->doMinisterYuZhiWeiLaiCooldown(kRulerIndex);
        AssetsCoin* coins = AssetsCoin::getInstance();
        // Ten minutes of the current yield at once: a speed of 50 gives 50 * 600 = 30000 coins.
        const BigInteger gain = coins->getCoinYieldSpeed() * BigInteger(kInstantMinutes);
        coins->setCurrentCoinNumber(coins->getCurrentCoinNumber() + gain);
        // Without a successful commit neither the message nor the countdown label appears, so no
        // coins are announced that were not stored.
        if (!step.commit()) return;
        scenes->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox,
                                          TextFormatter::format("恭喜获得%s铜钱", ConvertStringByUnit(gain)), "提示", false);
        countdownLabels_[1]->setVisible(true);
    } else {
        timer->doMinisterZhongQinZhuWoCooldown(kRulerIndex);
        countdownLabels_[2]->setVisible(true);
        enableSodrunSkillButton(false);
    }
}

// Draws the waiting phase of a skill. It makes the cooldown ring visible again, because showActive
// hides it while the skill runs.
void MinisterUpgItem::showCooldown(int type, long long remaining) {
    const long long full = GameArchiveManager::getInstance()->getSodrunSkillCDTimes(SODRUNSKILL_TYPES(type));
    cooldownRings_[type]->setVisible(true);
    cooldownRings_[type]->setPercentage(ringPercent(remaining, full));
    countdownLabels_[type]->setString(AssetsTimer::convertTimeInfo(remaining));
}

// Draws the running phase. It uses the same countdown label as showCooldown, so the two must not
// alternate for one skill; the update handlers below see to that.
void MinisterUpgItem::showActive(int type, long long remaining, long long duration) {
    cooldownRings_[type]->setVisible(false);
    activeRings_[type]->setPercentage(activePercent(remaining, duration));
    countdownLabels_[type]->setString(AssetsTimer::convertTimeInfo(remaining));
}

void MinisterUpgItem::onWuHuangWanSuiCooldownUpdate(std::vector<long long>& cooldowns) {
    // Each row registers with the timer, but rings and countdown labels are created on the ruler's
    // row alone. The same test opens the other timer callbacks, which would use null pointers on a
    // minister's row.
    if (!isRuler()) return;
    // While the skill still runs, cooldown updates are dropped so that they don't overwrite the
    // remaining running time in the shared label or bring back the hidden ring.
    if (at0(AssetsTimer::getInstance()->getWuHuangWanSuiSkillCooldownRemainTimes()) > 0) return;
    showCooldown(0, at0(cooldowns));
}

void MinisterUpgItem::onWuHuangWanSuiCooldownFinished(int) {
    if (!isRuler()) return;
    // Back to the ready look set in initRulerLayout: full ring, no countdown.
    cooldownRings_[0]->setPercentage(100);
    countdownLabels_[0]->setVisible(false);
}

void MinisterUpgItem::onWuHuangWanSuiSkillUpdate(std::vector<long long>& activeTimes) {
    if (!isRuler()) return;
    showActive(0, at0(activeTimes), kTenFoldActive);
}

void MinisterUpgItem::onWuHuangWanSuiSkillFinished(int) {
    if (!isRuler()) return;
    activeRings_[0]->setPercentage(0);
    // The buttons come back when the running time ends, not the cooldown. A press during the rest
    // of the cooldown is then answered by the message in toggleSkillButton.
    enableSodrunSkillButton(true);
}

void MinisterUpgItem::onYuZhiWeiLaiCooldownUpdate(std::vector<long long>& cooldowns) {
    if (!isRuler()) return;
    // This skill pays its coins at once and has no running phase, so the cooldown is drawn without
    // first asking for active time.
    showCooldown(1, at0(cooldowns));
}

void MinisterUpgItem::onYuZhiWeiLaiCooldowndownFinished(int) {
    if (!isRuler()) return;
    cooldownRings_[1]->setPercentage(100);
    countdownLabels_[1]->setVisible(false);
}

void MinisterUpgItem::onZhongQinZhuWoCooldownUpdate(std::vector<long long>& cooldowns) {
    if (!isRuler()) return;
    // Same precedence as for the first skill: the running time is shown first, the cooldown after
    // it.
    if (at0(AssetsTimer::getInstance()->getZhongQinZhuWoSkillRemainTimes()) > 0) return;
    showCooldown(2, at0(cooldowns));
}

void MinisterUpgItem::onZhongQinZhuWoCooldowndownFinished(int) {
    if (!isRuler()) return;
    cooldownRings_[2]->setPercentage(100);
    countdownLabels_[2]->setVisible(false);
}

void MinisterUpgItem::onZhongQinZhuWoSkillUpdate(std::vector<long long>& activeTimes) {
    if (!isRuler()) return;
    // The ring is measured against 20: with 5 left it stands at 25 percent.
    showActive(2, at0(activeTimes), kMinuteActive);
}

void MinisterUpgItem::onZhongQinZhuWoSkillFinished(int) {
    if (!isRuler()) return;
    activeRings_[2]->setPercentage(0);
    // Releases the buttons that toggleSkillButton switched off when this skill started.
    enableSodrunSkillButton(true);
}
