#include "MainScreen/MainGameLayer.h"

#include "Battle/BattleStage/BattleStage.h"
#include "Common/AudioManager.h"
#include "Common/SceneManager.h"
#include "GamePlayData/GameStatics.h"
#include "MainScreen/KowtowStage.h"
#include "phone/JavaBridge.h"
#include "s2d/Director.h"
#include "s2d/EventDispatcher.h"
#include "s2d/EventListener.h"
#include "s2d/Menu.h"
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
// The battle host lies over the stage so that its city button takes its touches.
constexpr int kBattleStageZOrder = 10;

}  // namespace

MainGameLayer* MainGameLayer::create() { return s2d::create<MainGameLayer>(); }

bool MainGameLayer::init() {
    if (!s2d::Layer::init()) return false;
    auto* keys = s2d::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](s2d::EventKeyboard::KeyCode key, s2d::Event* event) { onKeyReleased(key, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    GameStatics::getInstance()->setMainGameLayer(this);
    addChild(BattleStage::create(s2d::Director::getInstance()->getWinSize()), kBattleStageZOrder);
    return true;
}

MainGameLayer::~MainGameLayer() {
    if (GameStatics::getInstance()->getMainGameLayer() == this) GameStatics::getInstance()->setMainGameLayer(nullptr);
}

void MainGameLayer::onEnter() {
    s2d::Layer::onEnter();
    ++entries_;
    if (layoutBuilt_) return;
    layoutBuilt_ = true;
    initLayout();
}

void MainGameLayer::initLayout() {
    initBottomMenu();
    initTopFrameAndStage();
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

void MainGameLayer::toggleMoreMenuItem(s2d::Ref*) {
    AudioManager::getInstance()->playGameEffect(eEffect_ButtonTap, false);
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_Settings);
}

void MainGameLayer::onKeyReleased(s2d::EventKeyboard::KeyCode key, s2d::Event*) {
    if (key != s2d::EventKeyboard::KeyCode::KEY_BACK) return;
    phone::callActivityVoidMethod("exitGame");
}
