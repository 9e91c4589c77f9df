#pragma once
#include <array>

#include "Battle/BattleStage/FightingStage/SoldierPlacement.h"
#include "Common/GameTypes.h"
#include "Data/GameDataRecords.h"
#include "GamePlayData/BigInteger.h"

class BaseSoldier;
class FightingStageGrid;
class Squad;

// The battle-wide owner of the six squads and of the level records: builds the squads when the
// line-up is confirmed, answers the enemy's levels, routes joining units and skill damage to the
// right squad, picks a captured city's defenders and answers the buff-level rule.
class SquadBattleManager final {
public:
    static SquadBattleManager* getInstance();
    static void destroyInstance();

    // The only virtual operations, first in the table.
    virtual LevelInfo getCurrentLevelInfo() const { return m_currentLevelInfo; }
    virtual void setCurrentLevelInfo(LevelInfo level) { m_currentLevelInfo = std::move(level); }
    ~SquadBattleManager();
    int getCurrentBattleMode() const { return m_currentLevelInfo.battleMode; }

    // The player's squads first, then the enemy's, each lane in order.
    void prepareBattle(FightingStageGrid* grid, LevelInfo level);
    int getEnemyGeneralLevel(SquadType lane) const;
    int getEnemySoldierLevel(SquadType lane) const;
    // The level of a reinforcement general by its id; 1 when the level lists none.
    int getEnemyReinforcementsGeneralLevel(int id) const;
    void addNormalSoldier(SquadType lane, int count);
    void addOurGeneral(SquadType lane, GENERAL_TYPES general);
    void addEnemyReinforcementsGeneral(SquadType lane);
    // The player's squad of the lane, null for none.
    Squad* isSquadHave(SquadType lane) const;
    Squad* getEnemySquad(SquadType lane) const;
    // 1 when the level's buff row names a bought general, 0 when it names none bought, -1 without
    // a row; cached until clear() or the next chooseEnemyGeneral.
    int isBuffLevelCanMoveBuff();
    void chooseEnemyGeneral(LevelInfo& level);
    bool isLevel2() const;
    void attEnemyForOneSquad(SquadType lane, const BigInteger& damage);
    void attEnemyForAllSquad(const BigInteger& damage);
    void onSoldierDied(SOLDIER_SIDE side, SquadType lane, BaseSoldier* unit);
    void stopBattle() { clear(); }
    void clear();

    static constexpr int kLaneCount = 3;

private:
    SquadBattleManager() = default;
    Squad* squadOf(SOLDIER_SIDE side, SquadType lane) const;

    std::array<Squad*, kLaneCount> m_ourSquads{};
    std::array<Squad*, kLaneCount> m_enemySquads{};
    LevelInfo m_battleLevelInfo;
    int m_battleMode = 0;
    int m_buffLevelCache = kBuffLevelUnknown;
    LevelInfo m_currentLevelInfo;

    static constexpr int kBuffLevelUnknown = -2;
};
