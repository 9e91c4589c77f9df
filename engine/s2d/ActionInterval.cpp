/*
 * Implements the timed actions: containers that run other actions, and plain ones that change a
 * property of a node. Containers override advance(), giving time to their children and passing on
 * what is left, so no time is lost between one child and the next. Plain actions leave the clock
 * to ActionInterval and only turn t into a value in update(), from a starting state read in
 * startWithTarget(). The "To" kinds store an end value and have no reverse, while the "By" kinds
 * store a change that can be turned round. An action must therefore be started before it is
 * advanced, and may be started again for another run.
 */
#include "s2d/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "s2d/Node.h"

namespace s2d {

namespace {

// Composite actions driven through update(t) (under an easing) move on by the difference.
int64_t goalMicros(float t, int64_t duration) {
    // Easings can overshoot, so t is held to the ends of the action.
    if (t >= 1.0f) return duration;
    if (t <= 0.0f) return 0;
    // Adding 0.5 rounds to the nearest microsecond: t = 0.25 of 1000002 is 250000.5, which becomes
    // 250001.
    return static_cast<int64_t>(static_cast<double>(t) * static_cast<double>(duration) + 0.5);
}

}  // namespace

// ---- Sequence -------------------------------------------------------------------------------

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return createWithList({first, second});
}

Sequence* Sequence::create(const Vector<FiniteTimeAction*>& actions) {
    auto* s = new Sequence();
    return handOver(s, s->initWithActions(actions.raw()));
}

Sequence* Sequence::createWithList(std::initializer_list<FiniteTimeAction*> actions) {
    auto* s = new Sequence();
    return handOver(s, s->initWithActions(std::vector<FiniteTimeAction*>(actions)));
}

// Null entries are skipped, so optional steps may be passed as null. The total is a sum of
// integers: children of 100000, 0 and 250000 microseconds give exactly 350000.
bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    int64_t total = 0;
    actions_.clear();
    actions_.reserve(actions.size());
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        actions_.emplace_back(a);
        total += a->getDurationMicros();
    }
    // This resets the clock but also sets the duration to 0, so the real length must be written
    // after it. Writing the microseconds directly avoids rounding them through float seconds.
    if (!ActionInterval::initWithDuration(0.0f)) return false;
    durationMicros_ = total;
    duration_ = microsToSeconds(total);
    return true;
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& a : actions_) copies.push_back(a->clone());
    auto* s = new Sequence();
    return handOver(s, s->initWithActions(copies));
}

// Reverses each child and the order they run in. A single child without a reverse, such as a
// MoveTo, makes the whole result null.
Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    auto* s = new Sequence();
    return handOver(s, s->initWithActions(reversed));
}

// No child is started here. Each one starts when its turn comes, so that it reads the node as the
// children before it left it.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    index_ = 0;
    childStarted_ = false;
}

void Sequence::stop() {
    // Only the child under way needs stopping: earlier ones were stopped as they ended and later
    // ones never began.
    if (childStarted_ && index_ < actions_.size()) actions_[index_]->stop();
    childStarted_ = false;
    ActionInterval::stop();
}

// Judged by the children and not by the clock, so that instants at the very end still get their
// turn. An empty sequence is done after its first step.
bool Sequence::isDone() const { return started_ && index_ >= actions_.size(); }

// Hands the step from child to child until one is still running. With a 100 ms move, a CallFunc
// and a 200 ms fade, a step of 150 ms ends the move, makes the call and takes the fade 50 ms in,
// all in one frame.
int64_t Sequence::advance(int64_t micros) {
    started_ = true;
    elapsedMicros_ += micros;
    int64_t remaining = micros;
    while (index_ < actions_.size()) {
        Node* target = target_;
        if (!target) return 0;  // stopped from inside a child
        FiniteTimeAction* current = actions_[index_].get();
        if (!childStarted_) {
            current->startWithTarget(target);
            childStarted_ = true;
        }
        remaining = current->advance(remaining);
        // The child may have stopped this sequence, which has already stopped the child and
        // cleared the state, so the index must be left alone.
        if (!target_) return 0;
        if (!current->isDone()) return 0;
        // The child is stopped before the next one starts, so a Blink, for instance, restores the
        // visibility before its successor sees the node.
        current->stop();
        childStarted_ = false;
        ++index_;
    }
    // All children are done; the rest belongs to whatever follows this sequence in its own
    // container.
    return remaining;
}

