/*
 * Runs an endless cycle of waiting, crossing the stage and leaving, with a catch as the other way
 * out of a flight. prepareEnterDynasty arms the wait, enterDynasty starts the flight, and
 * exitDynasty slides the creature away and arms the next wait. A hit in toggleBox goes through
 * openBox and showGiftBag back to the same wait. The wait runs on the node while movement and wing
 * beats run on the sprite, so stopping the sprite's actions leaves the timer alone. caught_ and
 * soundId_ carry the state between these steps.
 */
#include "MainScreen/KowtowFly.h"

#include "Common/AnimationManager.h"
#include "Common/AudioManager.h"
#include "Common/SceneManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/CourtManager.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Animate.h"
#include "s2d/EventDispatcher.h"
#include "s2d/Log.h"
#include "s2d/Random.h"

namespace {

constexpr const char* kRestPicture = "dynasty_ani_fly_1.png";
constexpr const char* kFlyAnimation = "ANI_Fly_Move";
constexpr const char* kButterflyAnimation = "ANI_butterfly_Move";
constexpr const char* kFlyDead = "dynasty_ani_fly_dead.png";
constexpr const char* kFlySplash = "dynasty_ani_fly_splash.png";
constexpr const char* kButterflyDead = "si1.png";
constexpr const char* kButterflySplash = "si2.png";
constexpr const char* kBrokenPicture = "dynasty_ani_fly_broken.png";
constexpr float kCreatureScale = 2.0f / 3.0f;
constexpr float kSplineTension = -0.2f;
// The path: 15 to 24 points (25 only for a draw of exactly 1), each up to 0.2 of the area high.
constexpr double kMinPoints = 15.0;
constexpr double kPointSpread = 10.0;
constexpr double kWaveHeight = 0.2;
// A fraction of the area's width: in a 600-wide area the creature's right edge ends at x = 780,
// well past the border.
constexpr float kLeaveTo = 1.3f;
constexpr float kFallTo = -0.6f;
constexpr float kSplashFade = 0.6f;
constexpr float kBrokenFade = 3.0f;

bool isFlyingStep(int step) { return step >= KowtowFly::kFirstFlyingStep; }

}  // namespace

KowtowFly* KowtowFly::create(const s2d::Size& flightArea, KowtowFlyDelegate* delegate) {
    return s2d::create<KowtowFly>(flightArea, delegate);
}

