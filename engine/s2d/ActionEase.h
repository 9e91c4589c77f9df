/*
 * Declares the easing wrappers, which change how an interval action progresses without changing
 * its length. A concrete curve supplies only ease(); the base class owns the inner action, starts
 * and stops it, and feeds it the bent time. The curves that need a rate share a second base class
 * that stores it.
 */
#pragma once
#include "s2d/Action.h"

namespace s2d {

// Runs an inner action with its time bent by an easing curve.
class ActionEase : public ActionInterval {
public:
    // Refuses a null action; otherwise takes over its duration and retains it. It must succeed
    // before the ease is started, because the other methods use the inner action unchecked.
    bool initWithAction(ActionInterval* action);
    ~ActionEase() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    // The value passed on may lie outside 0 to 1 for the Back curves, so inner actions have to
    // cope with that.
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_; }
    // The curve: 0 -> 0, 1 -> 1.
    virtual float ease(float t) const = 0;
    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override = 0;

protected:
    // Retained here and released by the destructor.
    ActionInterval* inner_ = nullptr;
};

#define S2D_DECLARE_EASE(Name)                                    \
    class Name : public ActionEase {                              \
    public:                                                       \
        static Name* create(ActionInterval* action);              \
        float ease(float t) const override;                       \
        Name* clone() const override;                             \
        ActionEase* reverse() const override;                     \
        const char* typeName() const override { return #Name; }   \
    };

S2D_DECLARE_EASE(EaseBackIn)
S2D_DECLARE_EASE(EaseBackOut)
S2D_DECLARE_EASE(EaseBackInOut)
S2D_DECLARE_EASE(EaseSineIn)
S2D_DECLARE_EASE(EaseSineOut)
S2D_DECLARE_EASE(EaseSineInOut)
#undef S2D_DECLARE_EASE

// Polynomial easings of a given rate.
class EaseRateAction : public ActionEase {
public:
    // The rate is stored first, then the inner action is set up as for any other ease.
    bool initWithAction(ActionInterval* action, float rate);
    float getRate() const { return rate_; }

protected:
    float rate_ = 2.0f;
};

#define S2D_DECLARE_RATE_EASE(Name)                                   \
    class Name : public EaseRateAction {                              \
    public:                                                           \
        static Name* create(ActionInterval* action, float rate);      \
        float ease(float t) const override;                           \
        Name* clone() const override;                                 \
        ActionEase* reverse() const override;                         \
        const char* typeName() const override { return #Name; }       \
    };

S2D_DECLARE_RATE_EASE(EaseIn)
S2D_DECLARE_RATE_EASE(EaseOut)
S2D_DECLARE_RATE_EASE(EaseInOut)
#undef S2D_DECLARE_RATE_EASE

}  // namespace s2d
