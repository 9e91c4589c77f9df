/*
 * Serves the generals' tables from memory and works out what follows from them: clamped level
 * rows, weapon sums, awakening factors and full-level checks. The constructor reads the fixed
 * tables from GameDatabase and sorts the enemy ids by force; levelTable and enemyTable fetch level
 * rows on first request and keep them in maps. Lookups for the fight ask SquadBattleManager for
 * the current level at each call, so they follow a change of level. Some getters find a general by
 * id and others by position, which agree only while the rows stand in general order.
 */
#include "GeneralData/GeneralDataHelper.h"

#include <algorithm>
#include <cmath>

#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "s2d/Assert.h"
#include "s2d/Log.h"

namespace {

GeneralDataHelper* g_instance = nullptr;

constexpr int kFirstEnemyId = 1000;
constexpr int kNoForceFromId = 3000;
constexpr float kAwakenStep = 1.2f;

// The force of each hundred of enemy ids from 1000: ids 1000-1099 are force 4, and so on.
constexpr TeamType kForceOfHundred[] = {
    static_cast<TeamType>(4), static_cast<TeamType>(2),  static_cast<TeamType>(7),  static_cast<TeamType>(5),
    static_cast<TeamType>(6), static_cast<TeamType>(9),  static_cast<TeamType>(11), static_cast<TeamType>(10),
    static_cast<TeamType>(8), static_cast<TeamType>(12), static_cast<TeamType>(3),
};

// Row index taken unsigned; past the end (a negative index included) is the top row. An empty
// table answers a default row and says so.
template <class Row>
Row clampedRow(const std::vector<Row>& rows, int index, const char* table) {
    // Tested first because size() - 1 on an empty table would wrap to a huge number and the range
    // test below would pass.
    if (rows.empty()) {
        s2d::logWarning("GeneralDataHelper: %s has no rows", table);
        return Row{};
    }
    // An index of -1, which level 0 produces, becomes 4294967295 and so picks the top row. With
    // 100 rows, index 99 and index 249 both read the last one.
    const size_t i = static_cast<size_t>(static_cast<unsigned int>(index));
    return i > rows.size() - 1 ? rows.back() : rows[i];
}

}  // namespace

GeneralDataHelper* GeneralDataHelper::getInstance() {
    if (g_instance == nullptr) g_instance = new GeneralDataHelper();
    return g_instance;
}

void GeneralDataHelper::resetInstance() {
    if (g_instance == nullptr) return;
    GeneralDataHelper* helper = g_instance;
    // Cleared before the release, so a getInstance call made meanwhile does not get the object
    // being given up. References returned by the getters point into the helper and must not be
    // kept across a reset.
    g_instance = nullptr;
    helper->release();
}

GeneralDataHelper::GeneralDataHelper() {
    init();
    GameDatabase* database = GameDatabase::getInstance();
    myGenerals_ = database->getMyGeneralOverviewDatas();
    enemyGenerals_ = database->getEnemyGeneralOverviewDatas();
    for (const EnemyGeneralOverviewData& row : enemyGenerals_) {
        const TeamType team = teamOfEnemyGeneral(row.generalId);
        // The force number is the array index. Ids are appended in table order, and an id without
        // a force is left out.
        if (team != eTeamType_None) teamGenerals_[static_cast<size_t>(team)].push_back(row.generalId);
    }
    awakenRows_ = database->getGeneralAwakenData();
    skillUpgradeRows_ = database->getGeneralSkillUpgData();
    buffRules_ = database->getMyGeneralBuffDatas();
}

TeamType GeneralDataHelper::teamOfEnemyGeneral(int id) {
    if (id >= kNoForceFromId) return eTeamType_None;
    // Division cut toward zero: ids 901 to 999 also fall in the first hundred.
    const int hundred = (id - kFirstEnemyId) / 100;
    // Id 1250 gives 2 and so force 7. Id 900 gives -1, and ids 2100 to 2999 give 11 to 19, which
    // are past the table and have no force.
    if (hundred < 0 || hundred >= static_cast<int>(std::size(kForceOfHundred))) return eTeamType_None;
    return kForceOfHundred[hundred];
}

