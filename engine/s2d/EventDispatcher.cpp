/*
 * Keeps listeners in two stores, a list sorted by fixed priority and a map by node, and answers
 * each event by walking a front-to-back snapshot of them. Beside the map it holds the scene
 * listeners in draw order reversed, built at the first dispatch and then patched as listeners and
 * subtrees come and go. A touch is offered once, when it begins; those who claim it are stored in
 * its record, and later moves and the end go to them alone. Each dispatch sits between
 * beginDispatch and endDispatch, whose depth count picks the snapshot buffer and delays the
 * release of removed listeners until the outermost dispatch is over.
 */
#include "s2d/EventDispatcher.h"

#include <algorithm>
#include <typeinfo>

#include "s2d/Assert.h"
#include "s2d/Director.h"
#include "s2d/Node.h"
#include "s2d/Scene.h"
#include "s2d/ScrollView.h"

namespace s2d {

// The listener comes back autoreleased, so it lasts past the next pool drain only if something
// retains it. Adding it to the dispatcher does that, in registerListener.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback) {
    auto* listener = new EventListenerCustom();
    listener->eventName_ = eventName;
    listener->onEvent = std::move(callback);
    listener->autorelease();
    return listener;
}

EventDispatcher::EventDispatcher() { sceneOrder_.reserve(64); }

// removeAllEventListeners puts its releases off if a dispatch is still open, so whatever is left
// in releaseLater_ is released here.
EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
    for (EventListener* l : releaseLater_) l->release();
}

namespace {

// The root counts as depth 0, its children as 1.
int depthOf(const Node* node) {
    int depth = 0;
    for (; node->getParent() != nullptr; node = node->getParent()) ++depth;
    return depth;
}

// Whether `a` is drawn after `b` (so its listeners come first front to back); two different
// nodes under one root. Draw order: children below z 0, the node, the other children.
bool drawnAfter(const Node* a, const Node* b) {
    // Both nodes are lifted to the same depth, then climb together until they meet. branchA and
    // branchB end as the children of the meeting node through which a and b are reached. With a at
    // depth 3 and b its ancestor at depth 1, a climbs twice, branchA is the node at depth 2 and
    // branchB stays null. Equal nodes would leave both null, which the lines below can't handle,
    // so callers must rule that out.
    int da = depthOf(a);
    int db = depthOf(b);
    const Node* branchA = nullptr;
    const Node* branchB = nullptr;
    for (; da > db; --da) branchA = a, a = a->getParent();
    for (; db > da; --db) branchB = b, b = b->getParent();
    while (a != b) {
        branchA = a, a = a->getParent();
        branchB = b, b = b->getParent();
    }
    if (branchA == nullptr) return branchB->getLocalZOrder() < 0;  // a holds b
    if (branchB == nullptr) return branchA->getLocalZOrder() >= 0;  // b holds a
    // Siblings lie in draw order by z, then arrival: no need to look through a long child list.
    if (branchA->getLocalZOrder() != branchB->getLocalZOrder()) return branchA->getLocalZOrder() > branchB->getLocalZOrder();
    return branchA->getOrderOfArrival() > branchB->getOrderOfArrival();
}

// A node counts as holding itself, so a detached subtree's top loses its own listeners too.
bool holds(const Node* top, const Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (node == top) return true;
    }
    return false;
}

}  // namespace

