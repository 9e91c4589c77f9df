#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "s2d/Event.h"
#include "s2d/Ref.h"

namespace s2d {

class Node;
class ScrollView;
class Touch;

// A set of handlers registered with the event dispatcher, either on a node (scene-graph order)
// or at a fixed priority.
class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, CUSTOM };

    Type getType() const { return type_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isPaused() const { return paused_; }
    bool isRegistered() const { return registered_; }
    Node* getSceneGraphNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    bool paused_ = false;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    // What the dispatcher found about the node's place, kept until the node joins the touch order
    // anew (the only way its ancestors change): whether it and every ancestor were visible at a
    // visibility version, and the scroll view whose clipped content holds it.
    uint64_t visibleAt_ = UINT64_MAX;
    bool visible_ = false;
    bool clipKnown_ = false;
    const ScrollView* clip_ = nullptr;
};

// One touch at a time per listener: it claims a touch by answering true at its start, then gets
// that touch's moves and end. A swallowing listener that claims a touch hides it from the
// listeners below.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    bool swallow_ = false;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}

    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;
};

class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName, std::function<void(EventCustom*)> callback);
    EventListenerCustom() : EventListener(Type::CUSTOM) {}

    const std::string& getEventName() const { return eventName_; }
    std::function<void(EventCustom*)> onEvent;

private:
    std::string eventName_;
};

}  // namespace s2d
