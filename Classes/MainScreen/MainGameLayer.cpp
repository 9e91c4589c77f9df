#include "MainScreen/MainGameLayer.h"

#include "GamePlayData/GameStatics.h"
#include "MainScreen/KowtowStage.h"
#include "phone/JavaBridge.h"
#include "s2d/Director.h"
#include "s2d/EventDispatcher.h"
#include "s2d/EventListener.h"

namespace {

constexpr const char* kTopFramePicture = "ui_panel_top_frame.png";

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
}

void MainGameLayer::onEnter() {
    s2d::Layer::onEnter();
    ++entries_;
    if (layoutBuilt_) return;
    layoutBuilt_ = true;
    initLayout();
}

void MainGameLayer::initLayout() {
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

void MainGameLayer::onKeyReleased(s2d::EventKeyboard::KeyCode key, s2d::Event*) {
    if (key != s2d::EventKeyboard::KeyCode::KEY_BACK) return;
    phone::callActivityVoidMethod("exitGame");
}
