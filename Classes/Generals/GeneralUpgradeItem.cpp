/*
 * Draws one general's row in the upgrade list and handles its taps: recruiting him or opening his
 * details, and choosing, buying and refunding his weapon pieces. The archive holds the real state.
 * updateUpgButtonEnable reads back whether he is recruited and how many fragments are held, while
 * upgradeUpgInfo reads back level, power and weapons. Purchases, fragment gains, diamond changes
 * and the refresh notification each run one or both of them. recruited_ is cached by the first and
 * used by the weapon buttons, so after a recruit updateUpgButtonEnable has to run before
 * upgradeUpgInfo. Tutorial messages are answered by the row of general 0 alone.
 */
#include "Generals/GeneralUpgradeItem.h"

#include <cmath>

#include "Common/DigitalDisplayNode/DigitalDisplayNode.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/ShieldLayer.h"
#include "Common/TextFormatter.h"
#include "Extension/MarqueeLabel/MarqueeLabel.h"
#include "GameArchiveManager/ArchiveTransaction.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/PaidStep.h"
#include "GeneralData/GeneralDataHelper.h"
#include "Generals/GeneralPurchase.h"
#include "Generals/GeneralUpgradeScroll.h"
#include "Services/BackEndDataHelper.h"
#include "SoldierData/SoldierDataHelper.h"
#include "s2d/ActionInterval.h"
#include "s2d/EventDispatcher.h"
#include "s2d/Log.h"
#include "s2d/Menu.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Touch.h"

namespace {

constexpr const char* kCoinFrame = "ui_panel__general_upgrade_frame.png";
constexpr const char* kDiamondFrame = "ui_panel_Gold_upgrade_frame.png";
constexpr const char* kRecruitedButton = "ui_zhu_shengji.png";
constexpr const char* kReadyButton = "ui_suipian_hecheng.png";
constexpr const char* kLockedButton = "ui_zhu_suo.png";
constexpr const char* kFirstButton = "ui_juesexinxi_shengji.png";
constexpr const char* kDiamondBorder = "ui_zhu_tbk.png";
constexpr const char* kGodBadge = "shen.png";
constexpr const char* kChain = "ui_general_chain.png";
constexpr const char* kFragmentIcon = "ui_bu_sui.png";
constexpr const char* kDiamondIcon = "ui_panel_upgrade_yuanbao.png";
constexpr const char* kCoinIcon = "ui_panel_upgrade_coin1.png";
constexpr const char* kSelection = "ui_general_weapon_icon_selected.png";
constexpr const char* kOwnedMark = "ui_weapon_yizhuanbei.png";
constexpr const char* kBuyButton = "ui_general_weapon_buy.png";
constexpr const char* kRefundButton = "ui_zhu_qotianbaotui.png";

constexpr float kWidthShare = 0.96f;
constexpr float kLeftInset = 0.02f;
// The places below are shares of the frame's size, except kGodBadgeAt and kFragmentIconAt, which
// are shares of the portrait's size.
const s2d::Vec2 kPortraitAt(0.122f, 0.67f);
const s2d::Vec2 kGodBadgeAt(0.1f, 0.8f);
const s2d::Vec2 kNameAt(0.31f, 0.85f);
const s2d::Vec2 kAptitudeAt(0.49f, 0.84f);
constexpr float kAptitudeStep = 1.1f;
const s2d::Vec2 kFragmentIconAt(0.1f, 0.9f);
const s2d::Vec2 kLevelAt(0.217f, 0.685f);
constexpr float kPowerY = 0.523f;
const s2d::Vec2 kFragmentsLabelAt(0.98f, 0.82f);
const s2d::Vec2 kMainButtonAt(0.8581f, 0.58f);
// Both offsets are distances, not shares, and are subtracted from the main button's centre.
const s2d::Vec2 kPriceOffset(20.0f, 15.0f);
const s2d::Vec2 kCurrencyOffset(42.0f, 0.0f);
constexpr float kSlotY = 0.24f;
constexpr float kSlotX[GeneralUpgradeItem::kWeaponSlots] = {0.085f, 0.18f, 0.275f};
const s2d::Vec2 kWeaponNameAt(0.33f, 0.295f);
constexpr float kWeaponEffectY = 0.175f;
const s2d::Vec2 kBuyButtonAt(0.8581f, 0.242f);
// The two shares add up to 1, so the upper touch area starts at the height where the lower one
// ends.
constexpr float kUpperAreaShare = 0.6f;
constexpr float kLowerAreaShare = 0.4f;
constexpr int kTouchAreaZOrder = 10;

const s2d::Color3B kBrown(49, 37, 21);
const s2d::Color3B kRust(176, 84, 63);
const s2d::Color3B kGray(166, 166, 166);
constexpr float kCaptionScale = 0.8f;
constexpr float kWeaponNameScale = 0.9f;
constexpr float kNameFontSize = 28.0f;
constexpr float kSmallFontSize = 21.0f;

// Generals from this id up carry the badge that appears once their weapon set is complete.
constexpr int kFirstGodGeneral = 12;
constexpr int kLastGeneral = 20;
constexpr int kTutorialGeneral = 0;
constexpr int kZhaoYun = 16;
constexpr int kGiftBagZhaoYunArmour = 202;
constexpr int kGiftBagFiveTigers = 204;
constexpr int kGiftBagSouthernPair = 206;
constexpr int kTutorialOver = 25;
// At these two tutorial counts general 0 gets a weapon piece without paying: slot 0 at the first,
// slot 1 at the second.
constexpr int kWeaponGiftFirst = 24;
constexpr int kWeaponGiftSecond = 25;
constexpr int kTutorialDetails = 16;
constexpr int kTutorialWeaponTalk = 23;
constexpr float kPulseUp = 0.5f;
// The chosen slot swells to this size over and over; kTapPeak belongs to the single pulse that
// answers a tap.
constexpr float kPulsePeak = 1.2f;
constexpr float kTapPeak = 1.3f;
constexpr float kTapUp = 0.2f;
constexpr float kTapDown = 0.1f;
// A finger that moves further than this share of the row's height is scrolling, not tapping.
constexpr float kDragShare = 1.0f / 3.0f;

GiftBagType bag(int number) { return static_cast<GiftBagType>(number); }
GENERAL_TYPES generalOf(int id) { return static_cast<GENERAL_TYPES>(id); }

// An index outside the list, negative ones included, gives the fallback and a log line. A record
// with too few weapon names therefore shows an empty name instead of reading past the vector.
template <class T>
T entryOr(const std::vector<T>& list, int i, T fallback) {
    if (i >= 0 && static_cast<size_t>(i) < list.size()) return list[static_cast<size_t>(i)];
    s2d::logWarning("General row: list entry %d missing", i);
    return fallback;
}

}  // namespace

