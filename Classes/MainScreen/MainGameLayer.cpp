#include "MainScreen/MainGameLayer.h"

#include <algorithm>

#include "Battle/BattleStage/BattleStage.h"
#include "Common/DateHelper.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "GameArchiveManager/ArchiveTransaction.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/GameStatics.h"
#include "GeneralData/GeneralDataHelper.h"
#include "Generals/GeneralUpgradeScroll.h"
#include "Generals/SoldierUpgradeScroll.h"
#include "MainScreen/KowtowStage.h"
#include "Task/AchievementManager/AchievementManager.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "Task/TaskLayer/TaskLayer.h"
#include "phone/JavaBridge.h"
#include "s2d/Director.h"
#include "s2d/EventDispatcher.h"
#include "s2d/EventListener.h"
#include "s2d/Log.h"
#include "s2d/Menu.h"
#include "s2d/NotificationCenter.h"
#include "s2d/MenuItem.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kBottomBarPicture = "ui_zhugongneng_di.png";
constexpr const char* kMoreTabPicture = "ui_panel_more2.png";
constexpr const char* kMoreTabPressedPicture = "ui_panel_more.png";
constexpr const char* kBarracksTabPicture = "ui_panel_barrack2.png";
constexpr const char* kBarracksTabPressedPicture = "ui_panel_barrack.png";
constexpr const char* kGeneralsTabPicture = "ui_panel_general2.png";
constexpr const char* kGeneralsTabPressedPicture = "ui_panel_general.png";
constexpr int kBottomBarZOrder = 2;
constexpr int kTabCount = 6;
constexpr int kBarracksTabIndex = 2;
constexpr int kGeneralsTabIndex = 3;
constexpr int kMoreTabIndex = 5;
constexpr const char* kTopFramePicture = "ui_panel_top_frame.png";
constexpr const char* kAchieveNormal = "ui_panel_chengjiuN.png";
constexpr const char* kAchievePressed = "ui_panel_chengjiuP.png";
// In top-frame units: x, and y as a share of the frame's height.
constexpr float kAchieveButtonX = 591.0f;
constexpr float kAchieveButtonHeightShare = 0.55f;
constexpr float kRedDotShare = 0.8f;
constexpr const char* kBackgroundBackNotification = "NC_BACKGROUND_BACK";
constexpr int kAchievementFlag = 0;
constexpr int kDailyFlag = 1;
const s2d::Vec2 kTabDotAt(0.85f, 0.8f);
constexpr int kGeneralsTutorialSteps[] = {16, 23};
constexpr int kBarracksTutorialStep = 6;

}  // namespace

MainGameLayer* MainGameLayer::create() { return s2d::create<MainGameLayer>(); }

bool MainGameLayer::init() {
    if (!s2d::Layer::init()) return false;
    auto* keys = s2d::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](s2d::EventKeyboard::KeyCode key, s2d::Event* event) { onKeyReleased(key, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    GameStatics::getInstance()->setMainGameLayer(this);
    return true;
}

MainGameLayer::~MainGameLayer() {
    s2d::NotificationCenter::getInstance()->removeAllObservers(this);
    if (GameStatics::getInstance()->getMainGameLayer() == this) GameStatics::getInstance()->setMainGameLayer(nullptr);
    AchievementManager::getInstance()->removeAchieveProgressObserver(this);
    ActiveEventManager::getInstance()->removeActiveProgressObserver(this);
}

void MainGameLayer::onEnter() {
    s2d::Layer::onEnter();
    ++entries_;
    if (!layoutBuilt_) {
        layoutBuilt_ = true;
        initLayout();
    }
    refreshDayActivity();
}

void MainGameLayer::initLayout() {
    initBottomMenu();
    initTopFrameAndStage();
    initTabs();
    initTaskButton();
    initBattleHost();
}

// The bottom bar spans the window at its bottom edge; its six tabs are centred on it, the more
// tab last.
void MainGameLayer::initBottomMenu() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    bottomBar_ = ScreenToolkit::frameSprite(kBottomBarPicture);
    const s2d::Size barSize = bottomBar_->getContentSize();
    if (barSize.width > 0) bottomBar_->setScale(window.width / barSize.width);
    bottomBar_->setAnchorPoint(s2d::Vec2(0.5f, 0));
    bottomBar_->setPosition(window.width / 2, 0);
    addChild(bottomBar_, kBottomBarZOrder);

    s2d::MenuItemSprite* more = ScreenToolkit::pictureItem(kMoreTabPicture, kMoreTabPressedPicture,
                                                           [this](s2d::Ref* sender) { toggleMoreMenuItem(sender); });
    tabWidth_ = more->getContentSize().width;
    firstTabX_ = (barSize.width - kTabCount * tabWidth_) / 2 + tabWidth_ / 2;
    more->setPosition(firstTabX_ + kMoreTabIndex * tabWidth_, barSize.height / 2);
    tabs_ = s2d::Menu::create({more});
    tabs_->setPosition(0, 0);
    bottomBar_->addChild(tabs_);
}