// Used when an easing drives the sequence. Time only moves forward, so a curve that dips back has
// no effect until it passes the point already reached.
void Sequence::update(float t) {
    const int64_t goal = goalMicros(t, durationMicros_);
    // The second condition lets children of no duration run: a sequence made only of CallFuncs has
    // a length of 0, so its goal never exceeds the elapsed time.
    if (goal > elapsedMicros_ || (goal == durationMicros_ && !isDone())) advance(goal - elapsedMicros_);
}

// ---- Spawn ----------------------------------------------------------------------------------

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return createWithList({first, second});
}

Spawn* Spawn::create(const Vector<FiniteTimeAction*>& actions) {
    auto* s = new Spawn();
    return handOver(s, s->initWithActions(actions.raw()));
}

Spawn* Spawn::createWithList(std::initializer_list<FiniteTimeAction*> actions) {
    auto* s = new Spawn();
    return handOver(s, s->initWithActions(std::vector<FiniteTimeAction*>(actions)));
}

// The length is that of the longest child: 100000 and 300000 microseconds side by side give
// 300000. Null entries are skipped.
bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    int64_t longest = 0;
    actions_.clear();
    actions_.reserve(actions.size());
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        actions_.emplace_back(a);
        longest = std::max(longest, a->getDurationMicros());
    }
    if (!ActionInterval::initWithDuration(0.0f)) return false;
    durationMicros_ = longest;
    duration_ = microsToSeconds(longest);
    finished_.assign(actions_.size(), false);
    return true;
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& a : actions_) copies.push_back(a->clone());
    auto* s = new Spawn();
    return handOver(s, s->initWithActions(copies));
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    // The children run side by side, so their order is kept; one child without a reverse makes the
    // result null.
    for (const auto& a : actions_) {
        FiniteTimeAction* r = a->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    auto* s = new Spawn();
    return handOver(s, s->initWithActions(reversed));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    // All children start together and read the same state of the node, unlike those of a sequence.
    for (const auto& a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    // Children that have ended were stopped at that moment, so only the rest are stopped, each one
    // once.
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) {
            actions_[i]->stop();
            finished_[i] = true;
        }
    }
    ActionInterval::stop();
}

bool Spawn::isDone() const {
    // With no children, all_of is true, so an empty spawn is done after its first step.
    return started_ && std::all_of(finished_.begin(), finished_.end(), [](bool f) { return f; });
}

// Each unfinished child gets the full step, and what a child leaves over is dropped. The spawn's
// own remainder is counted from its longest child: lengths of 100 and 300 ms after 350 ms leave 50
// ms.
int64_t Spawn::advance(int64_t micros) {
    started_ = true;
    elapsedMicros_ += micros;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        actions_[i]->advance(micros);
        // A child has stopped the spawn, and stop() has already dealt with the others.
        if (!target_) return 0;
        if (actions_[i]->isDone()) {
            // Marked before stop() is called, so that a stop of the whole spawn from inside that
            // call would not stop this child again.
            finished_[i] = true;
            actions_[i]->stop();
        }
    }
    return isDone() ? std::max<int64_t>(0, elapsedMicros_ - durationMicros_) : 0;
}

void Spawn::update(float t) {
    // Same rule as in Sequence::update(): only forward, with a last push at the end for children
    // of no duration.
    const int64_t goal = goalMicros(t, durationMicros_);
    if (goal > elapsedMicros_ || (goal == durationMicros_ && !isDone())) advance(goal - elapsedMicros_);
}

// ---- Repeat ---------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    auto* r = new Repeat();
    return handOver(r, r->initWithAction(action, times));
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
    if (!action || !ActionInterval::initWithDuration(0.0f)) return false;
    // Retained before the old action is released, in case both are the same object.
    action->retain();
    if (inner_) inner_->release();
    inner_ = action;
    times_ = times;
    // Four passes of 250000 microseconds make 1000000. With zero times the length is 0 and the
    // repeat is done at its first step without running the inner action.
    durationMicros_ = action->getDurationMicros() * times;
    duration_ = microsToSeconds(durationMicros_);
    return true;
}