GeneralUpgradeItem* GeneralUpgradeItem::create(int general, float width) {
    return s2d::create<GeneralUpgradeItem>(general, width);
}

// general_ and overview_ are filled before the layout is built, which takes its pictures, prices
// and number of aptitude marks from them.
bool GeneralUpgradeItem::init(int general, float width) {
    if (!s2d::Node::init()) return false;
    general_ = generalOf(general);
    overview_ = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general_);
    setContentSize(s2d::Size(width, 1));
    return initGeneralUpgradeItem();
}

// The row has registered its own address in four places, and each of them must forget it here, or
// the next message would call a destroyed row. The first call covers the refresh and the tutorial
// notification together.
GeneralUpgradeItem::~GeneralUpgradeItem() {
    s2d::NotificationCenter::getInstance()->removeAllObservers(this);
    getEventDispatcher()->removeEventListenersForTarget(this);
    AssetsDiamond::getInstance()->removeDiamondNumberObserver(this);
    AssetsBattle::getInstance()->removeGotDebrisGeneralObserver(this);
}

// The layout comes first because the two update methods write into its nodes without testing for
// null.
bool GeneralUpgradeItem::initGeneralUpgradeItem() {
    initLayout();
    upgradeUpgInfo();
    updateUpgButtonEnable();
    AssetsDiamond::getInstance()->addDiamondNumberObserver(this);
    s2d::NotificationCenter::getInstance()->addObserver(this, &GeneralUpgradeItem::onGeneralInfo,
                                                        kRefreshGeneralNotification);
    // Choosing the first slot as if it were tapped fills in the weapon's name, effect and price.
    // It also sets the buy and refund buttons again, now that updateUpgButtonEnable has read
    // recruited_. No tap sound is played, because firstEntry_ still holds.
    toggleWeaponSelectButton(slotButtons_[0]);
    AssetsBattle::getInstance()->addGotDebrisGeneralObserver(this);
    return true;
}

// The tests run from the highest band down, so their order matters: general 14 fails the test for
// 18, passes the one for 12 and gets zz4. Ids 0 to 2 fall through to zz1. An id outside 0 to 20
// gives an empty name, which initCaptions takes as no marks.
std::string GeneralUpgradeItem::getZiZhiImageName(GENERAL_TYPES general) {
    if (general < 0 || general > kLastGeneral) return {};
    if (general >= 18) return "ui_zhu_zz5.png";
    if (general >= 12) return "ui_zhu_zz4.png";
    if (general >= 6) return "ui_zhu_zz3.png";
    if (general >= 3) return "ui_zhu_zz2.png";
    return "ui_zhu_zz1.png";
}

// The touch areas come last because they are measured from the main button, the last weapon slot
// and the buy button.
void GeneralUpgradeItem::initLayout() {
    frame_ = ScreenToolkit::addRowFrame(this, overview_.buyCurrency != 0 ? kDiamondFrame : kCoinFrame, kWidthShare,
                                        kLeftInset);
    const s2d::Size frame = frame_->getContentSize();

    initPortrait(frame);
    initCaptions(frame);

    mainButton_ = ScreenToolkit::pictureItem(kFirstButton, [this](s2d::Ref* sender) { toggleUpgButton(sender); });
    auto* mainMenu = s2d::Menu::create({mainButton_});
    // The menu itself is moved to the button's place and the button stays at the menu's origin.
    // updateUpgButtonEnable relies on this when it adds the two positions.
    mainMenu->setPosition(kMainButtonAt.x * frame.width, kMainButtonAt.y * frame.height);
    frame_->addChild(mainMenu);
    redDot_ = ScreenToolkit::addRedDot(mainButton_);

    initWeapons(frame);
    initTouchAreas(frame);
}

