#pragma once
#include "s2d/Action.h"

// A random number between min and max from the seeded lrand48 stream: min + (max - min) × r / 2^31.
float shakeRandomRange(float min, float max);

// Jitters a node around where it stood when the action started, with a bound growing linearly
// from 0 to the full strength; stopping (at the end or early) puts it back there.
class ShakeAction : public s2d::ActionInterval {
public:
    static ShakeAction* create(float duration, float strength);
    static ShakeAction* createWithStrength(float duration, float strengthX, float strengthY);
    bool initWithDuration(float duration, float strengthX, float strengthY);

    ShakeAction* clone() const override;
    // A shake has no direction: its reverse is the same shake.
    ShakeAction* reverse() const override;
    void startWithTarget(s2d::Node* target) override;
    void stop() override;
    void update(float t) override;
    const char* typeName() const override { return "ShakeAction"; }

private:
    float startX_ = 0.0f;
    float startY_ = 0.0f;
    float strengthX_ = 0.0f;
    float strengthY_ = 0.0f;
};
