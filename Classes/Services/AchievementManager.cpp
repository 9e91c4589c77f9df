/*
 * Adds up a running total for each achievement kind; kinds count from 1, and an amount for a kind
 * out of range is dropped.
 */
#include "Services/AchievementManager.h"

AchievementManager* AchievementManager::getInstance() {
    static AchievementManager* instance = new AchievementManager();
    return instance;
}

void AchievementManager::loadDataFromGamePlay() { loaded_ = true; }

void AchievementManager::add(AchievementType kind, const BigInteger& n) {
    if (kind < 1 || kind > kKinds) return;
    // Kind 1 is at index 0, kind 7 at index 6.
    counts_[kind - 1] += n;
}

BigInteger AchievementManager::getCurrentCount(AchievementType kind) const {
    if (kind < 1 || kind > kKinds) return 0;
    return counts_[kind - 1];
}

void AchievementManager::save() {}
