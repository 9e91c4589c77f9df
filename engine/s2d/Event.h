#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "s2d/Ref.h"

namespace s2d {

class Node;
class Touch;

class Event : public Ref {
public:
    enum class Type { TOUCH, KEYBOARD, CUSTOM };

    explicit Event(Type type) : type_(type), serial_(++s_lastSerial) {}
    Type getType() const { return type_; }
    // Distinct for every event, so the listeners of one event may share what one of them worked
    // out (a touch's place in a parent they have in common).
    uint64_t getSerial() const { return serial_; }
    // The node of the listener being called.
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* node) { currentTarget_ = node; }
    // Listeners after the current one are skipped.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    static inline uint64_t s_lastSerial = 0;
    Type type_;
    uint64_t serial_;
    Node* currentTarget_ = nullptr;
    bool stopped_ = false;
};

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    explicit EventTouch(EventCode code) : Event(Type::TOUCH), code_(code) {}
    EventCode getEventCode() const { return code_; }

private:
    EventCode code_;
};

class EventKeyboard : public Event {
public:
    // The numbers are the engine's key codes; the back key is 6.
    enum class KeyCode : int {
        KEY_NONE = 0,
        KEY_PAUSE = 1,
        KEY_SCROLL_LOCK = 2,
        KEY_PRINT = 3,
        KEY_SYSREQ = 4,
        KEY_BREAK = 5,
        KEY_BACK = 6,
        KEY_BACKSPACE = 7,
        KEY_TAB = 8,
        KEY_RETURN = 12,
        KEY_MENU = 15,
        KEY_SPACE = 59,
        KEY_ENTER = 164,
    };

    EventKeyboard(KeyCode key, bool pressed) : Event(Type::KEYBOARD), key_(key), pressed_(pressed) {}
    KeyCode getKeyCode() const { return key_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode key_;
    bool pressed_;
};
using KeyCode = EventKeyboard::KeyCode;

class EventCustom : public Event {
public:
    explicit EventCustom(std::string name) : Event(Type::CUSTOM), name_(std::move(name)) {}
    const std::string& getEventName() const { return name_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

private:
    std::string name_;
    void* userData_ = nullptr;
};

}  // namespace s2d
