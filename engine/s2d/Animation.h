#pragma once
#include <map>
#include <string>
#include <vector>

#include "s2d/Ref.h"
#include "s2d/SpriteFrame.h"
#include "s2d/Value.h"

namespace s2d {

// One frame of a frame animation: the picture and how many delay units it lasts.
class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits, const ValueMap& userInfo = {});

    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    void setSpriteFrame(SpriteFrame* frame) { frame_.reset(frame); }
    float getDelayUnits() const { return delayUnits_; }
    void setDelayUnits(float units) { delayUnits_ = units; }
    const ValueMap& getUserInfo() const { return userInfo_; }
    AnimationFrame* clone() const { return create(frame_.get(), delayUnits_, userInfo_); }

private:
    AnimationFrame() = default;
    RefPtr<SpriteFrame> frame_;
    float delayUnits_ = 1.0f;
    ValueMap userInfo_;
};

// A sequence of frames shown delayPerUnit x units each, `loops` times. Whether the sprite's
// frame from before is put back at the end is the animation's own flag.
class Animation : public Ref {
public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0.0f,
                                             unsigned int loops = 1);
    static Animation* create(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned int loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    void addSpriteFrameWithFile(const std::string& file);

    const std::vector<RefPtr<AnimationFrame>>& getFrames() const { return frames_; }
    size_t getFrameCount() const { return frames_.size(); }
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float delay) { delayPerUnit_ = delay; }
    float getTotalDelayUnits() const;
    // One pass: total units x delay per unit (loops not counted).
    float getDuration() const { return getTotalDelayUnits() * delayPerUnit_; }
    unsigned int getLoops() const { return loops_; }
    void setLoops(unsigned int loops) { loops_ = loops; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

    Animation* clone() const;

private:
    Animation() = default;
    std::vector<RefPtr<AnimationFrame>> frames_;
    float delayPerUnit_ = 0.0f;
    unsigned int loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

// Animations by key; adding a key again replaces the earlier animation.
class AnimationCache {
public:
    static AnimationCache* getInstance();

    void addAnimation(Animation* animation, const std::string& name);
    // Null when no animation has that name.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void removeAllAnimations() { animations_.clear(); }
    size_t size() const { return animations_.size(); }

private:
    AnimationCache() = default;
    std::map<std::string, RefPtr<Animation>> animations_;
};

}  // namespace s2d
