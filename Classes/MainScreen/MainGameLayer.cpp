#include "MainScreen/MainGameLayer.h"

#include "Battle/BattleStage/BattleStage.h"
#include "phone/JavaBridge.h"
#include "s2d/Director.h"
#include "s2d/EventDispatcher.h"
#include "s2d/EventListener.h"

namespace {
// The battle host lies over the stage so that its city button takes its touches.
constexpr int kBattleStageZOrder = 10;
}  // namespace

MainGameLayer* MainGameLayer::create() { return s2d::create<MainGameLayer>(); }

bool MainGameLayer::init() {
    if (!s2d::Layer::init()) return false;
    auto* keys = s2d::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](s2d::EventKeyboard::KeyCode key, s2d::Event* event) { onKeyReleased(key, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    addChild(BattleStage::create(s2d::Director::getInstance()->getWinSize()), kBattleStageZOrder);
    return true;
}

void MainGameLayer::onEnter() {
    s2d::Layer::onEnter();
    ++entries_;
    layoutBuilt_ = true;
}

void MainGameLayer::onKeyReleased(s2d::EventKeyboard::KeyCode key, s2d::Event*) {
    if (key != s2d::EventKeyboard::KeyCode::KEY_BACK) return;
    phone::callActivityVoidMethod("exitGame");
}
