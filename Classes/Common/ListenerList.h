#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

// The one listener list every state owner uses: plain pointers, registration order.
// Adding ignores null; removing erases the first equal entry and ignores absent ones.
// A broadcast walks a snapshot and skips every entry removed since the snapshot was taken,
// so a listener that removes (or destroys) itself or another during a broadcast is never
// called after its removal; one added during a broadcast waits for the next.
template <class Listener>
class ListenerList {
public:
    void add(Listener* listener) {
        if (listener != nullptr) entries_.push_back(listener);
    }

    void remove(Listener* listener) {
        auto it = std::find(entries_.begin(), entries_.end(), listener);
        if (it == entries_.end()) return;
        entries_.erase(it);
        for (Broadcast* b = active_; b != nullptr; b = b->outer) b->removed.push_back(listener);
    }

    void clear() {
        for (Broadcast* b = active_; b != nullptr; b = b->outer) {
            b->removed.insert(b->removed.end(), entries_.begin(), entries_.end());
        }
        entries_.clear();
    }

    // Calls fn(listener) for each listener of the snapshot still registered.
    template <class Fn>
    void forEach(Fn&& fn) {
        if (entries_.empty()) return;
        Broadcast b{entries_, {}, active_};
        active_ = &b;
        for (Listener* listener : b.snapshot) {
            if (!b.removed.empty() && wasRemoved(b, listener)) continue;
            fn(listener);
        }
        active_ = b.outer;
    }

    // Calls (listener->*method)(args...) on each listener, with the arguments copied per call.
    template <class Method, class... Args>
    void broadcast(Method method, const Args&... args) {
        forEach([&](Listener* listener) { (listener->*method)(Args(args)...); });
    }

    bool contains(const Listener* listener) const {
        return std::find(entries_.begin(), entries_.end(), listener) != entries_.end();
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::vector<Listener*>& entries() const { return entries_; }

private:
    struct Broadcast {
        std::vector<Listener*> snapshot;
        std::vector<Listener*> removed;
        Broadcast* outer;
    };

    // A listener held n times in the snapshot is skipped once it has been removed n times.
    bool wasRemoved(const Broadcast& b, Listener* listener) const {
        const auto removedCount = std::count(b.removed.begin(), b.removed.end(), listener);
        if (removedCount == 0) return false;
        const auto inSnapshot = std::count(b.snapshot.begin(), b.snapshot.end(), listener);
        return removedCount >= inSnapshot;
    }

    std::vector<Listener*> entries_;
    Broadcast* active_ = nullptr;
};