void GeneralUpgradeItem::initPortrait(const s2d::Size& frame) {
    portrait_ = ScreenToolkit::frameSprite(overview_.portrait);
    portrait_->setPosition(kPortraitAt.x * frame.width, kPortraitAt.y * frame.height);
    frame_->addChild(portrait_);
    const s2d::Size portrait = portrait_->getContentSize();
    const s2d::Vec2 centre(0.5f * portrait.width, 0.5f * portrait.height);
    if (overview_.buyCurrency == 1) {
        s2d::Sprite* border = ScreenToolkit::frameSprite(kDiamondBorder);
        border->setPosition(centre);
        portrait_->addChild(border);
    }
    // For lower ids godBadge_ stays null, which upgradeUpgInfo takes as the sign to leave the
    // badge and the name alone.
    if (general_ >= kFirstGodGeneral) {
        godBadge_ = ScreenToolkit::frameSprite(kGodBadge);
        godBadge_->setPosition(kGodBadgeAt.x * portrait.width, kGodBadgeAt.y * portrait.height);
        portrait_->addChild(godBadge_);
    }
    chain_ = ScreenToolkit::frameSprite(kChain);
    chain_->setPosition(centre);
    portrait_->addChild(chain_);
    // The flipped copy is a child of chain_, so showing or hiding chain_ handles both halves at
    // once.
    s2d::Sprite* mirrored = ScreenToolkit::frameSprite(kChain);
    mirrored->setFlippedX(true);
    mirrored->setPosition(0.5f * chain_->getContentSize().width, 0.5f * chain_->getContentSize().height);
    chain_->addChild(mirrored);

    fragmentIcon_ = ScreenToolkit::frameSprite(kFragmentIcon);
    fragmentIcon_->setAnchorPoint(s2d::Vec2(0, 1));
    fragmentIcon_->setPosition(kFragmentIconAt.x * portrait.width, kFragmentIconAt.y * portrait.height);
    portrait_->addChild(fragmentIcon_);
    const int held = GameArchiveManager::getInstance()->getGeneralHasDebrisNumber(general_);
    fragmentDigits_ = DigitalDisplayNode::createWithNumber(TextFormatter::format("x%d", held), DIGITAL_STYLE_BU);
    fragmentDigits_->setAnchorPoint(s2d::Vec2(1, 0.5f));
    fragmentDigits_->setPosition(0.9f * portrait.width,
                                 0.2f * portrait.height + 0.55f * fragmentDigits_->getContentSize().height);
    portrait_->addChild(fragmentDigits_);
}

void GeneralUpgradeItem::initCaptions(const s2d::Size& frame) {
    nameLabel_ = ScreenToolkit::systemLabel(overview_.name, kNameFontSize, kBrown);
    nameLabel_->setPosition(kNameAt.x * frame.width, kNameAt.y * frame.height);
    frame_->addChild(nameLabel_);

    s2d::Label* aptitude = ScreenToolkit::systemLabel("资质：", kSmallFontSize, kBrown);
    aptitude->setPosition(kAptitudeAt.x * frame.width, kAptitudeAt.y * frame.height);
    frame_->addChild(aptitude);
    const std::string markFrame = getZiZhiImageName(general_);
    // The label's position is its centre, so half its scaled width leads to its right edge, where
    // the marks begin.
    const float markStart = aptitude->getPositionX() + 0.5f * aptitude->getContentSize().width * aptitude->getScaleX();
    // Marks are spaced 1.1 widths apart, leaving a tenth of a width between them. Marks 20 wide
    // have their centres 10, 32 and 54 beyond the caption's edge.
    for (int i = 0; i < overview_.aptitude && !markFrame.empty(); ++i) {
        s2d::Sprite* mark = ScreenToolkit::frameSprite(markFrame);
        const float width = mark->getContentSize().width;
        mark->setPosition(markStart + 0.5f * width + static_cast<float>(i) * kAptitudeStep * width,
                          aptitude->getPositionY());
        frame_->addChild(mark);
    }

    levelCaption_ = ScreenToolkit::bitmapLabel("等级: ", kCaptionScale, kBrown, s2d::Vec2(0, 0.5f));
    levelCaption_->setPosition(kLevelAt.x * frame.width, kLevelAt.y * frame.height);
    frame_->addChild(levelCaption_);
    // The dashes are a placeholder that upgradeUpgInfo overwrites before init ends.
    levelValue_ = ScreenToolkit::bitmapLabel("--", kCaptionScale, kRust, s2d::Vec2(0, 0.5f));
    ScreenToolkit::placeAfter(levelValue_, levelCaption_);
    frame_->addChild(levelValue_);

    powerCaption_ = ScreenToolkit::bitmapLabel("战斗力: ", kCaptionScale, kBrown, s2d::Vec2(0, 0.5f));
    powerCaption_->setPosition(levelCaption_->getPositionX(), kPowerY * frame.height);
    frame_->addChild(powerCaption_);
    powerValue_ = ScreenToolkit::bitmapLabel("", kCaptionScale, kRust, s2d::Vec2(0, 0.5f));
    ScreenToolkit::placeAfter(powerValue_, powerCaption_);
    frame_->addChild(powerValue_);

    currencyIcon_ = ScreenToolkit::frameSprite(overview_.buyCurrency != 0 ? kDiamondIcon : kCoinIcon);
    // The icon and the price label are drawn at order 1 to stay above the main button, whose menu
    // joins the frame later at the default order. They get their places in updateUpgButtonEnable,
    // once the fragments are complete.
    frame_->addChild(currencyIcon_, 1);
    priceLabel_ = ScreenToolkit::bitmapLabel(ConvertStringByUnit(overview_.buyPrice), kCaptionScale,
                                             s2d::Color3B::WHITE, s2d::Vec2(0, 0.5f));
    frame_->addChild(priceLabel_, 1);

    // Anchored at its right end, the text grows to the left as the numbers get longer and stays
    // inside the frame's right edge.
    fragmentsLabel_ = ScreenToolkit::systemLabel("碎片：", kSmallFontSize, kBrown, s2d::Vec2(1, 0.5f));
    fragmentsLabel_->setPosition(kFragmentsLabelAt.x * frame.width, kFragmentsLabelAt.y * frame.height);
    frame_->addChild(fragmentsLabel_);
}

