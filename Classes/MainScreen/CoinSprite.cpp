/*
 * Drives each coin through action sequences whose last callback pays out and removes the sprite.
 * Both init overloads record the kind and the points and share initCoin, but the motion starts
 * only at the first onEnter. A tap coin goes through two sequences: the hop ends by calling
 * moveToIcon, and a touch may call it earlier. touchListener_ doubles as the state of a tap coin:
 * while it is set the coin can be collected, and moveToIcon clears it.
 */
#include "MainScreen/CoinSprite.h"

#include <cmath>

#include "Common/GameScale.h"
#include "GamePlayData/AssetsCoin.h"
#include "s2d/ActionEase.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Director.h"
#include "s2d/EventDispatcher.h"
#include "s2d/Random.h"

namespace {

// The amount coin's curve: its control point lies 0.3 to 0.5 window widths from the start in a
// random direction; the flight lasts 0.5 to 1.0 s.
constexpr double kCurveNear = 0.3;
constexpr double kCurveFar = 0.5;
constexpr double kCurveMinTime = 0.5;
constexpr double kCurveTimeSpread = 0.5;
constexpr double kPi = 3.14159265358979323846;

// The coins of a stage share their parent and are asked one after the other: a touch event's
// place in that parent is worked out by the first of them.
struct TouchInParent {
    uint64_t event = 0;
    // Starts null, which matches no real parent, so the first lookup always converts the touch.
    const s2d::Node* parent = nullptr;
    s2d::Vec2 point;
};

// Ten coins under one parent asked about the same event cost one conversion; the other nine reuse
// the stored point. The parent is part of the key because the same touch has other coordinates in
// another node's space.
s2d::Vec2 touchInParent(const s2d::Node* parent, const s2d::Touch* touch, const s2d::Event* event) {
    static TouchInParent last;
    // Without an event there is no serial to compare, so the point is converted afresh and the
    // stored one is left alone.
    if (event == nullptr) return parent->convertTouchToNodeSpace(touch);
    if (last.event != event->getSerial() || last.parent != parent) {
        last = {event->getSerial(), parent, parent->convertTouchToNodeSpace(touch)};
    }
    return last.point;
}

}  // namespace

CoinSprite* CoinSprite::create(const s2d::Vec2& start, const s2d::Vec2& landing, float height, const s2d::Vec2& target) {
    return s2d::create<CoinSprite>(start, landing, height, target);
}

CoinSprite* CoinSprite::create(const s2d::Vec2& start, const s2d::Vec2& target, const BigInteger& amount) {
    return s2d::create<CoinSprite>(start, target, amount);
}

bool CoinSprite::init(const s2d::Vec2& start, const s2d::Vec2& landing, float height, const s2d::Vec2& target) {
    if (!s2d::Sprite::init()) return false;
    kind_ = kTapCoin;
    start_ = start;
    landing_ = landing;
    height_ = height;
    target_ = target;
    initCoin();
    // Creation counts as failed if the coin picture gave no sprite frame.
    return getSpriteFrame() != nullptr;
}

bool CoinSprite::init(const s2d::Vec2& start, const s2d::Vec2& target, const BigInteger& amount) {
    if (!s2d::Sprite::init()) return false;
    kind_ = kAmountCoin;
    start_ = start;
    target_ = target;
    amount_ = amount;
    initCoin();
    return getSpriteFrame() != nullptr;
}

