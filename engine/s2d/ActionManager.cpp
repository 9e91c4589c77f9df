#include "s2d/ActionManager.h"

#include <algorithm>

#include "s2d/Action.h"
#include "s2d/Assert.h"
#include "s2d/Node.h"
#include "s2d/Scheduler.h"

namespace s2d {

ActionManager::ActionManager() { entries_.reserve(64); }

ActionManager::~ActionManager() {
    removeAllActions();
    compact();
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!S2D_ASSERT(action != nullptr && target != nullptr)) return;
    Entry* entry = find(target);
    if (!entry) {
        entry = new Entry();
        entry->target = target;
        entry->paused = paused;
        entries_.push_back(entry);
        byTarget_[target] = entry;
    } else if (entry->removed) {
        entry->removed = false;
        entry->paused = paused;
    }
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
    needsCompaction_ = true;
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
    entry->removed = true;
    needsCompaction_ = true;
    endBusy();
}

void ActionManager::removeAllActions() {
    ++ticking_;
    for (size_t i = 0; i < entries_.size(); ++i) removeAllActionsFromTarget(entries_[i]->target);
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
    for (const Entry* entry : entries_) n += getNumberOfRunningActionsInTarget(entry->target);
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
    if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Entry* entry = find(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Entry* entry = find(target);
    return entry && entry->paused;
}

void ActionManager::update(float dt) { tick(secondsToMicros(dt)); }

void ActionManager::tick(int64_t micros) {
    RefGuard self(this);
    const bool outer = !inTick_;
    if (outer) ++tickSerial_;
    inTick_ = true;
    ++ticking_;
    for (size_t e = 0, entryCount = entries_.size(); e < entryCount; ++e) {
        Entry* entry = entries_[e];
        if (entry->removed || entry->paused) continue;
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
    if (outer) inTick_ = false;
    endBusy();
}

void ActionManager::compact() {
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    for (Entry* entry : entries_) {
        auto& list = entry->actions;
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        if (list.empty()) entry->removed = true;
    }
    auto gone = [this](Entry* entry) {
        if (!entry->removed) return false;
        byTarget_.erase(entry->target);
        delete entry;
        return true;
    };
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), gone), entries_.end());
}

}  // namespace s2d
