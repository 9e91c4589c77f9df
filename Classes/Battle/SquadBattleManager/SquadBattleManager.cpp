/*
 * Routes battle calls by side and lane to the squads, which it owns through manual reference
 * counts. chooseEnemyGeneral settles a level's defenders and stores the record as both current
 * level and battle level; prepareBattle then replaces the battle copy, drops the old squads and
 * builds new ones. The level getters, the buff rule and isLevel2 read the battle copy, while
 * getCurrentBattleMode reads the current one. A lane without a squad gives null, and the routing
 * methods then do nothing.
 */
#include "Battle/SquadBattleManager/SquadBattleManager.h"

#include <algorithm>
#include <memory>

#include "Battle/SquadBattleManager/Squad.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"
#include "GeneralData/GeneralDataHelper.h"
#include "s2d/Assert.h"
#include "s2d/Log.h"
#include "s2d/Random.h"

namespace {
std::unique_ptr<SquadBattleManager> g_instance;

// Lane ids above this one are drawn from the force that holds the city now.
constexpr int kLastFixedDefenderId = 999;
constexpr int kTutorialLevel2Step = 6;
constexpr int kScriptedDefeatLevel = 2;

bool isLane(SquadType lane) { return lane >= eSquadType_0 && lane <= eSquadType_2; }
}  // namespace

SquadBattleManager* SquadBattleManager::getInstance() {
    if (!g_instance) g_instance.reset(new SquadBattleManager());
    return g_instance.get();
}

void SquadBattleManager::destroyInstance() { g_instance.reset(); }

SquadBattleManager::~SquadBattleManager() { clear(); }

Squad* SquadBattleManager::squadOf(SOLDIER_SIDE side, SquadType lane) const {
    if (!isLane(lane)) return nullptr;
    if (side == eSoldierSide_Player) return m_ourSquads[static_cast<size_t>(lane)];
    if (side == eSoldierSide_Enemy) return m_enemySquads[static_cast<size_t>(lane)];
    return nullptr;
}

Squad* SquadBattleManager::isSquadHave(SquadType lane) const { return squadOf(eSoldierSide_Player, lane); }
Squad* SquadBattleManager::getEnemySquad(SquadType lane) const { return squadOf(eSoldierSide_Enemy, lane); }

void SquadBattleManager::prepareBattle(FightingStageGrid* grid, LevelInfo level) {
    m_battleLevelInfo = std::move(level);
    m_battleMode = m_battleLevelInfo.battleMode;
    // The previous squads must be released before the loop below overwrites the pointers, or their
    // references would be lost.
    clear();
    for (SOLDIER_SIDE side : {eSoldierSide_Player, eSoldierSide_Enemy}) {
        auto& squads = side == eSoldierSide_Player ? m_ourSquads : m_enemySquads;
        for (int lane = 0; lane < kLaneCount; ++lane) {
            Squad* squad = Squad::create(static_cast<SquadType>(lane), side, m_battleLevelInfo);
            if (squad == nullptr) continue;
            // The arrays hold plain pointers, so this reference is what keeps the squad alive
            // until clear() gives it back.
            squad->retain();
            squads[static_cast<size_t>(lane)] = squad;
            squad->prepareBattle(grid);
        }
    }
}

int SquadBattleManager::getEnemyGeneralLevel(SquadType lane) const {
    if (!isLane(lane)) {
        S2D_ASSERT(false);
        // Where the assertion does not stop the program, a wrong lane gets the level of lane 0.
        return m_battleLevelInfo.enemyGeneralLevels[0];
    }
    return m_battleLevelInfo.enemyGeneralLevels[static_cast<size_t>(lane)];
}

int SquadBattleManager::getEnemySoldierLevel(SquadType lane) const {
    const std::vector<int>& levels = m_battleLevelInfo.enemySoldierLevels;
    // The list's real size is checked, not just the lane range, because a level may list fewer
    // entries than there are lanes.
    if (lane < 0 || static_cast<size_t>(lane) >= levels.size()) {
        s2d::logWarning("SquadBattleManager: level %d lists no soldier level for lane %d, taking 1", m_battleLevelInfo.levelId,
                 static_cast<int>(lane));
        return 1;
    }
    return levels[static_cast<size_t>(lane)];
}

int SquadBattleManager::getEnemyReinforcementsGeneralLevel(int id) const {
    const LevelInfo& level = m_battleLevelInfo;
    const size_t count = std::min(level.reinforcementIds.size(), level.reinforcementLevels.size());
    // The first match wins if an id is listed twice, and an id without a level entry counts as
    // absent. Ids {1201, 1202} with levels {5} give 5 for 1201 and 1 for 1202.
    for (size_t i = 0; i < count; ++i) {
        if (level.reinforcementIds[i] == id) return level.reinforcementLevels[i];
    }
    s2d::logWarning("SquadBattleManager: level %d has no reinforcement %d, taking level 1", level.levelId, id);
    return 1;
}

void SquadBattleManager::addNormalSoldier(SquadType lane, int count) {
    if (Squad* squad = isSquadHave(lane)) squad->addNormalSoldier(lane, count);
}

void SquadBattleManager::addOurGeneral(SquadType lane, GENERAL_TYPES general) {
    if (Squad* squad = isSquadHave(lane)) squad->addOurGeneral(lane, general);
}

void SquadBattleManager::addEnemyReinforcementsGeneral(SquadType lane) {
    if (Squad* squad = getEnemySquad(lane)) squad->addEnemyGeneral(lane);
}

