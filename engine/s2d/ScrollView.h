#pragma once
#include <cstdint>
#include <vector>

#include "s2d/EventListener.h"
#include "s2d/Layer.h"

namespace s2d {

class ScrollView;

// Told of every change of the offset and of the zoom.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
    virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

// Told once when the slow-down after a fling has come to rest.
class ScrollViewDelegate_ADD_BY_KUNOS {
public:
    virtual ~ScrollViewDelegate_ADD_BY_KUNOS() = default;
    virtual void scrollViewDidStoppedAnimatedScroll(ScrollView* view) = 0;
};

// A window of `viewSize` onto a larger container that the finger drags and pinches. The
// content offset is the container's position; the allowed offsets run from
// (view size - container size x zoom) up to (0, 0) on each axis. Children added to the scroll
// view go into its container.
//
// Fling model (deterministic, per frame): the release velocity is the last drag step (points,
// along the allowed direction). Every frame after release the container moves by it and the
// velocity shrinks to 0.95 of itself; once it is below 0.5 points the slow-down ends: the
// container is put back inside the allowed offsets and the second delegate is told, once.
// Without bounce the container never leaves the allowed offsets.
class ScrollView : public Layer {
public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };

    static constexpr float kFlingFriction = 0.95f;
    static constexpr float kFlingStopSpeed = 0.5f;
    // A finger must move this far before a touch counts as a drag.
    static constexpr float kDragThreshold = 7.0f;
    // The duration of `setContentOffset(offset, true)`.
    static constexpr float kAnimatedOffsetDuration = 0.15f;

    static ScrollView* create();
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    void setContainer(Node* container);
    Node* getContainer() const { return container_; }
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    // Sets the container's size (and the scroll view's own content size to match).
    void setContentSize(const Size& size) override;
    // The view's rectangle in world space: what of the container shows (the rest is clipped).
    std::string describeContent() const override;
    Rect getBoundingBox() const override;

    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    bool isAnimatingOffset() const { return animating_; }
    bool isDecelerating() const { return decelerating_; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }

    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }
    void setDelegate_ADD_BY_KUNOS(ScrollViewDelegate_ADD_BY_KUNOS* delegate) { stoppedDelegate_ = delegate; }
    ScrollViewDelegate_ADD_BY_KUNOS* getDelegate_ADD_BY_KUNOS() const { return stoppedDelegate_; }

    void setMinScale(float scale) { minScale_ = scale; }
    void setMaxScale(float scale) { maxScale_ = scale; }
    float getMinScale() const { return minScale_; }
    bool isZoomable() const { return minScale_ != maxScale_; }
    // A pinch's zoom at once, as the mouse wheel gives it: the scale times the factor (within the
    // range) about a world point, then the container put back inside, as a pinch's end does.
    void zoomAboutWorldPoint(float factor, const Vec2& worldPoint);
    float getMaxScale() const { return maxScale_; }
    float getZoomScale() const;
    // About the centre of the view.
    void setZoomScale(float scale);
    // The container takes the scale (clamped to min/max) so that the container point under
    // `point` (in the scroll view's own space) stays under it; the delegate is told of the zoom,
    // then the offset is applied without animation (clamped when the view does not bounce).
    void setZoomScaleAroundPoint(float scale, const Vec2& point);

    // Whether a node of the container shows in the view.
    bool isNodeVisible(Node* node) const;
    // Whether a world point lies in the view, where the container shows.
    bool viewContainsWorldPoint(const Vec2& worldPoint) const;

    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;

    void update(float dt) override;
    void onExit() override;

    std::string getTypeName() const override { return "ScrollView"; }

private:
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch, bool cancelled);
    Vec2 clampOffset(const Vec2& offset) const;
    Vec2 constrain(const Vec2& delta) const;
    Vec2 touchInView(const Touch* touch) const;
    void applyOffset(const Vec2& offset);
    void relocateContainer();
    void stepFling();
    void stopMotion();
    int touchIndex(const Touch* touch) const;

    Node* container_ = nullptr;
    Size viewSize_;
    Direction direction_ = Direction::BOTH;
    bool touchEnabled_ = true;
    bool bounceable_ = true;
    float minScale_ = 1.0f;
    float maxScale_ = 1.0f;
    ScrollViewDelegate* delegate_ = nullptr;
    ScrollViewDelegate_ADD_BY_KUNOS* stoppedDelegate_ = nullptr;
    EventListenerTouchOneByOne* listener_ = nullptr;

    std::vector<Touch*> touches_;
    Vec2 touchPoint_;
    float touchLength_ = 0.0f;
    float zoomAtPinchStart_ = 1.0f;
    bool dragging_ = false;
    bool touchMoved_ = false;
    Vec2 scrollDistance_;

    bool decelerating_ = false;
    bool animating_ = false;
    Vec2 animationStart_;
    Vec2 animationTarget_;
    int64_t animationMicros_ = 0;
    int64_t animationElapsedMicros_ = 0;
};

}  // namespace s2d
