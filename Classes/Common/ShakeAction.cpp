/*
 * Shakes a node by setting an absolute position on each update: the recorded start plus a fresh
 * random offset. Since update always works from the place saved in startWithTarget, offsets do not
 * pile up from frame to frame.
 */
#include "Common/ShakeAction.h"

#include "s2d/Node.h"
#include "s2d/Random.h"

float shakeRandomRange(float min, float max) {
    // For min -4, max 4 and r = 2^30 the result is 0. The float conversion rounds the topmost
    // draws up to 2^31, so max itself can come out.
    const float r = static_cast<float>(s2d::Random::getInstance()->lrand48());
    return min + (max - min) * (r / 2147483648.0f);
}

ShakeAction* ShakeAction::create(float duration, float strength) { return createWithStrength(duration, strength, strength); }

ShakeAction* ShakeAction::createWithStrength(float duration, float strengthX, float strengthY) {
    auto* action = new ShakeAction();
    if (!action->initWithDuration(duration, strengthX, strengthY)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool ShakeAction::initWithDuration(float duration, float strengthX, float strengthY) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    strengthX_ = strengthX;
    strengthY_ = strengthY;
    return true;
}

ShakeAction* ShakeAction::clone() const { return createWithStrength(duration_, strengthX_, strengthY_); }

ShakeAction* ShakeAction::reverse() const { return createWithStrength(duration_, strengthX_, strengthY_); }

void ShakeAction::startWithTarget(s2d::Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getPositionX();
    startY_ = target->getPositionY();
}

void ShakeAction::stop() {
    // The node is put back before the base class stops, since that may clear target_.
    if (target_) target_->setPosition(startX_, startY_);
    ActionInterval::stop();
}

void ShakeAction::update(float t) {
    if (!target_) return;
    // With a strength of 10 and t at 0.5, the offset is at most 5 either way.
    const float dx = shakeRandomRange(-strengthX_, strengthX_) * t;
    const float dy = shakeRandomRange(-strengthY_, strengthY_) * t;
    target_->setPosition(startX_ + dx, startY_ + dy);
}