Repeat::~Repeat() {
    if (inner_) inner_->release();
}

Repeat* Repeat::clone() const { return Repeat::create(inner_->clone(), times_); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? Repeat::create(r, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    count_ = 0;
    // With no passes to run, the inner action is never given a target, so stop() has nothing to
    // undo.
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    // After the last pass the inner action has already been stopped, so it is left alone.
    if (count_ < times_ && inner_->getTarget()) inner_->stop();
    ActionInterval::stop();
}

bool Repeat::isDone() const { return started_ && count_ >= times_; }

// Runs as many passes as the step covers. With an inner action of 100 ms and three passes, a step
// of 250 ms completes two and takes the third 50 ms in.
int64_t Repeat::advance(int64_t micros) {
    started_ = true;
    elapsedMicros_ += micros;
    int64_t remaining = micros;
    while (count_ < times_) {
        remaining = inner_->advance(remaining);
        if (!target_) return 0;
        if (!inner_->isDone()) return 0;
        inner_->stop();
        ++count_;
        // Starting again makes the inner action read the node afresh, so a MoveBy carries on from
        // where the previous pass ended.
        if (count_ < times_) inner_->startWithTarget(target_);
    }
    return remaining;
}

void Repeat::update(float t) {
    // The goal covers all passes together, so an easing around a Repeat bends the whole run and
    // not each pass.
    const int64_t goal = goalMicros(t, durationMicros_);
    if (goal > elapsedMicros_ || (goal == durationMicros_ && !isDone())) advance(goal - elapsedMicros_);
}

// ---- RepeatForever --------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* r = new RepeatForever();
    return handOver(r, r->initWithAction(action));
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    // The duration stays 0, since the number of passes has no limit.
    if (!action || !ActionInterval::initWithDuration(0.0f)) return false;
    action->retain();
    if (inner_) inner_->release();
    inner_ = action;
    return true;
}

RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}

RepeatForever* RepeatForever::clone() const { return RepeatForever::create(inner_->clone()); }

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? RepeatForever::create(r) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_->getTarget()) inner_->stop();
    ActionInterval::stop();
}

// Time left over from one pass goes into the next, so the rhythm does not drift with the frame
// rate: with an inner action of 100 ms, a step of 250 ms ends two passes and leaves the third at
// 50 ms. It returns 0 because nothing can follow.
int64_t RepeatForever::advance(int64_t micros) {
    started_ = true;
    elapsedMicros_ += micros;
    int64_t remaining = micros;
    // A pass of no duration runs once per frame rather than without end.
    for (bool first = true; first || (remaining > 0 && inner_->getDurationMicros() > 0); first = false) {
        remaining = inner_->advance(remaining);
        if (!target_) return 0;
        if (!inner_->isDone()) return 0;
        inner_->stop();
        // Restarted even when no time is left, so the inner action has its target at the next
        // frame and when stop() is called.
        inner_->startWithTarget(target_);
    }
    return 0;
}

// ---- DelayTime ------------------------------------------------------------------------------

DelayTime* DelayTime::create(float duration) {
    auto* d = new DelayTime();
    return handOver(d, d->ActionInterval::initWithDuration(duration));
}

DelayTime* DelayTime::clone() const { return DelayTime::create(duration_); }

// A wait is the same in both directions.
DelayTime* DelayTime::reverse() const { return DelayTime::create(duration_); }

// ---- MoveBy / MoveTo ------------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* m = new MoveBy();
    return handOver(m, m->initWithDuration(duration, delta));
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    delta_ = delta;
    return ActionInterval::initWithDuration(duration);
}

MoveBy* MoveBy::clone() const { return MoveBy::create(duration_, delta_); }