void GeneralUpgradeItem::initWeapons(const s2d::Size& frame) {
    selection_ = ScreenToolkit::frameSprite(kSelection);
    // Added before the weapon menu at the same order, so the selection picture is drawn beneath
    // the slots.
    frame_->addChild(selection_);
    std::vector<s2d::MenuItem*> items;
    for (int k = 0; k < kWeaponSlots; ++k) {
        const std::string picture = entryOr(overview_.weaponFrames, k, std::string());
        s2d::MenuItemSprite* slot =
            ScreenToolkit::pictureItem(picture, [this](s2d::Ref* sender) { toggleWeaponSelectButton(sender); });
        slot->setPosition(kSlotX[k] * frame.width, kSlotY * frame.height);
        s2d::Sprite* owned = ScreenToolkit::frameSprite(kOwnedMark);
        owned->setAnchorPoint(s2d::Vec2(0, 1));
        owned->setPosition(0, slot->getContentSize().height);
        owned->setVisible(false);
        // upgradeUpgInfo finds the mark by this tag and uses it without a null test, so every slot
        // needs one.
        slot->addChild(owned, 0, kOwnedMarkTag);
        slotButtons_[static_cast<size_t>(k)] = slot;
        items.push_back(slot);
    }
    selection_->setPosition(slotButtons_[0]->getPosition());

    // This name and the effect text below are placeholders; toggleWeaponSelectButton replaces them
    // at the end of init.
    weaponNameLabel_ = ScreenToolkit::bitmapLabel("玄雷细剑", kWeaponNameScale, kRust, s2d::Vec2(0, 0.5f));
    weaponNameLabel_->setPosition(kWeaponNameAt.x * frame.width, kWeaponNameAt.y * frame.height);
    frame_->addChild(weaponNameLabel_);
    s2d::Label* effect = ScreenToolkit::bitmapLabel("攻击力提升40%", kCaptionScale, kBrown);
    weaponEffect_ = MarqueeLabel::create(s2d::Size(0.5f * frame.width, 0.3f * frame.height), 1.0f, {effect});
    // The later update of the effect text tests for null too, so the row works without the running
    // text.
    if (weaponEffect_ != nullptr) {
        weaponEffect_->setAnchorPoint(s2d::Vec2(0, 0.5f));
        weaponEffect_->setPosition(weaponNameLabel_->getPositionX(), kWeaponEffectY * frame.height);
        frame_->addChild(weaponEffect_);
    }

    buyButton_ = ScreenToolkit::pictureItem(kBuyButton, [this](s2d::Ref* sender) { toggleBuyWeaponButton(sender); });
    buyButton_->setPosition(kBuyButtonAt.x * frame.width, kBuyButtonAt.y * frame.height);
    const s2d::Size buy = buyButton_->getContentSize();
    weaponPriceLabel_ = ScreenToolkit::systemLabel("0", kSmallFontSize, s2d::Color3B::WHITE);
    weaponPriceLabel_->setPosition(0.5f * buy.width, 0.22f * buy.height);
    buyButton_->addChild(weaponPriceLabel_);
    refundButton_ =
        ScreenToolkit::pictureItem(kRefundButton, [this](s2d::Ref* sender) { toggleRefundWeaponButton(sender); });
    // Buy and refund share one place, since refreshWeaponButtons shows at most one of them.
    refundButton_->setPosition(buyButton_->getPosition());
    items.push_back(buyButton_);
    items.push_back(refundButton_);
    auto* menu = s2d::Menu::createWithArray(items);
    menu->setAnchorPoint(s2d::Vec2::ANCHOR_BOTTOM_LEFT);
    // With the menu at the frame's origin, item positions are frame positions. That is why the
    // selection picture can simply copy a slot's position.
    menu->setPosition(0, 0);
    frame_->addChild(menu);
}