MyGeneralOverviewData& GeneralDataHelper::getMyGeneralOverviewData(GENERAL_TYPES general) {
    for (MyGeneralOverviewData& row : myGenerals_) {
        if (row.generalId == general) return row;
    }
    S2D_ASSERT(false);
    static MyGeneralOverviewData none;
    // The reference leads into the helper's own table, so a write through it changes the row for
    // later readers. The static row is used only when the table is empty.
    return myGenerals_.empty() ? none : myGenerals_.front();
}

MyGeneralPropertyData GeneralDataHelper::getMyGeneralPropertyData(GENERAL_TYPES general, int level) {
    return clampedRow(levelTable(general), level - 1, "a general's level table");
}

bool GeneralDataHelper::isMyGeneralLevelFull(GENERAL_TYPES general) {
    // The table's length is the top level: with 100 rows, level 100 is full. An unlisted general
    // has an empty table and so counts as full from level 0.
    return GameArchiveManager::getInstance()->getGeneralLevel(general) >=
           static_cast<int>(levelTable(general).size());
}

EnemyGeneralOverviewData& GeneralDataHelper::getEnemyGeneralOverviewData(int id) {
    for (EnemyGeneralOverviewData& row : enemyGenerals_) {
        if (row.generalId == id) return row;
    }
    S2D_ASSERT(false);
    static EnemyGeneralOverviewData none;
    return enemyGenerals_.empty() ? none : enemyGenerals_.front();
}

const EnemyGeneralOverviewData* GeneralDataHelper::findEnemyGeneralOverviewData(int id) const {
    for (const EnemyGeneralOverviewData& row : enemyGenerals_) {
        if (row.generalId == id) return &row;
    }
    return nullptr;
}

const std::vector<MyGeneralPropertyData>& GeneralDataHelper::levelTable(GENERAL_TYPES general) {
    auto it = myGeneralLevels_.find(general);
    if (it == myGeneralLevels_.end()) {
        // Only a general of the overview has a level table.
        const bool listed = std::any_of(myGenerals_.begin(), myGenerals_.end(),
                                        [general](const MyGeneralOverviewData& row) { return row.generalId == general; });
        // The empty table of an unlisted general is stored too, so the search is not repeated. Map
        // entries stay in place when others are added, which keeps references returned earlier
        // valid.
        it = myGeneralLevels_
                 .emplace(general, listed ? GameDatabase::getInstance()->getMyGeneralPropertyDatas(general)
                                          : std::vector<MyGeneralPropertyData>())
                 .first;
    }
    return it->second;
}

const std::vector<EnemyGeneralPropertyData>& GeneralDataHelper::enemyTable(const std::string& name) {
    auto it = enemyTables_.find(name);
    if (it == enemyTables_.end()) {
        // Lanes and reinforcements that name the same table share this one copy.
        it = enemyTables_.emplace(name, GameDatabase::getInstance()->getEnemyGeneralPropertyDatas(name)).first;
    }
    return it->second;
}

EnemyGeneralPropertyData GeneralDataHelper::getEnemyGeneralPropertyData(int lane, int level) {
    const LevelInfo info = SquadBattleManager::getInstance()->getCurrentLevelInfo();
    if (lane < 0 || static_cast<size_t>(lane) >= info.enemyGeneralTables.size()) {
        s2d::logWarning("GeneralDataHelper: the level names no enemy table for lane %d", lane);
        return EnemyGeneralPropertyData{};
    }
    return clampedRow(enemyTable(info.enemyGeneralTables[static_cast<size_t>(lane)]), level - 1, "an enemy lane table");
}

