/*
 * Builds and runs the scene tree: each node keeps its children sorted for drawing, turns its
 * position, anchor, scale and rotation into transforms, and passes opacity and colour down. Adding
 * and removing go through insertChild and detachChild, which keep order, parent links, listener
 * counts and enter/exit calls in step. Timers and actions are handed to a scheduler and an action
 * manager that the node retains, along with its paused flag, so work started before onEnter waits
 * for resume. Enter, exit and cleanup calls may change the tree while it is being walked, so those
 * walks use a copy of the child list.
 */
#include "s2d/Node.h"

#include <algorithm>
#include <cmath>

#include "s2d/Action.h"
#include "s2d/ActionManager.h"
#include "s2d/Assert.h"
#include "s2d/Director.h"
#include "s2d/EventDispatcher.h"
#include "s2d/Scene.h"
#include "s2d/Touch.h"

namespace s2d {

// Raised by setVisible only on a real change, so an unchanged value means no node's own flag was
// switched since the last look.
uint64_t Node::s_visibilityVersion = 0;
// Shared by all nodes and raised before use, so the first insertion gets 1 and a node never
// inserted keeps 0.
uint64_t Node::s_arrivalCounter = 0;

Node* Node::create() { return s2d::create<Node>(); }

// Both managers are retained because the destructor still calls them to drop this node's timers
// and actions.
Node::Node() {
    Director* director = Director::getInstance();
    scheduler_ = director->getScheduler();
    scheduler_->retain();
    actionManager_ = director->getActionManager();
    actionManager_->retain();
}

Node::~Node() {
    // Children first lose their parent link so nothing reaches back into a half-destroyed node.
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    for (Node* child : children_) {
        child->setParent(nullptr);
        // The count covers the child's whole subtree, so the dispatcher is told only about
        // children that have scene listeners at or under them.
        if (child->listenersBelow_ > 0) dispatcher->sceneSubtreeDetached(child, this);
    }
    children_.clear();
    actionManager_->removeAllActionsFromTarget(this);
    scheduler_->unscheduleAllForTarget(this);
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    actionManager_->release();
    scheduler_->release();
    if (userObject_) userObject_->release();
}

bool Node::init() { return true; }

// Climbs to the root and returns null when that root is not a Scene; called on a scene at the
// root, it returns that scene.
Scene* Node::getScene() const {
    const Node* node = this;
    while (node->parent_) node = node->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

// ---- children -------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0, child ? child->tag_ : INVALID_TAG); }

// The child keeps its own tag. A null child gets a placeholder tag here and is turned away by the
// assert in insertChild.
void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->tag_ : INVALID_TAG); }

void Node::addChild(Node* child, int localZOrder, int tag) { insertChild(child, localZOrder, tag, {}, false); }

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    insertChild(child, localZOrder, child ? child->tag_ : INVALID_TAG, name, true);
}

