#pragma once
#include <utility>
#include <vector>

#include "Common/GameTypes.h"
#include "Data/GameDataRecords.h"
#include "GamePlayData/BigInteger.h"

// The squads of a battle and the level being fought. Least form until the battle engine is
// built: it keeps the level record, the skill damage it is asked to deal and the soldiers the war
// drums call in; there are no squads yet to take them.
class SquadBattleManager {
public:
    static SquadBattleManager* getInstance();
    static void destroyInstance();

    LevelInfo getCurrentLevelInfo() const { return levelInfo_; }
    void setCurrentLevelInfo(LevelInfo level) { levelInfo_ = std::move(level); }

    // Skill damage to every enemy squad, and to the enemy squad of one lane.
    void attEnemyForAllSquad(const BigInteger& damage) { damageToAll_.push_back(damage); }
    void attEnemyForOneSquad(SquadType lane, const BigInteger& damage) { damageToOne_.emplace_back(lane, damage); }

    // Soldiers joining one of the player's lanes of the running fight.
    void addNormalSoldier(SquadType lane, int count) { soldiersAdded_.emplace_back(lane, count); }
    const std::vector<std::pair<SquadType, int>>& getSoldiersAdded() const { return soldiersAdded_; }

    const std::vector<BigInteger>& getDamageToAllSquads() const { return damageToAll_; }
    const std::vector<std::pair<SquadType, BigInteger>>& getDamageToOneSquad() const { return damageToOne_; }

private:
    SquadBattleManager() = default;

    LevelInfo levelInfo_;
    std::vector<BigInteger> damageToAll_;
    std::vector<std::pair<SquadType, BigInteger>> damageToOne_;
    std::vector<std::pair<SquadType, int>> soldiersAdded_;
};