MoveBy* MoveBy::reverse() const { return MoveBy::create(duration_, -delta_); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The position last written is remembered beside the start, so that update() can tell its own
    // movement from that of others.
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (!target_) return;
    // Any difference from the position last written is movement by something else and is added to
    // the start, so several moves can run on one node. With a delta of 100 the node is put at 50
    // for t = 0.5; if it is then pushed to 60, t = 0.6 gives 10 + 60 = 70.
    start_ += target_->getPosition() - previous_;
    const Vec2 p = start_ + delta_ * t;
    target_->setPosition(p);
    previous_ = p;
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* m = new MoveTo();
    return handOver(m, m->initWithDuration(duration, position));
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    end_ = position;
    // The delta is unknown until the node is, so it stays zero up to startWithTarget().
    return MoveBy::initWithDuration(duration, Vec2::ZERO);
}

MoveTo* MoveTo::clone() const { return MoveTo::create(duration_, end_); }

// Where the node will start from is not known in advance, so there is nothing to go back to.
// Containers pass this null on from their own reverse().
MoveTo* MoveTo::reverse() const { return nullptr; }

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // From x = 10 to x = 100 the delta is 90. It is worked out afresh at each start, and update()
    // is inherited from MoveBy, so a push by something else during the move shifts the landing
    // point too.
    delta_ = end_ - target->getPosition();
}

// ---- ScaleTo / ScaleBy ----------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* s = new ScaleTo();
    return handOver(s, s->initWithDuration(duration, scaleX, scaleY));
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return ActionInterval::initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const { return ScaleTo::create(duration_, endX_, endY_); }

ScaleTo* ScaleTo::reverse() const { return nullptr; }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The scale is read at the start, so the action continues from whatever the node has by then.
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    // This writes the scale outright, without adding in changes made by others: of two scale
    // actions on one node, the later write wins.
    target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    auto* s = new ScaleBy();
    s->byX_ = scaleX;
    s->byY_ = scaleY;
    // The factors passed as end values only fill the fields; startWithTarget() replaces them with
    // real ends.
    return handOver(s, s->initWithDuration(duration, scaleX, scaleY));
}

// Copies the factors, because the end values depend on the last node the action was started on.
ScaleBy* ScaleBy::clone() const { return ScaleBy::create(duration_, byX_, byY_); }

ScaleBy* ScaleBy::reverse() const {
    // A factor of 0 has no inverse. Otherwise 4 is undone by 0.25.
    if (byX_ == 0.0f || byY_ == 0.0f) return nullptr;
    return ScaleBy::create(duration_, 1.0f / byX_, 1.0f / byY_);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // A node at scale 1.5 with a factor of 2 ends at 3. Each restart multiplies again from the
    // current scale.
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

// ---- RotateTo / RotateBy --------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* r = new RotateTo();
    r->end_ = degrees;
    return handOver(r, r->ActionInterval::initWithDuration(duration));
}

RotateTo* RotateTo::clone() const { return RotateTo::create(duration_, end_); }

RotateTo* RotateTo::reverse() const { return nullptr; }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.0f);
    // Picks the shorter way round. From 350 to 10 degrees the difference is -340, which becomes
    // +20, so the node ends at 370, the same angle as 10. A difference of exactly 180 keeps its
    // sign.
    diff_ = std::fmod(end_ - start_, 360.0f);
    if (diff_ > 180.0f) diff_ -= 360.0f;
    if (diff_ < -180.0f) diff_ += 360.0f;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + diff_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* r = new RotateBy();
    r->delta_ = degrees;
    return handOver(r, r->ActionInterval::initWithDuration(duration));
}

RotateBy* RotateBy::clone() const { return RotateBy::create(duration_, delta_); }

RotateBy* RotateBy::reverse() const { return RotateBy::create(duration_, -delta_); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Unlike RotateTo, nothing is reduced to one turn, so a change of 720 degrees makes two full
    // turns.
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

// ---- fades and tints ------------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* f = new FadeTo();
    return handOver(f, f->initWithDuration(duration, opacity));
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    to_ = opacity;
    return ActionInterval::initWithDuration(duration);
}

FadeTo* FadeTo::clone() const { return FadeTo::create(duration_, to_); }

FadeTo* FadeTo::reverse() const { return nullptr; }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_) return;
    // Worked out in float because the change can be negative, as when fading from 255 to 0.
    const float value = static_cast<float>(from_) + (static_cast<float>(to_) - static_cast<float>(from_)) * t;
    // An overshooting easing can leave 0 to 255, and converting such a float to uint8_t is
    // undefined, hence the clamp. Fractions are cut off: 127.5 becomes 127.
    target_->setOpacity(static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f)));
}