// All addChild forms end here. The order matters: the child is placed in the list and linked to
// its parent first, then takes over listener counts, opacity, colour and position, and only then
// enters, so onEnter sees a fully attached node.
void Node::insertChild(Node* child, int localZOrder, int tag, const std::string& name, bool setName) {
    if (!S2D_ASSERT(child != nullptr)) return;
    // A child is not moved silently from one parent to another; it must be removed from the old
    // one first.
    if (!S2D_ASSERT(child->parent_ == nullptr)) return;
    if (!S2D_ASSERT(child != this)) return;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = ++s_arrivalCounter;
    child->tag_ = tag;
    if (setName) child->name_ = name;
    // Keep draw order: after every sibling whose z is not greater.
    auto& raw = children_.raw();
    // With siblings at z 0, 0, 5, a new child at z 0 gets index 2, and one at z -1 gets index 0.
    // The search relies on the list already being sorted.
    auto pos = std::upper_bound(raw.begin(), raw.end(), localZOrder,
                                [](int z, const Node* n) { return z < n->localZOrder_; });
    children_.insert(static_cast<size_t>(pos - raw.begin()), child);
    child->setParent(this);
    // Done before onEnter: listeners added during onEnter are counted through the parent links by
    // countSceneListeners, and adding the child's total afterwards would count them twice.
    if (child->listenersBelow_ > 0) {
        addListenersBelow(child->listenersBelow_);
        getEventDispatcher()->sceneSubtreeAttached(child);
    }
    // 255 and white are the neutral values: multiplying by 255 and dividing by 255 changes
    // nothing.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
    // Needs the parent link set above, since the fractions are taken of the parent's content size.
    if (child->usesNormalizedPosition_) child->applyNormalizedPosition();
    // Under a parent that is already running, both enter steps follow at once; otherwise they come
    // when the parent itself enters.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
    // The child is still used after it leaves the list, so it must outlive the erase below.
    RefGuard guard(child);
    if (running_ && child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The exit steps may have changed the children.
    if (index >= children_.size() || children_[index] != child) {
        // If the child is no longer in the list, an exit or cleanup step has already detached it
        // and corrected the counts; going on would subtract them a second time.
        const long now = children_.getIndex(child);
        if (now < 0) return;
        index = static_cast<size_t>(now);
    }
    child->setParent(nullptr);
    children_.erase(index);
    if (child->listenersBelow_ > 0) {
        // Only this node and its ancestors lose the count; the child keeps its own total, ready
        // for being added elsewhere.
        addListenersBelow(-child->listenersBelow_);
        getEventDispatcher()->sceneSubtreeDetached(child, this);
    }
}

void Node::addListenersBelow(int delta) {
    for (Node* node = this; node != nullptr; node = node->parent_) node->listenersBelow_ += delta;
}

// Keeps the rule that listenersBelow_ equals the node's own listeners plus the totals of its
// children.
void Node::countSceneListeners(int delta) {
    ownListeners_ += delta;
    addListenersBelow(delta);
}

// A null pointer or a node that is not a direct child is ignored without an assert.
void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    const long index = children_.getIndex(child);
    if (index < 0) return;
    detachChild(child, static_cast<size_t>(index), cleanup);
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

// The list is read afresh on each pass, so children added or removed by exit steps are handled
// too. Taking the last one avoids shifting the rest.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.back(), children_.size() - 1, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

// Looks at direct children only and returns the first match in draw order. INVALID_TAG matches any
// child left untagged.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

// With a parent, the change must go through reorderChild, or the sibling list would no longer be
// sorted.
void Node::setLocalZOrder(int z) {
    if (parent_) parent_->reorderChild(this, z);
    else localZOrder_ = z;
}

// Counts as a new arrival even when z stays the same: with A, B, C all at z 0, reordering A to 0
// gives B, C, A.
void Node::reorderChild(Node* child, int localZOrder) {
    const long index = children_.getIndex(child);
    if (!S2D_ASSERT(index >= 0)) return;
    // Holds the child while it is out of the list, in case the list had the last reference.
    child->retain();
    children_.erase(static_cast<size_t>(index));
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = ++s_arrivalCounter;
    auto& raw = children_.raw();
    auto pos = std::upper_bound(raw.begin(), raw.end(), localZOrder,
                                [](int z, const Node* n) { return z < n->localZOrder_; });
    children_.insert(static_cast<size_t>(pos - raw.begin()), child);
    // The dispatcher is told of the move, but the counts stay as they are because the ancestors
    // have not changed.
    if (child->listenersBelow_ > 0) {
        getEventDispatcher()->sceneSubtreeDetached(child, this);
        getEventDispatcher()->sceneSubtreeAttached(child);
    }
    child->release();
}

// ---- placement ------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    position_ = position;
    // An absolute position ends fractional placement, so later changes of the parent's size no
    // longer move the node.
    usesNormalizedPosition_ = false;
}

void Node::setPosition(float x, float y) { setPosition(Vec2(x, y)); }

void Node::setPositionX(float x) { setPosition(Vec2(x, position_.y)); }

void Node::setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

void Node::setNormalizedPosition(const Vec2& position) {
    normalizedPosition_ = position;
    usesNormalizedPosition_ = true;
    applyNormalizedPosition();
}

// Without a parent nothing happens yet; insertChild calls this again once there is one. In a
// parent of 200 by 100, fractions (0.5, 0.25) give position (100, 25).
void Node::applyNormalizedPosition() {
    if (!parent_) return;
    const Size& s = parent_->getContentSize();
    const Vec2 normalized = normalizedPosition_;
    setPosition(Vec2(s.width * normalized.x, s.height * normalized.y));
    // setPosition has just cleared this flag, so it is set again to keep following the parent's
    // size.
    usesNormalizedPosition_ = true;
}

void Node::setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
}

void Node::setScaleX(float scaleX) { scaleX_ = scaleX; }

void Node::setScaleY(float scaleY) { scaleY_ = scaleY; }

void Node::setRotation(float degrees) { rotation_ = degrees; }

void Node::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    ++s_visibilityVersion;
}

