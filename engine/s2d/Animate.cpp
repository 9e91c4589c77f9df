/*
 * Turns the action's progress into sprite frames. Initialisation works out where in a pass each
 * frame begins; starting resets a cursor, and updates move it forward, back to the first frame
 * when a new pass begins. Stopping puts back the earlier picture if one was kept.
 */
#include "s2d/Animate.h"

#include <cmath>

#include "s2d/Sprite.h"

namespace s2d {

Animate* Animate::create(Animation* animation) {
    auto* animate = new Animate();
    if (!animate->initWithAnimation(animation)) {
        delete animate;
        return nullptr;
    }
    animate->autorelease();
    return animate;
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) return false;
    animation_.reset(animation);
    frameStarts_.clear();
    const float totalUnits = animation->getTotalDelayUnits();
    float units = 0.0f;
    for (const auto& frame : animation->getFrames()) {
        // Units 1, 2, 1 give starts 0, 0.25 and 0.75; a total of zero puts every start at 0
        // instead of dividing by it.
        frameStarts_.push_back(totalUnits > 0.0f ? units / totalUnits : 0.0f);
        units += frame->getDelayUnits();
    }
    return ActionInterval::initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
}

Animate* Animate::clone() const { return create(animation_->clone()); }

Animate* Animate::reverse() const {
    std::vector<AnimationFrame*> frames;
    const auto& forward = animation_->getFrames();
    for (auto it = forward.rbegin(); it != forward.rend(); ++it) frames.push_back((*it)->clone());
    Animation* backward = Animation::create(frames, animation_->getDelayPerUnit(), animation_->getLoops());
    backward->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(backward);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    originalFrame_.reset(animation_->getRestoreOriginalFrame() && sprite ? sprite->getSpriteFrame() : nullptr);
    nextFrame_ = 0;
    executedLoops_ = 0;
}

void Animate::stop() {
    // A null originalFrame_ means there is nothing to put back.
    if (auto* sprite = dynamic_cast<Sprite*>(target_); sprite && originalFrame_) sprite->setSpriteFrame(originalFrame_.get());
    originalFrame_.reset();
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.empty()) return;
    // At t = 1 the arithmetic below would come out at 0 into a further pass and show the first
    // frame again.
    if (t >= 1.0f) {
        sprite->setSpriteFrame(frames.back()->getSpriteFrame());
        nextFrame_ = static_cast<int>(frames.size());
        return;
    }
    // Which pass, and how far into it.
    const float passes = t * static_cast<float>(animation_->getLoops());
    // With 3 loops, t = 0.5 gives 1.5 passes: loop 1, halfway in.
    const auto loop = static_cast<unsigned int>(std::floor(passes));
    if (loop > executedLoops_) {
        nextFrame_ = 0;
        executedLoops_ = loop;
    }
    const float into = passes - std::floor(passes);
    // A long step sets each frame now due in turn and ends on the latest; the break relies on
    // starts in ascending order.
    for (size_t i = static_cast<size_t>(nextFrame_); i < frames.size(); ++i) {
        if (frameStarts_[i] > into) break;
        sprite->setSpriteFrame(frames[i]->getSpriteFrame());
        nextFrame_ = static_cast<int>(i) + 1;
    }
}

}  // namespace s2d
