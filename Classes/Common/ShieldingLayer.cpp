/*
 * Builds a dim layer and a touch listener in init, and on destruction drops the layer's listeners
 * and tells SceneManager to forget it, so that neither keeps a pointer to a dead layer.
 */
#include "Common/ShieldingLayer.h"

#include "Common/SceneManager.h"
#include "s2d/EventDispatcher.h"
#include "s2d/EventListener.h"

namespace {
const s2d::Color4B kDimColour(0, 0, 0, 100);
}  // namespace

ShieldingLayer* ShieldingLayer::create() { return s2d::create<ShieldingLayer>(); }

bool ShieldingLayer::init() {
    if (!Layer::init()) return false;
    s2d::LayerColor* dim = s2d::LayerColor::create(kDimColour);
    if (dim == nullptr) return false;
    addChild(dim);
    s2d::EventListenerTouchOneByOne* swallow = s2d::EventListenerTouchOneByOne::create();
    swallow->setSwallowTouches(true);
    // Accepts without looking at the position; swallowing only works on touches that are claimed
    // here.
    swallow->onTouchBegan = [](s2d::Touch*, s2d::Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(swallow, this);
    return true;
}

ShieldingLayer::~ShieldingLayer() {
    getEventDispatcher()->removeEventListenersForTarget(this);
    SceneManager::getInstance()->forgetShieldingLayer(this);
}
