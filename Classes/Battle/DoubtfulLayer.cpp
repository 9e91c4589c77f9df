/*
 * Lays out the line-up in a fixed 640 by 960 design area, scales it to the window and turns taps
 * into calls on SquadFormationManager, which holds the general of each lane. A change takes two
 * taps: a lane card sets changePending_ and laneBeingChanged_, then a general's icon or another
 * card's exchange button uses them and clears the flag. The manager reports restraint changes back
 * through onSquadRestrainChanged, which switches the markers. The tutorial count in the archive
 * decides which spotlight or finger appears. Leaving, by fight or by retreat, pops the layer first
 * and posts its notification last.
 */
#include "Battle/DoubtfulLayer.h"

#include <algorithm>

#include "Battle/EnemyGeneralItem.h"
#include "Battle/MyGeneralItem.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "Common/AudioManager.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/ShieldLayer.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/AssetsToken.h"
#include "GeneralData/GeneralDataHelper.h"
#include "Services/BackEndDataHelper.h"
#include "s2d/ActionEase.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Director.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

namespace {

const s2d::Size kDesignSize(640, 960);
// Used for the scale alone, not for the area's own size: where the window's height is the tighter
// limit, 960 of 1200 units leaves a tenth of the window free above and below.
constexpr float kDesignFitHeight = 1200;
constexpr const char* kTitlePicture = "ui_kaizhan_qingbuzhen.png";
const s2d::Vec2 kTitleAt(320, 768);
constexpr const char* kPanelPicture = "ui_kaizhan_bj.png";
const s2d::Rect kPanelInsets(20, 60, 230, 45);
const s2d::Size kPanelSize(270, 390);
const s2d::Vec2 kOurPanelAt(171, 336);
constexpr float kEnemyPanelX = 471;
constexpr int kOurPanelZOrder = 10;
constexpr const char* kOurTitlePicture = "ui_kaizhan_wfjd.png";
constexpr const char* kEnemyTitlePicture = "ui_kaizhan_dfjd.png";
constexpr float kPanelTitleBelowTop = 33;
constexpr float kCardWidthShare = 0.98f;
constexpr float kCardHeightShare = 0.25f;
constexpr float kCardsBelowTop = 60;
constexpr float kCardGap = 10;
constexpr const char* kExchangePicture = "ui_zhandou_general_icon3.png";
constexpr float kExchangeAt = 0.77f;  // card widths
constexpr const char* kOurMarkerPicture = "ui_kaizhan_ke1.png";
constexpr const char* kEnemyMarkerPicture = "ui_kaizhan_ke2.png";
constexpr float kMarkerX = 320;
constexpr float kMarkerInset = 27;
constexpr int kMarkerZOrder = 20;
constexpr const char* kFightPicture = "ui_kaizhan_anniu.png";
constexpr const char* kExitPicture = "ui_kaizhan_chetui.png";
const s2d::Vec2 kFightAt(320, 96);
constexpr float kExitX = 580;
constexpr const char* kBottomPlatePicture = "ui_kaizhan_diban.png";

constexpr const char* kGridBackingPicture = "ui_zhandou_hbj.png";
constexpr uint8_t kGridBackingOpacity = 200;
constexpr float kIconScale = 0.85f;
constexpr const char* kMayTakeLanePicture = "ui_zhandou_general_icon2.png";
constexpr const char* kInLanePicture = "ui_zhandou_general_icon1.png";
constexpr const char* kChainPicture = "ui_general_chain.png";
const s2d::Color3B kLockedTint(166, 166, 166);
// Three rows of six hold generals 0 to 17; 18 to 20 go into a shorter fourth row.
constexpr int kIconsPerRow = 6;
constexpr int kFullRows = 3;
constexpr float kGridMargin = 0.1f;   // design widths
constexpr float kGridTop = 0.95f;     // design heights
constexpr float kGridRowStep = 0.1f;  // design heights

constexpr float kCardFocusSeconds = 0.2f;
constexpr float kChosenCardScale = 1.1f;
constexpr float kOtherCardScale = 0.9f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.05f;
constexpr int kSpotlightZOrder = 10;

constexpr const char* kNoGeneralText = "请派武将迎敌！";
constexpr const char* kNoGeneralTitle = "提示";
constexpr const char* kStartFighting = "NC_START_FIGHTING";
constexpr const char* kBackDoubtful = "NC_BACK_DOUBTFUL";
constexpr const char* kSecondBattleShield = "SHIELD_SECONDBATTLE";
constexpr const char* kFightHint = "点击开战";
constexpr int kPresetCity = 1;
constexpr int kPresetLevel = 1;
// Indexed by lane, and written over the manager's line-up when the screen is built for a normal
// battle in level 1 of city 1.
constexpr GENERAL_TYPES kPresetLanes[kLaneCount] = {static_cast<GENERAL_TYPES>(20), static_cast<GENERAL_TYPES>(17),
                                                    static_cast<GENERAL_TYPES>(15)};

// Tutorial steps of the line-up.
constexpr int kEnterBattleStep = 1;
// The second trip to the first city and the boss battle wait for the fight button too.
constexpr int kSecondTripStep = 12;
constexpr int kBossBattleStep = 18;
// "此时不强制引导": a finger alone on the fight button.
constexpr int kUnforcedStep = 14;
constexpr int kGuideFingerZOrder = 1;
// In steps 3 to 5 the wanted general is the step minus 3, so generals 0, 1 and 2 are asked for in
// turn; step 6 points at the fight button.
constexpr int kFirstPickStep = 3;
constexpr int kLastPickStep = 5;
constexpr int kFightStep = 6;
// A battleMode of 0 reports a level start; any other value costs one token instead.
constexpr int kPlainBattleKind = 0;

SquadType laneOf(int lane) { return static_cast<SquadType>(lane); }

}  // namespace