// Takes the dispatcher's own reference, which unregister gives back. The callers check registered_
// first, so a listener is in one store at a time and is retained once for it.
void EventDispatcher::registerListener(EventListener* listener) {
    listener->retain();
    listener->registered_ = true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!S2D_ASSERT(listener != nullptr && node != nullptr)) return;
    if (!S2D_ASSERT(!listener->registered_)) return;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    // Pausing a node sets the flag only on listeners it already has, so one added to a paused node
    // has to copy the state here.
    listener->paused_ = node->isPaused();
    // A listener may be added again after a removal, on another node, with cached visibility and
    // clip answers from its old place.
    forgetPlace(listener);
    registerListener(listener);
    nodeListeners_[node].push_back(listener);
    // collectDrawOrder trusts these counts to decide which subtrees to walk; a listener left
    // uncounted would be missing from the order after the next rebuild.
    node->countSceneListeners(1);
    // If the order isn't valid, or the node hangs outside the running scene, nothing is inserted:
    // a rebuild or sceneSubtreeAttached picks the listener up later.
    if (sceneOrderValid_ && inSceneOrderTree(node)) {
        // After the node's own listeners and everything in front of it.
        auto pos = std::partition_point(sceneOrder_.begin(), sceneOrder_.end(), [node](const EventListener* l) {
            // The equality test must come first, since drawnAfter works only for two different
            // nodes. It also places the new listener behind earlier ones of the same node, so
            // these are called in registration order.
            return l->node_ == node || drawnAfter(l->node_, node);
        });
        sceneOrder_.insert(pos, listener);
    }
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    // Priority 0 is refused because it marks scene-graph listeners, and canReceive turns away a
    // listener that has neither a node nor a priority.
    if (!S2D_ASSERT(listener != nullptr && priority != 0)) return;
    if (!S2D_ASSERT(!listener->registered_)) return;
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    listener->paused_ = false;
    registerListener(listener);
    // upper_bound goes past equal priorities, so ties keep registration order: adding priority 1
    // to a list of 1, 1, 3 inserts at index 2.
    auto pos = std::upper_bound(fixedListeners_.begin(), fixedListeners_.end(), priority,
                                [](int p, const EventListener* l) { return p < l->fixedPriority_; });
    fixedListeners_.insert(pos, listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    // Priority 1 puts the listener after all scene-graph listeners. The dispatcher holds the
    // reference, so the returned pointer is good for a later removeEventListener without the
    // caller retaining it.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

// A listener is retained once for its registration and once more for each touch it has claimed.
// The claims are given up at once, so no further move or end reaches it.
void EventDispatcher::unregister(EventListener* listener) {
    listener->registered_ = false;
    for (TouchRecord& record : touches_) {
        auto& c = record.claimers;
        auto it = std::find(c.begin(), c.end(), listener);
        if (it != c.end()) {
            c.erase(it);
            listener->release();
        }
    }
    // Snapshots hold plain pointers, so during a dispatch the last reference has to outlive the
    // walk. The cleared registered_ flag is what makes the walk skip the listener.
    if (dispatching_) releaseLater_.push_back(listener);
    else listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    // Null, a listener never added and a second removal all end here, so removing twice does not
    // release twice.
    if (!listener || !listener->registered_) return;
    if (listener->node_) {
        auto it = nodeListeners_.find(listener->node_);
        if (it != nodeListeners_.end()) {
            auto& list = it->second;
            const size_t before = list.size();
            list.erase(std::remove(list.begin(), list.end(), listener), list.end());
            // The difference in list size is the change in count: going from 3 listeners to 2
            // passes -1.
            listener->node_->countSceneListeners(static_cast<int>(list.size()) - static_cast<int>(before));
            if (list.empty()) nodeListeners_.erase(it);
        }
        dropFromSceneOrder(listener);
    } else {
        fixedListeners_.erase(std::remove(fixedListeners_.begin(), fixedListeners_.end(), listener),
                              fixedListeners_.end());
    }
    // Keep the node link until the listener is gone: a dispatch snapshot may still check it.
    unregister(listener);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    auto it = nodeListeners_.find(node);
    if (it != nodeListeners_.end()) {
        std::vector<EventListener*> list;
        // The list is taken out of the map before anything is released, so the loop runs over a
        // local copy that further removals can't touch.
        list.swap(it->second);
        nodeListeners_.erase(it);
        node->countSceneListeners(-static_cast<int>(list.size()));
        for (EventListener* l : list) {
            // This must come before node_ is cleared, because dropFromSceneOrder takes a listener
            // without a node for a fixed-priority one and returns at once, which would leave it in
            // the order.
            dropFromSceneOrder(l);
            // The node may be on its way out: nothing may reach it through the listener.
            l->node_ = nullptr;
            unregister(l);
        }
    }
    if (!recursive) return;
    for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    // Matches are gathered first because removeEventListener erases from the very containers being
    // searched.
    std::vector<EventListener*> doomed;
    for (EventListener* l : fixedListeners_) {
        if (l->getType() == EventListener::Type::CUSTOM && static_cast<EventListenerCustom*>(l)->getEventName() == eventName)
            doomed.push_back(l);
    }
    for (auto& [node, list] : nodeListeners_) {
        for (EventListener* l : list) {
            if (l->getType() == EventListener::Type::CUSTOM &&
                static_cast<EventListenerCustom*>(l)->getEventName() == eventName)
                doomed.push_back(l);
        }
    }
    for (EventListener* l : doomed) removeEventListener(l);
}

// Touches in progress are dropped without a cancelled event. A later move or end with the same id
// finds no record and does nothing.
void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> all(fixedListeners_);
    for (auto& [node, list] : nodeListeners_) all.insert(all.end(), list.begin(), list.end());
    for (EventListener* l : all) removeEventListener(l);
    for (TouchRecord& record : touches_) {
        for (EventListener* l : record.claimers) l->release();
        record.touch->release();
    }
    touches_.clear();
}

