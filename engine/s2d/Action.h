#pragma once
#include <cstdint>

#include "s2d/Ref.h"
#include "s2d/Slab.h"

namespace s2d {

class Node;

// Something done to a node over time. The action manager steps it once per frame from the frame
// after it was run; stepping passes the time on to the action as whole microseconds so that sums
// of durations are exact.
class Action : public Ref, public SlabObject<&Slab::actions> {
public:
    static constexpr int INVALID_TAG = -1;

    virtual Action* clone() const = 0;
    // The action that undoes this one; null where there is none.
    virtual Action* reverse() const = 0;

    virtual bool isDone() const { return true; }
    // Called by the manager when the action is run, and by containers at each (re)start.
    virtual void startWithTarget(Node* target);
    // Called once when the action ends or is stopped early; the target is still set.
    virtual void stop();
    // Per-frame entry with seconds; the engine itself drives `advance`.
    virtual void step(float dt);
    // t in [0, 1] (easings may leave that range).
    virtual void update(float t);

    // Moves the action on by `micros`; returns the time left over past the action's end (0 while
    // it runs), which containers hand to the next child in the same frame.
    virtual int64_t advance(int64_t micros);

    Node* getTarget() const { return target_; }
    void setTarget(Node* target) { target_ = target; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // The name tree dumps show.
    virtual const char* typeName() const { return "Action"; }

protected:
    Action() = default;

    friend class ActionManager;
    // The tick during which the manager was given the action (0: between ticks); it makes its
    // first step at the tick after.
    uint64_t runStamp_ = 0;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;
};

// An action with a duration (0 allowed).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float seconds);
    int64_t getDurationMicros() const { return durationMicros_; }

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

protected:
    float duration_ = 0.0f;
    int64_t durationMicros_ = 0;
};

// The base of every timed action, meant to be subclassed: override `update(t)` and, as needed,
// `startWithTarget`, `stop`, `clone` and `reverse`. Each frame it adds the step to the elapsed
// time and calls update(min(1, elapsed / duration)); it is done once elapsed reaches the duration.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float seconds);

    bool isDone() const override;
    void startWithTarget(Node* target) override;
    int64_t advance(int64_t micros) override;

    float getElapsed() const;
    int64_t getElapsedMicros() const { return elapsedMicros_; }

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;
    const char* typeName() const override { return "ActionInterval"; }

protected:
    int64_t elapsedMicros_ = 0;
    bool started_ = false;
};

// Done at its first step: update(1) once, all of the step left over.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    int64_t advance(int64_t micros) override;
    void step(float dt) override;

    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;
    const char* typeName() const override { return "ActionInstant"; }

protected:
    bool done_ = false;
};

}  // namespace s2d