void GeneralUpgradeItem::initTouchAreas(const s2d::Size& frame) {
    const float mainWidth = mainButton_->getContentSize().width * mainButton_->getScaleX();
    // The touch areas are sprites without a picture that serve as rectangles for onTouchBegan.
    upperTouchArea_ = s2d::Sprite::create();
    upperTouchArea_->setAnchorPoint(s2d::Vec2::ANCHOR_BOTTOM_LEFT);
    upperTouchArea_->setPosition(0, kLowerAreaShare * frame.height);
    // The strip on the right as wide as the main button is left out, so a tap there is not taken
    // as a tap on the row. With a frame of 600 by 200 and a button 120 wide, the area covers x 0
    // to 480 and y 80 to 200.
    upperTouchArea_->setContentSize(s2d::Size(frame.width - mainWidth, kUpperAreaShare * frame.height));
    frame_->addChild(upperTouchArea_, kTouchAreaZOrder);

    const s2d::MenuItemSprite* lastSlot = slotButtons_[kWeaponSlots - 1];
    const float slotRight = lastSlot->getPositionX() + 0.5f * lastSlot->getContentSize().width;
    lowerTouchArea_ = s2d::Sprite::create();
    lowerTouchArea_->setAnchorPoint(s2d::Vec2::ANCHOR_BOTTOM_LEFT);
    lowerTouchArea_->setPosition(slotRight, 0);
    lowerTouchArea_->setContentSize(s2d::Size(frame.width - (slotRight - buyButton_->getContentSize().width),
                                              kLowerAreaShare * frame.height));
    frame_->addChild(lowerTouchArea_, kTouchAreaZOrder);

    touchListener_ = s2d::EventListenerTouchOneByOne::create();
    touchListener_->onTouchBegan = [this](s2d::Touch* t, s2d::Event* e) { return onTouchBegan(t, e); };
    touchListener_->onTouchMoved = [this](s2d::Touch* t, s2d::Event* e) { onTouchMoved(t, e); };
    touchListener_->onTouchEnded = [this](s2d::Touch* t, s2d::Event* e) { onTouchEnded(t, e); };
    touchListener_->onTouchCancelled = [this](s2d::Touch* t, s2d::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

// firstEntry_ does two jobs: it keeps the tutorial observer from being added again on a later
// entry, and until it is cleared it silences the tap sound of the slot chosen during init.
void GeneralUpgradeItem::onEnter() {
    s2d::Node::onEnter();
    if (!firstEntry_) return;
    firstEntry_ = false;
    s2d::NotificationCenter::getInstance()->addObserver(this, &GeneralUpgradeItem::onReceivedTutorial,
                                                        kTutorialNotification);
}

void GeneralUpgradeItem::upgradeUpgInfo() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    auto bought = [archive](int id) { return archive->isGeneralBuy(generalOf(id)) != 0; };
    ArchiveTransaction marks;
    // These two marks do not depend on this row's general, so whichever row updates first writes
    // them. Bag 204 counts as bought once generals 20, 17 and 15 are all recruited, bag 206 once 9
    // and 8 are. Testing the mark first avoids writing it again on each update.
    if (archive->hasBoughtPackage(bag(kGiftBagFiveTigers)) == 0 && bought(20) && bought(17) && bought(15)) {
        archive->setBoughtPackage(bag(kGiftBagFiveTigers), 1);
    }
    if (archive->hasBoughtPackage(bag(kGiftBagSouthernPair)) == 0 && bought(9) && bought(8)) {
        archive->setBoughtPackage(bag(kGiftBagSouthernPair), 1);
    }
    marks.commit();

    const int level = archive->getGeneralLevel(general_);
    // The level is written for a general not yet recruited as well; updateUpgButtonEnable keeps
    // the label hidden until he is.
    levelValue_->setString(TextFormatter::format("%d", level));
    const GeneralCombatFigures figures = SoldierDataHelper::getInstance()->getMyGeneralCombatFigures(general_, level);
    powerValue_->setString(ConvertStringByUnit(figures.power));

    int owned = 0;
    for (int k = 0; k < kWeaponSlots; ++k) {
        const bool have = archive->isGeneralWeaponHave(general_, k) != 0;
        owned += have ? 1 : 0;
        s2d::MenuItemSprite* slot = slotButtons_[static_cast<size_t>(k)];
        // The item passes its tint on to its pictures; tinting them as well would grey them twice.
        slot->setColor(have ? s2d::Color3B::WHITE : kGray);
        slot->getChildByTag(kOwnedMarkTag)->setVisible(have);
    }
    if (godBadge_ != nullptr) {
        // A full set shows the badge and puts 神 before the name. Both are set on every update, so
        // they go away again when a piece is no longer owned.
        const bool god = owned == kWeaponSlots;
        if (god && general_ == kZhaoYun && archive->hasBoughtPackage(bag(kGiftBagZhaoYunArmour)) == 0) {
            archive->setBoughtPackage(bag(kGiftBagZhaoYunArmour), 1);
        }
        godBadge_->setVisible(god);
        nameLabel_->setString(god ? TextFormatter::format("神%s", overview_.name) : overview_.name);
    }
    refreshWeaponButtons();
}

// Before the recruit neither button shows; afterwards exactly one does, depending on whether the
// selected piece is owned. recruited_ is the cached value, not a fresh read.
void GeneralUpgradeItem::refreshWeaponButtons() {
    const bool owned = GameArchiveManager::getInstance()->isGeneralWeaponHave(general_, selectedSlot_) != 0;
    buyButton_->setVisible(recruited_ && !owned);
    refundButton_->setVisible(recruited_ && owned);
}

// Puts the row into one of three states: recruited, ready to recruit, or short of fragments. It
// also stores recruited_ and fragmentsComplete_, which toggleUpgButton later acts on, so the tap
// does what the button's picture shows.
void GeneralUpgradeItem::updateUpgButtonEnable() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    recruited_ = archive->isGeneralBuy(general_) != 0;
    if (recruited_) {
        redDot_->setVisible(false);
        ScreenToolkit::setItemPicture(mainButton_, kRecruitedButton);
        chain_->setVisible(false);
        fragmentDigits_->setVisible(false);
        fragmentIcon_->setVisible(false);
        fragmentsLabel_->setVisible(false);
        levelCaption_->setString("等级：");
        // The caption's text is wider now: the level follows it again.
        ScreenToolkit::placeAfter(levelValue_, levelCaption_);
        levelValue_->setVisible(true);
        currencyIcon_->setVisible(false);
        priceLabel_->setVisible(false);
        // fragmentsComplete_ is left as it was, which does no harm because toggleUpgButton tests
        // recruited_ first.
        return;
    }
    const int held = archive->getGeneralHasDebrisNumber(general_);
    fragmentsLabel_->setVisible(true);
    fragmentsLabel_->setString(TextFormatter::format("拥有碎片：%d/%d", held, overview_.debrisNeeded));
    ScreenToolkit::showRedDot(redDot_, mainButton_);
    // Until the recruit, the level caption carries the general's locked text in place of a level.
    levelCaption_->setString(overview_.lockedText);
    levelValue_->setVisible(false);
    chain_->setVisible(true);
    fragmentDigits_->setVisible(true);
    fragmentIcon_->setVisible(true);
    // Exactly the needed number is enough: with 30 needed, 29 keeps the lock and 30 shows the
    // price.
    fragmentsComplete_ = held >= overview_.debrisNeeded;
    priceLabel_->setVisible(fragmentsComplete_);
    currencyIcon_->setVisible(fragmentsComplete_);
    if (!fragmentsComplete_) {
        ScreenToolkit::setItemPicture(mainButton_, kLockedButton);
        return;
    }
    ScreenToolkit::setItemPicture(mainButton_, kReadyButton);
    // The menu sits directly in the frame, so its position plus the button's gives the button's
    // centre in frame coordinates. For a centre at (500, 120) the price starts at (480, 105) and
    // the currency icon is centred at (458, 120).
    const s2d::Vec2 centre = mainButton_->getParent()->getPosition() + mainButton_->getPosition();
    priceLabel_->setPosition(centre - kPriceOffset);
    currencyIcon_->setPosition(centre - kCurrencyOffset);
}