// The top frame spans the window at its top edge; the tapping stage hangs below it.
void MainGameLayer::initTopFrameAndStage() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    topFrame_ = s2d::Sprite::createWithSpriteFrameName(kTopFramePicture);
    float stageTop = window.height;
    if (topFrame_ != nullptr) {
        topFrame_->setScale(window.width / topFrame_->getContentSize().width);
        topFrame_->setAnchorPoint(s2d::Vec2(0.5f, 1.0f));
        topFrame_->setPosition(window.width / 2, window.height);
        addChild(topFrame_, kTopFrameZOrder);
        GameStatics::getInstance()->setCoinIconPoint(topFrame_->convertToWorldSpace(s2d::Vec2(kCoinIconX, kCoinIconY)));
        stageTop -= topFrame_->getContentSize().height * topFrame_->getScale();
    }
    kowtowStage_ = KowtowStage::createWithContentWidth(window.width);
    if (kowtowStage_ == nullptr) return;
    kowtowStage_->setAnchorPoint(s2d::Vec2(0.0f, 1.0f));
    kowtowStage_->setPosition(0.0f, stageTop);
    addChild(kowtowStage_, kStageZOrder);
}

void MainGameLayer::initTaskButton() {
    if (topFrame_ != nullptr) {
        achieveButton_ = ScreenToolkit::pictureItem(kAchieveNormal, kAchievePressed,
                                                    [this](s2d::Ref* sender) { toggleAchieveMenuItem(sender); });
        achieveButton_->setPosition(kAchieveButtonX, kAchieveButtonHeightShare * topFrame_->getContentSize().height);
        achieveRedDot_ = ScreenToolkit::addRedDot(achieveButton_);
        const s2d::Size buttonSize = achieveButton_->getContentSize();
        achieveRedDot_->setPosition(kRedDotShare * buttonSize.width, kRedDotShare * buttonSize.height);
        auto* menu = s2d::Menu::create({achieveButton_});
        menu->setPosition(0, 0);
        topFrame_->addChild(menu);
    }
    s2d::NotificationCenter* centre = s2d::NotificationCenter::getInstance();
    centre->addObserver(this, &MainGameLayer::onExitAchievement, TaskLayer::kExitNotification);
    centre->addObserver(this, &MainGameLayer::onBackgroundBack, kBackgroundBackNotification);
    AchievementManager::getInstance()->addAchieveProgressObserver(this);
    ActiveEventManager::getInstance()->addActiveProgressObserver(this);
}

void MainGameLayer::toggleAchieveMenuItem(s2d::Ref*) {
    ScreenToolkit::playTap();
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_Tasks);
}

void MainGameLayer::onAchieveSuccess(AchievementType) {
    if (achieveRedDot_ != nullptr) achieveRedDot_->setVisible(true);
}

void MainGameLayer::onActiveSuccess(ActiveEventType) {
    if (achieveRedDot_ != nullptr) achieveRedDot_->setVisible(true);
}

void MainGameLayer::onExitAchievement(s2d::Ref*) { showAchieveRedDotIfWaiting(); }

void MainGameLayer::onBackgroundBack(s2d::Ref*) { refreshDayActivity(); }

void MainGameLayer::refreshDayActivity() {
    ActiveEventManager* daily = ActiveEventManager::getInstance();
    // A bare screen (no daily tasks loaded) has no day to keep.
    if (daily->getAllActiveEventData().empty()) return;
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const std::string today = DateHelper::GetDateNow();
    if (ActiveEventManager::needsDailyReset(today, archive->getActiveDays())) {
        ArchiveTransaction scope;
        archive->setActiveDays(today);
        daily->reset();
        archive->setEnableShareWeiXin(1);
        AssetsTimer::getInstance()->doPreferentialCooldown();
        if (!scope.commit()) s2d::log("MainGameLayer: the new day was not stored; the next entry tries again");
    }
    showAchieveRedDotIfWaiting();
}

void MainGameLayer::showAchieveRedDotIfWaiting() {
    if (achieveRedDot_ == nullptr) return;
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    achieveRedDot_->setVisible(archive->getIsHaveAchieveOrActiveToGet(kAchievementFlag) ||
                               archive->getIsHaveAchieveOrActiveToGet(kDailyFlag));
}