// Only the flag changes; the listeners keep their registration, their place in the order and the
// touches they claimed. A claimer that is paused misses moves, and misses the end as well if it
// comes before the resume.
void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    auto it = nodeListeners_.find(node);
    if (it != nodeListeners_.end()) {
        for (EventListener* l : it->second) l->paused_ = true;
    }
    if (!recursive) return;
    for (Node* child : node->getChildren()) pauseEventListenersForTarget(child, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    auto it = nodeListeners_.find(node);
    if (it != nodeListeners_.end()) {
        for (EventListener* l : it->second) l->paused_ = false;
    }
    if (!recursive) return;
    for (Node* child : node->getChildren()) resumeEventListenersForTarget(child, true);
}

void EventDispatcher::dropFromSceneOrder(const EventListener* listener) {
    if (listener->node_ == nullptr) return;
    auto it = std::find(sceneOrder_.begin(), sceneOrder_.end(), listener);
    // Not finding it is normal: the node may be outside the running scene, or the order not built
    // yet.
    if (it != sceneOrder_.end()) sceneOrder_.erase(it);
}

bool EventDispatcher::inSceneOrderTree(const Node* node) const {
    if (sceneOrderRoot_ == nullptr) return false;
    while (node->getParent() != nullptr) node = node->getParent();
    return node == sceneOrderRoot_;
}

void EventDispatcher::sceneSubtreeAttached(const Node* top) {
    // The root itself put under a parent: walk the order again once it runs.
    if (top == sceneOrderRoot_) sceneOrderValid_ = false;
    // With no valid order there is nothing to patch, as the next dispatch walks the whole scene
    // anyway.
    if (!sceneOrderValid_ || !inSceneOrderTree(top)) return;
    block_.clear();
    collectDrawOrder(top, block_);
    // collectDrawOrder yields back to front while sceneOrder_ runs front to back.
    std::reverse(block_.begin(), block_.end());
    // The subtree is one run of the draw order, so its listeners go in as one block.
    auto pos = std::partition_point(sceneOrder_.begin(), sceneOrder_.end(),
                                    [top](const EventListener* l) { return drawnAfter(l->node_, top); });
    // The place was found by comparing with top alone, which holds only while none of the
    // subtree's listeners are in the order yet. A move within the scene therefore has to be
    // reported as detached before it is reported as attached.
    sceneOrder_.insert(pos, block_.begin(), block_.end());
}

void EventDispatcher::sceneSubtreeDetached(const Node* top, const Node* formerParent) {
    // The former parent tells which tree the subtree was in, since top may no longer be linked to
    // it.
    if (!sceneOrderValid_ || formerParent == nullptr || !inSceneOrderTree(formerParent)) return;
    sceneOrder_.erase(std::remove_if(sceneOrder_.begin(), sceneOrder_.end(),
                                     [top](const EventListener* l) { return holds(top, l->node_); }),
                      sceneOrder_.end());
}

void EventDispatcher::rebuildSceneOrder() {
    sceneOrder_.clear();
    const Node* root = Director::getInstance()->getRunningScene();
    sceneOrderRoot_ = root;
    // The order counts as valid even when there is no running scene or no listener. It is then
    // empty, and listeners added later under this root are inserted one by one.
    sceneOrderValid_ = true;
    if (!root || nodeListeners_.empty()) return;
    if (root->getSceneListenersBelow() > 0) collectDrawOrder(root, sceneOrder_);
    std::reverse(sceneOrder_.begin(), sceneOrder_.end());
}

