#pragma once
#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "s2d/Ref.h"
#include "s2d/Slab.h"

namespace s2d {

class ActionManager;

using SchedulerFunc = std::function<void(float)>;

// Game time in whole microseconds, so sums of decimal durations are exact.
inline int64_t secondsToMicros(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<int64_t>(seconds * 1e6 + 0.5);
}
inline float microsToSeconds(int64_t micros) { return static_cast<float>(static_cast<double>(micros) / 1e6); }

// The key of a member-function step: one timer per target and step.
template <class T>
std::string selectorKey(void (T::*selector)(float)) {
    std::string key("\x01sel:", 5);
    key.append(reinterpret_cast<const char*>(&selector), sizeof selector);
    return key;
}

// Timers and per-frame updates. Time flows only through tick(): an interval timer fires first
// after delay + interval, then every interval; an interval shorter than the step fires as many
// times as whole intervals have passed and carries the rest. Scheduling a key that is already
// scheduled for the target only changes its interval. Targets are held for the length of each
// call; callbacks may unschedule anything, including themselves.
class Scheduler : public Ref {
public:
    static constexpr unsigned int REPEAT_FOREVER = UINT_MAX - 1;
    // Per-frame updates run in ascending priority; the director's action manager runs first.
    static constexpr int PRIORITY_SYSTEM = INT_MIN;

    Scheduler();
    ~Scheduler() override;

    // `repeat` extra firings after the first (REPEAT_FOREVER for no end).
    void schedule(SchedulerFunc callback, Ref* target, float interval, unsigned int repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(SchedulerFunc callback, Ref* target, float interval, bool paused, const std::string& key);
    void unschedule(const std::string& key, const Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;
    // Timers and the per-frame update of the target.
    void unscheduleAllForTarget(const Ref* target);
    void unscheduleAll();

    // Calls target->update(dt) every tick.
    template <class T>
    void scheduleUpdate(T* target, int priority, bool paused) {
        scheduleUpdateMicros(target, priority, paused,
                             [target](int64_t micros) { target->update(microsToSeconds(micros)); });
    }
    // A scheduler or action manager ticked by this one gets the exact (scaled) step.
    void scheduleUpdate(Scheduler* child, int priority, bool paused);
    void scheduleUpdate(ActionManager* manager, int priority, bool paused);
    void scheduleUpdateMicros(Ref* target, int priority, bool paused, std::function<void(int64_t)> step);
    void unscheduleUpdate(const Ref* target);
    bool isUpdateScheduled(const Ref* target) const;

    void pauseTarget(const Ref* target);
    void resumeTarget(const Ref* target);
    bool isTargetPaused(const Ref* target) const;

    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    void update(float dt) { tick(secondsToMicros(dt)); }
    void tick(int64_t micros);

    // What tests and tree dumps read.
    struct TimerInfo {
        std::string key;  // selector keys read "selector"
        float interval = 0.0f;
        float elapsed = 0.0f;
        bool paused = false;
        unsigned int timesFired = 0;
    };
    std::vector<TimerInfo> timersOf(const Ref* target) const;
    size_t timerCount() const;

private:
    struct TargetState {
        bool paused = false;
        int users = 0;
    };
    // What a tick reads first; the key and the function after.
    struct Timer : SlabObject<&Slab::actions> {
        TargetState* state = nullptr;
        Ref* target = nullptr;
        int64_t interval = 0;
        int64_t delay = 0;
        int64_t elapsed = 0;
        unsigned int repeat = 0;
        unsigned int fired = 0;
        bool delayDone = false;
        bool dead = false;
        SchedulerFunc callback;
        std::string key;
    };
    struct UpdateEntry : SlabObject<&Slab::actions> {
        TargetState* state = nullptr;
        Ref* target = nullptr;
        std::function<void(int64_t)> step;
        int priority = 0;
        bool dead = false;
    };

    TargetState* acquireState(const Ref* target, bool paused);
    void releaseState(const Ref* target);
    Timer* findTimer(const std::string& key, const Ref* target) const;
    void killTimer(Timer* timer);
    void advanceTimer(Timer* timer, int64_t micros);
    void fire(Timer* timer, int64_t micros);
    void prefetchAhead(size_t i, size_t timerCount, int64_t micros) const;
    void insertUpdate(UpdateEntry* entry);
    void compact();

    // Its nodes lie with the timers of the target that made them.
    std::unordered_map<const Ref*, TargetState, std::hash<const Ref*>, std::equal_to<const Ref*>,
                       SlabAllocator<std::pair<const Ref* const, TargetState>>>
        states_;
    std::vector<Timer*> timers_;
    std::vector<UpdateEntry*> updates_;
    std::vector<UpdateEntry*> pendingUpdates_;
    float timeScale_ = 1.0f;
    double scaledCarry_ = 0.0;
    int ticking_ = 0;
    bool needsCompaction_ = false;
};

}  // namespace s2d