void CoinSprite::initCoin() {
    setSpriteFrame(kCoinPicture);
    setScale(g_IMAGE_SCALE * kCoinScale);
    setPosition(start_);
    // An amount coin stops here: it gets no listener, so isTouchable stays false and swipes cannot
    // divert it.
    if (kind_ != kTapCoin) return;
    touchListener_ = s2d::EventListenerTouchOneByOne::create();
    touchListener_->onTouchBegan = [this](s2d::Touch* touch, s2d::Event* event) { return onTouchBegan(touch, event); };
    touchListener_->onTouchMoved = [this](s2d::Touch* touch, s2d::Event* event) { onTouchMoved(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void CoinSprite::onEnter() {
    s2d::Sprite::onEnter();
    // Each sequence leads to a crediting callback, so a re-entry must not start another one.
    if (!firstEntry_) return;
    firstEntry_ = false;
    if (kind_ == kTapCoin) {
        startTapCoin();
    } else {
        startAmountCoin();
    }
}

void CoinSprite::startTapCoin() {
    setOpacity(0);
    const float secondHopHeight = getContentSize().height * kSecondHopHeight;
    // The hops take 0.3 + 0.25 + 0.15 s and the rest 0.65 s, so an untouched coin leaves after
    // 1.35 s. The second hop starts and ends at landing_, a bounce on the spot.
    runAction(s2d::Sequence::create(s2d::FadeIn::create(kFadeIn),
                                    s2d::EaseSineOut::create(s2d::JumpTo::create(kHop, landing_, height_, 1)),
                                    s2d::JumpTo::create(kSecondHop, landing_, secondHopHeight, 1),
                                    s2d::DelayTime::create(kRest), s2d::CallFunc::create([this] { moveToIcon(); })));
}

void CoinSprite::startAmountCoin() {
    s2d::Random* random = s2d::Random::getInstance();
    const double r1 = random->unit();
    const double r2 = random->unit();
    const double r3 = random->unit();
    const double w = s2d::Director::getInstance()->getWinSize().width;
    // In a window 1000 wide, r1 = 0.5 gives 0.5 * (500 - 300) + 300 = 400. With r2 = 0.25 the
    // angle is a quarter turn, and the control point lies 400 to the left of the start.
    const double distance = r1 * (w * kCurveFar - w * kCurveNear) + w * kCurveNear;
    const double angle = 2.0 * r2 * kPi;
    // (0, distance) turned by the angle about the origin.
    const s2d::Vec2 control(start_.x + static_cast<float>(-distance * std::sin(angle)),
                            start_.y + static_cast<float>(distance * std::cos(angle)));
    const float duration = static_cast<float>(r3 * kCurveTimeSpread + kCurveMinTime);
    // BezierTo takes absolute points, which is why the control point includes start_. Using it
    // twice bends the path to one side only.
    s2d::BezierConfig curve{control, control, target_};
    runAction(s2d::Sequence::create(
        s2d::BezierTo::create(duration, curve), s2d::ScaleBy::create(kPulse, kPulseScale),
        s2d::ScaleTo::create(kPulse, g_IMAGE_SCALE * kCoinScale), s2d::CallFunc::create([this] { onCoinAmountArrived(); })));
}

void CoinSprite::moveToIcon() {
    // The listener goes first, so a further touch cannot restart the flight and put off the
    // credit.
    if (touchListener_ != nullptr) {
        getEventDispatcher()->removeEventListener(touchListener_);
        touchListener_ = nullptr;
    }
    // Also drops what is left of the hop sequence; its closing callback would otherwise call
    // moveToIcon a second time in mid-flight.
    stopAllActions();
    runAction(s2d::Sequence::create(s2d::EaseSineOut::create(s2d::MoveTo::create(kFlight, target_)),
                                    s2d::ScaleBy::create(kPulse, kPulseScale), s2d::ScaleTo::create(kPulse, g_IMAGE_SCALE),
                                    s2d::CallFunc::create([this] { onCoinArrived(); })));
}

bool CoinSprite::onTouchBegan(s2d::Touch* touch, s2d::Event* event) {
    collectIfTouched(touch, event);
    // Always claimed, so the moves of the same touch reach every coin a swipe passes over.
    return true;
}

void CoinSprite::onTouchMoved(s2d::Touch* touch, s2d::Event* event) { collectIfTouched(touch, event); }

void CoinSprite::collectIfTouched(const s2d::Touch* touch, const s2d::Event* event) {
    if (touchListener_ == nullptr || getParent() == nullptr) return;
    // getBoundingBox is in the parent's coordinates, so the touch has to be converted to that
    // space and not to the coin's own.
    const s2d::Vec2 point = touchInParent(getParent(), touch, event);
    if (contentMayCover(point) && getBoundingBox().containsPoint(point)) moveToIcon();
}

void CoinSprite::onCoinArrived() {
    AssetsCoin::getInstance()->tapKowtow();
    removeFromParent();
}

void CoinSprite::onCoinAmountArrived() {
    if (credit_) {
        credit_(amount_);
    } else {
        AssetsCoin::getInstance()->addTotalCoinNumbers(amount_);
    }
    // Removal comes last because it can release the coin; no member may be used after it.
    removeFromParent();
}