FadeIn* FadeIn::create(float duration) {
    auto* f = new FadeIn();
    // The fade begins at the opacity the node has when started; a node that is already at 255
    // shows no change.
    return handOver(f, f->initWithDuration(duration, 255));
}

FadeIn* FadeIn::clone() const { return FadeIn::create(duration_); }

// The reverse fades to 0, not to the opacity the node had before.
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float duration) {
    auto* f = new FadeOut();
    return handOver(f, f->initWithDuration(duration, 0));
}

FadeOut* FadeOut::clone() const { return FadeOut::create(duration_); }

FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    auto* a = new TintTo();
    a->to_ = Color3B(red, green, blue);
    return handOver(a, a->ActionInterval::initWithDuration(duration));
}

TintTo* TintTo::clone() const { return TintTo::create(duration_, to_.r, to_.g, to_.b); }

TintTo* TintTo::reverse() const { return nullptr; }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    // Mixes one channel: from 200 to 100 at t = 0.25 it gives 175. The clamp is there for easings
    // that overshoot.
    auto mix = [t](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(std::clamp(a + (static_cast<float>(b) - a) * t, 0.0f, 255.0f));
    };
    target_->setColor(Color3B(mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)));
}

// ---- JumpBy / JumpTo ------------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* j = new JumpBy();
    return handOver(j, j->initWithDuration(duration, delta, height, jumps));
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    // Zero jumps is allowed and gives a straight move, since the phase and so the lift stay 0.
    if (jumps < 0) return false;
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return ActionInterval::initWithDuration(duration);
}

JumpBy* JumpBy::clone() const { return JumpBy::create(duration_, delta_, height_, jumps_); }

JumpBy* JumpBy::reverse() const { return JumpBy::create(duration_, -delta_, height_, jumps_); }

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) return;
    // The phase is the progress within the current hop. With 2 jumps of height 50, t = 0.25 gives
    // phase 0.5 and a lift of 50 * 4 * 0.25 = 50, the top of the first hop; t = 0.5 starts the
    // second from the line.
    const float phase = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // Each hop is a parabola of the given height; the last ends exactly on the line.
    const float lift = t >= 1.0f ? 0.0f : height_ * 4.0f * phase * (1.0f - phase);
    start_ += target_->getPosition() - previous_;
    const Vec2 p = start_ + Vec2(delta_.x * t, delta_.y * t + lift);
    target_->setPosition(p);
    // The stored position includes the lift, so the hop itself is not taken for outside movement
    // at the next update.
    previous_ = p;
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* j = new JumpTo();
    j->end_ = position;
    return handOver(j, j->initWithDuration(duration, Vec2::ZERO, height, jumps));
}

JumpTo* JumpTo::clone() const { return JumpTo::create(duration_, end_, height_, jumps_); }

JumpTo* JumpTo::reverse() const { return nullptr; }

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Replaces the zero delta given at creation with the way from the node's present position.
    delta_ = end_ - target->getPosition();
}

// ---- BezierBy / BezierTo --------------------------------------------------------------------

namespace {
// One coordinate of a cubic Bezier curve. At t = 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8;
// callers pass 0 for the first, as the curve is relative to the start.
float bezierAt(float a, float b, float c, float d, float t) {
    const float u = 1.0f - t;
    return u * u * u * a + 3.0f * t * u * u * b + 3.0f * t * t * u * c + t * t * t * d;
}
}  // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    auto* b = new BezierBy();
    return handOver(b, b->initWithDuration(duration, config));
}

bool BezierBy::initWithDuration(float duration, const BezierConfig& config) {
    config_ = config;
    return ActionInterval::initWithDuration(duration);
}

BezierBy* BezierBy::clone() const { return BezierBy::create(duration_, config_); }

