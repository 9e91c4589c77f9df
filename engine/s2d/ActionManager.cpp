#include "s2d/ActionManager.h"

#include <algorithm>

#include "s2d/Action.h"
#include "s2d/Assert.h"
#include "s2d/Node.h"
#include "s2d/Scheduler.h"

namespace s2d {

namespace {

template <typename EntryPointer>
bool earlier(const EntryPointer a, const EntryPointer b) {
    return a->order < b->order;
}

}  // namespace

ActionManager::ActionManager() {
    active_.reserve(64);
    byTarget_.reserve(64);
}

ActionManager::~ActionManager() {
    removeAllActions();
    // Each entry once, whichever lists still hold it.
    std::vector<Entry*> entries(active_);
    entries.insert(entries.end(), resumed_.begin(), resumed_.end());
    entries.insert(entries.end(), doomed_.begin(), doomed_.end());
    entries.insert(entries.end(), unlisting_.begin(), unlisting_.end());
    for (const auto& [target, entry] : byTarget_) entries.push_back(entry);
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    for (Entry* entry : entries) delete entry;
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::list(Entry* entry) {
    if (entry->listed || entry->paused || entry->removed) return;
    entry->listed = true;
    // Mostly a new target, the last in order.
    if (resumed_.empty() || earlier(resumed_.back(), entry)) {
        resumed_.push_back(entry);
    } else {
        resumed_.insert(std::upper_bound(resumed_.begin(), resumed_.end(), entry, earlier<Entry*>), entry);
    }
}

void ActionManager::markRemoved(Entry* entry) {
    if (entry->removed) return;
    entry->removed = true;
    if (!entry->doomed) {
        entry->doomed = true;
        doomed_.push_back(entry);
    }
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!S2D_ASSERT(action != nullptr && target != nullptr)) return;
    Entry* entry = find(target);
    if (!entry) {
        entry = new Entry();
        entry->target = target;
        entry->order = nextOrder_++;
        entry->paused = paused;
        byTarget_[target] = entry;
    } else if (entry->removed) {
        entry->removed = false;
        entry->paused = paused;
    }
    list(entry);
    if (std::find(entry->actions.begin(), entry->actions.end(), action) != entry->actions.end()) return;
    action->retain();
    action->runStamp_ = inTick_ ? tickSerial_ : 0;
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::detach(Entry* entry, size_t index) {
    Action* action = entry->actions[index];
    if (!action) return;
    entry->actions[index] = nullptr;
    if (!entry->dirty) {
        entry->dirty = true;
        dirty_.push_back(entry);
    }
    action->release();
}

void ActionManager::endBusy() {
    if (--ticking_ == 0) compact();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* entry = find(action->getOriginalTarget());
    if (!entry) return;
    ++ticking_;  // entries stay put until the loop is done
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] == action) {
            RefGuard guard(action);
            detach(entry, i);
            action->stop();
            break;
        }
    }
    endBusy();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    ++ticking_;  // entries stay put until the loop is done
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        Action* action = entry->actions[i];
        if (!action) continue;
        RefGuard guard(action);
        detach(entry, i);
        action->stop();
    }
    // The target may be on its way out (its destructor calls this): a tick in progress must not
    // touch it again.
    markRemoved(entry);
    endBusy();
}

void ActionManager::removeAllActions() {
    // In first-action order, as the tick would meet them.
    std::vector<Entry*> entries;
    entries.reserve(byTarget_.size());
    for (const auto& [target, entry] : byTarget_) entries.push_back(entry);
    std::sort(entries.begin(), entries.end(), earlier<Entry*>);
    ++ticking_;
    for (Entry* entry : entries) {
        if (!entry->removed) removeAllActionsFromTarget(entry->target);
    }
    endBusy();
}

void ActionManager::removeActionByTag(int tag, const Node* target) { removeActionsByTag(tag, target, false); }

void ActionManager::removeAllActionsByTag(int tag, const Node* target) { removeActionsByTag(tag, target, true); }

void ActionManager::removeActionsByTag(int tag, const Node* target, bool all) {
    Entry* entry = find(target);
    if (!entry) return;
    ++ticking_;  // entries stay put until the loop is done
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        Action* action = entry->actions[i];
        if (!action || action->getTag() != tag) continue;
        RefGuard guard(action);
        detach(entry, i);
        action->stop();
        if (!all) break;
    }
    endBusy();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* entry = find(target);
    if (!entry) return nullptr;
    for (Action* action : entry->actions) {
        if (action && action->getTag() == tag) return action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = find(target);
    if (!entry) return 0;
    return static_cast<size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                             [](const Action* a) { return a != nullptr; }));
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t n = 0;
    for (const auto& [target, entry] : byTarget_) n += getNumberOfRunningActionsInTarget(target);
    return n;
}

std::vector<Action*> ActionManager::actionsOf(const Node* target) const {
    std::vector<Action*> out;
    if (Entry* entry = find(target)) {
        for (Action* action : entry->actions) {
            if (action) out.push_back(action);
        }
    }
    return out;
}

void ActionManager::pauseTarget(const Node* target) {
    Entry* entry = find(target);
    if (entry) entry->paused = true;  // the next tick drops it from its list
}

void ActionManager::resumeTarget(const Node* target) {
    Entry* entry = find(target);
    if (!entry || !entry->paused) return;
    entry->paused = false;
    list(entry);
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Entry* entry = find(target);
    return entry && entry->paused;
}

