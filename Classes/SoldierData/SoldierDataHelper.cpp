/*
 * Copies the soldier, training and technology tables from the database once, then answers lookups
 * by combining them with the levels stored in the game archive. Lookups go through clampedRow, so
 * an index past a table gives its last row. The bonus methods take a base value and add what
 * awakening, weapons and skills give a general. getMyGeneralCombatFigures chains them into hit
 * points, attack and power. Because the tables are copies, a change in the database shows only
 * after resetInstance and a new getInstance.
 */
#include "SoldierData/SoldierDataHelper.h"

#include <algorithm>

#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GeneralData/GeneralDataHelper.h"
#include "GeneralData/GeneralSkillHelper.h"
#include "s2d/Assert.h"
#include "s2d/Log.h"

namespace {

SoldierDataHelper* g_instance = nullptr;

// An empty table gives a default row and a warning; this test must come first, since size() - 1
// would wrap round on an empty table.
template <class Row>
Row clampedRow(const std::vector<Row>& rows, int index, const char* table) {
    if (rows.empty()) {
        s2d::logWarning("SoldierDataHelper: %s has no rows", table);
        return Row{};
    }
    // Going through unsigned turns a negative index into a huge one, so -1 reads the last row, not
    // the first.
    const size_t i = static_cast<size_t>(static_cast<unsigned int>(index));
    return i > rows.size() - 1 ? rows.back() : rows[i];
}

}  // namespace

SoldierDataHelper* SoldierDataHelper::getInstance() {
    if (g_instance == nullptr) g_instance = new SoldierDataHelper();
    return g_instance;
}

void SoldierDataHelper::resetInstance() {
    if (g_instance == nullptr) return;
    SoldierDataHelper* helper = g_instance;
    // Cleared before the release, so a getInstance call made during the teardown cannot return the
    // helper that is going away.
    g_instance = nullptr;
    helper->release();
}

SoldierDataHelper::SoldierDataHelper() {
    init();
    GameDatabase* database = GameDatabase::getInstance();
    // Tables are stored from 0 while classes count from 1, so class 3 is in soldierTables_[2].
    for (int t = 0; t < kSoldierClasses; ++t) soldierTables_[static_cast<size_t>(t)] = database->getSoldierBaseDatas(t);
    trainRows_ = database->getSoldierTrainDatas();
    for (int kind = 0; kind < kTechnologyKinds; ++kind) {
        const auto type = static_cast<StateTechnologyType>(kind);
        technologyTables_[type] = database->getStateTechnologyData(type);
    }
}

SoldierBaseData SoldierDataHelper::getSoldierBaseData(SOLDIER_TYPES type, int level) {
    S2D_SOFT_ASSERT(level >= 1, "士兵等级不能为零！");
    // A stored class outside 1 to 4 reads the nearest class.
    const int soldierClass = std::clamp(GameArchiveManager::getInstance()->getSoldierTrainLevel(type), 1, kSoldierClasses);
    // Class 2 at level 5 reads row 4 of soldierTables_[1]. Level 0 gives index -1 and so the top
    // row.
    return clampedRow(soldierTables_[static_cast<size_t>(soldierClass - 1)], level - 1, "a soldier table");
}

SoldierTrainData SoldierDataHelper::getSoldierTrainData(SOLDIER_TYPES type) {
    return clampedRow(trainRows_, type - 1, "the soldier training table");
}

bool SoldierDataHelper::isSoldierBaseLevelFull(SOLDIER_TYPES type) {
    // Soldier levels count from 1, so the row count is itself the top level: 100 rows are full at
    // level 100. The first class's table sets this limit for every class.
    return GameArchiveManager::getInstance()->getSoldierLevel(type) >= static_cast<int>(soldierTables_[0].size());
}

StateTechnologyData SoldierDataHelper::getStateTechnologyData(StateTechnologyType kind, int level) {
    // A kind outside the loaded ones gets an empty table from operator[], and so a default row.
    return clampedRow(technologyTables_[kind], level, "a state-technology table");
}

