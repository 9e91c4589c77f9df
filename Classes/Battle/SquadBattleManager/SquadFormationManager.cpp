/*
 * Keeps the general chosen for each lane, loaded from the archive on construction and written back
 * on each change. setSquadGeneral updates the table, saves, then tells the restraint listeners
 * before the formation listeners. The restraint state compares the arm of the lane's general with
 * that of the enemy general in the current level, so SquadBattleManager must already hold that
 * level for the answer to fit.
 */
#include "Battle/SquadBattleManager/SquadFormationManager.h"

#include <memory>

#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GeneralData/GeneralDataHelper.h"
#include "s2d/Log.h"

namespace {
std::unique_ptr<SquadFormationManager> g_instance;

// Enemy general ids up to this one never give a restraint.
constexpr int kLastPlainEnemyGeneralId = 1000;
constexpr int kLastGeneral = 20;

bool isLane(SquadType lane) { return lane >= eSquadType_0 && lane <= eSquadType_2; }
}  // namespace

SquadFormationManager* SquadFormationManager::getInstance() {
    if (!g_instance) g_instance.reset(new SquadFormationManager());
    return g_instance.get();
}

void SquadFormationManager::destroyInstance() { g_instance.reset(); }

SquadFormationManager::SquadFormationManager() {
    generals_.fill(eGeneralType_None);
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    for (int lane = 0; lane < kLaneCount; ++lane) {
        const GENERAL_TYPES stored = archive->getHistorySquadData(static_cast<SquadType>(lane));
        // A stored value outside the accepted range leaves the lane at none; the archive keeps its
        // value until setSquadGeneral writes the lane.
        if (stored < eGeneralType_None || stored > kLastGeneral) {
            s2d::logWarning("SquadFormationManager: lane %d holds no general %d, left empty", lane, static_cast<int>(stored));
            continue;
        }
        generals_[static_cast<size_t>(lane)] = stored;
    }
}

GENERAL_TYPES SquadFormationManager::getSquadGeneral(SquadType lane) const {
    return isLane(lane) ? generals_[static_cast<size_t>(lane)] : eGeneralType_None;
}

void SquadFormationManager::setSquadGeneral(SquadType lane, GENERAL_TYPES general) {
    if (!isLane(lane)) {
        s2d::logWarning("SquadFormationManager: no lane %d to set", static_cast<int>(lane));
        return;
    }
    // The table must change first, because the restraint state sent below is worked out from it.
    generals_[static_cast<size_t>(lane)] = general;
    GameArchiveManager::getInstance()->setHistorySquadData(lane, general);
    messageSquadRestrainObservers(lane, isOurArmRestrain(lane));
    messageSquadFormationObservers(lane, general);
}

int SquadFormationManager::isOurArmRestrain(SquadType lane) const {
    const LevelInfo level = SquadBattleManager::getInstance()->getCurrentLevelInfo();
    const GENERAL_TYPES ours = getSquadGeneral(lane);
    const size_t enemyLane = lane == eSquadType_0 ? 0 : lane == eSquadType_1 ? 1 : 2;
    const int enemy = level.enemyGeneralIds[enemyLane];
    // Gives 0 when there is nothing to compare. A lane out of range also ends here, since
    // getSquadGeneral answers none for it, even though its enemy id was read from lane 2.
    if (ours == eGeneralType_None || enemy <= kLastPlainEnemyGeneralId) return 0;
    GeneralDataHelper* generals = GeneralDataHelper::getInstance();
    const auto ourArm = static_cast<SOLDIER_TYPES>(generals->getMyGeneralOverviewData(ours).soldierArm);
    const auto theirArm = static_cast<SOLDIER_TYPES>(generals->getEnemyGeneralOverviewData(enemy).soldierArm);
    if (ourArm == theirArm) return 0;
    return isOurArmRestrain(ourArm, theirArm);
}

// Infantry is paired with cavalry, archers with infantry, and any other arm with archers. Infantry
// against cavalry gives 2, infantry against archers 1. Equal arms would give 1 here, so the lane
// overload sorts them out first.
int SquadFormationManager::isOurArmRestrain(SOLDIER_TYPES ours, SOLDIER_TYPES theirs) {
    const SOLDIER_TYPES counter = ours == eSoldierType_Infantry ? eSoldierType_Cavalry
                                  : ours == eSoldierType_Archer ? eSoldierType_Infantry
                                                                : eSoldierType_Archer;
    return theirs == counter ? 2 : 1;
}

void SquadFormationManager::messageSquadFormationObservers(SquadType lane, GENERAL_TYPES general) {
    formationListeners_.broadcast(&SquadFormationProtocol::onSquadFormationChanged, lane, general);
}

void SquadFormationManager::messageSquadRestrainObservers(SquadType lane, int state) {
    restrainListeners_.broadcast(&SquadRestrainProtocol::onSquadRestrainChanged, lane, state);
}