DoubtfulLayer* DoubtfulLayer::create(s2d::Size size) { return s2d::create<DoubtfulLayer>(size); }

// The size is only kept for getSize(); the layout is worked out from the window.
bool DoubtfulLayer::init(s2d::Size size) {
    if (!s2d::Layer::init()) return false;
    size_ = size;
    initDoubtfulLayer();
    return true;
}

// Both registrations made at the end of initDoubtfulLayer point at this object, so they have to go
// before it does; a later restraint change or shield notification would otherwise call a destroyed
// layer.
DoubtfulLayer::~DoubtfulLayer() {
    SquadFormationManager::getInstance()->removeSquadRestrainObserver(this);
    s2d::NotificationCenter::getInstance()->removeObserver(this, kSecondBattleShield);
}

// Builds the whole screen once. The order matters: the preset line-up must be set before the
// markers first read the formation, and the layer registers as an observer last, when the cards
// and markers its callbacks touch exist.
void DoubtfulLayer::initDoubtfulLayer() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    SquadFormationManager* formation = SquadFormationManager::getInstance();

    designArea_ = s2d::Sprite::create();
    designArea_->setContentSize(kDesignSize);
    designArea_->setPosition(window.width / 2, window.height / 2);
    // One factor for both directions keeps the proportions. A 640 by 1136 window gives min(1,
    // 0.947), so the height decides; 640 by 1280 gives min(1, 1.067), so the width does.
    designArea_->setScale(std::min(window.width / kDesignSize.width, window.height / kDesignFitHeight));
    addChild(designArea_);

    s2d::Sprite* title = ScreenToolkit::frameSprite(kTitlePicture);
    title->setPosition(kTitleAt);
    designArea_->addChild(title);

    ourPanel_ = ScreenToolkit::nineSlice(kPanelPicture, kPanelInsets);
    ourPanel_->setContentSize(kPanelSize);
    ourPanel_->setPosition(kOurPanelAt);
    designArea_->addChild(ourPanel_, kOurPanelZOrder);
    s2d::Sprite* ourTitle = ScreenToolkit::frameSprite(kOurTitlePicture);
    ourTitle->setPosition(kPanelSize.width / 2, kPanelSize.height - kPanelTitleBelowTop);
    ourPanel_->addChild(ourTitle);

    const s2d::Size card(kCardWidthShare * kPanelSize.width, kCardHeightShare * kPanelSize.height);
    // A card is 264.6 by 97.5, so the centres of lanes 0, 1 and 2 lie at 281.25, 173.75 and 66.25
    // above the panel's bottom. The enemy cards use the same heights, which keeps the two sides of
    // a lane level.
    auto cardY = [&card](int lane) { return kPanelSize.height - kCardsBelowTop - card.height / 2 - lane * (card.height + kCardGap); };
    for (int lane = 0; lane < kLaneCount; ++lane) {
        MyGeneralItem* item = MyGeneralItem::create(card, laneOf(lane), this);
        item->setAnchorPoint(s2d::Vec2(0.5f, 0.5f));
        // Our cards touch the right edge of their panel and the enemy's the left edge of theirs,
        // so the opponents of a lane face each other across the gap.
        item->setPosition(kPanelSize.width - card.width / 2, cardY(lane));
        ourPanel_->addChild(item);
        s2d::MenuItemSprite* exchange =
            ScreenToolkit::pictureItem(kExchangePicture, [this](s2d::Ref* sender) { toggleExchangeGeneralButton(sender); });
        exchange->setPosition(kExchangeAt * card.width, card.height / 2);
        exchange->setVisible(false);
        auto* menu = s2d::Menu::create({exchange});
        menu->setPosition(0, 0);
        // The button carries no lane itself. toggleExchangeGeneralButton gets it from this tag,
        // 1001 to 1003 for lanes 0 to 2, so the button must stay a direct child of this menu.
        menu->setTag(kExchangeMenuTag + lane);
        item->addChild(menu);
        laneCards_[static_cast<size_t>(lane)] = item;
        exchangeButtons_[static_cast<size_t>(lane)] = exchange;
    }

    enemyPanel_ = ScreenToolkit::nineSlice(kPanelPicture, kPanelInsets);
    enemyPanel_->setContentSize(kPanelSize);
    enemyPanel_->setPosition(kEnemyPanelX, ourPanel_->getPositionY());
    designArea_->addChild(enemyPanel_);
    s2d::Sprite* enemyTitle = ScreenToolkit::frameSprite(kEnemyTitlePicture);
    enemyTitle->setPosition(kPanelSize.width / 2, ourTitle->getPositionY());
    enemyPanel_->addChild(enemyTitle);

    // Kept for the life of the screen: it supplies the enemy cards here and the battle mode when
    // the fight button is tapped.
    level_ = SquadBattleManager::getInstance()->getCurrentLevelInfo();
    if (level_.cityId == kPresetCity && level_.levelId == kPresetLevel && AssetsBattle::getInstance()->getCurrentBattleIsNormal()) {
        for (int lane = 0; lane < kLaneCount; ++lane) formation->setSquadGeneral(laneOf(lane), kPresetLanes[lane]);
    }

    for (int lane = 0; lane < kLaneCount; ++lane) {
        const auto at = static_cast<size_t>(lane);
        EnemyGeneralItem* item = EnemyGeneralItem::create(card, level_.enemyGeneralIds[at], level_.enemyGeneralLevels[at], laneOf(lane));
        item->setAnchorPoint(s2d::Vec2(0.5f, 0.5f));
        item->setPosition(card.width / 2, cardY(lane));
        enemyPanel_->addChild(item);
    }

    initGeneralList();

    // The step is (390 - 54) / 3 = 112, which puts the markers of lanes 0, 1 and 2 at heights 421,
    // 309 and 197 in the design area, close to the card centres.
    const float step = (kPanelSize.height - 2 * kMarkerInset) / kLaneCount;
    for (const char* picture : {kOurMarkerPicture, kEnemyMarkerPicture}) {
        // This compares pointers, not text. It works because the loop's list holds the very same
        // constants; a copied file name would land in the enemy's list.
        s2d::Vector<s2d::Sprite*>& markers = picture == kOurMarkerPicture ? ourMarkers_ : enemyMarkers_;
        for (int lane = 0; lane < kLaneCount; ++lane) {
            s2d::Sprite* marker = ScreenToolkit::frameSprite(picture);
            marker->setPosition(kMarkerX, (kOurPanelAt.y - kMarkerInset) + step - lane * step);
            designArea_->addChild(marker, kMarkerZOrder);
            markers.pushBack(marker);
        }
    }
    // Nothing has been reported to this layer yet, so the first state of each marker is asked for
    // here and passed through the same handler that later changes use.
    for (int lane = 0; lane < kLaneCount; ++lane) onSquadRestrainChanged(laneOf(lane), formation->isOurArmRestrain(laneOf(lane)));

    fightButton_ = ScreenToolkit::pictureItem(kFightPicture, [this](s2d::Ref* sender) { toggleFightingButton(sender); });
    fightButton_->setPosition(kFightAt);
    exitButton_ = ScreenToolkit::pictureItem(kExitPicture, [this](s2d::Ref* sender) { toggleExitButton(sender); });
    exitButton_->setPosition(kExitX, kFightAt.y);
    auto* buttons = s2d::Menu::create({fightButton_, exitButton_});
    buttons->setPosition(0, 0);
    designArea_->addChild(buttons);

    // The plate is a child of the layer, not of the design area, so it spans the window's full
    // width whatever scale the design area has. The check on its width avoids a division by zero.
    s2d::Sprite* plate = ScreenToolkit::frameSprite(kBottomPlatePicture);
    plate->setAnchorPoint(s2d::Vec2(0.5f, 0.0f));
    plate->setPosition(getContentSize().width / 2, 0);
    const float plateWidth = plate->getContentSize().width;
    if (plateWidth > 0) plate->setScale(window.width / plateWidth);
    addChild(plate);

    formation->addSquadRestrainObserver(this);
    s2d::NotificationCenter::getInstance()->addObserver(this, &DoubtfulLayer::onAddShield_SecondBattle, kSecondBattleShield);
}