bool KowtowFly::init(const s2d::Size& flightArea, KowtowFlyDelegate* delegate) {
    if (!s2d::Node::init()) return false;
    flightArea_ = flightArea;
    delegate_ = delegate;
    creature_ = s2d::Sprite::createWithSpriteFrameName(kRestPicture);
    if (creature_ == nullptr) return false;
    setContentSize(creature_->getContentSize());
    setAnchorPoint(s2d::Vec2(0.5f, 0.5f));
    creature_->setScale(kCreatureScale);
    // The anchor is the bottom right corner, so the sprite's position names that corner and not
    // its middle. The splash position in openBox relies on this.
    creature_->setAnchorPoint(s2d::Vec2(1.0f, 0.0f));
    creature_->setPosition(0.0f, 0.0f);
    addChild(creature_);

    // Past the first court step the wait is armed here, and started_ keeps onEnter from arming it
    // again. At step 1 that is left to the first onEnter.
    if (CourtManager::getInstance()->getCurrentCourtStep() > 1) {
        started_ = true;
        prepareEnterDynasty();
    }
    // A catching tap is also a kowtow on the stage beneath: the listener does not swallow.
    touchListener_ = s2d::EventListenerTouchOneByOne::create();
    touchListener_->onTouchBegan = [this](s2d::Touch* touch, s2d::Event* event) { return toggleBox(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
    return true;
}

void KowtowFly::onEnter() {
    s2d::Node::onEnter();
    touchListener_->setEnabled(true);
    // A return to the stage only enables touches again; a wait or flight already begun is not
    // restarted.
    if (started_) return;
    started_ = true;
    prepareEnterDynasty();
}

void KowtowFly::onExit() {
    touchListener_->setEnabled(false);
    s2d::Node::onExit();
}

// Resets the creature from any state and arms one wait. Both the sprite's and the node's actions
// are stopped, which ends the endless wing loop and replaces a wait still pending, so two timers
// can't run side by side.
void KowtowFly::prepareEnterDynasty() {
    creature_->stopAllActions();
    caught_ = false;
    // A caught creature would otherwise wait as its dead picture.
    creature_->setSpriteFrame(kRestPicture);
    creature_->setPosition(0.0f, 0.0f);
    stopAllActions();
    runAction(s2d::Sequence::create(s2d::DelayTime::create(kWait), s2d::CallFunc::create([this] { enterDynasty(); })));
}

void KowtowFly::enterDynasty() {
    AssetsBattle* battle = AssetsBattle::getInstance();
    // An unfinished tutorial or a paused fight costs a whole new wait, not a short retry. A fight
    // that is running unpaused does not hold the flight back.
    if (GameArchiveManager::getInstance()->getTutorialCount() < kTutorialOverCount ||
        (battle->getIsAnyFighting() && battle->getIsPauseFighting())) {
        prepareEnterDynasty();
        return;
    }
    s2d::Random* random = s2d::Random::getInstance();
    // The cast drops the fraction: a draw of 0.37 gives 18.7 and so 18 points.
    const int points = static_cast<int>(kMinPoints + kPointSpread * random->unitClosed());
    const double step = flightArea_.width / points;
    s2d::PointArray* path = s2d::PointArray::create(points);
    for (int i = 0; i < points; ++i) {
        // Each point falls in its own column, so x doesn't step back from one point to the next.
        // In a 600 by 400 area with 20 points, step is 30; for i = 3, draws of 0.5 and 0.25 give x
        // = 90 + 15 + 0.5 = 105.5 and y = 20 + 0.5 = 20.5.
        const double x = i * step + random->unitClosed() * step + 0.5;
        double y = flightArea_.height * kWaveHeight * random->unitClosed();
        if (i % 2 == 1) y += 0.5;
        path->addControlPoint(s2d::Vec2(static_cast<float>(x), static_cast<float>(y)));
    }
    // The first move uses the unscaled width, which is more than the drawn one: a 90-wide picture
    // is drawn 60 wide and moves from -60..0 to 30..90, fully into view. The spline's points are
    // offsets from there.
    creature_->runAction(s2d::Sequence::create(
        s2d::MoveBy::create(kStepIn, s2d::Vec2(creature_->getContentSize().width, 0.0f)),
        s2d::CardinalSplineBy::create(kFlight, path, kSplineTension), s2d::CallFunc::create([this] { exitDynasty(); })));

    const bool fly = isFlyingStep(CourtManager::getInstance()->getCurrentCourtStep());
    s2d::Animation* wings = AnimationManager::getInstance()->getAnimation(fly ? kFlyAnimation : kButterflyAnimation);
    if (wings != nullptr) {
        // This loop runs beside the movement on the same sprite and has no end of its own; the
        // stopAllActions calls in prepareEnterDynasty and openBox end it.
        creature_->runAction(s2d::RepeatForever::create(s2d::Animate::create(wings)));
    } else {
        s2d::logWarning("KowtowFly: no animation %s", fly ? kFlyAnimation : kButterflyAnimation);
    }
    // The id is kept so that stopFlightSound can end the sound on either way out. The butterfly
    // has none, which -1 marks.
    soundId_ = fly ? static_cast<int>(AudioManager::getInstance()->playGameEffect(eEffect_FlyFly, true)) : -1;
    if (delegate_ != nullptr) delegate_->onEnterDynasty();
}

void KowtowFly::exitDynasty() {
    stopFlightSound();
    // Leaves level at whatever height the spline ended. caught_ is still false, so a tap during
    // this slide can catch the creature, and openBox then cancels the rest of the sequence.
    creature_->runAction(s2d::Sequence::create(
        s2d::MoveTo::create(kLeave, s2d::Vec2(flightArea_.width * kLeaveTo, creature_->getPositionY())),
        s2d::CallFunc::create([this] { prepareEnterDynasty(); })));
    if (delegate_ != nullptr) delegate_->onExitDynasty();
}

bool KowtowFly::toggleBox(s2d::Touch* touch, s2d::Event*) {
    if (caught_) return false;
    // Converting into the sprite's own space accounts for its scale and current place, so the
    // unscaled content size is the right box to test.
    const s2d::Vec2 point = creature_->convertTouchToNodeSpace(touch);
    const s2d::Size size = creature_->getContentSize();
    if (!s2d::Rect(0.0f, 0.0f, size.width, size.height).containsPoint(point) || !isVisible()) return false;
    // Stays set until prepareEnterDynasty, so further taps on the falling creature don't count it
    // twice or open a second popup.
    caught_ = true;
    openBox();
    ActiveEventManager::getInstance()->setCurrentkillFlyNum(1);
    return true;
}

void KowtowFly::openBox() {
    stopFlightSound();
    const bool fly = isFlyingStep(CourtManager::getInstance()->getCurrentCourtStep());
    // Also drops the flight's pending callback; otherwise exitDynasty would run in the middle of
    // the fall.
    creature_->stopAllActions();
    creature_->setSpriteFrame(fly ? kFlyDead : kButterflyDead);

    // Finds the middle of the drawn body from its bottom right corner. With the corner at x = 300,
    // a 90-wide picture and scale 2/3, the splash sits at 300 - 30 = 270. It is read after the
    // picture change, so the size is that of the dead picture.
    const s2d::Vec2 splashAt(creature_->getPositionX() - creature_->getContentSize().width / 2 * creature_->getScaleX(),
                             creature_->getPositionY() + creature_->getContentSize().height / 2 * creature_->getScaleY());
    if (auto* splash = s2d::Sprite::createWithSpriteFrameName(fly ? kFlySplash : kButterflySplash)) {
        splash->setPosition(splashAt);
        // The splash goes behind the creature and the broken picture below goes in front of it;
        // both remove themselves once faded.
        addChild(splash, -1);
        splash->runAction(s2d::Sequence::create(s2d::FadeOut::create(kSplashFade), s2d::RemoveSelf::create()));
    }
    if (auto* broken = s2d::Sprite::createWithSpriteFrameName(kBrokenPicture)) {
        broken->setPosition(splashAt);
        addChild(broken, 1);
        broken->runAction(s2d::Sequence::create(s2d::FadeOut::create(kBrokenFade), s2d::RemoveSelf::create()));
    }
    creature_->runAction(s2d::Sequence::create(
        s2d::DelayTime::create(kFallDelay),
        s2d::MoveTo::create(kFall, s2d::Vec2(creature_->getPositionX(), kFallTo * flightArea_.height)),
        s2d::CallFunc::create([this] { showGiftBag(); })));
}

void KowtowFly::showGiftBag() {
    // The next wait is armed and the creature put back at rest before the popup opens, so the
    // cycle goes on whatever happens there.
    prepareEnterDynasty();
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_GiftBag);
}

void KowtowFly::stopFlightSound() {
    // A negative id means nothing is playing. Resetting it below makes a repeated call harmless to
    // other sounds.
    if (soundId_ < 0) return;
    AudioManager::getInstance()->stopEffect(static_cast<unsigned int>(soundId_));
    soundId_ = -1;
}
