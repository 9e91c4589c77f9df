/*
 * Moves a node round a circle by one fixed angle for each update call, counting calls and ignoring
 * the time passed in.
 */
#include "Common/CircleMove.h"

#include <cmath>

#include "s2d/Director.h"
#include "s2d/Node.h"

CircleMove* CircleMove::create(float duration, const s2d::Vec2& centre, float radius) {
    auto* action = new CircleMove();
    if (!action->initWithDuration(duration, centre, radius)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool CircleMove::initWithDuration(float duration, const s2d::Vec2& centre, float radius) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    centre_ = centre;
    radius_ = radius;
    const double frameInterval = s2d::Director::getInstance()->getAnimationInterval();
    const double stepsPerTurn = static_cast<double>(duration) / frameInterval;
    // With 2 s and a frame interval of 1/60 s, a turn has 120 steps of 3 degrees.
    angleStep_ = static_cast<float>(2.0 * M_PI / stepsPerTurn);
    stepCount_ = 1.0f;
    return true;
}

void CircleMove::update(float) {
    if (!target_) return;
    const float angle = angleStep_ * stepCount_;
    // The path starts next to (centre.x, centre.y + radius); step 30 of 120 reaches (centre.x +
    // radius, centre.y).
    target_->setPosition(centre_.x + radius_ * std::sin(angle), centre_.y + radius_ * std::cos(angle));
    stepCount_ += 1.0f;
}

CircleMove* CircleMove::clone() const { return create(duration_, centre_, radius_); }

CircleMove* CircleMove::reverse() const { return nullptr; }
