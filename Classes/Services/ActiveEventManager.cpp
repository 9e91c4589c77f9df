/*
 * Adds up a running total for each daily-event kind; kinds count from 1, and an amount for a kind
 * out of range is dropped.
 */
#include "Services/ActiveEventManager.h"

ActiveEventManager* ActiveEventManager::getInstance() {
    static ActiveEventManager* instance = new ActiveEventManager();
    return instance;
}

void ActiveEventManager::loadDataFromGamePlay() { loaded_ = true; }

void ActiveEventManager::add(ActiveEventType kind, const BigInteger& n) {
    if (kind < 1 || kind > kKinds) return;
    // Kind 1 is at index 0, kind 12 at index 11.
    counts_[kind - 1] += n;
}

BigInteger ActiveEventManager::getCurrentCount(ActiveEventType kind) const {
    if (kind < 1 || kind > kKinds) return 0;
    return counts_[kind - 1];
}

void ActiveEventManager::save() {}