bool SoldierDataHelper::isStateTechnologyFull(StateTechnologyType kind) {
    // Technology levels count from 0, so 100 rows are full at level 99. The cast comes before the
    // subtraction, so an empty table gives -1, which counts as full, and not a huge unsigned
    // number.
    return GameArchiveManager::getInstance()->getStateTechnologyLevel(kind) >=
           static_cast<int>(technologyTables_[kind].size()) - 1;
}

int SoldierDataHelper::awakeningOf(GENERAL_TYPES general, int awaken) const {
    // Since 0 stands for the stored level, a caller cannot ask for the figures of an unawakened
    // general once his stored level is above 0.
    return awaken != 0 ? awaken : GameArchiveManager::getInstance()->getGeneralAwakeningLevel(general);
}

// Awakening comes first, then the weapon rate, then the flat skill bonus, which no rate raises. A
// base of 1000 at awakening 2 with factor 1.5 gives 1500 + 100 = 1600; a weapon rate of 0.5 makes
// it 2400, and a skill bonus of 30 makes it 2430.
BigInteger SoldierDataHelper::getSoldierAtkAddtion(GENERAL_TYPES general, const BigInteger& base, int awaken) {
    const int a = awakeningOf(general, awaken);
    const WeaponData weapons = GeneralDataHelper::getInstance()->getMyGeneralWeaponData(general);
    const MyGeneralAddtionData skill = GeneralSkillHelper::getInstance()->getMyGeneralAddtionData(general);
    const BigInteger awakened =
        multiBigIntegerWithDouble(base, GeneralDataHelper::getMyGeneralAwakenAddtion(a)) + BigInteger(kAttackPerAwakening * a);
    return multiBigIntegerWithDouble(awakened, 1.0f + weapons.soldierAttackRate) + skill.attackBonus;
}

// Same order as for attack. The flat part of 1500 per awakening level is raised by the weapon rate
// too: level 2 with a rate of 0.5 adds 4500.
BigInteger SoldierDataHelper::getSoldierHpAddtion(GENERAL_TYPES general, const BigInteger& base, int awaken) {
    const int a = awakeningOf(general, awaken);
    const WeaponData weapons = GeneralDataHelper::getInstance()->getMyGeneralWeaponData(general);
    const MyGeneralAddtionData skill = GeneralSkillHelper::getInstance()->getMyGeneralAddtionData(general);
    const BigInteger awakened =
        multiBigIntegerWithDouble(base, GeneralDataHelper::getMyGeneralAwakenAddtion(a)) + BigInteger(kHpPerAwakening * a);
    return multiBigIntegerWithDouble(awakened, 1.0f + weapons.soldierHpRate) + skill.hpBonus;
}

BigInteger SoldierDataHelper::getSoldierDefAddtion(GENERAL_TYPES general, const BigInteger& base) {
    const WeaponData weapons = GeneralDataHelper::getInstance()->getMyGeneralWeaponData(general);
    const MyGeneralAddtionData skill = GeneralSkillHelper::getInstance()->getMyGeneralAddtionData(general);
    const float factor = skill.defenceRate + 1.0f + weapons.soldierDefenceRate;
    return multiBigIntegerWithDouble(base + skill.defenceBonus, factor);
}

GeneralCombatFigures SoldierDataHelper::getMyGeneralCombatFigures(GENERAL_TYPES general, int level) {
    GeneralDataHelper* generals = GeneralDataHelper::getInstance();
    const MyGeneralPropertyData row = generals->getMyGeneralPropertyData(general, level);
    GeneralCombatFigures figures;
    figures.hp = getSoldierHpAddtion(general, row.hp, 0);
    figures.attack = getSoldierAtkAddtion(general, row.attack, 0);
    // The whole-number division comes before the factor: 100 hit points and 10 attack give 1000 /
    // 30 = 33, and a factor of 3 makes 99, not 100.
    figures.power = multiBigIntegerWithDouble(figures.hp * figures.attack / kCombatPowerDivisor,
                                              generals->getMyGeneralOverviewData(general).powerFactor);
    return figures;
}
