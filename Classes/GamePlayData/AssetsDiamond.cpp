/*
 * Creates the diamond ledger on first use; both mutators change it first and notify second, so no
 * listener is called ahead of the change.
 */
#include "GamePlayData/AssetsDiamond.h"

#include <memory>

#include "GameArchiveManager/GameArchiveManager.h"

namespace {
std::unique_ptr<AssetsDiamond> g_instance;
}

AssetsDiamond* AssetsDiamond::getInstance() {
    if (!g_instance) g_instance.reset(new AssetsDiamond());
    return g_instance.get();
}

void AssetsDiamond::destroyInstance() { g_instance.reset(); }

// The archived count is the starting point of each new instance.
AssetsDiamond::AssetsDiamond() : ledger_(GameArchiveManager::getInstance()->getCurrentDiamond()) {}

void AssetsDiamond::setCurrentDiamondNumber(const BigInteger& count) {
    ledger_.set(count);
    messageAllDiamondNumberObservers();
}

void AssetsDiamond::addTotalDiamondNumber(const BigInteger& amount) {
    ledger_.add(amount);
    messageAllDiamondNumberObservers();
}