void GeneralUpgradeItem::onGeneralInfo(s2d::Ref*) {
    // This goes first because it renews recruited_, which the weapon buttons set by the second
    // call depend on.
    updateUpgButtonEnable();
    upgradeUpgInfo();
}

// The new balance is not used; the message just prompts the row to read the archive again.
void GeneralUpgradeItem::onAssetsDiamondNumberUpdated(BigInteger) { upgradeUpgInfo(); }

// Fragments of other generals are ignored. Fragments change neither power nor weapons, so the
// button part is all that needs redrawing.
void GeneralUpgradeItem::onBattleGotDebris(int general) {
    if (general == overview_.generalId) updateUpgButtonEnable();
}

void GeneralUpgradeItem::toggleUpgButton(s2d::Ref*) {
    if (recruited_) {
        SceneManager::getInstance()->pushSceneGeneralInfoLayer(eDisplayLayer_GeneralDetails, general_);
    } else if (fragmentsComplete_) {
        recruit();
    } else {
        openFragmentPopup();
    }
}

void GeneralUpgradeItem::recruit() {
    const int stage = GameArchiveManager::getInstance()->getCurrentStageID();
    // On false there is nothing left to do here: buy has already opened the shortage popup if the
    // balance was short.
    if (!GeneralPurchase::buy(general_, stage)) return;
    // The row is redrawn before the popup opens, so it already shows the recruited state
    // underneath.
    onGeneralInfo(nullptr);
    SceneManager::getInstance()->pushSceneWithDispalyGeneralLayer(eDisplayLayer_GeneralBought, general_);
    if (GeneralUpgradeScroll* list = findList()) list->updateIsAllUnlockGeneralBuy();
}

// Gathers the cities whose fragments belong to this general. They keep the order of
// getAllCityInfos, which becomes the order of the popup's rows.
void GeneralUpgradeItem::openFragmentPopup() {
    GENERALDEBRISDATA record;
    record.general = generalOf(overview_.generalId);
    for (const CityInfo& city : GamePlayData::getInstance()->getAllCityInfos()) {
        if (city.debrisGeneral == overview_.generalId) record.cityIds.push_back(city.cityId);
    }
    // The record is a local variable, so the pointer is good only until this method returns;
    // whoever needs the data later must copy it during the call.
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_GeneralFragments, &record, false);
    BackEndDataHelper::getInstance()->onCustomEvent("武将解锁", "锁按钮打开次数");
}

