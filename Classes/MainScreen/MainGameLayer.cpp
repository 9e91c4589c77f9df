#include "MainScreen/MainGameLayer.h"

#include "Common/AudioManager.h"
#include "Common/DateHelper.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "GameArchiveManager/ArchiveTransaction.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/GameStatics.h"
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
constexpr int kBottomBarZOrder = 2;
constexpr int kTabCount = 6;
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
    if (GameStatics::getInstance()->getMainGameLayer() == this) GameStatics::getInstance()->setMainGameLayer(nullptr);
    s2d::NotificationCenter::getInstance()->removeAllObservers(this);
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
    initTaskButton();
}

// The bottom bar spans the window at its bottom edge; its six tabs are centred on it, the more
// tab last.
void MainGameLayer::initBottomMenu() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    auto* bar = s2d::Sprite::createWithSpriteFrameName(kBottomBarPicture);
    const s2d::Size barSize = bar->getContentSize();
    bar->setScale(window.width / barSize.width);
    bar->setAnchorPoint(s2d::Vec2(0.5f, 0));
    bar->setPosition(window.width / 2, 0);
    addChild(bar, kBottomBarZOrder);

    auto* more = s2d::MenuItemSprite::create(s2d::Sprite::createWithSpriteFrameName(kMoreTabPicture),
                                             s2d::Sprite::createWithSpriteFrameName(kMoreTabPressedPicture),
                                             [this](s2d::Ref* sender) { toggleMoreMenuItem(sender); });
    const float tabWidth = more->getContentSize().width;
    const float firstX = (barSize.width - kTabCount * tabWidth) / 2 + tabWidth / 2;
    more->setPosition(firstX + kMoreTabIndex * tabWidth, barSize.height / 2);
    auto* tabs = s2d::Menu::create({more});
    tabs->setPosition(0, 0);
    bar->addChild(tabs);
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

void MainGameLayer::toggleMoreMenuItem(s2d::Ref*) {
    AudioManager::getInstance()->playGameEffect(eEffect_ButtonTap, false);
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_Settings);
}

void MainGameLayer::onKeyReleased(s2d::EventKeyboard::KeyCode key, s2d::Event*) {
    if (key != s2d::EventKeyboard::KeyCode::KEY_BACK) return;
    phone::callActivityVoidMethod("exitGame");
}
