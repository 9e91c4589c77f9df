/*
 * Shows a container node through a fixed-size view and moves it by drag, pinch, fling or timed
 * animation. The container's position is the scroll offset, and the input paths end in
 * applyOffset, which clamps when bouncing is off and tells the delegate. Touch handlers collect up
 * to two fingers: one drags, two zoom, and lifting the last either starts a fling or puts the
 * container back inside its limits. The update method then advances a fling or, failing that, an
 * animation, one step per frame. A newly accepted touch stops both.
 */
#include "s2d/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "s2d/EventDispatcher.h"
#include "s2d/Touch.h"

namespace s2d {

ScrollView* ScrollView::create() { return create(Size(200, 200), nullptr); }

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    if (!view->initWithViewSize(viewSize, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ScrollView::init() { return initWithViewSize(Size(200, 200), nullptr); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    viewSize_ = viewSize;
    setContainer(container ? container : Layer::create());
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    // End and cancel share one handler; the flag keeps a cancelled touch from starting a fling.
    listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t, false); };
    listener_->onTouchCancelled = [this](Touch* t, Event*) { onTouchEnded(t, true); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
    scheduleUpdate();
    return true;
}

void ScrollView::setContainer(Node* container) {
    // Setting the current container again must do nothing, since the next step would remove it
    // with cleanup before it was added back.
    if (!container || container == container_) return;
    if (container_) Layer::removeChild(container_, true);
    // Assigned before the Layer::addChild below, so that an addChild override reached from there
    // recognises the container and does not try to put it inside itself.
    container_ = container;
    container->setIgnoreAnchorPointForPosition(false);
    // With the anchor at the bottom left, scaling grows the container up and to the right from its
    // position. The offset limits count on this.
    container->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    container->setPosition(Vec2::ZERO);
    Layer::addChild(container);
    Node::setContentSize(container->getContentSize());
}

void ScrollView::setViewSize(const Size& size) { viewSize_ = size; }

void ScrollView::setContentSize(const Size& size) {
    if (container_) container_->setContentSize(size);
    Node::setContentSize(size);
}

// Built from the view size, not the content size, so the box covers what can be seen.
Rect ScrollView::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(Vec2::ZERO, viewSize_));
}

std::string ScrollView::describeContent() const {
    const Rect view = getNodeToWorldTransform().applyToRect(Rect(Vec2::ZERO, viewSize_));
    char text[96];
    std::snprintf(text, sizeof text, "view=(%g,%g,%g,%g)", view.origin.x, view.origin.y, view.size.width,
                  view.size.height);
    return text;
}

Vec2 ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Vec2::ZERO; }

// A container 500 wide at scale 2 in a view 200 wide gives 200 - 1000 = -800, the furthest it may
// move left. A container smaller than the view gives a positive value.
Vec2 ScrollView::minContainerOffset() const {
    if (!container_) return Vec2::ZERO;
    const Size size = container_->getContentSize();
    return Vec2(viewSize_.width - size.width * container_->getScaleX(),
                viewSize_.height - size.height * container_->getScaleY());
}

Vec2 ScrollView::maxContainerOffset() const { return Vec2::ZERO; }

// The nested min and max also work when low exceeds high, which std::clamp does not allow. With
// low 100, high 0 and offset 30, min gives 0 and max then gives 100.
Vec2 ScrollView::clampOffset(const Vec2& offset) const {
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    // When the container is smaller than the view the low bound wins: its top-left stays put.
    return Vec2(std::max(low.x, std::min(high.x, offset.x)), std::max(low.y, std::min(high.y, offset.y)));
}

Vec2 ScrollView::constrain(const Vec2& delta) const {
    switch (direction_) {
        case Direction::HORIZONTAL: return Vec2(delta.x, 0);
        case Direction::VERTICAL: return Vec2(0, delta.y);
        case Direction::NONE: return Vec2::ZERO;
        case Direction::BOTH: break;
    }
    return delta;
}

// Needs a container; callers check for one or run only after a touch was accepted with one. A
// bouncing view takes the offset as it is, even outside the limits.
void ScrollView::applyOffset(const Vec2& offset) {
    container_->setPosition(bounceable_ ? offset : clampOffset(offset));
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (!container_) return;
    if (animated) {
        setContentOffsetInDuration(offset, kAnimatedOffsetDuration);
        return;
    }
    // A running animation would overwrite this offset on the next update.
    animating_ = false;
    applyOffset(offset);
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
    if (!container_) return;
    // A fling is served first in update, so leaving it on would hold the animation back.
    decelerating_ = false;
    animationStart_ = getContentOffset();
    // Clamped here because update sets the position directly, without applyOffset.
    animationTarget_ = bounceable_ ? offset : clampOffset(offset);
    animationMicros_ = std::llround(static_cast<double>(seconds) * 1e6);
    animationElapsedMicros_ = 0;
    // A duration that rounds to zero or is negative applies the target at once, which also keeps
    // update from dividing by zero.
    animating_ = animationMicros_ > 0;
    if (!animating_) applyOffset(animationTarget_);
}