// For a node N with children A at z -1 and B at z 0, the output is A, N, B, and the caller's
// reversal makes it B, N, A. The split at the first child with z 0 or more relies on the children
// being sorted by z.
void EventDispatcher::collectDrawOrder(const Node* top, std::vector<EventListener*>& out) const {
    // Draw order: children below 0, the node, children from 0 up. Only the subtrees that hold
    // listeners are walked.
    auto visit = [this, &out](auto&& self, const Node* node) -> void {
        const auto& children = node->getChildren();
        size_t i = 0;
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
            if (children[i]->getSceneListenersBelow() > 0) self(self, children[i]);
        }
        if (node->getOwnSceneListeners() > 0) {
            auto it = nodeListeners_.find(node);
            if (it != nodeListeners_.end()) {
                // Listeners of one node keep their registration order after the reversal.
                for (auto l = it->second.rbegin(); l != it->second.rend(); ++l) {
                    // The walk runs after a scene change or when a subtree joins, just when
                    // ancestors may have changed, so cached visibility and clip are dropped for
                    // each listener met.
                    forgetPlace(*l);
                    out.push_back(*l);
                }
            }
        }
        for (; i < children.size(); ++i) {
            if (children[i]->getSceneListenersBelow() > 0) self(self, children[i]);
        }
    };
    visit(visit, top);
}

// Needs beginDispatch to have run: depth 1 uses orders_[0], and an event sent from a handler runs
// at depth 2 with orders_[1]. A second call at the same depth would empty the buffer the first is
// still walking.
std::vector<EventListener*>& EventDispatcher::snapshot() {
    while (orders_.size() < static_cast<size_t>(dispatching_)) orders_.emplace_back();
    std::vector<EventListener*>& order = orders_[dispatching_ - 1];
    order.clear();
    return order;
}

const std::vector<EventListener*>& EventDispatcher::dispatchOrder() {
    // The running scene is compared on each dispatch, so a scene switch needs no call to the
    // dispatcher.
    if (!sceneOrderValid_ || sceneOrderRoot_ != Director::getInstance()->getRunningScene()) {
        rebuildSceneOrder();
    }
    std::vector<EventListener*>& order = snapshot();
    auto firstPositive = std::find_if(fixedListeners_.begin(), fixedListeners_.end(),
                                      [](const EventListener* l) { return l->fixedPriority_ > 0; });
    // With fixed priorities -2, 1 and 3 the result is -2, the scene listeners front to back, then
    // 1 and 3. It is a copy, so listeners added by a handler are not met until the next event.
    order.insert(order.end(), fixedListeners_.begin(), firstPositive);
    order.insert(order.end(), sceneOrder_.begin(), sceneOrder_.end());
    order.insert(order.end(), firstPositive, fixedListeners_.end());
    return order;
}

inline bool EventDispatcher::isShown(EventListener* listener) {
    const Node* node = listener->node_;
    if (node == nullptr) return true;
    // Visibility rarely changes between touches, and the ancestors only when the node joins the
    // touch order anew: a whole hidden list costs a look per listener, not a walk.
    if (listener->visibleAt_ != Node::visibilityVersion()) {
        listener->visible_ = node->isEffectivelyVisible();
        listener->visibleAt_ = Node::visibilityVersion();
    }
    return listener->visible_;
}

// Asked just before each call, not when the snapshot is made, so a listener that an earlier
// handler removed, disabled or paused is skipped within the same event.
inline bool EventDispatcher::canReceive(EventListener* listener) const {
    const Node* node = listener->node_;
    if (!isShown(listener)) return false;
    if (!listener->registered_ || !listener->enabled_ || listener->paused_) return false;
    if (!node) return listener->fixedPriority_ != 0;
    return node->isRunning() && !node->isPaused();
}

// The listener's node joins the touch order, perhaps under new ancestors.
void EventDispatcher::forgetPlace(EventListener* listener) {
    // The largest value serves as a stamp that matches no current version, so the next isShown
    // asks the node again.
    listener->visibleAt_ = UINT64_MAX;
    listener->clipKnown_ = false;
}

const ScrollView* EventDispatcher::findClip(EventListener* listener) {
    // The climb ends at the nearest scroll view reached through its container. A listener on the
    // scroll view itself, or on a child that is not the container, is not clipped by that view.
    listener->clip_ = nullptr;
    // The exact type: a cast through the game's many-based classes costs a thousand steps a
    // level, and a class derived from the scroll view would only go unskipped.
    for (const Node* node = listener->node_; node != nullptr && node->getParent() != nullptr; node = node->getParent()) {
        const Node* parent = node->getParent();
        if (typeid(*parent) == typeid(ScrollView) && static_cast<const ScrollView*>(parent)->getContainer() == node) {
            listener->clip_ = static_cast<const ScrollView*>(parent);
            break;
        }
    }
    // A null result is remembered too, so listeners outside scroll views don't climb the tree at
    // each touch.
    listener->clipKnown_ = true;
    return listener->clip_;
}

inline const ScrollView* EventDispatcher::clipOf(EventListener* listener) {
    return listener->clipKnown_ ? listener->clip_ : findClip(listener);
}