// Creates one icon per general, in order, so that an icon's place in generalIcons_, its tag and
// the general's number are the same value. The tap handlers and the tutorial spotlight rely on
// that.
void DoubtfulLayer::initGeneralList() {
    GeneralDataHelper* generals = GeneralDataHelper::getInstance();
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    s2d::Sprite* backing = ScreenToolkit::frameSprite(kGridBackingPicture);
    const float backingWidth = backing->getContentSize().width;
    if (backingWidth > 0) backing->setScale(kDesignSize.width / backingWidth);
    backing->setOpacity(kGridBackingOpacity);
    // The four rows lie at 912, 816, 720 and 624; their middle is one and a half steps below the
    // first, at 768.
    backing->setPosition(kDesignSize.width / 2, kGridTop * kDesignSize.height - 1.5f * kGridRowStep * kDesignSize.height);
    designArea_->addChild(backing);

    const float margin = kGridMargin * kDesignSize.width;
    // Six icons have five gaps between their centres: (640 - 128) / 5 = 102.4.
    const float column = (kDesignSize.width - 2 * margin) / (kIconsPerRow - 1);
    const float top = kGridTop * kDesignSize.height;
    const float row = kGridRowStep * kDesignSize.height;
    // With fewer overview records than 21 the grid is simply shorter, and no record is asked for
    // that does not exist.
    const int count = std::min(kGeneralCount, static_cast<int>(generals->getAllMyGeneralOverviewData().size()));
    std::vector<s2d::MenuItem*> items;
    for (int i = 0; i < count; ++i) {
        const auto general = static_cast<GENERAL_TYPES>(i);
        const std::string& portrait = generals->getMyGeneralOverviewData(general).portrait;
        s2d::MenuItemSprite* icon = ScreenToolkit::pictureItem(portrait, [this](s2d::Ref* sender) { toggleGeneralIcon(sender); });
        icon->setTag(i);
        icon->setScale(kIconScale);
        const s2d::Size face = icon->getContentSize();
        // Each icon carries both overlays from the start, hidden and fitted to its width. Later
        // code looks them up by tag without a null check, so every icon needs both.
        for (const auto& [picture, tag] : {std::pair{kMayTakeLanePicture, kMayTakeLaneTag}, std::pair{kInLanePicture, kInLaneTag}}) {
            s2d::Sprite* overlay = ScreenToolkit::frameSprite(picture);
            overlay->setPosition(face.width / 2, face.height / 2);
            if (overlay->getContentSize().width > 0) overlay->setScale(face.width / overlay->getContentSize().width);
            overlay->setTag(tag);
            overlay->setVisible(false);
            icon->addChild(overlay);
        }
        // A general not yet bought gets two crossed chains, the second a mirrored child centred on
        // the first, and a grey tint on whichever images the icon has.
        if (archive->isGeneralBuy(general) == 0) {
            s2d::Sprite* chain = ScreenToolkit::frameSprite(kChainPicture);
            chain->setPosition(face.width / 2, face.height / 2);
            s2d::Sprite* crossing = ScreenToolkit::frameSprite(kChainPicture);
            crossing->setFlippedX(true);
            crossing->setPosition(chain->getContentSize().width / 2, chain->getContentSize().height / 2);
            chain->addChild(crossing);
            icon->addChild(chain);
            for (s2d::Node* image : {icon->getNormalImage(), icon->getSelectedImage()}) {
                if (image != nullptr) image->setColor(kLockedTint);
            }
            // This also serves as the lock mark later: onMyGeneralItemPrepareChangeGeneral reads
            // it to leave locked icons without an overlay.
            icon->setEnabled(false);
        }
        if (i < kIconsPerRow * kFullRows) {
            icon->setPosition(margin + (i % kIconsPerRow) * column, top - (i / kIconsPerRow) * row);
        } else {
            // Generals 18, 19 and 20 become k = 0, 1 and 2 at x = 217.6, 320 and 422.4, centred
            // under the full rows.
            const int k = i - kIconsPerRow * kFullRows;
            icon->setPosition(kDesignSize.width / 2 - column + k * column, top - kFullRows * row);
        }
        generalIcons_.pushBack(icon);
        items.push_back(icon);
    }
    auto* menu = s2d::Menu::createWithArray(items);
    menu->setAnchorPoint(s2d::Vec2::ZERO);
    menu->setPosition(0, 0);
    designArea_->addChild(menu);
}