void Node::setContentSize(const Size& size) {
    // An equal size skips onContentSizeChanged, and with it the placing of children that use
    // fractions.
    if (size == contentSize_) return;
    contentSize_ = size;
    onContentSizeChanged();
}

void Node::onContentSizeChanged() {
    for (Node* child : children_) {
        if (child->usesNormalizedPosition_) child->applyNormalizedPosition();
    }
}

AffineTransform Node::getNodeToParentTransform() const {
    // Scale about the anchor, turn clockwise about it, then put the anchor at the position.
    const Vec2 anchor = getAnchorPointInPoints();
    // Rotation is clockwise while the y axis points up, hence the minus: at 90 degrees the node's
    // x axis points down in the parent.
    const float radians = -rotation_ * static_cast<float>(M_PI) / 180.0f;
    // Most nodes are upright: cos(±0) is 1 and sin(±0) is that same zero, so no call is needed.
    const bool upright = rotation_ == 0.0f;
    const float c = upright ? 1.0f : std::cos(radians);
    const float s = upright ? radians : std::sin(radians);
    AffineTransform t;
    t.a = c * scaleX_;
    t.b = s * scaleX_;
    t.c = -s * scaleY_;
    t.d = c * scaleY_;
    // Ignoring the anchor puts the content's lower-left corner at the position instead.
    const Vec2 origin = ignoreAnchor_ ? position_ + anchor : position_;
    // Chosen so that the anchor lands exactly on the origin. With position (100, 50), size 40 by
    // 20, a centre anchor and scale 2, the anchor is (20, 10), so the offset is (100 - 40, 50 -
    // 20) = (60, 30).
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor's transform is applied after those below it. Nothing is cached, so every call
    // walks up to the root.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
    return t;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(Vec2::ZERO, contentSize_));
}

bool Node::contentMayCover(const Vec2& pointInParent) const {
    // Every corner of the content, scaled and turned about the anchor, lies within this distance of
    // where the anchor is placed (the anchor may lie outside the content); a point of slack covers
    // rounding.
    const Vec2 anchor = getAnchorPointInPoints();
    const float farX = std::max(std::fabs(anchor.x), std::fabs(contentSize_.width - anchor.x));
    const float farY = std::max(std::fabs(anchor.y), std::fabs(contentSize_.height - anchor.y));
    // Adding the two distances bounds the diagonal without a square root or a sine. For 100 by 40
    // content with a centre anchor at scale 1, the reach is 50 + 20 + 1 = 71, while the corners
    // are about 54 away.
    const float reach = std::max(std::fabs(scaleX_), std::fabs(scaleY_)) * (farX + farY) + 1.0f;
    const Vec2 placed = ignoreAnchor_ ? position_ + anchor : position_;
    return std::fabs(pointInParent.x - placed.x) <= reach && std::fabs(pointInParent.y - placed.y) <= reach;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // The anchor is subtracted after the conversion because it is measured in the node's own
    // unscaled units; a point on the anchor gives (0, 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const { return convertToNodeSpaceAR(touch->getLocation()); }

bool Node::isEffectivelyVisible() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

// ---- opacity and colour ---------------------------------------------------------------------

void Node::setOpacity(uint8_t opacity) {
    realOpacity_ = opacity;
    // A parent that does not cascade counts as fully opaque.
    const uint8_t parentOpacity = parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is computed as int, so it does not overflow, and the division rounds down: 200
    // under a parent at 128 gives 25600 / 255 = 100.
    displayedOpacity_ = static_cast<uint8_t>(realOpacity_ * parentOpacity / 255);
    if (!cascadeOpacity_) return;
    for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacity_ == enabled) return;
    cascadeOpacity_ = enabled;
    // Switching the cascade off sends 255, which gives the children back their own opacity;
    // switching it on dims them at once.
    const uint8_t passed = enabled ? displayedOpacity_ : 255;
    for (Node* child : children_) child->updateDisplayedOpacity(passed);
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    const Color3B parentColor = parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::WHITE;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    // Each channel is scaled like opacity, so a white parent leaves the colour alone and a black
    // one turns it black.
    displayedColor_ = Color3B(static_cast<uint8_t>(realColor_.r * parentColor.r / 255),
                              static_cast<uint8_t>(realColor_.g * parentColor.g / 255),
                              static_cast<uint8_t>(realColor_.b * parentColor.b / 255));
    if (!cascadeColor_) return;
    for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColor_ == enabled) return;
    cascadeColor_ = enabled;
    const Color3B passed = enabled ? displayedColor_ : Color3B::WHITE;
    for (Node* child : children_) child->updateDisplayedColor(passed);
}

