/*
 * Drives per-frame updates and keyed timers from tick, updates first. Entries of one target share
 * a counted TargetState, which carries the pause flag. While ticking_ is above zero, entries are
 * marked dead but stay allocated, and new updates wait in a pending list; compact then deletes the
 * dead and merges the pending ones. Targets are plain pointers with no lasting reference, so a
 * target must be unscheduled before it is destroyed.
 */
#include "s2d/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "s2d/ActionManager.h"

namespace s2d {

Scheduler::Scheduler() {
    timers_.reserve(64);
    updates_.reserve(16);
}

Scheduler::~Scheduler() {
    for (Timer* t : timers_) delete t;
    for (UpdateEntry* u : updates_) delete u;
    for (UpdateEntry* u : pendingUpdates_) delete u;
}

// Entries keep the returned pointer, which works because an unordered_map does not move its
// elements when it grows. Passing paused as true pauses the target's existing entries too, while
// false leaves an existing pause in place.
Scheduler::TargetState* Scheduler::acquireState(const Ref* target, bool paused) {
    auto [it, inserted] = states_.try_emplace(target);
    if (inserted) it->second.paused = paused;
    else if (paused) it->second.paused = true;
    ++it->second.users;
    return &it->second;
}

// The state goes with its last user, and the pause flag with it. Callers clear the entry's state
// pointer afterwards, since it may now dangle.
void Scheduler::releaseState(const Ref* target) {
    auto it = states_.find(target);
    if (it != states_.end() && --it->second.users <= 0) states_.erase(it);
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const Ref* target) const {
    auto it = states_.find(target);
    if (it == states_.end()) return nullptr;
    for (Timer* t : timers_) {
        if (!t->dead && t->target == target && t->key == key) return t;
    }
    return nullptr;
}

void Scheduler::schedule(SchedulerFunc callback, Ref* target, float interval, unsigned int repeat, float delay,
                         bool paused, const std::string& key) {
    if (!callback) return;
    const int64_t intervalMicros = secondsToMicros(interval);
    if (Timer* existing = findTimer(key, target)) {
        // Elapsed time is kept: with the delay over and 0.4 s elapsed, a new interval of 0.3 s
        // makes the timer due at its next unpaused tick.
        existing->interval = intervalMicros;
        return;
    }
    auto* t = new Timer();
    t->state = acquireState(target, paused);
    t->target = target;
    t->key = key;
    t->callback = std::move(callback);
    t->interval = intervalMicros;
    t->delay = secondsToMicros(delay);
    t->repeat = repeat;
    timers_.push_back(t);
}

void Scheduler::schedule(SchedulerFunc callback, Ref* target, float interval, bool paused, const std::string& key) {
    schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

// Outside a tick this deletes the timer before returning, so the caller must not touch the pointer
// again.
void Scheduler::killTimer(Timer* timer) {
    if (timer->dead) return;
    timer->dead = true;
    releaseState(timer->target);
    timer->state = nullptr;
    needsCompaction_ = true;
    if (!ticking_) compact();
}

void Scheduler::unschedule(const std::string& key, const Ref* target) {
    if (Timer* t = findTimer(key, target)) killTimer(t);
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const { return findTimer(key, target) != nullptr; }

void Scheduler::unscheduleAllForTarget(const Ref* target) {
    // Each live entry holds a use of its target's state, so no state means nothing to remove.
    if (states_.find(target) == states_.end()) return;
    ++ticking_;  // the lists stay put until the loops are done
    for (Timer* t : timers_) {
        if (!t->dead && t->target == target) killTimer(t);
    }
    unscheduleUpdate(target);
    if (--ticking_ == 0) compact();
}

void Scheduler::unscheduleAll() {
    // Holds off deletion while the lists are walked. If a callback made this call, the count stays
    // above zero and the enclosing tick compacts later.
    ++ticking_;
    for (Timer* t : timers_) killTimer(t);
    for (UpdateEntry* u : updates_) {
        if (!u->dead) unscheduleUpdate(u->target);
    }
    for (UpdateEntry* u : pendingUpdates_) {
        if (!u->dead) unscheduleUpdate(u->target);
    }
    if (--ticking_ == 0) compact();
}

void Scheduler::scheduleUpdate(Scheduler* child, int priority, bool paused) {
    // The child gets whole microseconds, without a rounding trip through float seconds.
    scheduleUpdateMicros(child, priority, paused, [child](int64_t micros) { child->tick(micros); });
}

void Scheduler::scheduleUpdate(ActionManager* manager, int priority, bool paused) {
    scheduleUpdateMicros(manager, priority, paused, [manager](int64_t micros) { manager->tick(micros); });
}

void Scheduler::scheduleUpdateMicros(Ref* target, int priority, bool paused, std::function<void(int64_t)> step) {
    if (!step) return;
    // A target has one update at most, so the old one goes first. If it was the target's last
    // entry, its pause flag is dropped as well.
    unscheduleUpdate(target);
    auto* u = new UpdateEntry();
    u->state = acquireState(target, paused);
    u->target = target;
    u->step = std::move(step);
    u->priority = priority;
    // Inserting by priority would shift the entries that a running tick is indexing.
    if (ticking_) pendingUpdates_.push_back(u);
    else insertUpdate(u);
}

void Scheduler::insertUpdate(UpdateEntry* entry) {
    // upper_bound puts the new entry after those of equal priority, so they run in order of
    // insertion.
    auto pos = std::upper_bound(updates_.begin(), updates_.end(), entry->priority,
                                [](int p, const UpdateEntry* u) { return p < u->priority; });
    updates_.insert(pos, entry);
}

void Scheduler::unscheduleUpdate(const Ref* target) {
    auto kill = [&](std::vector<UpdateEntry*>& list) {
        for (UpdateEntry* u : list) {
            if (!u->dead && u->target == target) {
                u->dead = true;
                releaseState(target);
                u->state = nullptr;
                needsCompaction_ = true;
            }
        }
    };
    kill(updates_);
    kill(pendingUpdates_);
    if (!ticking_) compact();
}

bool Scheduler::isUpdateScheduled(const Ref* target) const {
    for (const auto* list : {&updates_, &pendingUpdates_}) {
        for (const UpdateEntry* u : *list) {
            if (!u->dead && u->target == target) return true;
        }
    }
    return false;
}

void Scheduler::pauseTarget(const Ref* target) {
    auto it = states_.find(target);
    if (it != states_.end()) it->second.paused = true;
}

void Scheduler::resumeTarget(const Ref* target) {
    auto it = states_.find(target);
    if (it != states_.end()) it->second.paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    auto it = states_.find(target);
    return it != states_.end() && it->second.paused;
}

void Scheduler::fire(Timer* timer, int64_t micros) {
    ++timer->fired;
    // With repeat = 2 the third firing is the last, as 3 > 2.
    const bool last = timer->repeat != REPEAT_FOREVER && timer->fired > timer->repeat;
    RefGuard guard(timer->target);
    // Timers are only deleted between ticks, so the function outlives its own unscheduling.
    if (last) killTimer(timer);
    timer->callback(microsToSeconds(micros));
}

void Scheduler::advanceTimer(Timer* timer, int64_t micros) {
    timer->elapsed += micros;
    if (timer->interval == 0) {
        // Every tick once the delay is over.
        if (!timer->delayDone) {
            if (timer->elapsed < timer->delay) return;
            timer->delayDone = true;
        }
        // The first step includes the delay: with a 0.5 s delay and 0.2 s ticks, the third tick
        // fires with 0.6 s and later ones with 0.2 s.
        const int64_t step = timer->elapsed;
        timer->elapsed = 0;
        fire(timer, step);
        return;
    }
    // Checked again before each firing, because the callback may have paused or unscheduled the
    // timer.
    while (!timer->dead && timer->state && !timer->state->paused) {
        const int64_t due = timer->delayDone ? timer->interval : timer->delay + timer->interval;
        if (timer->elapsed < due) return;
        // The remainder carries over: a 0.3 s interval given 1.0 s fires three times and keeps 0.1
        // s.
        timer->elapsed -= due;
        timer->delayDone = true;
        fire(timer, timer->interval);
    }
}

void Scheduler::tick(int64_t micros) {
    RefGuard self(this);
    if (timeScale_ != 1.0f) {
        // The fraction is carried so that scaled time does not drift: at scale 0.5, two steps of 3
        // give 1 and then 2, which adds up to 3.
        const double scaled = static_cast<double>(micros) * timeScale_ + scaledCarry_;
        const double whole = std::floor(scaled);
        scaledCarry_ = scaled - whole;
        micros = static_cast<int64_t>(whole);
    }
    ++ticking_;
    for (size_t i = 0, n = updates_.size(); i < n; ++i) {
        UpdateEntry* u = updates_[i];
        // The dead test must come first, since a dead entry's state is null.
        if (u->dead || u->state->paused) continue;
        RefGuard guard(u->target);
        u->step(micros);  // entries are only deleted between ticks
    }
    // The count is read after the updates have run, so a timer added by an update step advances in
    // this same tick, while one added by a timer callback waits for the next.
    for (size_t i = 0, n = timers_.size(); i < n; ++i) {
        prefetchAhead(i, n, micros);
        Timer* t = timers_[i];
        if (t->dead || t->state->paused) continue;
        advanceTimer(t, micros);
    }
    --ticking_;
    if (!ticking_) compact();
}

void Scheduler::prefetchAhead(size_t i, size_t timerCount, int64_t micros) const {
    // A big tree's timers do not fit the caches. Each is asked for some timers before it is
    // needed, the timer first and, once it has come, its target's state and, when it is about
    // to fire, the target itself, so the waits overlap instead of adding up.
    constexpr size_t kTimersAhead = 16;
    constexpr size_t kPartsAhead = 8;
    if (i + kTimersAhead < timerCount) __builtin_prefetch(timers_[i + kTimersAhead]);
    if (i + kPartsAhead < timerCount) {
        const Timer* t = timers_[i + kPartsAhead];
        __builtin_prefetch(t->state);
        const int64_t due = t->delayDone ? t->interval : t->delay + t->interval;
        // Just a guess at what will fire; a wrong one costs a needless fetch and changes no
        // result.
        if (t->elapsed + micros >= due) __builtin_prefetch(t->target);
    }
}

// Must run with ticking_ at zero, because it deletes entries and moves the rest.
void Scheduler::compact() {
    if (needsCompaction_) {
        needsCompaction_ = false;
        auto deadTimer = [](Timer* t) {
            if (!t->dead) return false;
            delete t;
            return true;
        };
        timers_.erase(std::remove_if(timers_.begin(), timers_.end(), deadTimer), timers_.end());
        auto deadUpdate = [](UpdateEntry* u) {
            if (!u->dead) return false;
            delete u;
            return true;
        };
        updates_.erase(std::remove_if(updates_.begin(), updates_.end(), deadUpdate), updates_.end());
        pendingUpdates_.erase(std::remove_if(pendingUpdates_.begin(), pendingUpdates_.end(), deadUpdate),
                              pendingUpdates_.end());
    }
    // Outside the test above, since updates added during a tick must be merged even when nothing
    // died. Dead pending entries are already gone by now.
    for (UpdateEntry* u : pendingUpdates_) insertUpdate(u);
    pendingUpdates_.clear();
}

std::vector<Scheduler::TimerInfo> Scheduler::timersOf(const Ref* target) const {
    std::vector<TimerInfo> out;
    for (const Timer* t : timers_) {
        if (t->dead || t->target != target) continue;
        TimerInfo info;
        // A selector key contains the raw bytes of a member pointer, so a readable word stands in
        // for it.
        info.key = t->key.rfind("\x01sel:", 0) == 0 ? std::string("selector") : t->key;
        info.interval = microsToSeconds(t->interval);
        info.elapsed = microsToSeconds(t->elapsed);
        info.paused = t->state && t->state->paused;
        info.timesFired = t->fired;
        out.push_back(info);
    }
    return out;
}

size_t Scheduler::timerCount() const {
    // Dead timers stay in the list until compaction, so the list's size could be too high during a
    // tick.
    return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(), [](const Timer* t) { return !t->dead; }));
}

}  // namespace s2d
