#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "s2d/Ref.h"

namespace s2d {

using NotificationHandler = std::function<void(Ref* object)>;

// Named notifications, delivered synchronously inside the post, to observers in the order they
// were added, over a snapshot: an observer removed during a post is skipped, one added waits for
// the next post. Each observer's target is held for the length of its call.
class NotificationCenter {
public:
    static NotificationCenter* getInstance();

    // One observer per target and name; a second add is ignored. With a sender, only posts of
    // that object reach the observer.
    void addObserver(Ref* target, NotificationHandler handler, const std::string& name, Ref* sender = nullptr);
    template <class T>
    void addObserver(T* target, void (T::*handler)(Ref*), const std::string& name, Ref* sender = nullptr) {
        addObserver(target, [target, handler](Ref* object) { (target->*handler)(object); }, name, sender);
    }
    void removeObserver(const Ref* target, const std::string& name);
    // Returns how many were removed.
    int removeAllObservers(const Ref* target);
    void postNotification(const std::string& name, Ref* object = nullptr);

    size_t getObserverCount(const std::string& name) const;
    bool hasObserver(const Ref* target, const std::string& name) const;
    // Drops every observer (tests start clean).
    void reset();

private:
    struct Observer {
        Ref* target = nullptr;
        NotificationHandler handler;
        std::string name;
        Ref* sender = nullptr;
        bool removed = false;
    };

    NotificationCenter() = default;
    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace s2d