// The layer can be entered more than once, but the hint is shown for the first entry only. It is
// run as an action on the design area instead of being called directly.
void DoubtfulLayer::onEnter() {
    s2d::Layer::onEnter();
    if (!firstEntry_) return;
    firstEntry_ = false;
    designArea_->runAction(s2d::Sequence::create(s2d::CallFunc::create([this] { showEnterBattleHint(); })));
}

// Step 14 gets just a finger on the fight button, steps 1, 12 and 18 a spotlight over the screen,
// and other steps nothing.
void DoubtfulLayer::showEnterBattleHint() {
    const int step = GameArchiveManager::getInstance()->getTutorialCount();
    if (step == kUnforcedStep) {
        ScreenToolkit::addGuideFinger(fightButton_, fightButton_, kFightHint, FingerSprite::eHintAlignment_Centre,
                                      kGuideFingerZOrder, FingerSprite::kGuideFingerTag);
        return;
    }
    if (step != kEnterBattleStep && step != kSecondTripStep && step != kBossBattleStep) return;
    ScreenToolkit::addSpotlight(this, fightButton_, "点击进入战斗", FingerSprite::eHintAlignment_Centre, kSpotlightZOrder);
}

void DoubtfulLayer::spotlightFightButton() {
    ScreenToolkit::addSpotlight(this, fightButton_, kFightHint, FingerSprite::eHintAlignment_Centre, kSpotlightZOrder);
}

