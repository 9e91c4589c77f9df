/*
 * Runs the clock behind the actions: step() turns seconds into microseconds for the virtual
 * advance(), which calls update() with the progress and returns the time left over. Intervals add
 * up elapsed time, while instants act at once and pass the whole step on. startWithTarget() has to
 * come first, as it resets that state for each run.
 */
#include "s2d/Action.h"

#include <algorithm>

#include "s2d/Scheduler.h"

namespace s2d {

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() { target_ = nullptr; }

void Action::step(float dt) { advance(secondsToMicros(dt)); }

void Action::update(float) {}

int64_t Action::advance(int64_t) { return 0; }

void FiniteTimeAction::setDuration(float seconds) {
    duration_ = seconds > 0.0f ? seconds : 0.0f;
    durationMicros_ = secondsToMicros(duration_);
}

bool ActionInterval::initWithDuration(float seconds) {
    if (!(seconds >= 0.0f)) return false;  // also refuses NaN
    setDuration(seconds);
    elapsedMicros_ = 0;
    started_ = false;
    return true;
}

// Without started_, an action of zero duration would count as done before its first update.
bool ActionInterval::isDone() const { return started_ && elapsedMicros_ >= durationMicros_; }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsedMicros_ = 0;
    started_ = false;
}

int64_t ActionInterval::advance(int64_t micros) {
    started_ = true;
    elapsedMicros_ += micros;
    if (durationMicros_ == 0) {
        update(1.0f);
        return elapsedMicros_;
    }
    const double t = std::min(1.0, static_cast<double>(elapsedMicros_) / static_cast<double>(durationMicros_));
    update(static_cast<float>(t));
    // With a duration of 1000000, reaching 1100000 elapsed calls update(1) and returns 100000.
    return std::max<int64_t>(0, elapsedMicros_ - durationMicros_);
}

float ActionInterval::getElapsed() const { return microsToSeconds(elapsedMicros_); }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

int64_t ActionInstant::advance(int64_t micros) {
    done_ = true;
    update(1.0f);
    return micros;
}

void ActionInstant::step(float dt) { advance(secondsToMicros(dt)); }

}  // namespace s2d
