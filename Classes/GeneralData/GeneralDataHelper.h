#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "Common/GameTypes.h"
#include "Data/GameDataRecords.h"
#include "GamePlayData/BigInteger.h"
#include "s2d/Node.h"

// The summed bonuses of a general's owned weapons, by bonus kind 0 to 5.
struct WeaponData {
    float soldierAttackRate = 0.0f;   // kind 0: soldiers' attack x (1 + rate)
    float soldierHpRate = 0.0f;       // kind 1: soldiers' hit points x (1 + rate)
    float skillDamageRate = 0.0f;     // kind 2: added to the attack skills' damage factor
    float startingAnger = 0.0f;       // kind 3
    float angerSpeed = 0.0f;          // kind 4: anger gain x this when at least 1
    float soldierDefenceRate = 0.0f;  // kind 5: added to the soldiers' defence factor
};

// The tables of the generals: the player's generals and their level rows, the enemy generals and
// their level rows for the level being fought, the forces' generals, weapons, awakening, skill
// upgrade costs and buff rules. Loaded once on first use; the game data never changes in a run,
// so a level table is read once per general, and an enemy level table once per name.
class GeneralDataHelper : public s2d::Node {
public:
    static GeneralDataHelper* getInstance();
    static void resetInstance();

    std::vector<MyGeneralOverviewData>& getAllMyGeneralOverviewData() { return myGenerals_; }
    // The first row with the id; a missing id is a failed hard check answered by the first row.
    MyGeneralOverviewData& getMyGeneralOverviewData(GENERAL_TYPES general);
    // Row level - 1 of the general's level table; 0 and levels past the table read the top row.
    MyGeneralPropertyData getMyGeneralPropertyData(GENERAL_TYPES general, int level);
    bool isMyGeneralLevelFull(GENERAL_TYPES general);

    std::vector<EnemyGeneralOverviewData>& getAllEnemyGeneralOverviewData() { return enemyGenerals_; }
    EnemyGeneralOverviewData& getEnemyGeneralOverviewData(int id);
    // The enemy row with the id, null when there is none (no check fails).
    const EnemyGeneralOverviewData* findEnemyGeneralOverviewData(int id) const;
    // The level row of the enemy general of a lane, and of a reinforcement, of the level being
    // fought (SquadBattleManager::getCurrentLevelInfo).
    EnemyGeneralPropertyData getEnemyGeneralPropertyData(int lane, int level);
    EnemyGeneralPropertyData getEnemyReinforcementsGeneralPropertyData(int id, int level);

    // The enemy general ids of a computer force (2 to 12), in enemy table order.
    std::vector<int>& getTeamGeneralID(TeamType team);

    WeaponData getMyGeneralWeaponData(GENERAL_TYPES general);
    void getData(WeaponData& sum, GENERAL_TYPES general, int slot);

    // 1.2 to the power level, in single precision.
    static float getMyGeneralAwakenAddtion(int level);
    AwakenData getMyGeneralAwakenData(int level);
    bool isMyGeneralAwakenFull(GENERAL_TYPES general);
    // The skill experience needed to leave skill level `level`.
    BigInteger getMyGeneralSkillUpgData(int level);
    int getMyGeneralSkillUpgSize(GENERAL_TYPES general);
    std::vector<MyGeneralBuffData>& getMyGeneralBuffDatas() { return buffRules_; }

    // The force of an enemy general id, eTeamType_None when it belongs to none.
    static TeamType teamOfEnemyGeneral(int id);

private:
    GeneralDataHelper();
    // The overview row at position `general` (rows are in general order).
    const MyGeneralOverviewData* rowAtPosition(GENERAL_TYPES general) const;
    // A general's level rows, read on first use (most of a run asks for a few generals only).
    const std::vector<MyGeneralPropertyData>& levelTable(GENERAL_TYPES general);
    const std::vector<EnemyGeneralPropertyData>& enemyTable(const std::string& name);

    std::vector<MyGeneralOverviewData> myGenerals_;
    std::map<int, std::vector<MyGeneralPropertyData>> myGeneralLevels_;
    std::vector<EnemyGeneralOverviewData> enemyGenerals_;
    std::array<std::vector<int>, kTeamCount + 1> teamGenerals_;
    std::map<std::string, std::vector<EnemyGeneralPropertyData>> enemyTables_;
    std::vector<AwakenData> awakenRows_;
    std::vector<GeneralSkillUpgData> skillUpgradeRows_;
    std::vector<MyGeneralBuffData> buffRules_;
};