void ScrollView::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) {
        // Forgotten touches fail the touchIndex test, so their later moves and ends are ignored.
        touches_.clear();
        dragging_ = touchMoved_ = false;
    }
}

float ScrollView::getZoomScale() const { return container_ ? container_->getScale() : 1.0f; }

void ScrollView::setZoomScale(float scale) {
    setZoomScaleAroundPoint(scale, Vec2(viewSize_.width / 2, viewSize_.height / 2));
}

void ScrollView::setZoomScaleAroundPoint(float scale, const Vec2& point) {
    if (!container_) return;
    // The two limits may have been set in either order; std::clamp needs the lower one first.
    const float low = std::min(minScale_, maxScale_);
    const float high = std::max(minScale_, maxScale_);
    scale = std::clamp(scale, low, high);
    // The container point under `point` must be taken before the scale changes. Going from scale 1
    // to 2 at offset 0 about (100, 100), that point moves to (200, 200), so the offset becomes 100
    // - 200 = -100 on each axis.
    const Vec2 pinned = container_->convertToNodeSpace(convertToWorldSpace(point));
    container_->setScale(scale);
    const Vec2 movedTo = convertToNodeSpace(container_->convertToWorldSpace(pinned));
    const Vec2 offset = getContentOffset() + (point - movedTo);
    if (delegate_) delegate_->scrollViewDidZoom(this);
    animating_ = false;
    applyOffset(offset);
}

void ScrollView::zoomAboutWorldPoint(float factor, const Vec2& worldPoint) {
    setZoomScaleAroundPoint(getZoomScale() * factor, convertToNodeSpace(worldPoint));
    // A bouncing view applies the zoom's offset unclamped, and no touch end follows here to bring
    // it back.
    relocateContainer();
}

bool ScrollView::isNodeVisible(Node* node) const {
    if (!node) return false;
    const Vec2 origin = convertToWorldSpace(Vec2::ZERO);
    const Vec2 corner = convertToWorldSpace(Vec2(viewSize_.width, viewSize_.height));
    const Rect view(origin, Size(corner.x - origin.x, corner.y - origin.y));
    Node* parent = node->getParent();
    // A node's bounding box is in its parent's space, so the parent's transform takes it to world
    // space, where the view's rectangle is. A partial overlap counts as visible.
    const Rect box = parent ? parent->getNodeToWorldTransform().applyToRect(node->getBoundingBox()) : node->getBoundingBox();
    return view.intersectsRect(box);
}

void ScrollView::addChild(Node* child) { addChild(child, child ? child->getLocalZOrder() : 0); }

void ScrollView::addChild(Node* child, int localZOrder) {
    // The container goes to the layer itself; other children go into the container and so scroll
    // and zoom with it.
    if (child == container_ || !container_) Layer::addChild(child, localZOrder);
    else container_->addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    if (child == container_ || !container_) Layer::addChild(child, localZOrder, tag);
    else container_->addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child == container_ || !container_) Layer::addChild(child, localZOrder, name);
    else container_->addChild(child, localZOrder, name);
}