s2d::MenuItemSprite* GeneralUpgradeItem::getSlotButton(int slot) const {
    if (slot < 0 || slot >= kWeaponSlots) return nullptr;
    return slotButtons_[static_cast<size_t>(slot)];
}

// Gives -1 for a sender that is not one of the slots, and toggleWeaponSelectButton then does
// nothing.
int GeneralUpgradeItem::slotOf(const s2d::Ref* sender) const {
    for (int k = 0; k < kWeaponSlots; ++k) {
        if (slotButtons_[static_cast<size_t>(k)] == sender) return k;
    }
    return -1;
}

// Slot and tutorial count must match: at count 24 slot 0 is the gift while slot 1 still has its
// price, and at 25 it is the other way round.
bool GeneralUpgradeItem::isTutorialGift(int slot) const {
    if (general_ != kTutorialGeneral) return false;
    const int count = GameArchiveManager::getInstance()->getTutorialCount();
    return (count == kWeaponGiftFirst && slot == 0) || (count == kWeaponGiftSecond && slot == 1);
}

void GeneralUpgradeItem::toggleWeaponSelectButton(s2d::Ref* sender) {
    const int k = slotOf(sender);
    if (k < 0) return;
    if (!firstEntry_) ScreenToolkit::playTap();
    for (s2d::MenuItemSprite* slot : slotButtons_) {
        // Stopping an action midway leaves the slot at whatever size it had reached, so the scale
        // is put back as well. This runs for every slot, since the one chosen before is still
        // pulsing.
        slot->stopAllActions();
        slot->setScale(1.0f);
    }
    s2d::MenuItemSprite* chosen = slotButtons_[static_cast<size_t>(k)];
    chosen->runAction(s2d::RepeatForever::create(
        s2d::Sequence::create(s2d::ScaleTo::create(kPulseUp, kPulsePeak), s2d::ScaleTo::create(kPulseUp, 1.0f))));
    selection_->setPosition(chosen->getPosition());
    // Ends the pulse of an earlier tap, so that quick taps don't run several on the same picture.
    selection_->stopAllActions();
    ScreenToolkit::pulse(selection_, kTapPeak, kTapUp, kTapDown);

    // Has to be set before refreshWeaponButtons below, which looks up ownership for selectedSlot_.
    selectedSlot_ = k;
    const int price = entryOr(overview_.weaponPrices, k, 0);
    // In a gift step the spotlight moves on from the slot to the buy button, so the old shield
    // goes before the new one is added.
    if (isTutorialGift(k)) {
        ShieldLayer::removeShield();
        addSpotlight(buyButton_, "购买", FingerSprite::eHintAlignment_Right);
    }
    refreshWeaponButtons();
    weaponPriceLabel_->setString(TextFormatter::format("%d", price));
    if (weaponEffect_ != nullptr) weaponEffect_->setStrings({entryOr(overview_.weaponTexts, k, std::string())});
    weaponNameLabel_->setString(entryOr(overview_.weaponNames, k, std::string()));
}

void GeneralUpgradeItem::toggleBuyWeaponButton(s2d::Ref*) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    SceneManager* scenes = SceneManager::getInstance();
    // Read once at the start, so the test at the end judges the count the tap began with, even if
    // the gift's conversation moves the tutorial on.
    const int count = archive->getTutorialCount();
    // Before count 24 the button answers with a message and sells nothing, for every general.
    if (count < kWeaponGiftFirst) {
        scenes->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, "打完第一关Boss再来", "提示", false);
        return;
    }
    const int k = selectedSlot_;
    // A second tap before the row refreshed must not pay twice for one piece.
    if (archive->isGeneralWeaponHave(general_, k) != 0) return;
    ScreenToolkit::playTap();
    ScreenToolkit::pulse(buyButton_, kTapPeak, kTapUp, kTapDown);
    bool bought = false;
    const BigInteger price(entryOr(overview_.weaponPrices, k, 0));
    // The gift goes past PaidStep and writes the ownership directly, so it costs no diamonds. Slot
    // 0 opens conversation 21 and slot 1 conversation 22.
    if (isTutorialGift(k)) {
        ShieldLayer::removeShield();
        scenes->pushSceneWithTutorialConversation(static_cast<ConversationTypes>(k == 0 ? 21 : 22));
        archive->setGeneralWeaponHave(general_, k, 1);
        bought = true;
    } else {
        // The ownership is written inside the paid step, so the piece and its price belong to one
        // step. The slot is captured as k, not read from selectedSlot_ later.
        bought = PaidStep::pay(PaidStep::Currency::Diamonds, price,
                               [archive, this, k] { archive->setGeneralWeaponHave(general_, k, 1); });
    }
    if (!bought) {
        // A step the archive refused leaves the balance as it was: no shortage to show.
        if (!PaidStep::canAfford(PaidStep::Currency::Diamonds, price)) {
            scenes->pushSceneWithDispalyLayer(eDisplayLayer_DiamondShortage);
        }
        return;
    }
    // A weapon changes power, slots and badge but not the recruit state, so updateUpgButtonEnable
    // isn't needed.
    upgradeUpgInfo();
    // The test looks at the general and the count, not at the slot: at counts 24 and 25 general 0
    // gets no success message, whichever piece he bought.
    const bool tutorialRow = general_ == kTutorialGeneral && (count == kWeaponGiftFirst || count == kWeaponGiftSecond);
    if (!tutorialRow) scenes->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, "恭喜购买武器成功！", "提示", false);
}

