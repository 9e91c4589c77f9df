#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"

#include <memory>

namespace {
std::unique_ptr<SoldierManager> g_instance;
}

SoldierManager* SoldierManager::getInstance() {
    if (!g_instance) g_instance.reset(new SoldierManager());
    return g_instance.get();
}

void SoldierManager::destroyInstance() { g_instance.reset(); }
