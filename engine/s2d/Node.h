#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "s2d/Ref.h"
#include "s2d/Scheduler.h"
#include "s2d/Slab.h"
#include "s2d/Types.h"
#include "s2d/Vector.h"

namespace s2d {

class Action;
class ActionManager;
class EventDispatcher;
class Scene;
class Touch;

// A node of the scene tree. Children are kept in draw order: ascending local z-order, equal z in
// the order they were added (a later child is drawn above and gets touches first). Timers,
// actions and touch listeners of a node run only while it is running: `onEnter` (run for the
// whole subtree when it joins a running parent, or by hand on a parentless node) resumes them,
// `onExit` pauses them.
class Node : public Ref, public SlabObject<&Slab::nodes> {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    Node();
    ~Node() override;
    virtual bool init();

    // Children.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // `cleanup` also stops the child's actions and timers (recursively).
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <class T>
    T getChildByTag(int tag) const { return dynamic_cast<T>(getChildByTag(tag)); }
    template <class T>
    T getChildByName(const std::string& name) const { return dynamic_cast<T>(getChildByName(name)); }
    const Vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    virtual void setParent(Node* parent) { parent_ = parent; }
    // The scene this node is in, if any.
    Scene* getScene() const;

    // Order.
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    virtual void reorderChild(Node* child, int localZOrder);

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // Placement, in the parent's space.
    virtual void setPosition(const Vec2& position);
    virtual void setPosition(float x, float y);
    const Vec2& getPosition() const { return position_; }
    virtual void setPositionX(float x);
    virtual void setPositionY(float y);
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    // A position as fractions of the parent's content size; applied against the parent's size
    // when set and again when the parent's size changes.
    virtual void setNormalizedPosition(const Vec2& position);
    const Vec2& getNormalizedPosition() const { return normalizedPosition_; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    // Layers and scenes ignore the anchor for placement until told otherwise.
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale (meaningful when both are equal).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    // The content rectangle in the parent's space (scale and rotation applied).
    virtual Rect getBoundingBox() const;
    // A quick look before an exact hit test: false only when the content rectangle, placed in the
    // parent, cannot cover the point (given in the parent's space).
    bool contentMayCover(const Vec2& pointInParent) const;

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Relative to the anchor point instead of the content's lower-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    // Visible itself and through every ancestor.
    bool isEffectivelyVisible() const;

    // Opacity and colour; each passes to the children only where the node's cascade switch is on.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return realOpacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // Lifecycle.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers of the node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    // Pause/resume the node's timers, actions and touch listeners (not its children's).
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return paused_; }

    // Timers (on the node's scheduler; they run only while the node is running and not paused).
    virtual void setScheduler(Scheduler* scheduler);
    Scheduler* getScheduler() const { return scheduler_; }
    template <class T>
    void schedule(void (T::*selector)(float), float interval = 0.0f) {
        schedule(selector, interval, Scheduler::REPEAT_FOREVER, 0.0f);
    }
    template <class T>
    void schedule(void (T::*selector)(float), float interval, unsigned int repeat, float delay) {
        T* self = static_cast<T*>(this);
        scheduleKeyed([self, selector](float dt) { (self->*selector)(dt); }, interval, repeat, delay,
                      selectorKey(selector));
    }
    template <class T>
    void scheduleOnce(void (T::*selector)(float), float delay) {
        schedule(selector, 0.0f, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*selector)(float)) { unschedule(selectorKey(selector)); }
    template <class T>
    bool isScheduled(void (T::*selector)(float)) const { return isScheduled(selectorKey(selector)); }
    void schedule(const SchedulerFunc& callback, const std::string& key);
    void schedule(const SchedulerFunc& callback, float interval, const std::string& key);
    void schedule(const SchedulerFunc& callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);

    // Actions (on the node's action manager).
    virtual void setActionManager(ActionManager* manager);
    ActionManager* getActionManager() const { return actionManager_; }
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    EventDispatcher* getEventDispatcher() const;

    // The turn an orbit-camera action gives the node, degrees; the node is edge-on or shows its
    // back while the turn about the vertical axis lies strictly between 90 and 270.
    void setOrbitAngles(float angleZ, float angleX) { orbitAngleZ_ = angleZ; orbitAngleX_ = angleX; }
    float getOrbitAngleZ() const { return orbitAngleZ_; }
    float getOrbitAngleX() const { return orbitAngleX_; }

    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return userObject_; }

    // For tree dumps: the class's name, and a line of what it shows (text, frame) where it has one.
    virtual std::string getTypeName() const { return "Node"; }
    virtual std::string describeContent() const { return {}; }

    // Increases whenever any node's visibility changes.
    static uint64_t visibilityVersion() { return s_visibilityVersion; }
    // Scene-graph listeners on the node itself, and on it and everything under it; the event
    // dispatcher counts them as it adds and removes listeners, and walks only where they are.
    int getOwnSceneListeners() const { return ownListeners_; }
    int getSceneListenersBelow() const { return listenersBelow_; }
    void countSceneListeners(int delta);
    // Order among siblings of equal z (larger is later).
    uint64_t getOrderOfArrival() const { return orderOfArrival_; }

protected:
    virtual void onContentSizeChanged();

private:
    void insertChild(Node* child, int localZOrder, int tag, const std::string& name, bool setName);
    void detachChild(Node* child, size_t index, bool cleanup);
    void applyNormalizedPosition();
    void addListenersBelow(int delta);
    void scheduleKeyed(SchedulerFunc callback, float interval, unsigned int repeat, float delay,
                       const std::string& key);

    static uint64_t s_visibilityVersion;
    static uint64_t s_arrivalCounter;

    // What a frame's actions and timers read and write comes first, next to the reference count:
    // one line of memory per node in most frames.
    Vec2 position_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    uint8_t realOpacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    bool cascadeOpacity_ = false;
    bool visible_ = true;
    bool running_ = false;
    bool paused_ = true;
    bool usesNormalizedPosition_ = false;
    bool ignoreAnchor_ = false;
    Node* parent_ = nullptr;
    Vec2 anchorPoint_;
    Size contentSize_;
    Color3B realColor_ = Color3B::WHITE;
    Color3B displayedColor_ = Color3B::WHITE;
    bool cascadeColor_ = false;

    Vector<Node*> children_;
    int ownListeners_ = 0;
    int listenersBelow_ = 0;
    int localZOrder_ = 0;
    int tag_ = INVALID_TAG;
    uint64_t orderOfArrival_ = 0;
    std::string name_;
    Vec2 normalizedPosition_;

    Scheduler* scheduler_ = nullptr;
    ActionManager* actionManager_ = nullptr;
    float orbitAngleZ_ = 0.0f;
    float orbitAngleX_ = 0.0f;
    void* userData_ = nullptr;
    Ref* userObject_ = nullptr;
};

}  // namespace s2d
