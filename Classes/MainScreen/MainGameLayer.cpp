#include "MainScreen/MainGameLayer.h"

#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "phone/JavaBridge.h"
#include "s2d/EventDispatcher.h"
#include "s2d/EventListener.h"

namespace {
// Where the bottom menu's shop tab sits on the 512 x 768 window.
const s2d::Vec2 kStoreButtonAt(352, 40);
}  // namespace

MainGameLayer* MainGameLayer::create() { return s2d::create<MainGameLayer>(); }

bool MainGameLayer::init() {
    if (!s2d::Layer::init()) return false;
    auto* keys = s2d::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](s2d::EventKeyboard::KeyCode key, s2d::Event* event) { onKeyReleased(key, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    auto* store = s2d::Button::create("ui_panel_shop2.png", "ui_panel_shop.png", "ui_panel_shop.png",
                                      s2d::Button::TextureResType::PLIST);
    store->setPosition(kStoreButtonAt);
    store->addClickEventListener([this](s2d::Ref* sender) { toggleStoreMenuItem(sender); });
    addChild(store);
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

void MainGameLayer::toggleStoreMenuItem(s2d::Ref*) {
    ScreenToolkit::playTapEffect();
    SceneManager::getInstance()->pushSceneStoreLayer(0);
}