// Walks the same curve backwards: the control points swap places and are measured from the old
// end. Points (0,100) and (100,100) with the end (100,0) become (0,100) and (-100,100) with the
// end (-100,0).
BezierBy* BezierBy::reverse() const {
    BezierConfig r;
    r.controlPoint_1 = config_.controlPoint_2 - config_.endPosition;
    r.controlPoint_2 = config_.controlPoint_1 - config_.endPosition;
    r.endPosition = -config_.endPosition;
    return BezierBy::create(duration_, r);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void BezierBy::update(float t) {
    if (!target_) return;
    const Vec2 offset(bezierAt(0.0f, config_.controlPoint_1.x, config_.controlPoint_2.x, config_.endPosition.x, t),
                      bezierAt(0.0f, config_.controlPoint_1.y, config_.controlPoint_2.y, config_.endPosition.y, t));
    start_ += target_->getPosition() - previous_;
    const Vec2 p = start_ + offset;
    target_->setPosition(p);
    previous_ = p;
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* b = new BezierTo();
    // The points are kept as given, because each start overwrites config_ with values relative to
    // the node; clone() needs the originals.
    b->absolute_ = config;
    return handOver(b, b->initWithDuration(duration, config));
}

BezierTo* BezierTo::clone() const { return BezierTo::create(duration_, absolute_); }

BezierTo* BezierTo::reverse() const { return nullptr; }

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    const Vec2 p = target->getPosition();
    // All three points are made relative to the position at the start, which is what
    // BezierBy::update() expects.
    config_.controlPoint_1 = absolute_.controlPoint_1 - p;
    config_.controlPoint_2 = absolute_.controlPoint_2 - p;
    config_.endPosition = absolute_.endPosition - p;
}

// ---- CardinalSplineBy -----------------------------------------------------------------------

PointArray* PointArray::create(size_t capacity) {
    auto* p = new PointArray();
    p->points_.reserve(capacity);
    p->autorelease();
    return p;
}

// An index out of range gives the nearest end point, so the spline can ask for neighbours before
// the first point and after the last. An empty array gives zero.
Vec2 PointArray::getControlPointAtIndex(long index) const {
    if (points_.empty()) return Vec2::ZERO;
    const long last = static_cast<long>(points_.size()) - 1;
    return points_[static_cast<size_t>(std::clamp(index, 0L, last))];
}

PointArray* PointArray::clone() const {
    PointArray* p = create(points_.size());
    // The copy has its own list, so points added to one array later do not show up in the other.
    p->points_ = points_;
    return p;
}

PointArray* PointArray::reverse() const {
    PointArray* p = clone();
    std::reverse(p->points_.begin(), p->points_.end());
    return p;
}

namespace {
// The cardinal spline through p1..p2 with neighbours p0 and p3.
Vec2 cardinalAt(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float tension, float t) {
    const float t2 = t * t, t3 = t2 * t;
    // The tension sets how strongly the neighbours bend the curve: 0 gives s = 0.5, while 1 gives
    // s = 0, which leaves only p1 and p2. At t = 0 the weights reduce to p1 and at t = 1 to p2, so
    // the path goes through its points.
    const float s = (1.0f - tension) / 2.0f;
    const float b1 = s * (-t3 + 2.0f * t2 - t);
    const float b2 = s * (-t3 + t2) + (2.0f * t3 - 3.0f * t2 + 1.0f);
    const float b3 = s * (t3 - 2.0f * t2 + t) + (-2.0f * t3 + 3.0f * t2);
    const float b4 = s * (t3 - t2);
    return p0 * b1 + p1 * b2 + p2 * b3 + p3 * b4;
}
}  // namespace

CardinalSplineBy* CardinalSplineBy::create(float duration, PointArray* points, float tension) {
    auto* c = new CardinalSplineBy();
    return handOver(c, c->initWithDuration(duration, points, tension));
}

bool CardinalSplineBy::initWithDuration(float duration, PointArray* points, float tension) {
    // At least one point is required, since reverse() takes the last one and update() divides by
    // the number of segments.
    if (!points || points->count() == 0) return false;
    points->retain();
    if (points_) points_->release();
    points_ = points;
    tension_ = tension;
    return ActionInterval::initWithDuration(duration);
}

CardinalSplineBy::~CardinalSplineBy() {
    if (points_) points_->release();
}

CardinalSplineBy* CardinalSplineBy::clone() const { return create(duration_, points_->clone(), tension_); }

