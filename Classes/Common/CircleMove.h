#pragma once
#include "s2d/Action.h"
#include "s2d/Types.h"

// Carries a node around a circle, one step per drawn frame: the angle is measured from straight
// above the centre and grows clockwise. The step is fixed at creation from the frame interval, so
// a turn takes the duration only at that frame rate. The step count is never reset: repeated, the
// action goes on turning from where it stopped.
class CircleMove : public s2d::ActionInterval {
public:
    static CircleMove* create(float duration, const s2d::Vec2& centre, float radius);
    bool initWithDuration(float duration, const s2d::Vec2& centre, float radius);

    void update(float t) override;
    CircleMove* clone() const override;
    CircleMove* reverse() const override;  // null: the game never turns one back
    const char* typeName() const override { return "CircleMove"; }

private:
    s2d::Vec2 centre_;
    float radius_ = 0.0f;
    float angleStep_ = 0.0f;
    float stepCount_ = 1.0f;
};
