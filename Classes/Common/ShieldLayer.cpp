/*
 * Dims the screen around a target by clipping a colour layer with an inverted stencil, then runs
 * in stages. onEnter shrinks the stencil from oversized to its true size, startShieldPulse then
 * switches on the touch listener and the pulsing, and a tap on the target closes the layer unless
 * keepOpen_ is set. Two sprites share one rectangle: hole_ is scaled by the animations, while
 * touchArea_ keeps the size that touches are tested against.
 */
#include "Common/ShieldLayer.h"

#include <algorithm>
#include <cstdio>

#include "Common/SceneManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GameStatics.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Director.h"
#include "s2d/EventDispatcher.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Touch.h"

using namespace s2d;

namespace {
const Color4B kDimColour(0, 0, 0, 125);
constexpr float kPulseScale = 1.2f;
constexpr float kPulseOutDuration = 0.6f;
constexpr float kPulseBackDuration = 0.4f;
// The hole starts this many times larger than needed to cover the window.
constexpr float kZoomStartFactor = 2.0f;
// On this tutorial step the closing hint shows a second finger high on the screen.
constexpr int kSecondFingerTutorialStep = 8;
const Vec2 kSecondFingerPlace(0.5f, 0.8f);
}  // namespace

ShieldLayer* ShieldLayer::create(const Vec2& centre, const Size& size, FingerSprite::FingerDirection direction,
                                 const std::string& text, FingerSprite::HintAlignment alignment, bool keepOpen) {
    return s2d::create<ShieldLayer>(centre, size, direction, text, alignment, keepOpen);
}

// Pairs with the addObserver at the end of initShieldLayer; without it the notification centre
// could call a destroyed layer.
ShieldLayer::~ShieldLayer() { NotificationCenter::getInstance()->removeObserver(this, kRemoveShieldNotification); }

bool ShieldLayer::init(const Vec2& centre, const Size& size, FingerSprite::FingerDirection direction,
                       const std::string& text, FingerSprite::HintAlignment alignment, bool keepOpen) {
    if (!Layer::init()) return false;
    // These members must be set before initShieldLayer, which reads them when it builds the target
    // rectangles and chooses the dim height.
    keepOpen_ = keepOpen;
    centre_ = centre;
    size_ = size;
    return initShieldLayer(direction, text, alignment);
}

Sprite* ShieldLayer::createTargetRect() const {
    Sprite* rect = Sprite::create();
    rect->setTextureRect(Rect(0.0f, 0.0f, size_.width, size_.height));
    // The middle anchor makes the zoom and the pulse grow and shrink around centre_ instead of a
    // corner.
    rect->setAnchorPoint(Vec2(0.5f, 0.5f));
    rect->setPosition(centre_);
    return rect;
}