CardinalSplineBy* CardinalSplineBy::reverse() const {
    // The same path backwards, relative to where the forward path ends.
    PointArray* r = PointArray::create(points_->count());
    const Vec2 last = points_->points().back();
    // Points (0,0), (50,20) and (100,0) become (0,0), (-50,20) and (-100,0).
    for (auto it = points_->points().rbegin(); it != points_->points().rend(); ++it) r->addControlPoint(*it - last);
    return create(duration_, r, tension_);
}

void CardinalSplineBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void CardinalSplineBy::update(float t) {
    if (!target_) return;
    const long n = static_cast<long>(points_->count());
    long segment;
    float local;
    // A single point has no segments to divide by. At the end, both points of the segment clamp to
    // the last one, so the path finishes exactly there.
    if (n == 1 || t >= 1.0f) {
        segment = n - 1;
        local = 1.0f;
    } else {
        const float step = 1.0f / static_cast<float>(n - 1);
        // Finds the segment and the progress within it: with 5 points each segment takes 0.25, so
        // t = 0.6 is segment 2 at 0.4. The minimum guards against rounding just below the end,
        // which could otherwise pick a segment too many.
        segment = std::min(static_cast<long>(t / step), n - 2);
        local = (t - step * static_cast<float>(segment)) / step;
    }
    // Points are offsets from the start, so a path whose first point is not zero puts the node at
    // that offset at once.
    const Vec2 offset = n == 1 ? points_->getControlPointAtIndex(0)
                               : cardinalAt(points_->getControlPointAtIndex(segment - 1),
                                            points_->getControlPointAtIndex(segment),
                                            points_->getControlPointAtIndex(segment + 1),
                                            points_->getControlPointAtIndex(segment + 2), tension_, local);
    start_ += target_->getPosition() - previous_;
    const Vec2 p = start_ + offset;
    target_->setPosition(p);
    previous_ = p;
}

// ---- Blink ----------------------------------------------------------------------------------

Blink* Blink::create(float duration, int times) {
    auto* b = new Blink();
    // At least one blink, because update() divides by the count.
    b->times_ = std::max(1, times);
    return handOver(b, b->ActionInterval::initWithDuration(duration));
}

Blink* Blink::clone() const { return Blink::create(duration_, times_); }

Blink* Blink::reverse() const { return Blink::create(duration_, times_); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::stop() {
    // Puts back the visibility found at the start, also when the action is stopped early. It has
    // to come before the base stop(), which clears the target.
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

void Blink::update(float t) {
    // At the end nothing is written, as stop() decides the final visibility.
    if (!target_ || t >= 1.0f) return;
    // Each blink: hidden for the first half of its slice, shown for the second.
    const float slice = 1.0f / static_cast<float>(times_);
    // With 2 blinks a slice is 0.5: t = 0.6 is 0.1 into the second, so hidden, and t = 0.8 is 0.3
    // into it, so shown.
    const float within = std::fmod(t, slice);
    target_->setVisible(within > slice / 2.0f);
}

// ---- OrbitCamera ----------------------------------------------------------------------------

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX) {
    auto* o = new OrbitCamera();
    o->radius_ = radius;
    o->deltaRadius_ = deltaRadius;
    o->angleZ_ = angleZ;
    o->deltaAngleZ_ = deltaAngleZ;
    o->angleX_ = angleX;
    o->deltaAngleX_ = deltaAngleX;
    return handOver(o, o->ActionInterval::initWithDuration(duration));
}

OrbitCamera* OrbitCamera::clone() const {
    return create(duration_, radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_);
}

OrbitCamera* OrbitCamera::reverse() const {
    // Starts from the final values with the changes negated: an angle of 0 with a change of 90
    // becomes 90 with a change of -90.
    return create(duration_, radius_ + deltaRadius_, -deltaRadius_, angleZ_ + deltaAngleZ_, -deltaAngleZ_,
                  angleX_ + deltaAngleX_, -deltaAngleX_);
}

void OrbitCamera::update(float t) {
    // The angles come from the values given at creation and not from the node, so each start
    // begins at the same angles.
    if (target_) target_->setOrbitAngles(angleZ_ + deltaAngleZ_ * t, angleX_ + deltaAngleX_ * t);
}

}  // namespace s2d
