/*
 * Holds frame animations as data: ordered frames measured in delay units, which one delay per unit
 * turns into a duration. The factories return autoreleased objects, so a caller that keeps one
 * needs its own reference; the name cache holds a reference to each animation stored in it.
 */
#include "s2d/Animation.h"

#include "s2d/TextureCache.h"

namespace s2d {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits, const ValueMap& userInfo) {
    auto* animationFrame = new AnimationFrame();
    animationFrame->frame_.reset(frame);
    animationFrame->delayUnits_ = delayUnits;
    animationFrame->userInfo_ = userInfo;
    animationFrame->autorelease();
    return animationFrame;
}

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops) {
    Animation* animation = create();
    // Nulls are skipped and each frame lasts one unit, so 5 frames at 0.2 make a pass of 1.0.
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->delayPerUnit_ = delayPerUnit;
    animation->loops_ = loops;
    return animation;
}

Animation* Animation::create(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned int loops) {
    Animation* animation = create();
    // The frame objects are shared with the caller, not cloned. Leaving nulls out lets the loops
    // over frames_ dereference without a test.
    for (AnimationFrame* frame : frames)
        if (frame) animation->frames_.emplace_back(frame);
    animation->delayPerUnit_ = delayPerUnit;
    animation->loops_ = loops;
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    frames_.emplace_back(AnimationFrame::create(frame, 1.0f));
}

void Animation::addSpriteFrameWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return;
    addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(Vec2(), texture->getContentSize())));
}

// Summed anew on each call, so a changed delay unit counts at once; no frames give 0.
float Animation::getTotalDelayUnits() const {
    float units = 0.0f;
    for (const auto& frame : frames_) units += frame->getDelayUnits();
    return units;
}

Animation* Animation::clone() const {
    Animation* copy = create();
    // Cloned frames let the copy's delay units change without touching this animation; the
    // pictures themselves are shared.
    for (const auto& frame : frames_) copy->frames_.emplace_back(frame->clone());
    copy->delayPerUnit_ = delayPerUnit_;
    copy->loops_ = loops_;
    copy->restoreOriginalFrame_ = restoreOriginalFrame_;
    return copy;
}

AnimationCache* AnimationCache::getInstance() {
    static AnimationCache cache;
    return &cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    // A null leaves any earlier entry in place and is never stored, so a null from getAnimation
    // means the name is absent.
    if (!animation) return;
    animations_[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) { animations_.erase(name); }

}  // namespace s2d
