/*
 * Wraps an interval action so that its progress follows a curve instead of running evenly. The
 * wrapper keeps the clock, using the inner action's duration; each update() puts its t through
 * ease() and gives the result straight to the inner action's update(). Starting and stopping are
 * passed on as well, so the inner action has its target while it is driven. The two macros write
 * create(), clone() and reverse() for each curve, pairing every one with the curve its reverse
 * uses.
 */
#include "s2d/ActionEase.h"

#include <cmath>

namespace s2d {

namespace {
constexpr float kOvershoot = 1.70158f;
constexpr float kPi = 3.14159265358979f;

// A refused inner action gives null. The new object was never handed to the pool, so it is deleted
// directly.
template <class T>
T* makeEase(ActionInterval* inner) {
    auto* e = new T();
    if (!e->initWithAction(inner)) {
        delete e;
        return nullptr;
    }
    e->autorelease();
    return e;
}

template <class T>
T* makeRateEase(ActionInterval* inner, float rate) {
    auto* e = new T();
    if (!e->initWithAction(inner, rate)) {
        delete e;
        return nullptr;
    }
    e->autorelease();
    return e;
}
}  // namespace

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action || !ActionInterval::initWithDuration(action->getDuration())) return false;
    // Retaining before releasing keeps the action alive when the same one is set again.
    action->retain();
    if (inner_) inner_->release();
    inner_ = action;
    return true;
}

ActionEase::~ActionEase() {
    if (inner_) inner_->release();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    // Action::stop() clears the target, so a target still set means the inner action has yet to be
    // stopped.
    if (inner_->getTarget()) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) { inner_->update(ease(t)); }

// Reversing an ease reverses the inner action and wraps it in the partner curve; the result is
// null if the inner action has no reverse.
#define S2D_DEFINE_EASE(Name, Reverse)                                                   \
    Name* Name::create(ActionInterval* action) { return makeEase<Name>(action); }         \
    Name* Name::clone() const { return create(inner_->clone()); }                       \
    ActionEase* Name::reverse() const {                                                  \
        ActionInterval* r = inner_->reverse();                                           \
        return r ? static_cast<ActionEase*>(Reverse::create(r)) : nullptr;               \
    }

S2D_DEFINE_EASE(EaseBackIn, EaseBackOut)
S2D_DEFINE_EASE(EaseBackOut, EaseBackIn)
S2D_DEFINE_EASE(EaseBackInOut, EaseBackInOut)
S2D_DEFINE_EASE(EaseSineIn, EaseSineOut)
S2D_DEFINE_EASE(EaseSineOut, EaseSineIn)
S2D_DEFINE_EASE(EaseSineInOut, EaseSineInOut)
#undef S2D_DEFINE_EASE

float EaseBackIn::ease(float t) const {
    if (t >= 1.0f) return 1.0f;
    // The curve first dips below 0: at t = 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088,
    // so the target backs away before it moves on.
    return t * t * ((kOvershoot + 1.0f) * t - kOvershoot);
}

float EaseBackOut::ease(float t) const {
    if (t >= 1.0f) return 1.0f;
    const float u = t - 1.0f;
    // This is the mirror of EaseBackIn: at t = 0.5 it gives about 1.088, past the goal, and then
    // settles back to 1.
    return u * u * ((kOvershoot + 1.0f) * u + kOvershoot) + 1.0f;
}

float EaseBackInOut::ease(float t) const {
    if (t >= 1.0f) return 1.0f;
    const float o = kOvershoot * 1.525f;
    float u = t * 2.0f;
    if (u < 1.0f) return u * u * ((o + 1.0f) * u - o) / 2.0f;
    u -= 2.0f;
    return u * u * ((o + 1.0f) * u + o) / 2.0f + 1.0f;
}

float EaseSineIn::ease(float t) const { return t >= 1.0f ? 1.0f : 1.0f - std::cos(t * kPi / 2.0f); }

float EaseSineOut::ease(float t) const { return t >= 1.0f ? 1.0f : std::sin(t * kPi / 2.0f); }

float EaseSineInOut::ease(float t) const { return t >= 1.0f ? 1.0f : -0.5f * (std::cos(kPi * t) - 1.0f); }

bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
    rate_ = rate;
    return ActionEase::initWithAction(action);
}

// The same scheme with a rate, which both the copy and the reversed action keep.
#define S2D_DEFINE_RATE_EASE(Name, Reverse, ReverseRate)                                      \
    Name* Name::create(ActionInterval* action, float rate) { return makeRateEase<Name>(action, rate); } \
    Name* Name::clone() const { return create(inner_->clone(), rate_); }                     \
    ActionEase* Name::reverse() const {                                                       \
        ActionInterval* r = inner_->reverse();                                                \
        return r ? static_cast<ActionEase*>(Reverse::create(r, ReverseRate)) : nullptr;       \
    }

S2D_DEFINE_RATE_EASE(EaseIn, EaseOut, rate_)
S2D_DEFINE_RATE_EASE(EaseOut, EaseIn, rate_)
S2D_DEFINE_RATE_EASE(EaseInOut, EaseInOut, rate_)
#undef S2D_DEFINE_RATE_EASE

float EaseIn::ease(float t) const { return std::pow(t, rate_); }

float EaseOut::ease(float t) const { return std::pow(t, 1.0f / rate_); }

float EaseInOut::ease(float t) const {
    const float u = t * 2.0f;
    // Two power curves meet at 0.5. With rate 2, t = 0.25 gives 0.5 * 0.25 = 0.125 and t = 0.75
    // gives 1 - 0.125 = 0.875.
    if (u < 1.0f) return 0.5f * std::pow(u, rate_);
    return 1.0f - 0.5f * std::pow(2.0f - u, rate_);
}

}  // namespace s2d