void ActionManager::update(float dt) { tick(secondsToMicros(dt)); }

void ActionManager::step(Entry* entry, int64_t micros) {
    if (entry->removed || entry->paused) return;
    RefGuard targetGuard(entry->target);
    for (size_t i = 0, n = entry->actions.size(); i < n && !entry->paused && !entry->removed; ++i) {
        Action* action = entry->actions[i];
        if (!action || action->runStamp_ == tickSerial_) continue;
        RefGuard guard(action);
        action->advance(micros);
        // The step may have removed the action (stopAllActions in a call-back).
        if (entry->actions[i] != action || !action->isDone()) continue;
        detach(entry, i);
        action->stop();
    }
}

void ActionManager::tick(int64_t micros) {
    RefGuard self(this);
    const bool outer = !inTick_;
    if (outer) {
        ++tickSerial_;
        takeResumed();
    }
    inTick_ = true;
    ++ticking_;
    // Entries made during the tick wait for the next one. One resumed during it (an entry call
    // adding a node to the scene) steps in it when it comes later in order than the entry that
    // resumed it, as if every entry were walked; it waits in resumed_, merged in here.
    const uint64_t made = nextOrder_;
    uint64_t last = 0;
    // The outer tick also drops the entries paused or removed since it last met them, in place:
    // a tick nested in it skips what is left behind by order.
    size_t kept = 0;
    const size_t activeCount = active_.size();
    for (size_t a = 0;;) {
        prefetchAhead(a, activeCount);
        Entry* next = a < activeCount ? active_[a] : nullptr;
        bool fromActive = next != nullptr;
        if (!resumed_.empty() && resumed_.front()->order < made) {
            auto it = std::upper_bound(resumed_.begin(), resumed_.end(), last,
                                       [](uint64_t order, const Entry* e) { return order < e->order; });
            if (it != resumed_.end() && (*it)->order < made && (!next || earlier(*it, next))) {
                next = *it;
                fromActive = false;
            }
        }
        if (!next) break;
        if (fromActive) {
            ++a;
            if (next->order <= last) continue;
            if (outer) {
                if (next->paused || next->removed) {
                    next->listed = false;
                    continue;
                }
                active_[kept++] = next;
            }
        }
        last = next->order;
        step(next, micros);
    }
    if (outer) {
        active_.resize(kept);
        inTick_ = false;
    }
    endBusy();
}

void ActionManager::prefetchAhead(size_t a, size_t activeCount) const {
    // A big tree's entries, actions and targets do not fit the caches. Each is asked for a few
    // entries before it is needed, the entry first and what it points to once it has come, so
    // the waits overlap instead of adding up. The parts of an action (a sequence's children) are
    // made just before it, as the arguments of its create, and lie in the slab's lines before it.
    constexpr size_t kEntriesAhead = 16;
    constexpr size_t kPartsAhead = 8;
    constexpr int kLinesBefore = 5;
    constexpr int kLine = 64;
    if (a + kEntriesAhead < activeCount) {
        const char* entry = reinterpret_cast<const char*>(active_[a + kEntriesAhead]);
        __builtin_prefetch(entry);
        __builtin_prefetch(entry + sizeof(Entry) - 1);
    }
    if (a + kPartsAhead < activeCount) {
        const Entry* entry = active_[a + kPartsAhead];
        __builtin_prefetch(entry->target);
        if (!entry->actions.empty()) {
            const char* first = reinterpret_cast<const char*>(entry->actions.front());
            for (int line = -kLinesBefore; line <= 1; ++line) __builtin_prefetch(first + line * kLine);
        }
    }
}

void ActionManager::takeResumed() {
    if (resumed_.empty()) return;
    const size_t middle = active_.size();
    for (Entry* entry : resumed_) {
        entry->listed = !entry->paused && !entry->removed;
        if (entry->listed) active_.push_back(entry);
    }
    resumed_.clear();
    if (middle > 0 && middle < active_.size() && earlier(active_[middle], active_[middle - 1])) {
        std::inplace_merge(active_.begin(), active_.begin() + static_cast<std::ptrdiff_t>(middle), active_.end(),
                           earlier<Entry*>);
    }
}

void ActionManager::compact() {
    for (Entry* entry : dirty_) {
        entry->dirty = false;
        auto& list = entry->actions;
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        if (list.empty()) markRemoved(entry);
    }
    dirty_.clear();
    // A removed entry cannot be found again; it is deleted once the tick has taken it off its
    // list (its target may be gone by then: nothing reads it). Those a list still holds wait in
    // unlisting_, looked at again only after a tick, so removing many targets between two ticks
    // costs each removal its own entries, not every entry still waiting.
    for (Entry* entry : doomed_) {
        if (!entry->removed) {
            entry->doomed = false;
            continue;
        }
        auto it = byTarget_.find(entry->target);
        if (it != byTarget_.end() && it->second == entry) byTarget_.erase(it);
        if (entry->listed) {
            unlisting_.push_back(entry);
        } else {
            delete entry;
        }
    }
    doomed_.clear();
    if (unlistingSerial_ == tickSerial_) return;
    unlistingSerial_ = tickSerial_;
    size_t kept = 0;
    for (Entry* entry : unlisting_) {
        if (entry->listed) {
            unlisting_[kept++] = entry;
        } else {
            delete entry;
        }
    }
    unlisting_.resize(kept);
}

}  // namespace s2d
