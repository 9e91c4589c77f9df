/*
 * Sizes layers to the window, switches key listening on and off, and builds colour-filled layers.
 * The LayerColor creators that take a colour, and its init(), all end in the three-argument
 * initWithColor, which runs Layer::init and then stores colour, opacity and size on the node.
 */
#include "s2d/Layer.h"

#include "s2d/Director.h"
#include "s2d/EventDispatcher.h"
#include "s2d/EventListener.h"

namespace s2d {

Layer* Layer::create() { return s2d::create<Layer>(); }

bool Layer::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::setKeyboardEnabled(bool enabled) {
    // keyboardListener_ is both the handle and the on/off flag, so a repeated call stops here
    // instead of registering a second listener.
    if (enabled == isKeyboardEnabled()) return;
    if (!enabled) {
        getEventDispatcher()->removeEventListener(keyboardListener_);
        keyboardListener_ = nullptr;
        return;
    }
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [this](EventKeyboard::KeyCode key, Event* event) { onKeyPressed(key, event); };
    listener->onKeyReleased = [this](EventKeyboard::KeyCode key, Event* event) { onKeyReleased(key, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    keyboardListener_ = listener;
}

LayerColor* LayerColor::create() { return s2d::create<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor();
    if (!layer->initWithColor(color)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (!layer->initWithColor(color, width, height)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Layer::init is called by name because the virtual init() leads back here and would recurse
    // without end. It also sets the window size, so setContentSize has to come after it.
    if (!Layer::init()) return false;
    // The colour is split over two node properties: Color4B(255, 0, 0, 128) becomes colour (255,
    // 0, 0) and opacity 128, which getColor4B joins again.
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

}  // namespace s2d