EnemyGeneralPropertyData GeneralDataHelper::getEnemyReinforcementsGeneralPropertyData(int id, int level) {
    const LevelInfo info = SquadBattleManager::getInstance()->getCurrentLevelInfo();
    // The last reinforcement of that id names its table.
    const std::string* name = nullptr;
    // Ids and table names are parallel lists; stopping at the shorter one ignores an id that has
    // no table name.
    const size_t count = std::min(info.reinforcementIds.size(), info.reinforcementTables.size());
    for (size_t i = 0; i < count; ++i) {
        // There is no break, so a later match replaces an earlier one: with ids 1203, 1300, 1203
        // the third table is used.
        if (info.reinforcementIds[i] == id) name = &info.reinforcementTables[i];
    }
    if (name == nullptr) {
        s2d::logWarning("GeneralDataHelper: the level has no reinforcement %d", id);
        return EnemyGeneralPropertyData{};
    }
    return clampedRow(enemyTable(*name), level - 1, "a reinforcement table");
}

std::vector<int>& GeneralDataHelper::getTeamGeneralID(TeamType type) {
    static std::vector<int> none;
    // The result of the check is used as well, so a type below the first force gets the empty
    // list.
    if (!S2D_ASSERT(type >= eTeamType_ZhangJiao)) return none;
    if (type > eTeamType_Last) return none;
    return teamGenerals_[static_cast<size_t>(type)];
}

const MyGeneralOverviewData* GeneralDataHelper::rowAtPosition(GENERAL_TYPES general) const {
    // The position selects the row here, not generalId. Weapons and skill-ladder sizes are read
    // this way, so reordering the table would give a general another's values.
    if (general < 0 || static_cast<size_t>(general) >= myGenerals_.size()) return nullptr;
    return &myGenerals_[static_cast<size_t>(general)];
}

WeaponData GeneralDataHelper::getMyGeneralWeaponData(GENERAL_TYPES general) {
    WeaponData sum;
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    for (int slot = 0; slot < 3; ++slot) {
        // A weapon that is not owned adds nothing, and getData skips a slot the row does not have.
        if (archive->isGeneralWeaponHave(general, slot)) getData(sum, general, slot);
    }
    return sum;
}

void GeneralDataHelper::getData(WeaponData& sum, GENERAL_TYPES general, int slot) {
    const MyGeneralOverviewData* row = rowAtPosition(general);
    if (row == nullptr || slot < 0) return;
    const size_t i = static_cast<size_t>(slot);
    // Kinds and values are separate lists, so both lengths are tested before either is read.
    if (i >= row->weaponKinds.size() || i >= row->weaponValues.size()) return;
    const float value = row->weaponValues[i];
    // Values of one kind add up: two weapons of kind 0 with 0.1 and 0.2 give a rate of 0.3. An
    // unknown kind adds nothing.
    switch (row->weaponKinds[i]) {
        case 0: sum.soldierAttackRate += value; break;
        case 1: sum.soldierHpRate += value; break;
        case 2: sum.skillDamageRate += value; break;
        case 3: sum.startingAnger += value; break;
        case 4: sum.angerSpeed += value; break;
        case 5: sum.soldierDefenceRate += value; break;
        default: break;
    }
}

float GeneralDataHelper::getMyGeneralAwakenAddtion(int level) {
    // Level 0 gives 1, which leaves a multiplied value unchanged, and level 2 gives 1.44.
    return std::pow(kAwakenStep, static_cast<float>(level));
}

AwakenData GeneralDataHelper::getMyGeneralAwakenData(int level) {
    // The level itself is the index, because this table starts at level 0, unlike the level
    // tables, which start at 1.
    return clampedRow(awakenRows_, level, "the awakening table");
}

bool GeneralDataHelper::isMyGeneralAwakenFull(GENERAL_TYPES general) {
    // With 11 rows the top level is 10. An empty table gives -1, so level 0 already counts as
    // full.
    return GameArchiveManager::getInstance()->getGeneralAwakeningLevel(general) >=
           static_cast<int>(awakenRows_.size()) - 1;
}

BigInteger GeneralDataHelper::getMyGeneralSkillUpgData(int level) {
    // Level 1 reads row 0. Level 0 gives index -1 and so the last row's cost.
    return clampedRow(skillUpgradeRows_, level - 1, "the skill-upgrade table").cost;
}

int GeneralDataHelper::getMyGeneralSkillUpgSize(GENERAL_TYPES general) {
    const MyGeneralOverviewData* row = rowAtPosition(general);
    return row != nullptr ? static_cast<int>(row->skillLadder.size()) : 0;
}