// The barracks and generals tabs, and their lists between the tapping stage and the bar.
void MainGameLayer::initTabs() {
    // Without game data (a bare screen) there is nothing to list.
    if (GeneralDataHelper::getInstance()->getAllMyGeneralOverviewData().empty()) return;
    const s2d::Size barSize = bottomBar_->getContentSize();
    auto callback = [this](s2d::Ref* sender) { toggleMianMenuItem(sender); };
    barracksTab_ = ScreenToolkit::pictureItem(kBarracksTabPicture, kBarracksTabPressedPicture, callback);
    generalsTab_ = ScreenToolkit::pictureItem(kGeneralsTabPicture, kGeneralsTabPressedPicture, callback);
    barracksTab_->setPosition(firstTabX_ + kBarracksTabIndex * tabWidth_, barSize.height / 2);
    generalsTab_->setPosition(firstTabX_ + kGeneralsTabIndex * tabWidth_, barSize.height / 2);
    tabs_->addChild(barracksTab_);
    tabs_->addChild(generalsTab_);
    for (s2d::Sprite** dot : {&barracksDot_, &generalsDot_}) {
        s2d::MenuItemSprite* tab = dot == &barracksDot_ ? barracksTab_ : generalsTab_;
        *dot = ScreenToolkit::addRedDot(tab);
        (*dot)->setPosition(kTabDotAt.x * tab->getContentSize().width, kTabDotAt.y * tab->getContentSize().height);
    }

    s2d::NotificationCenter* centre = s2d::NotificationCenter::getInstance();
    centre->addObserver(this, &MainGameLayer::showGeneralRedPoint, kGeneralsDotNotification);
    centre->addObserver(this, &MainGameLayer::showSoldierRedPoint, kBarracksDotNotification);

    const s2d::Rect area = contentArea();
    armyList_ = SoldierUpgradeScroll::createWithContentSize(area.size);
    generalList_ = GeneralUpgradeScroll::createWithContentSize(area.size);
    for (s2d::Node* list : {static_cast<s2d::Node*>(armyList_), static_cast<s2d::Node*>(generalList_)}) {
        if (list == nullptr) continue;
        list->setAnchorPoint(s2d::Vec2::ANCHOR_BOTTOM_LEFT);
        list->setPosition(area.origin);
        list->setVisible(false);
        addChild(list);
    }
}

// Between the tapping stage and the bottom bar.
s2d::Rect MainGameLayer::contentArea() const {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    const float bottom = bottomBar_->getContentSize().height * bottomBar_->getScaleY();
    float top = window.height;
    if (kowtowStage_ != nullptr) {
        top = kowtowStage_->getPositionY() - kowtowStage_->getContentSize().height * kowtowStage_->getScaleY();
    } else if (topFrame_ != nullptr) {
        top -= topFrame_->getContentSize().height * topFrame_->getScaleY();
    }
    return s2d::Rect(0, bottom, window.width, std::max(0.0f, top - bottom));
}

// The content area shows the battle host while the map tab is the chosen one, as at the start.
void MainGameLayer::initBattleHost() {
    const s2d::Rect area = contentArea();
    battleStage_ = BattleStage::create(area.size);
    if (battleStage_ == nullptr) return;
    battleStage_->setAnchorPoint(s2d::Vec2(0.0f, 1.0f));
    battleStage_->setPosition(0.0f, area.origin.y + area.size.height);
    addChild(battleStage_, kBattleStageZOrder);
}

void MainGameLayer::toggleMoreMenuItem(s2d::Ref*) {
    ScreenToolkit::playTap();
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_Settings);
}

void MainGameLayer::toggleMianMenuItem(s2d::Ref* sender) {
    ScreenToolkit::playTap();
    const bool generals = sender == generalsTab_;
    const bool barracks = sender == barracksTab_;
    if (generalList_ != nullptr) generalList_->setVisible(generals);
    if (armyList_ != nullptr) armyList_->setVisible(barracks);
    if (battleStage_ != nullptr) battleStage_->setVisible(!generals && !barracks);
    const int step = GameArchiveManager::getInstance()->getTutorialCount();
    s2d::NotificationCenter* centre = s2d::NotificationCenter::getInstance();
    if (generals && (step == kGeneralsTutorialSteps[0] || step == kGeneralsTutorialSteps[1])) {
        centre->postNotification("SHIELD_UPG_GENERAL");
    }
    if (barracks && step == kBarracksTutorialStep) centre->postNotification(SoldierUpgradeScroll::kTutorialNotification);
}

void MainGameLayer::showGeneralRedPoint(s2d::Ref* object) {
    if (generalsDot_ != nullptr) generalsDot_->setVisible(ScreenToolkit::redDotShown(object));
}

void MainGameLayer::showSoldierRedPoint(s2d::Ref* object) {
    if (barracksDot_ != nullptr) barracksDot_->setVisible(ScreenToolkit::redDotShown(object));
}

void MainGameLayer::onKeyReleased(s2d::EventKeyboard::KeyCode key, s2d::Event*) {
    if (key != s2d::EventKeyboard::KeyCode::KEY_BACK) return;
    phone::callActivityVoidMethod("exitGame");
}
