/*
 * Moves a ProgressTimer's percentage in a straight line as t runs from 0 to 1. ProgressTo reads
 * its start value from the target when it starts, ProgressFromTo is given both ends, and a target
 * of another type is left alone.
 */
#include "s2d/ActionProgressTimer.h"

#include "s2d/ProgressTimer.h"

namespace s2d {

ProgressTo* ProgressTo::create(float duration, float percent) {
    auto* action = new ProgressTo();
    return handOver(action, action->initWithDuration(duration, percent));
}

bool ProgressTo::initWithDuration(float duration, float percent) {
    to_ = percent;
    return ActionInterval::initWithDuration(duration);
}

ProgressTo* ProgressTo::clone() const { return create(duration_, to_); }
ProgressTo* ProgressTo::reverse() const { return nullptr; }

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    // Read afresh at each start, so a second run sets out from wherever the timer then stands.
    from_ = timer ? timer->getPercentage() : 0.0f;
}

void ProgressTo::update(float t) {
    // From 20 to 80, t = 0.25 gives 20 + 60 * 0.25 = 35.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) timer->setPercentage(from_ + (to_ - from_) * t);
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    auto* action = new ProgressFromTo();
    return handOver(action, action->initWithDuration(duration, fromPercent, toPercent));
}

bool ProgressFromTo::initWithDuration(float duration, float fromPercent, float toPercent) {
    from_ = fromPercent;
    to_ = toPercent;
    return ActionInterval::initWithDuration(duration);
}

ProgressFromTo* ProgressFromTo::clone() const { return create(duration_, from_, to_); }
ProgressFromTo* ProgressFromTo::reverse() const { return create(duration_, to_, from_); }

void ProgressFromTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) timer->setPercentage(from_ + (to_ - from_) * t);
}

}  // namespace s2d
