#pragma once
#include "s2d/ActionInterval.h"

namespace s2d {

// Moves a progress timer's percentage from its value at the start to `to`.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);
    bool initWithDuration(float duration, float percent);
    ProgressTo* clone() const override;
    ProgressTo* reverse() const override;  // null: a move to a value has no reverse
    void startWithTarget(Node* target) override;
    void update(float t) override;
    const char* typeName() const override { return "ProgressTo"; }

private:
    float to_ = 0.0f;
    float from_ = 0.0f;
};

// Moves a progress timer's percentage from one given value to another.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercent, float toPercent);
    bool initWithDuration(float duration, float fromPercent, float toPercent);
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;
    void update(float t) override;
    const char* typeName() const override { return "ProgressFromTo"; }

private:
    float from_ = 0.0f;
    float to_ = 0.0f;
};

}  // namespace s2d
