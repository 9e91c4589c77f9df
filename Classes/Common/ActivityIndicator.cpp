/*
 * Builds a turning wheel and a dimming layer and switches both on and off together. init loads the
 * sheet and stores the turning animation in the shared cache, setParent hangs the layer on the
 * node that receives the indicator, and startAnimating and stopAnimating drive the two. The
 * animating_ flag makes a repeated start or stop do nothing, so no second turning action is
 * stacked on the wheel.
 */
#include "Common/ActivityIndicator.h"

#include <string>

#include "s2d/Animate.h"
#include "s2d/ActionInterval.h"
#include "s2d/Animation.h"
#include "s2d/Director.h"
#include "s2d/SpriteFrameCache.h"

using namespace s2d;

namespace {
std::string frameName(int number) {
    return std::string(ActivityIndicator::kFrameFormatPrefix) + std::to_string(number) + ".gif";
}
}  // namespace

ActivityIndicator* ActivityIndicator::create() {
    auto* indicator = new ActivityIndicator();
    if (!indicator->init()) {
        delete indicator;
        return nullptr;
    }
    indicator->autorelease();
    return indicator;
}

bool ActivityIndicator::init() {
    if (!Node::init()) return false;
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(kSheet);

    spinner_ = Sprite::createWithSpriteFrameName(frameName(1));
    if (!spinner_) spinner_ = Sprite::create();  // absent art: an empty wheel keeps the states working
    const Size window = Director::getInstance()->getWinSize();
    spinner_->setPosition(window.width / 2, window.height / 2);
    addChild(spinner_);

    animating_ = false;
    hidesWhenStopped_ = true;

    Animation* spin = Animation::create();
    for (int n = 1; n <= kFrameCount; ++n) spin->addSpriteFrame(frames->getSpriteFrameByName(frameName(n)));
    spin->setDelayPerUnit(kFrameDelay);
    // One pass of 12 frames at 0.05 s takes 0.6 s; the looping comes from RepeatForever in
    // startAnimating.
    spin->setLoops(1);
    // Without frames nothing is stored, and startAnimating copes with a failed lookup by leaving
    // the wheel still.
    if (spin->getFrameCount() > 0) AnimationCache::getInstance()->addAnimation(spin, ActivityIndicatorAnimationName);

    veil_.reset(LayerColor::create(Color4B(0, 0, 0, 255), getContentSize().width, getContentSize().height));
    veil_->setOpacity(0);
    return true;
}

// Only stores the choice; it takes effect at the next stopAnimating or setParent.
void ActivityIndicator::setHidesWhenStopped(bool hides) { hidesWhenStopped_ = hides; }

void ActivityIndicator::setParent(Node* parent) {
    Node::setParent(parent);
    if (!parent || !veil_) return;
    if (hidesWhenStopped_ && !animating_) spinner_->setVisible(false);
    // The layer survives being detached because veil_ holds its own reference.
    if (veil_->getParent()) veil_->removeFromParentAndCleanup(false);
    veil_->setContentSize(parent->getContentSize());
    veil_->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    veil_->setPosition(Vec2::ZERO);
    parent->addChild(veil_.get(), 0);
}

void ActivityIndicator::setPosition(const Vec2& position) {
    if (spinner_) spinner_->setPosition(position);
}

void ActivityIndicator::setPosition(float x, float y) { setPosition(Vec2(x, y)); }

void ActivityIndicator::startAnimating() {
    if (animating_) return;
    animating_ = true;
    spinner_->setVisible(true);
    if (Animation* spin = AnimationCache::getInstance()->getAnimation(ActivityIndicatorAnimationName))
        spinner_->runAction(RepeatForever::create(Animate::create(spin)));
    // A fade still running from a quick stop would compete for the same opacity, so it is ended
    // first.
    veil_->stopAllActions();
    veil_->runAction(FadeTo::create(kVeilFade, kVeilOpacity));
}

void ActivityIndicator::stopAnimating() {
    if (!animating_) return;
    animating_ = false;
    spinner_->stopAllActions();
    if (hidesWhenStopped_) spinner_->setVisible(false);
    veil_->stopAllActions();
    veil_->runAction(FadeTo::create(kVeilFade, 0));
}