// First half of a change, called for the lane card that was tapped. Tapping another card while a
// change is pending moves the change to that lane; the flag stays set until an icon or exchange
// button completes it.
void DoubtfulLayer::onMyGeneralItemPrepareChangeGeneral(SquadType lane) {
    changePending_ = true;
    laneBeingChanged_ = lane;
    const GENERAL_TYPES current = SquadFormationManager::getInstance()->getSquadGeneral(lane);
    for (s2d::MenuItemSprite* icon : generalIcons_) {
        // An unlocked icon shows exactly one of the two overlays, a locked one neither.
        const bool enabled = icon->isEnabled();
        const bool inLane = icon->getTag() == current;
        icon->getChildByTag(kInLaneTag)->setVisible(enabled && inLane);
        icon->getChildByTag(kMayTakeLaneTag)->setVisible(enabled && !inLane);
    }
    // Stops a focus animation still running from an earlier tap, so the new one starts from scale
    // 1 and does not compete with it.
    resetCardScales();
    for (int other = 0; other < kLaneCount; ++other) {
        MyGeneralItem* card = laneCards_[static_cast<size_t>(other)];
        const bool chosen = other == lane;
        card->runAction(s2d::EaseBackOut::create(s2d::ScaleTo::create(kCardFocusSeconds, chosen ? kChosenCardScale : kOtherCardScale)));
        // The chosen card has no exchange button, as a lane cannot be swapped with itself.
        exchangeButtons_[static_cast<size_t>(other)]->setVisible(!chosen);
    }
    const int step = GameArchiveManager::getInstance()->getTutorialCount();
    if (step >= kFirstPickStep && step <= kLastPickStep) {
        // The shield that is up goes first, then the spotlight moves on to the icon of the wanted
        // general. The pick is checked against the icon count because the grid may be short.
        ShieldLayer::removeShield();
        const int pick = step - kFirstPickStep;
        if (pick < static_cast<int>(generalIcons_.size())) {
            ScreenToolkit::addSpotlight(this, generalIcons_.at(static_cast<size_t>(pick)), "点击上阵",
                                        FingerSprite::eHintAlignment_Right, kSpotlightZOrder);
        }
    }
}

