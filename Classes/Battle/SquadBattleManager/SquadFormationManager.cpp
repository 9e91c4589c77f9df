#include "Battle/SquadBattleManager/SquadFormationManager.h"

#include <memory>

namespace {
std::unique_ptr<SquadFormationManager> g_instance;

bool isLane(SquadType lane) { return lane >= eSquadType_0 && lane <= eSquadType_2; }
}  // namespace

SquadFormationManager* SquadFormationManager::getInstance() {
    if (!g_instance) g_instance.reset(new SquadFormationManager());
    return g_instance.get();
}

void SquadFormationManager::destroyInstance() { g_instance.reset(); }

GENERAL_TYPES SquadFormationManager::getSquadGeneral(SquadType lane) const {
    return isLane(lane) ? generals_[static_cast<size_t>(lane)] : eGeneralType_None;
}

void SquadFormationManager::setSquadGeneral(SquadType lane, GENERAL_TYPES general) {
    if (isLane(lane)) generals_[static_cast<size_t>(lane)] = general;
}
