/*
 * Holds the prestige count and defers its broadcast: set and add just clear a flag, and
 * updatePerSecond, run by the clock's tick, notifies and raises it.
 */
#include "GamePlayData/AssetsPrestige.h"

#include <memory>

#include "GameArchiveManager/GameArchiveManager.h"

namespace {
std::unique_ptr<AssetsPrestige> g_instance;
}

AssetsPrestige* AssetsPrestige::getInstance() {
    if (!g_instance) g_instance.reset(new AssetsPrestige());
    return g_instance.get();
}

void AssetsPrestige::destroyInstance() { g_instance.reset(); }

AssetsPrestige::AssetsPrestige() : ledger_(GameArchiveManager::getInstance()->getCurrentPrestige()) {}

void AssetsPrestige::setCurrentPrestigeNumber(const BigInteger& count) {
    ledger_.set(count);
    notified_ = false;
}

void AssetsPrestige::addTotalPrestigeNumber(const BigInteger& amount) {
    ledger_.add(amount);
    notified_ = false;
}

void AssetsPrestige::updatePerSecond() {
    // The flag starts false, so the first second broadcasts the archived count even without a
    // change.
    if (notified_) return;
    messageAllPrestigeNumberObservers();
    notified_ = true;
}
