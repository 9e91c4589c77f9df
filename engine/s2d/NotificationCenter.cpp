/*
 * Keeps one list of shared observer records that adding, removing and posting all work on. A post
 * first copies the matching records and calls the handlers from that copy, so a handler may add or
 * remove observers while it runs. Removal therefore has two parts: it flags the record, which a
 * running post still sees through its copy, and takes it out of the list.
 */
#include "s2d/NotificationCenter.h"

#include <algorithm>

namespace s2d {

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter* instance = new NotificationCenter();  // outlives every static node
    return instance;
}

bool NotificationCenter::hasObserver(const Ref* target, const std::string& name) const {
    return std::any_of(observers_.begin(), observers_.end(), [&](const std::shared_ptr<Observer>& o) {
        return o->target == target && o->name == name;
    });
}

void NotificationCenter::addObserver(Ref* target, NotificationHandler handler, const std::string& name, Ref* sender) {
    // An empty handler is dropped because calling it would throw in the middle of a post. The
    // sender plays no part in the duplicate test: the same target and name with another sender is
    // ignored too.
    if (!handler || hasObserver(target, name)) return;
    auto observer = std::make_shared<Observer>();
    observer->target = target;
    observer->handler = std::move(handler);
    observer->name = name;
    observer->sender = sender;
    observers_.push_back(std::move(observer));
}

void NotificationCenter::removeObserver(const Ref* target, const std::string& name) {
    auto it = std::find_if(observers_.begin(), observers_.end(), [&](const std::shared_ptr<Observer>& o) {
        return o->target == target && o->name == name;
    });
    if (it == observers_.end()) return;
    (*it)->removed = true;
    // The flag has to be set before this, as erase invalidates the iterator.
    observers_.erase(it);
}

int NotificationCenter::removeAllObservers(const Ref* target) {
    int removed = 0;
    for (auto& o : observers_) {
        if (o->target == target) {
            o->removed = true;
            ++removed;
        }
    }
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [](const std::shared_ptr<Observer>& o) { return o->removed; }),
                     observers_.end());
    return removed;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    std::vector<std::shared_ptr<Observer>> snapshot;
    for (const auto& o : observers_) {
        if (o->name == name && (!o->sender || o->sender == object)) snapshot.push_back(o);
    }
    RefGuard objectGuard(object);
    for (const auto& o : snapshot) {
        // Checked at each turn and not while copying, because an earlier handler of this same post
        // may have removed the observer.
        if (o->removed) continue;
        // A target whose count reached 0 is being destroyed; its handler must not run.
        if (o->target && o->target->getReferenceCount() == 0) continue;
        RefGuard targetGuard(o->target);
        o->handler(object);
    }
}

size_t NotificationCenter::getObserverCount(const std::string& name) const {
    return static_cast<size_t>(std::count_if(observers_.begin(), observers_.end(),
                                             [&](const std::shared_ptr<Observer>& o) { return o->name == name; }));
}

void NotificationCenter::reset() {
    // Without the flags a post under way would go on calling observers from its copy.
    for (auto& o : observers_) o->removed = true;
    observers_.clear();
}

}  // namespace s2d
