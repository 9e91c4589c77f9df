#include "Battle/BattleStage/FightingStage/BuffManager/BuffManager.h"

#include <memory>

#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"

namespace {
std::unique_ptr<BuffManager> g_instance;
}

BuffManager* BuffManager::getInstance() {
    if (!g_instance) g_instance.reset(new BuffManager());
    return g_instance.get();
}

void BuffManager::destroyInstance() { g_instance.reset(); }

void BuffManager::killHalfOfArcher() { SoldierManager::getInstance()->killHalfOfArcher(); }
void BuffManager::killHalfOfCavalry() { SoldierManager::getInstance()->killHalfOfCavalry(); }
void BuffManager::killHalfOfInfantry() { SoldierManager::getInstance()->killHalfOfInfantry(); }
void BuffManager::killAllGenerals() { SoldierManager::getInstance()->killAllGenerals(); }
