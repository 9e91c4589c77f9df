/*
 * Creates the tutorial popup and adds it straight to the running scene at a high z-order, which
 * keeps it above ordinary children.
 */
#include "Services/Tutorial1006Helper.h"

#include "Services/Tutorial1006Layer.h"
#include "s2d/Director.h"
#include "s2d/Scene.h"

Tutorial1006Helper* Tutorial1006Helper::getInstance() {
    static Tutorial1006Helper* instance = new Tutorial1006Helper();
    return instance;
}

void Tutorial1006Helper::show1006(const s2d::Vec2& topLeft, const s2d::Vec2& bottomRight,
                                  Tutorial1006Protocol* listener) {
    s2d::Scene* scene = s2d::Director::getInstance()->getRunningScene();
    auto* popup = Tutorial1006Layer::create(topLeft, bottomRight, listener);
    // Without a running scene nothing is shown, and the listener gets no closing call.
    if (scene && popup) scene->addChild(popup, kZOrder);
}
