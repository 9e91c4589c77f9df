#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "s2d/Ref.h"
#include "s2d/Slab.h"
#include "s2d/SmallVector.h"

namespace s2d {

class Action;
class Node;

// Runs actions on their targets, one step per tick, targets in the order they first got an
// action and each target's actions in the order they were run. An action run during a tick makes
// its first step at the next tick. Finished actions are stopped and released.
class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    // Retains the action and starts it on the target; `paused` when the target is not running.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActions();
    void removeAllActionsFromTarget(const Node* target);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;
    // The target's running actions in run order, for inspection.
    std::vector<Action*> actionsOf(const Node* target) const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);
    void tick(int64_t micros);

private:
    // Stops the first action of the target with the tag, or every one when `all` is set.
    void removeActionsByTag(int tag, const Node* target, bool all);
    // Made with the target's first action, an entry lies right after it in the action slab; a
    // target's first two actions are held inside it.
    struct Entry : SlabObject<&Slab::actions> {
        Node* target = nullptr;
        SmallVector<Action*, 2> actions;  // null marks one removed during a tick
        uint64_t order = 0;               // when the target got its first action: the tick's order
        bool paused = false;
        bool removed = false;
        bool listed = false;  // in active_ or resumed_
        bool dirty = false;   // in dirty_: holds null marks
        bool doomed = false;  // in doomed_ or unlisting_: to be deleted once no list holds it
    };

    Entry* find(const Node* target) const;
    // Makes an entry that may step known to the tick.
    void list(Entry* entry);
    void markRemoved(Entry* entry);
    void detach(Entry* entry, size_t index);
    void step(Entry* entry, int64_t micros);
    void prefetchAhead(size_t a, size_t activeCount) const;
    void endBusy();
    void compact();
    // Moves the entries listed since the last tick to active_, in order.
    void takeResumed();

    // The work of a tick and of a clean-up is in proportion to the entries that can step and to
    // those that changed, never to every entry: the tick drops paused and removed entries from
    // active_ as it meets them, and resumed or new ones wait in resumed_ (both in first-action
    // order) until the next tick.
    std::unordered_map<const Node*, Entry*> byTarget_;
    std::vector<Entry*> active_;   // may still hold entries paused or removed since the last tick
    std::vector<Entry*> resumed_;  // listed since the last tick
    std::vector<Entry*> dirty_;
    std::vector<Entry*> doomed_;     // removed since the last clean-up
    std::vector<Entry*> unlisting_;  // removed, still held by active_ or resumed_
    uint64_t unlistingSerial_ = 0;   // the tick after which unlisting_ was last looked at
    uint64_t nextOrder_ = 1;
    uint64_t tickSerial_ = 0;
    bool inTick_ = false;
    int ticking_ = 0;  // inside a tick or a removal loop: entries are only marked
};

}  // namespace s2d