bool ShieldLayer::initShieldLayer(FingerSprite::FingerDirection direction, const std::string& text,
                                  FingerSprite::HintAlignment alignment) {
    const Size window = Director::getInstance()->getWinSize();
    hole_ = createTargetRect();
    ClippingNode* clip = ClippingNode::create(hole_);
    clip->setAlphaThreshold(0.0f);
    clip->setInverted(true);
    if (keepOpen_) {
        dim_ = LayerColor::create(kDimColour, window.width, window.height);
    } else {
        // A spotlight that closes on a tap is dimmed only from the bottom up to getPosY: with 700
        // in a window 960 high, the top 260 stay bright.
        dim_ = LayerColor::create(kDimColour, window.width, GameStatics::getInstance()->getPosY());
        if (GameArchiveManager::getInstance()->getTutorialCount() == kSecondFingerTutorialStep) {
            FingerSprite* second = FingerSprite::create(direction, text, alignment);
            if (!second) return false;
            second->setPosition(window.width * kSecondFingerPlace.x, window.height * kSecondFingerPlace.y);
            addChild(second, kFingerZOrder);
        }
    }
    dim_->setAnchorPoint(Vec2(0.0f, 0.0f));
    dim_->setPosition(0.0f, 0.0f);
    clip->addChild(dim_);
    addChild(clip);
    // Touches are tested against this copy of the target, which never pulses.
    touchArea_ = createTargetRect();
    // Hidden, as only its bounding box is used. Being a direct child of this layer, its box is in
    // the same coordinates as the converted touch point in onTouchBegan.
    touchArea_->setVisible(false);
    addChild(touchArea_);

    finger_ = FingerSprite::create(direction, text, alignment);
    if (!finger_) return false;
    const float x = centre_.x;
    const float y = centre_.y;
    // The anchor is the finger's side nearest the hole, so the finger lies outside it. For a
    // centre of (300, 200) and a size of 100 by 60, Up puts its bottom middle at (300, 230), Right
    // its left middle at (350, 200) and Left its right middle at (250, 200).
    switch (direction) {
        case FingerSprite::eFingerDirection_Up:
            finger_->setPosition(x, y + size_.height / 2);
            finger_->setAnchorPoint(Vec2(0.5f, 0.0f));
            break;
        case FingerSprite::eFingerDirection_Right:
            finger_->setPosition(x + size_.width / 2, y);
            finger_->setAnchorPoint(Vec2(0.0f, 0.5f));
            break;
        case FingerSprite::eFingerDirection_Left:
            finger_->setPosition(x - size_.width / 2, y);
            finger_->setAnchorPoint(Vec2(1.0f, 0.5f));
            break;
    }
    addChild(finger_, kFingerZOrder);
    finger_->runRepeatAction(-1);
    // Without a width, or with a centre at or left of x 0, there is nothing to point at. The
    // finger is hidden but stays a child, so getFinger still returns it.
    if (size_.width <= 0.0f || x <= 0.0f) finger_->setVisible(false);

    touchListener_ = EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    // Stays off until startShieldPulse, so this layer claims no touches during the first zoom.
    touchListener_->setEnabled(false);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, dim_);

    NotificationCenter::getInstance()->addObserver(this, &ShieldLayer::removeSelf, kRemoveShieldNotification);
    return true;
}

void ShieldLayer::removeShield() { NotificationCenter::getInstance()->postNotification(kRemoveShieldNotification); }

// Leaves through the parent directly, whereas a tap on the target goes through
// SceneManager::popLayer.
void ShieldLayer::removeSelf(Ref*) { removeFromParent(); }

void ShieldLayer::onEnter() {
    Layer::onEnter();
    // A zero-sized target has no hole to zoom: the listener stays off and every touch passes.
    if (!hasTarget()) return;
    const Size window = Director::getInstance()->getWinSize();
    // Entered again after a scene popped over it: the earlier zoom or pulse starts over.
    hole_->stopAllActions();
    // The larger ratio makes the hole cover both directions. A 100 by 60 target in a 640 by 960
    // window gives ratios 6.4 and 16, so the scale starts at 32 and the hole at 3200 by 1920.
    // Twice the window is enough even for a target centred in a corner. The hasTarget check above
    // also keeps these divisions from dividing by zero.
    hole_->setScale(kZoomStartFactor * std::max(window.width / size_.width, window.height / size_.height));
    hole_->runAction(Sequence::create(ScaleTo::create(kZoomDuration, 1.0f),
                                      CallFunc::create([this] { startShieldPulse(); })));
}

void ShieldLayer::startShieldPulse() {
    touchListener_->setEnabled(true);
    hole_->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(kPulseOutDuration, kPulseScale),
                                                            ScaleTo::create(kPulseBackDuration, 1.0f))));
}

bool ShieldLayer::onTouchBegan(Touch* touch, Event*) {
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    // Returning true claims the touch, and the swallowing listener then keeps it from the controls
    // below. Returning false lets it travel on to the target.
    if (!touchArea_->getBoundingBox().containsPoint(point)) return true;
    if (keepOpen_) return false;
    // Switched off first, so a second touch is not handled while the layer is going away. The
    // false below still hands this tap to the control under the hole.
    touchListener_->setEnabled(false);
    SceneManager::getInstance()->popLayer(this);
    return false;
}

std::string ShieldLayer::describeContent() const {
    // With the layer at the world origin, a centre of (300, 200) and a size of 100 by 60 give
    // "hole=(250,170,100,60)", followed by " live" once the listener is on.
    const Rect hole = getNodeToWorldTransform().applyToRect(touchArea_->getBoundingBox());
    char text[96];
    std::snprintf(text, sizeof text, "hole=(%g,%g,%g,%g)%s", hole.origin.x, hole.origin.y, hole.size.width,
                  hole.size.height, touchListener_->isEnabled() ? " live" : "");
    return text;
}