// The pointer leads into touches_ and is good only until a record is added or erased there. Code
// that has called a handler must look the touch up again.
EventDispatcher::TouchRecord* EventDispatcher::findTouch(int id) {
    for (TouchRecord& record : touches_) {
        if (record.id == id) return &record;
    }
    return nullptr;
}

const EventDispatcher::TouchRecord* EventDispatcher::findTouch(int id) const {
    return const_cast<EventDispatcher*>(this)->findTouch(id);
}

void EventDispatcher::endDispatch() {
    // Only the outermost dispatch releases, since outer snapshots may still list a listener that
    // an inner handler removed.
    if (--dispatching_ > 0) return;
    std::vector<EventListener*> doomed;
    // Swapped out first, so that whatever these releases set off can't change the list being
    // walked.
    doomed.swap(releaseLater_);
    for (EventListener* l : doomed) l->release();
}

void EventDispatcher::handleTouchBegan(int id, const Vec2& location) {
    if (!enabled_) return;
    if (findTouch(id) != nullptr) handleTouchCancelled(id, location);  // a lost end: start afresh
    // The reference from new belongs to the touch's record and is given back when the touch
    // finishes.
    auto* touch = new Touch(id, location);
    TouchRecord record;
    record.id = id;
    record.touch = touch;
    // Takes over the buffer of an earlier touch's claimer list, so a new touch usually needs no
    // allocation.
    record.claimers.swap(spareClaimers_);
    touches_.push_back(std::move(record));
    // A handler may end this very touch, which releases the record's reference while the loop
    // below still uses the object.
    RefGuard touchGuard(touch);
    EventTouch event(EventTouch::EventCode::BEGAN);
    beginDispatch();
    // The content of one scroll view sits together in the order: its view is asked once.
    const ScrollView* lastClip = nullptr;
    bool inLastClip = true;
    auto clippedAway = [&](EventListener* l) {
        const ScrollView* clip = clipOf(l);
        if (clip == nullptr) return false;
        // Listeners that share a clip reuse the answer: twenty buttons in a row in one list cost
        // one view test, not twenty.
        if (clip != lastClip) {
            lastClip = clip;
            inLastClip = clip->viewContainsWorldPoint(location);
        }
        return !inLastClip;
    };
    for (EventListener* l : dispatchOrder()) {
        // Hidden first: the view of a hidden list is not worth asking.
        if (l->getType() != EventListener::Type::TOUCH_ONE_BY_ONE || !isShown(l) || clippedAway(l) || !canReceive(l)) {
            continue;
        }
        auto* t = static_cast<EventListenerTouchOneByOne*>(l);
        if (!t->onTouchBegan) continue;
        RefGuard listenerGuard(t);
        RefGuard nodeGuard(t->node_);
        event.setCurrentTarget(t->node_);
        // The handler is copied because it may replace or clear the listener's own function while
        // it runs.
        auto began = t->onTouchBegan;
        const bool claimed = began(touch, &event);
        if (claimed) {
            TouchRecord* current = findTouch(id);
            // The handler may have removed its listener, ended the touch or begun another with the
            // same id. The pointer comparison tells the last case apart, and the claim is then not
            // recorded.
            if (t->registered_ && current != nullptr && current->touch == touch) {
                t->retain();
                current->claimers.push_back(t);
            }
            // A claim alone does not stop the offer. If A claims without swallowing and B claims
            // and swallows, both follow the touch and the listeners behind B never hear of it.
            if (t->isSwallowTouches()) break;
        }
        if (event.isStopped()) break;
    }
    endDispatch();
}

void EventDispatcher::handleTouchMoved(int id, const Vec2& location) {
    const TouchRecord* record = findTouch(id);
    if (!enabled_ || record == nullptr) return;
    Touch* touch = record->touch;
    RefGuard touchGuard(touch);
    touch->moveTo(location);
    EventTouch event(EventTouch::EventCode::MOVED);
    beginDispatch();
    std::vector<EventListener*>& claimers = snapshot();
    // Copied because a handler can remove a claimer or end the touch, either of which changes or
    // destroys the record's list.
    claimers.assign(record->claimers.begin(), record->claimers.end());
    for (EventListener* l : claimers) {
        auto* t = static_cast<EventListenerTouchOneByOne*>(l);
        // Removal releases a claimer only after the dispatch, so the pointer stays good here.
        if (!t->registered_ || !t->enabled_ || t->paused_ || !t->onTouchMoved) continue;
        RefGuard nodeGuard(t->node_);
        event.setCurrentTarget(t->node_);
        auto moved = t->onTouchMoved;
        moved(touch, &event);
        if (event.isStopped()) break;
    }
    endDispatch();
}