// Second half of a change. Without a pending change a tap on an icon does nothing, and clearing
// the flag at once makes one card tap good for one pick.
void DoubtfulLayer::toggleGeneralIcon(s2d::Ref* sender) {
    auto* icon = dynamic_cast<s2d::Node*>(sender);
    if (!changePending_ || icon == nullptr) return;
    changePending_ = false;
    SquadFormationManager* formation = SquadFormationManager::getInstance();
    const auto chosen = static_cast<GENERAL_TYPES>(icon->getTag());
    const GENERAL_TYPES old = formation->getSquadGeneral(laneBeingChanged_);
    // Picking the general who already stands in the lane takes him out and leaves it empty.
    formation->setSquadGeneral(laneBeingChanged_, chosen == old ? eGeneralType_None : chosen);
    if (chosen != old) {
        // Keeps a general from standing in two lanes: the lane he came from receives the old
        // general of this one. With lanes 20, 17, 15 and lane 0 changing to 17 the result is 17,
        // 20, 15. If lane 0 was empty, he just moves and leaves his former lane empty. The changed
        // lane itself is skipped, since it holds the chosen general by now.
        for (int lane = 0; lane < kLaneCount; ++lane) {
            if (lane == laneBeingChanged_ || formation->getSquadGeneral(laneOf(lane)) != chosen) continue;
            formation->setSquadGeneral(laneOf(lane), old);
        }
    }
    hideIconOverlays();
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const int step = archive->getTutorialCount();
    // The tutorial advances only when the general it asked for is picked; another choice still
    // changes the lane but leaves the step as it is. The third right pick reaches step 6 and hands
    // over to the fight button.
    if (step >= kFirstPickStep && step <= kLastPickStep && chosen == step - kFirstPickStep) {
        archive->setTutorialCount(step + 1);
        if (step + 1 == kFightStep) {
            ShieldLayer::removeShield();
            spotlightFightButton();
        }
    }
    hideExchangeButtons();
    resetCardScales();
}