int SquadBattleManager::isBuffLevelCanMoveBuff() {
    // -1 is a real answer worth caching, so the unknown mark has to be a different value;
    // otherwise a level without a row would be searched again on every call.
    if (m_buffLevelCache != kBuffLevelUnknown) return m_buffLevelCache;
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const int city = m_battleLevelInfo.cityId;
    // The rule looks one past the archive's unlocked index: at 4 it needs the city's row with
    // levelIndex 5. The first such row decides.
    const int next = archive->getCurrentUnlockedLevelIndex(city) + 1;
    m_buffLevelCache = -1;
    for (const MyGeneralBuffData& row : GeneralDataHelper::getInstance()->getMyGeneralBuffDatas()) {
        if (row.cityId != city || row.levelIndex != next) continue;
        const bool owned = std::any_of(row.generalIds.begin(), row.generalIds.end(), [archive](int general) {
            return archive->isGeneralBuy(static_cast<GENERAL_TYPES>(general)) != 0;
        });
        m_buffLevelCache = owned ? 1 : 0;
        break;
    }
    return m_buffLevelCache;
}

// Changes the caller's record in place. Defenders are redrawn only when a computer force holds the
// city and it differs from the city's initial one; in every case the record is stored.
void SquadBattleManager::chooseEnemyGeneral(LevelInfo& level) {
    const TeamType holder = GameArchiveManager::getInstance()->getTeamTypeForCity(level.cityId);
    // Only a computer force has generals to send; a city no force holds (held-city lists read
    // back damaged) keeps the level's own.
    const bool computerForce = holder >= eTeamType_ZhangJiao && holder <= eTeamType_Last;
    if (computerForce && holder != GamePlayData::getInstance()->getInitTeamTypeForCity(level.cityId)) {
        std::vector<int> pool = GeneralDataHelper::getInstance()->getTeamGeneralID(holder);
        for (size_t lane = 0; lane < kLaneCount; ++lane) {
            // Fixed ids and empty lanes stay as they are: with {1005, 30, 1010} only lanes 0 and 2
            // are redrawn.
            if (level.enemyGeneralIds[lane] <= kLastFixedDefenderId) continue;
            if (pool.empty()) {
                s2d::logWarning("SquadBattleManager: force %d has no general left for lane %zu, keeping %d",
                         static_cast<int>(holder), lane, level.enemyGeneralIds[lane]);
                continue;
            }
            // The pool is not empty here, so size() - 1 cannot wrap around. Five entries and a
            // draw of 0.6 give 2.4, cut to index 2; a draw of 1 gives 4, the last entry.
            const auto index = static_cast<size_t>(s2d::Random::getInstance()->unitClosed() *
                                                   static_cast<double>(pool.size() - 1));
            level.enemyGeneralIds[lane] = pool[index];
            // The pick leaves the pool, so one entry cannot defend two lanes.
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    m_currentLevelInfo = level;
    m_battleLevelInfo = level;
    // The next preparation asks for the buff rule of this level, not of the last battle.
    m_buffLevelCache = kBuffLevelUnknown;
}

bool SquadBattleManager::isLevel2() const {
    return m_battleLevelInfo.levelId == kScriptedDefeatLevel &&
           GameArchiveManager::getInstance()->getTutorialCount() == kTutorialLevel2Step;
}

// Tries the chosen lane first, then the others in rising order, and the first squad with a unit
// left takes the whole strike: aimed at an empty lane 1, it goes to lane 0 if anyone stands there.
// A lane other than 0 and 1 is treated as lane 2.
void SquadBattleManager::attEnemyForOneSquad(SquadType lane, const BigInteger& damage) {
    static const SquadType kOrders[kLaneCount][kLaneCount] = {
        {eSquadType_0, eSquadType_1, eSquadType_2},
        {eSquadType_1, eSquadType_0, eSquadType_2},
        {eSquadType_2, eSquadType_0, eSquadType_1},
    };
    const size_t order = lane == eSquadType_0 ? 0 : lane == eSquadType_1 ? 1 : 2;
    for (SquadType candidate : kOrders[order]) {
        Squad* squad = getEnemySquad(candidate);
        if (squad != nullptr && squad->isAnyAliveSoldier()) {
            squad->attEnemyForOneSquad(damage);
            return;
        }
    }
}

void SquadBattleManager::attEnemyForAllSquad(const BigInteger& damage) {
    // This mode was fixed by prepareBattle, so a later setCurrentLevelInfo does not alter it
    // during the fight.
    if (m_battleMode == 2) return;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        Squad* squad = getEnemySquad(static_cast<SquadType>(lane));
        if (squad != nullptr && squad->isAnyAliveSoldier()) squad->attEnemyForAllSquad(damage);
    }
}

void SquadBattleManager::onSoldierDied(SOLDIER_SIDE side, SquadType lane, BaseSoldier* unit) {
    if (Squad* squad = squadOf(side, lane)) squad->onSoldierDied(unit);
}

void SquadBattleManager::clear() {
    for (auto* squads : {&m_ourSquads, &m_enemySquads}) {
        for (Squad*& squad : *squads) {
            if (squad == nullptr) continue;
            Squad* released = squad;
            // The slot is emptied before the squad is cleared, so a call that comes back here
            // while units are released finds no squad rather than one being taken apart.
            squad = nullptr;
            released->clear();
            released->release();
        }
    }
    m_buffLevelCache = kBuffLevelUnknown;
}
