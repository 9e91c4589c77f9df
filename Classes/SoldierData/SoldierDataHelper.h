#pragma once
#include <array>
#include <map>
#include <vector>

#include "Common/GameTypes.h"
#include "Data/GameDataRecords.h"
#include "GamePlayData/BigInteger.h"
#include "s2d/Node.h"

// What a general is worth in battle at a level: hit points and attack after awakening, weapons
// and skills, and the combat power shown for him (hit points x attack / 30, whole-number
// division, times his power factor).
struct GeneralCombatFigures {
    BigInteger hp;
    BigInteger attack;
    BigInteger power;
};

// The soldier tables (one per soldier class), the training rows and the state-technology
// tables, and what a squad's soldiers are worth under their general: attack, hit points and
// defence after awakening, weapons and skill bonuses.
class SoldierDataHelper : public s2d::Node {
public:
    static SoldierDataHelper* getInstance();
    static void resetInstance();

    // The row of an arm at a soldier level from the table of the arm's current class; a level
    // below 1 is reported and, like a level past the table, reads the top row.
    SoldierBaseData getSoldierBaseData(SOLDIER_TYPES type, int level);
    SoldierTrainData getSoldierTrainData(SOLDIER_TYPES type);
    bool isSoldierBaseLevelFull(SOLDIER_TYPES type);
    // Row `level` (counted from 0); past the table the last row.
    StateTechnologyData getStateTechnologyData(StateTechnologyType kind, int level);
    bool isStateTechnologyFull(StateTechnologyType kind);

    // awaken 0 means the general's stored awakening level.
    BigInteger getSoldierAtkAddtion(GENERAL_TYPES general, const BigInteger& base, int awaken);
    BigInteger getSoldierHpAddtion(GENERAL_TYPES general, const BigInteger& base, int awaken);
    BigInteger getSoldierDefAddtion(GENERAL_TYPES general, const BigInteger& base);
    GeneralCombatFigures getMyGeneralCombatFigures(GENERAL_TYPES general, int level);

    static constexpr int kSoldierClasses = 4;
    static constexpr int kTechnologyKinds = 4;
    static constexpr int kAttackPerAwakening = 50;
    static constexpr int kHpPerAwakening = 1500;
    static constexpr int kCombatPowerDivisor = 30;

private:
    SoldierDataHelper();
    int awakeningOf(GENERAL_TYPES general, int awaken) const;

    std::array<std::vector<SoldierBaseData>, kSoldierClasses> soldierTables_;
    std::vector<SoldierTrainData> trainRows_;
    std::map<StateTechnologyType, std::vector<StateTechnologyData>> technologyTables_;
};
