/*
 * Builds the one-shot actions and carries out their effect in update(), which
 * ActionInstant::advance() calls with 1. Each create() gives its new object to the autorelease
 * pool, so whoever wants to keep it must retain it. Apart from CallFunc, the effects work on the
 * target given by startWithTarget() and do nothing when there is none.
 */
#include "s2d/ActionInstant.h"

#include "s2d/Node.h"

namespace s2d {

namespace {
template <class T>
T* handOver(T* action) {
    action->autorelease();
    return action;
}
}  // namespace

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* c = new CallFunc();
    c->function_ = std::move(function);
    return handOver(c);
}

// The copy holds its own std::function: captured values are copied, while captured pointers still
// refer to the same objects.
CallFunc* CallFunc::clone() const { return create(function_); }

void CallFunc::update(float) {
    // The manager (or the container) holds this action for the length of the call.
    if (function_) function_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    auto* c = new CallFuncN();
    c->function_ = std::move(function);
    return handOver(c);
}

CallFuncN* CallFuncN::clone() const { return create(function_); }

void CallFuncN::update(float) {
    if (function_ && target_) function_(target_);
}

Show* Show::create() { return handOver(new Show()); }

ActionInstant* Show::reverse() const { return Hide::create(); }

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return handOver(new Hide()); }

ActionInstant* Hide::reverse() const { return Show::create(); }

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() { return handOver(new ToggleVisibility()); }

void ToggleVisibility::update(float) {
    if (target_) target_->setVisible(!target_->isVisible());
}

Place* Place::create(const Vec2& position) {
    auto* p = new Place();
    p->position_ = position;
    return handOver(p);
}

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* r = new RemoveSelf();
    r->cleanup_ = cleanup;
    return handOver(r);
}

void RemoveSelf::update(float) {
    // Sequence, Spawn and Repeat check their own target again after a child has run, so a removal
    // that stops them ends their loop.
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace s2d
