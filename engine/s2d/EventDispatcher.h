#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "s2d/Event.h"
#include "s2d/EventListener.h"
#include "s2d/Ref.h"
#include "s2d/Touch.h"
#include "s2d/Types.h"

namespace s2d {

class Node;
class ScrollView;

// Delivers touches, keys and custom events. Listeners on nodes are called front to back: the
// reverse of draw order in the running scene (a later child of equal z first). Listeners at a
// fixed priority below 0 come before them, those above 0 after. Listeners of nodes that are
// hidden (themselves or through an ancestor), paused or not in the running scene get nothing,
// and a touch that begins outside a scroll view's view is not offered to the listeners of its
// content (clipped away there, so nothing of it can be hit).
// Listeners may be added and removed during a dispatch: a removed one gets nothing more, an
// added one waits for the next event.
class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // `priority` must not be 0.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Input, as the platform (or the test harness) reports it; locations in window coordinates.
    void handleTouchBegan(int id, const Vec2& location);
    void handleTouchMoved(int id, const Vec2& location);
    void handleTouchEnded(int id, const Vec2& location);
    void handleTouchCancelled(int id, const Vec2& location);
    void dispatchKeyboard(EventKeyboard::KeyCode key, bool pressed);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    size_t getListenerCount() const;
    std::vector<EventListener*> getListenersForTarget(const Node* node) const;
    // The listeners that claimed the touch with this id and still hold it.
    std::vector<EventListenerTouchOneByOne*> getClaimers(int id) const;

    // Nodes report a subtree holding scene-graph listeners joining or leaving a parent (a z
    // change is both), so the touch order is kept in place instead of walked again.
    void sceneSubtreeAttached(const Node* top);
    void sceneSubtreeDetached(const Node* top, const Node* formerParent);

private:
    struct TouchRecord {
        int id = 0;
        Touch* touch = nullptr;
        std::vector<EventListenerTouchOneByOne*> claimers;
    };

    void registerListener(EventListener* listener);
    void unregister(EventListener* listener);
    // Front-to-back order of every registered listener, into a buffer of the current dispatch
    // depth (so a steady stream of events allocates nothing).
    const std::vector<EventListener*>& dispatchOrder();
    // The current dispatch depth's buffer, emptied.
    std::vector<EventListener*>& snapshot();
    void rebuildSceneOrder();
    // Appends the listeners of `top` and everything under it, back to front (draw order).
    void collectDrawOrder(const Node* top, std::vector<EventListener*>& out) const;
    bool inSceneOrderTree(const Node* node) const;
    void dropFromSceneOrder(const EventListener* listener);
    // The node and all its ancestors visible (fixed-priority listeners have no node).
    static bool isShown(EventListener* listener);
    bool canReceive(EventListener* listener) const;
    static void forgetPlace(EventListener* listener);
    static const ScrollView* clipOf(EventListener* listener);
    static const ScrollView* findClip(EventListener* listener);
    TouchRecord* findTouch(int id);
    const TouchRecord* findTouch(int id) const;
    void finishTouch(int id, const Vec2& location, bool cancelled);
    void beginDispatch() { ++dispatching_; }
    void endDispatch();

    std::unordered_map<const Node*, std::vector<EventListener*>> nodeListeners_;
    std::vector<EventListener*> fixedListeners_;  // ascending priority, stable
    // Front to back, every scene-graph listener under sceneOrderRoot_; kept up to date from the
    // first dispatch on, and walked again only when the running scene changes.
    std::vector<EventListener*> sceneOrder_;
    std::vector<EventListener*> block_;
    bool sceneOrderValid_ = false;
    const Node* sceneOrderRoot_ = nullptr;
    // One snapshot per dispatch depth (a handler may dispatch again); a deque keeps the outer
    // ones in place while an inner one is added.
    std::deque<std::vector<EventListener*>> orders_;
    // The fingers down: a few at most.
    std::vector<TouchRecord> touches_;
    // A finished touch's claimer list, kept for the next touch to fill.
    std::vector<EventListenerTouchOneByOne*> spareClaimers_;
    std::vector<EventListener*> releaseLater_;
    int dispatching_ = 0;
    bool enabled_ = true;
};

}  // namespace s2d