// Nothing in the row changes here. It hands the general and the slot to the refund layer and
// redraws when a diamond change or the refresh notification arrives.
void GeneralUpgradeItem::toggleRefundWeaponButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    ScreenToolkit::pulse(refundButton_, kTapPeak, kTapUp, kTapDown);
    SceneManager::getInstance()->pushSceneWithDispalyRefundLayer(general_, selectedSlot_);
}

// Each row that has entered hears the message, but the tutorial is played on general 0, so the
// others return at once. Before a spotlight is added the current shield is removed, so that two
// don't lie on top of each other. Counts without a case of their own leave the row as it is.
void GeneralUpgradeItem::onReceivedTutorial(s2d::Ref*) {
    if (general_ != kTutorialGeneral) return;
    switch (GameArchiveManager::getInstance()->getTutorialCount()) {
        case kTutorialDetails:
            ShieldLayer::removeShield();
            addSpotlight(mainButton_, "进入升级", FingerSprite::eHintAlignment_Right);
            break;
        case kTutorialWeaponTalk:
            SceneManager::getInstance()->pushSceneWithTutorialConversation(static_cast<ConversationTypes>(20));
            break;
        case kWeaponGiftFirst:
            ShieldLayer::removeShield();
            addSpotlight(slotButtons_[0], "查看武器", FingerSprite::eHintAlignment_Left);
            break;
        case kWeaponGiftSecond:
            ShieldLayer::removeShield();
            addSpotlight(slotButtons_[1], "查看铠甲", FingerSprite::eHintAlignment_Centre);
            break;
        default:
            break;
    }
}

// Climbs the parents until it meets the list. The answer is null while the row has no parent, as
// during init, so callers must test for it.
GeneralUpgradeScroll* GeneralUpgradeItem::findList() const {
    for (s2d::Node* node = getParent(); node != nullptr; node = node->getParent()) {
        if (auto* list = dynamic_cast<GeneralUpgradeScroll*>(node)) return list;
    }
    return nullptr;
}

// The spotlight is added to the list's parent, not to the list, so it does not scroll with the
// rows. Without a list, as when init selects the first slot, nothing is shown.
void GeneralUpgradeItem::addSpotlight(s2d::Node* target, const std::string& hint, int alignment) {
    GeneralUpgradeScroll* list = findList();
    if (list == nullptr || list->getParent() == nullptr) return;
    s2d::Node* host = list->getParent();
    ShieldLayer* spotlight =
        ShieldLayer::create(ScreenToolkit::worldCentre(target), ScreenToolkit::worldSize(target),
                            FingerSprite::eFingerDirection_Up, hint,
                            static_cast<FingerSprite::HintAlignment>(alignment), true);
    if (spotlight == nullptr) return;
    // The spotlight's own coordinates are world coordinates wherever its host stands.
    spotlight->setPosition(s2d::Vec2::ZERO - host->convertToWorldSpace(s2d::Vec2::ZERO));
    host->addChild(spotlight, kSpotlightZOrder);
}

// Refusing the touch here means that neither onTouchMoved nor onTouchEnded runs for it. A row
// without a list, or in a list that isn't visible, refuses every touch.
bool GeneralUpgradeItem::onTouchBegan(s2d::Touch* touch, s2d::Event*) {
    GeneralUpgradeScroll* list = findList();
    if (list == nullptr || !list->isEffectivelyVisible()) return false;
    // The areas are children of frame_ and their bounding boxes are in its coordinates, so the
    // touch must be converted to the same space.
    const s2d::Vec2 point = frame_->convertToNodeSpace(touch->getLocation());
    if (!upperTouchArea_->getBoundingBox().containsPoint(point) &&
        !lowerTouchArea_->getBoundingBox().containsPoint(point)) {
        return false;
    }
    touchMoved_ = false;
    // Kept in screen coordinates, because the row moves along with the finger while the list
    // scrolls, and a place measured within the row would hardly change.
    touchStartY_ = touch->getLocation().y;
    return true;
}

void GeneralUpgradeItem::onTouchMoved(s2d::Touch* touch, s2d::Event*) {
    // Only vertical movement counts. In a row 150 high, more than 50 makes it a drag, and it stays
    // one even if the finger returns to where it started.
    if (std::fabs(touch->getLocation().y - touchStartY_) > kDragShare * getContentSize().height) touchMoved_ = true;
}

void GeneralUpgradeItem::onTouchEnded(s2d::Touch*, s2d::Event*) {
    // A drag was meant to scroll the list, so lifting the finger opens nothing; the flag is
    // cleared for the next touch.
    if (touchMoved_) {
        touchMoved_ = false;
        return;
    }
    // Asks the archive directly instead of using recruited_. For a general not yet recruited a tap
    // on the row does nothing; recruiting goes through the main button.
    if (GameArchiveManager::getInstance()->isGeneralBuy(general_) != 0) {
        SceneManager::getInstance()->pushSceneGeneralInfoLayer(eDisplayLayer_GeneralDetails, general_);
    }
}