// The other way to finish a change: swaps the waiting lane with the lane of the tapped button. An
// empty lane swaps like a filled one.
void DoubtfulLayer::toggleExchangeGeneralButton(s2d::Ref* sender) {
    auto* button = dynamic_cast<s2d::Node*>(sender);
    if (!changePending_ || button == nullptr || button->getParent() == nullptr) return;
    const int target = button->getParent()->getTag() - kExchangeMenuTag;
    if (target < 0 || target >= kLaneCount) return;
    changePending_ = false;
    SquadFormationManager* formation = SquadFormationManager::getInstance();
    // Read before the next call overwrites this lane; otherwise the target would get its own
    // general back.
    const GENERAL_TYPES old = formation->getSquadGeneral(laneBeingChanged_);
    formation->setSquadGeneral(laneBeingChanged_, formation->getSquadGeneral(laneOf(target)));
    formation->setSquadGeneral(laneOf(target), old);
    hideExchangeButtons();
    resetCardScales();
}

void DoubtfulLayer::hideExchangeButtons() {
    for (s2d::MenuItemSprite* button : exchangeButtons_) button->setVisible(false);
}

// Actions are stopped before the scale is set, as a running ScaleTo would go on changing it
// afterwards.
void DoubtfulLayer::resetCardScales() {
    for (MyGeneralItem* card : laneCards_) {
        card->stopAllActions();
        card->setScale(1.0f);
    }
}

void DoubtfulLayer::hideIconOverlays() {
    for (s2d::MenuItemSprite* icon : generalIcons_) {
        icon->getChildByTag(kInLaneTag)->setVisible(false);
        icon->getChildByTag(kMayTakeLaneTag)->setVisible(false);
    }
}

// State 1 shows our marker, 2 the enemy's, and any other value hides both. A negative lane turns
// into a huge index in the cast and is caught by the same check as one that is too large.
void DoubtfulLayer::onSquadRestrainChanged(SquadType lane, int state) {
    const auto at = static_cast<size_t>(lane);
    if (at >= ourMarkers_.size() || at >= enemyMarkers_.size()) return;
    ourMarkers_.at(at)->setVisible(state == 1);
    enemyMarkers_.at(at)->setVisible(state == 2);
}

// With no general in any lane it only shows a message and the screen stays open. One filled lane
// is enough to start.
void DoubtfulLayer::toggleFightingButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    ScreenToolkit::pulse(fightButton_, kPulseScale, kPulseSeconds, kPulseSeconds);
    SquadFormationManager* formation = SquadFormationManager::getInstance();
    bool anyLane = false;
    for (int lane = 0; lane < kLaneCount; ++lane) anyLane = anyLane || formation->getSquadGeneral(laneOf(lane)) != eGeneralType_None;
    SceneManager* scenes = SceneManager::getInstance();
    if (!anyLane) {
        scenes->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, kNoGeneralText, kNoGeneralTitle, false);
        return;
    }
    AudioManager::getInstance()->playBattleBackgroundMusic();
    // Copied to a local because level_ belongs to this layer, which popLayer may destroy. After
    // the pop only locals and singletons may be used.
    const int battleKind = level_.battleMode;
    scenes->popLayer(this);
    // The screen may be gone from here on.
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    if (battleKind == kPlainBattleKind) {
        BackEndDataHelper::getInstance()->LvBegin(TextFormatter::format("Level%d", archive->getCurrentStageID()).c_str());
    } else {
        AssetsToken::getInstance()->addTokenCurrent(BigInteger(-1));
    }
    // Set before the notification goes out, so its receivers already find the fighting flag on.
    AssetsBattle::getInstance()->setIsAnyFighting(true);
    s2d::NotificationCenter::getInstance()->postNotification(kStartFighting);
}

// Nothing of the layer is used after the pop, for the same reason as in toggleFightingButton.
void DoubtfulLayer::toggleExitButton(s2d::Ref*) {
    SceneManager::getInstance()->popLayer(this);
    s2d::NotificationCenter::getInstance()->postNotification(kBackDoubtful);
}

// Puts the spotlight on the fight button when the notification arrives in step 6, and ignores it
// in other steps.
void DoubtfulLayer::onAddShield_SecondBattle(s2d::Ref*) {
    if (GameArchiveManager::getInstance()->getTutorialCount() != kFightStep) return;
    spotlightFightButton();
}
