/*
 * Keeps the morale count in a single ledger, filled from the archive on first use and broadcast
 * after each set or add.
 */
#include "GamePlayData/AssetsPeople.h"

#include <memory>

#include "GameArchiveManager/GameArchiveManager.h"

namespace {
std::unique_ptr<AssetsPeople> g_instance;
}

AssetsPeople* AssetsPeople::getInstance() {
    // Creation takes no lock, so it relies on calls coming from one thread.
    if (!g_instance) g_instance.reset(new AssetsPeople());
    return g_instance.get();
}

void AssetsPeople::destroyInstance() { g_instance.reset(); }

AssetsPeople::AssetsPeople() : ledger_(GameArchiveManager::getInstance()->getCurrentPeople()) {}

void AssetsPeople::setCurrentPeopleNumber(const BigInteger& count) {
    ledger_.set(count);
    messageAllPeopleNumberObservers();
}

void AssetsPeople::addTotalPeopleNumber(const BigInteger& amount) {
    ledger_.add(amount);
    messageAllPeopleNumberObservers();
}