void EventDispatcher::handleTouchEnded(int id, const Vec2& location) { finishTouch(id, location, false); }

void EventDispatcher::handleTouchCancelled(int id, const Vec2& location) { finishTouch(id, location, true); }

// Runs even while the dispatcher is disabled: the handlers are skipped, but the record and its
// references still go away, so no touch stays down.
void EventDispatcher::finishTouch(int id, const Vec2& location, bool cancelled) {
    TouchRecord* found = findTouch(id);
    if (found == nullptr) return;
    // The record leaves touches_ before any handler runs. A handler may then begin a touch with
    // the same id and get a fresh record, and finishing this one again from inside does nothing.
    TouchRecord record = std::move(*found);
    touches_.erase(touches_.begin() + (found - touches_.data()));
    record.touch->moveTo(location);
    EventTouch event(cancelled ? EventTouch::EventCode::CANCELLED : EventTouch::EventCode::ENDED);
    beginDispatch();
    for (EventListenerTouchOneByOne* t : record.claimers) {
        auto handler = cancelled ? t->onTouchCancelled : t->onTouchEnded;
        if (!enabled_ || !t->registered_ || !t->enabled_ || t->paused_ || !handler) continue;
        RefGuard nodeGuard(t->node_);
        event.setCurrentTarget(t->node_);
        handler(record.touch, &event);
        if (event.isStopped()) break;
    }
    endDispatch();
    // Balances the retain made at the claim. A listener removed by a handler above is still
    // released here, as unregister searches touches_ and this record is no longer in it.
    for (EventListenerTouchOneByOne* t : record.claimers) t->release();
    record.touch->release();
    record.claimers.clear();
    // Swapping after the clear hands the list's buffer to the next touch.
    spareClaimers_.swap(record.claimers);
}

// Keys have no claims: each listener able to receive is called in turn until one stops the event,
// and a release goes out separately from its press.
void EventDispatcher::dispatchKeyboard(EventKeyboard::KeyCode key, bool pressed) {
    if (!enabled_) return;
    EventKeyboard event(key, pressed);
    beginDispatch();
    for (EventListener* l : dispatchOrder()) {
        if (l->getType() != EventListener::Type::KEYBOARD || !canReceive(l)) continue;
        auto* k = static_cast<EventListenerKeyboard*>(l);
        auto handler = pressed ? k->onKeyPressed : k->onKeyReleased;
        if (!handler) continue;
        RefGuard listenerGuard(k);
        RefGuard nodeGuard(k->node_);
        event.setCurrentTarget(k->node_);
        handler(key, &event);
        if (event.isStopped()) break;
    }
    endDispatch();
}

// Handlers run before this returns, so userData may point to a local of the caller; a handler must
// not keep it for later unless the data lives longer.
void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    if (!enabled_) return;
    EventCustom event(eventName);
    event.setUserData(userData);
    beginDispatch();
    for (EventListener* l : dispatchOrder()) {
        if (l->getType() != EventListener::Type::CUSTOM || !canReceive(l)) continue;
        auto* c = static_cast<EventListenerCustom*>(l);
        if (c->getEventName() != eventName || !c->onEvent) continue;
        RefGuard listenerGuard(c);
        RefGuard nodeGuard(c->node_);
        event.setCurrentTarget(c->node_);
        auto handler = c->onEvent;
        handler(&event);
        if (event.isStopped()) break;
    }
    endDispatch();
}

// Counts paused and disabled listeners, and those on nodes outside the running scene.
size_t EventDispatcher::getListenerCount() const {
    size_t n = fixedListeners_.size();
    for (const auto& [node, list] : nodeListeners_) n += list.size();
    return n;
}

std::vector<EventListener*> EventDispatcher::getListenersForTarget(const Node* node) const {
    auto it = nodeListeners_.find(node);
    return it == nodeListeners_.end() ? std::vector<EventListener*>{} : it->second;
}

// The copy holds plain pointers without retaining them, so it should be used before listeners are
// removed or the touch ends.
std::vector<EventListenerTouchOneByOne*> EventDispatcher::getClaimers(int id) const {
    const TouchRecord* record = findTouch(id);
    return record == nullptr ? std::vector<EventListenerTouchOneByOne*>{} : record->claimers;
}

}  // namespace s2d
