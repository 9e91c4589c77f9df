#include "Battle/SquadBattleManager/SquadBattleManager.h"

#include <memory>

namespace {
std::unique_ptr<SquadBattleManager> g_instance;
}

SquadBattleManager* SquadBattleManager::getInstance() {
    if (!g_instance) g_instance.reset(new SquadBattleManager());
    return g_instance.get();
}

void SquadBattleManager::destroyInstance() { g_instance.reset(); }
