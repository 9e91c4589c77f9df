/*
 * Builds the one pill ledger from the archived count on first request; set and add then change the
 * ledger first and broadcast second.
 */
#include "GamePlayData/AssetsAwakenDan.h"

#include <memory>

#include "GameArchiveManager/GameArchiveManager.h"

namespace {
std::unique_ptr<AssetsAwakenDan> g_instance;
}

AssetsAwakenDan* AssetsAwakenDan::getInstance() {
    if (!g_instance) g_instance.reset(new AssetsAwakenDan());
    return g_instance.get();
}

// The registered listeners go with the ledger, and pointers handed out earlier are dead
// afterwards.
void AssetsAwakenDan::destroyInstance() { g_instance.reset(); }

AssetsAwakenDan::AssetsAwakenDan() : ledger_(GameArchiveManager::getInstance()->getCurrentAwakenDan()) {}

void AssetsAwakenDan::setCurrentAwakenDanNumber(const BigInteger& count) {
    ledger_.set(count);
    messageAllPrestigeNumberObservers();
}

void AssetsAwakenDan::addTotalAwakenDanNumber(const BigInteger& amount) {
    ledger_.add(amount);
    messageAllPrestigeNumberObservers();
}