Vec2 ScrollView::touchInView(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

bool ScrollView::viewContainsWorldPoint(const Vec2& worldPoint) const {
    return Rect(Vec2::ZERO, viewSize_).containsPoint(convertToNodeSpace(worldPoint));
}

// Returns -1 for a touch that was refused or has since been forgotten.
int ScrollView::touchIndex(const Touch* touch) const {
    for (size_t i = 0; i < touches_.size(); ++i)
        if (touches_[i] == touch) return static_cast<int>(i);
    return -1;
}

void ScrollView::stopMotion() {
    decelerating_ = false;
    animating_ = false;
}

bool ScrollView::onTouchBegan(Touch* touch) {
    // A third finger is refused while two are held.
    if (!touchEnabled_ || !container_ || !isEffectivelyVisible() || touches_.size() >= 2) return false;
    const Vec2 local = touchInView(touch);
    if (!Rect(Vec2::ZERO, viewSize_).containsPoint(local)) return false;
    touches_.push_back(touch);
    // A finger catches a moving view. The stopped delegate is not told, as only a fling that runs
    // out reports to it.
    stopMotion();
    if (touches_.size() == 1) {
        touchPoint_ = local;
        touchMoved_ = false;
        dragging_ = true;
        scrollDistance_ = Vec2::ZERO;
        touchLength_ = 0.0f;
    } else {
        // The second finger turns the drag into a pinch, measured from the distance and zoom at
        // this moment.
        const Vec2 a = touchInView(touches_[0]);
        const Vec2 b = touchInView(touches_[1]);
        touchPoint_ = (a + b) * 0.5f;
        touchLength_ = a.distance(b);
        zoomAtPinchStart_ = getZoomScale();
        dragging_ = false;
    }
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (touchIndex(touch) < 0) return;
    if (touches_.size() == 1) {
        if (!dragging_) return;
        const Vec2 local = touchInView(touch);
        Vec2 step = constrain(local - touchPoint_);
        // touchPoint_ stays put until the threshold is passed, so small moves add up: 4 points and
        // 4 more make 8, which passes 7. Movement across a locked direction does not count.
        if (!touchMoved_ && step.length() < kDragThreshold) return;
        // The first step past the threshold only starts the drag, so the content does not jump.
        if (!touchMoved_) step = Vec2::ZERO;
        touchMoved_ = true;
        touchPoint_ = local;
        scrollDistance_ = step;
        applyOffset(getContentOffset() + step);
        return;
    }
    const Vec2 a = touchInView(touches_[0]);
    const Vec2 b = touchInView(touches_[1]);
    // Two fingers that began on the same spot give no distance to divide by.
    if (touchLength_ <= 0.0f) return;
    touchMoved_ = true;
    // Scaled from the pinch's start rather than the last move, so rounding does not build up.
    // Fingers going from 100 to 150 points apart ask for 1.5 times the starting zoom.
    setZoomScaleAroundPoint(zoomAtPinchStart_ * a.distance(b) / touchLength_, (a + b) * 0.5f);
}

void ScrollView::onTouchEnded(Touch* touch, bool cancelled) {
    const int index = touchIndex(touch);
    if (index < 0) return;
    touches_.erase(touches_.begin() + index);
    if (touches_.size() == 1) {
        // Back from a pinch to a drag by the finger left.
        touchPoint_ = touchInView(touches_[0]);
        // touchMoved_ is kept, so after a pinch that moved, the finger left drags without a new
        // threshold. The zeroed distance prevents a fling if it lifts without moving.
        dragging_ = true;
        scrollDistance_ = Vec2::ZERO;
        return;
    }
    if (!touches_.empty()) return;
    // scrollDistance_ still holds the last drag step, which becomes the fling's speed per frame.
    const bool fling = !cancelled && touchMoved_ && scrollDistance_.length() >= kFlingStopSpeed;
    dragging_ = false;
    touchMoved_ = false;
    if (fling) decelerating_ = true;
    else relocateContainer();
}

void ScrollView::relocateContainer() {
    if (!container_) return;
    const Vec2 inside = clampOffset(getContentOffset());
    // The comparison spares the delegate a scroll call when nothing has to move.
    if (inside != getContentOffset()) applyOffset(inside);
}

// Runs once per frame whatever the frame time. A last step of 10 points moves the container 10,
// then 9.5, then 9.025, and falls below the stop speed after 59 frames.
void ScrollView::stepFling() {
    const Vec2 before = getContentOffset();
    applyOffset(before + scrollDistance_);
    if (!bounceable_) {
        // At an edge the speed on that axis is spent.
        const Vec2 moved = getContentOffset() - before;
        if (moved.x != scrollDistance_.x) scrollDistance_.x = 0;
        if (moved.y != scrollDistance_.y) scrollDistance_.y = 0;
    }
    scrollDistance_ *= kFlingFriction;
    if (scrollDistance_.length() >= kFlingStopSpeed) return;
    // Cleared before the delegates are called, so they see a view at rest.
    decelerating_ = false;
    relocateContainer();
    if (stoppedDelegate_) {
        // The delegate may drop the last other reference to this view.
        RefPtr<ScrollView> keep(this);
        stoppedDelegate_->scrollViewDidStoppedAnimatedScroll(this);
    }
}

void ScrollView::update(float dt) {
    if (decelerating_) {
        stepFling();
        return;
    }
    if (!animating_) return;
    animationElapsedMicros_ += std::llround(static_cast<double>(dt) * 1e6);
    const double t = std::min(1.0, static_cast<double>(animationElapsedMicros_) / static_cast<double>(animationMicros_));
    // The final step uses the exact target instead of an interpolated value. Clearing the flag
    // before the delegate call lets the delegate start a new animation.
    if (t >= 1.0) animating_ = false;
    const Vec2 offset = animating_ ? animationStart_ + (animationTarget_ - animationStart_) * static_cast<float>(t)
                                   : animationTarget_;
    container_->setPosition(offset);
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

// The touch pointers are dropped so that none is used after the view leaves the scene.
void ScrollView::onExit() {
    touches_.clear();
    dragging_ = touchMoved_ = false;
    Layer::onExit();
}

}  // namespace s2d
