#pragma once
#include <utility>
#include <vector>

#include "Common/GameTypes.h"
#include "Data/GameDataRecords.h"
#include "GamePlayData/BigInteger.h"

// The squads of a battle and the level being fought. Least form until the battle engine is
// built: it keeps the level record and the skill damage it is asked to deal; there are no squads
// yet to take it.
class SquadBattleManager {
public:
    static SquadBattleManager* getInstance();
    static void destroyInstance();

    LevelInfo getCurrentLevelInfo() const { return levelInfo_; }
    void setCurrentLevelInfo(LevelInfo level) { levelInfo_ = std::move(level); }
    // Least form: the level becomes the battle's level record; no enemy generals are chosen yet.
    void chooseEnemyGeneral(LevelInfo& level) { levelInfo_ = level; }

    // Skill damage to every enemy squad, and to the enemy squad of one lane.
    void attEnemyForAllSquad(const BigInteger& damage) { damageToAll_.push_back(damage); }
    void attEnemyForOneSquad(SquadType lane, const BigInteger& damage) { damageToOne_.emplace_back(lane, damage); }

    const std::vector<BigInteger>& getDamageToAllSquads() const { return damageToAll_; }
    const std::vector<std::pair<SquadType, BigInteger>>& getDamageToOneSquad() const { return damageToOne_; }

private:
    SquadBattleManager() = default;

    LevelInfo levelInfo_;
    std::vector<BigInteger> damageToAll_;
    std::vector<std::pair<SquadType, BigInteger>> damageToOne_;
};
