#pragma once
#include "s2d/ActionInterval.h"
#include "s2d/Animation.h"
#include "s2d/Ref.h"
#include "s2d/SpriteFrame.h"

namespace s2d {

// Plays a frame animation on a sprite over the animation's duration times its loops. When the
// animation says so, the frame the sprite showed before is put back when the action ends or is
// stopped; otherwise the sprite keeps the last frame shown.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool initWithAnimation(Animation* animation);

    Animation* getAnimation() const { return animation_.get(); }
    Animate* clone() const override;
    // The frames in the opposite order.
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    const char* typeName() const override { return "Animate"; }

private:
    RefPtr<Animation> animation_;
    std::vector<float> frameStarts_;  // each frame's start as a fraction of one pass
    RefPtr<SpriteFrame> originalFrame_;
    int nextFrame_ = 0;
    unsigned int executedLoops_ = 0;
};

}  // namespace s2d