// ---- lifecycle ------------------------------------------------------------------------------

void Node::onEnter() {
    RefGuard guard(this);
    // Set before the children enter, so a child added meanwhile is entered by insertChild; the
    // running check below then keeps it from entering twice.
    running_ = true;
    // A snapshot: an entering child may add or remove siblings.
    Vector<Node*> children(children_);
    for (Node* child : children) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
    // Comes last, so the children's timers, actions and listeners resume before this node's.
    resume();
}

void Node::onEnterTransitionDidFinish() {
    Vector<Node*> children(children_);
    for (Node* child : children) {
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    Vector<Node*> children(children_);
    for (Node* child : children) {
        if (child->parent_ == this) child->onExitTransitionDidStart();
    }
}

// Mirrors onEnter: the node pauses and stops running before its children exit, so a child added
// during the walk is not entered.
void Node::onExit() {
    RefGuard guard(this);
    pause();
    running_ = false;
    Vector<Node*> children(children_);
    for (Node* child : children) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    Vector<Node*> children(children_);
    // Unlike the enter and exit walks, this does not check the parent link, so a child detached
    // midway is still cleaned up. Event listeners are not removed here; the destructor does that.
    for (Node* child : children) child->cleanup();
}

void Node::pause() {
    // Also remembered for later: timers and actions added while this is set start paused.
    paused_ = true;
    scheduler_->pauseTarget(this);
    actionManager_->pauseTarget(this);
    Director::getInstance()->getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    paused_ = false;
    scheduler_->resumeTarget(this);
    actionManager_->resumeTarget(this);
    Director::getInstance()->getEventDispatcher()->resumeEventListenersForTarget(this);
}

// ---- timers ---------------------------------------------------------------------------------

void Node::setScheduler(Scheduler* scheduler) {
    if (!scheduler || scheduler == scheduler_) return;
    // Existing timers are dropped, not carried over to the new scheduler, so they must be
    // scheduled again.
    scheduler_->unscheduleAllForTarget(this);
    // The new scheduler is retained before the old one is released.
    scheduler->retain();
    scheduler_->release();
    scheduler_ = scheduler;
}

void Node::scheduleKeyed(SchedulerFunc callback, float interval, unsigned int repeat, float delay,
                         const std::string& key) {
    scheduler_->schedule(std::move(callback), this, interval, repeat, delay, paused_, key);
}

void Node::schedule(const SchedulerFunc& callback, const std::string& key) {
    scheduleKeyed(callback, 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const SchedulerFunc& callback, float interval, const std::string& key) {
    scheduleKeyed(callback, interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const SchedulerFunc& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    scheduleKeyed(callback, interval, repeat, delay, key);
}

// A repeat of 0 means no further runs after the first.
void Node::scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key) {
    scheduleKeyed(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { scheduler_->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler_->isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { scheduler_->unscheduleAllForTarget(this); }

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) { scheduler_->scheduleUpdate(this, priority, paused_); }

void Node::unscheduleUpdate() { scheduler_->unscheduleUpdate(this); }

// Empty on purpose: a subclass overrides it and calls scheduleUpdate to have it run.
void Node::update(float) {}

// ---- actions --------------------------------------------------------------------------------

void Node::setActionManager(ActionManager* manager) {
    if (!manager || manager == actionManager_) return;
    // As with setScheduler, running actions are dropped rather than moved to the new manager.
    actionManager_->removeAllActionsFromTarget(this);
    manager->retain();
    actionManager_->release();
    actionManager_ = manager;
}

Action* Node::runAction(Action* action) {
    if (!S2D_ASSERT(action != nullptr)) return nullptr;
    // On a node that has not entered yet, paused_ is still true, so the action waits until onEnter
    // calls resume.
    actionManager_->addAction(action, this, paused_);
    return action;
}

void Node::stopAllActions() { actionManager_->removeAllActionsFromTarget(this); }

// Found by the action alone; this node is not passed, unlike in the calls by tag.
void Node::stopAction(Action* action) { actionManager_->removeAction(action); }

void Node::stopActionByTag(int tag) { actionManager_->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { actionManager_->removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actionManager_->getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const { return actionManager_->getNumberOfRunningActionsInTarget(this); }

EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }

void Node::setUserObject(Ref* object) {
    // Retaining first keeps the object alive when the same one is set again, since the release
    // below might otherwise drop its last reference.
    if (object) object->retain();
    if (userObject_) userObject_->release();
    userObject_ = object;
}

}  // namespace s2d
