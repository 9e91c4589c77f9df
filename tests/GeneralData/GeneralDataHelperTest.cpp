/*
 * Checks the lookups of GeneralDataHelper against the small set of table rows the economy fixture
 * supplies. The tests write levels, weapons or the current battle level into the shared managers,
 * then read rows, sums and full checks back through the helper. Much of the expected behaviour
 * lies at the edges: levels outside a table, ids without a row, and lists that are empty.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/EconomyFixture.h"
#include "GeneralData/GeneralDataHelper.h"
#include "s2d/Assert.h"
#include "s2d/Log.h"

namespace {

class GeneralDataHelperTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        generals_ = GeneralDataHelper::getInstance();
    }
    GeneralDataHelper* generals_ = nullptr;
};

// The force follows from the id's hundred, not from a table, so no fixture is needed. 1000 and
// 1099 share a hundred and give 4, while 1100 starts the next and gives 2. The mapping follows no
// simple order, and hundreds without a force, such as that of 2150, give 0.
TEST(GeneralDataHelperForceTest, EnemyIdsBelongToTheForceOfTheirHundred) {
    const std::pair<int, int> cases[] = {{1234, 7}, {1099, 4}, {1000, 4}, {1100, 2}, {2005, 3},
                                         {2150, 0}, {2999, 0}, {950, 4},  {1950, 12}};
    for (const auto& [id, team] : cases) EXPECT_EQ(GeneralDataHelper::teamOfEnemyGeneral(id), team) << id;
}

TEST_F(GeneralDataHelperTest, ForceListsKeepTheEnemyTableOrder) {
    EXPECT_EQ(generals_->getTeamGeneralID(static_cast<TeamType>(5)), (std::vector<int>{1300, 1301}));
    // 950 comes last although it is the smallest id: the list is neither sorted nor grouped by
    // hundred.
    EXPECT_EQ(generals_->getTeamGeneralID(static_cast<TeamType>(4)), (std::vector<int>{1005, 1012, 1020, 1099, 950}));
    EXPECT_EQ(generals_->getTeamGeneralID(static_cast<TeamType>(3)), (std::vector<int>{2005}));
}

// With the assertion mode set to false, a failed check leaves a report and the call still returns,
// so both can be tested. The old report is cleared first so that it cannot pass for a new one.
TEST_F(GeneralDataHelperTest, PlayerForcesHaveNoGeneralListAndFailTheCheck) {
    s2d::ScopedLogCapture capture;
    s2d::ScopedAssertionMode mode(false);
    s2d::clearLastAssertionReport();
    EXPECT_TRUE(generals_->getTeamGeneralID(eTeamType_Player).empty());
    ASSERT_NE(s2d::lastAssertionReport(), nullptr);
    EXPECT_EQ(s2d::lastAssertionReport()->condition, "type >= eTeamType_ZhangJiao");
}

// The caller gets a reference to usable data even for an unknown id: the row of general 0. An id
// that has a row gets its own.
TEST_F(GeneralDataHelperTest, MissingGeneralIdFailsTheCheckAndAnswersTheFirstRow) {
    s2d::ScopedLogCapture capture;
    s2d::ScopedAssertionMode mode(false);
    s2d::clearLastAssertionReport();
    EXPECT_EQ(generals_->getMyGeneralOverviewData(static_cast<GENERAL_TYPES>(15)).generalId, 0);
    ASSERT_NE(s2d::lastAssertionReport(), nullptr);
    EXPECT_EQ(s2d::lastAssertionReport()->condition, "false");
    EXPECT_EQ(generals_->getEnemyGeneralOverviewData(1234).name, "enemy1234");
}

// General 1 has three rows, so level 3 is full. Level 0 also lands on the top row and gives 1200,
// not the 1000 of level 1, so a caller must not take 0 for the lowest level.
TEST_F(GeneralDataHelperTest, LevelRowsClampToTheTopRow) {
    const auto g = static_cast<GENERAL_TYPES>(1);
    EXPECT_EQ(generals_->getMyGeneralPropertyData(g, 1).attack, 1000);
    EXPECT_EQ(generals_->getMyGeneralPropertyData(g, 2).attack, 1100);
    EXPECT_EQ(generals_->getMyGeneralPropertyData(g, 0).attack, 1200);
    EXPECT_EQ(generals_->getMyGeneralPropertyData(g, 999).attack, 1200);
    archive_->setGeneralLevel(g, 2);
    EXPECT_FALSE(generals_->isMyGeneralLevelFull(g));
    archive_->setGeneralLevel(g, 3);
    EXPECT_TRUE(generals_->isMyGeneralLevelFull(g));
}

// Slots 0 and 2 both raise the soldiers' attack, so they add up, while the other kinds stay at 0.
// The comparison is exact, which holds only if the helper adds the same two floats.
TEST_F(GeneralDataHelperTest, WeaponBonusesSumOwnedSlotsByKind) {
    const auto g = static_cast<GENERAL_TYPES>(0);
    const WeaponData none = generals_->getMyGeneralWeaponData(g);
    EXPECT_EQ(none.soldierAttackRate, 0.0f);
    EXPECT_EQ(none.skillDamageRate, 0.0f);
    archive_->setGeneralWeaponHave(g, 0, 1);
    archive_->setGeneralWeaponHave(g, 2, 1);
    const WeaponData sum = generals_->getMyGeneralWeaponData(g);
    EXPECT_EQ(sum.soldierAttackRate, 0.1f + 0.05f);
    EXPECT_EQ(sum.skillDamageRate, 0.0f);
    EXPECT_EQ(sum.soldierHpRate, 0.0f);
    // A general whose weapon lists are empty adds nothing for any slot.
    archive_->setGeneralWeaponHave(static_cast<GENERAL_TYPES>(1), 0, 1);
    EXPECT_EQ(generals_->getMyGeneralWeaponData(static_cast<GENERAL_TYPES>(1)).soldierAttackRate, 0.0f);
}

TEST_F(GeneralDataHelperTest, AwakeningFactorAndRows) {
    EXPECT_EQ(GeneralDataHelper::getMyGeneralAwakenAddtion(0), 1.0f);
    // The factor is a power of the awakening level: 1.2 x 1.2 x 1.2 = 1.728.
    EXPECT_NEAR(GeneralDataHelper::getMyGeneralAwakenAddtion(3), 1.728f, 1e-5);
    EXPECT_EQ(generals_->getMyGeneralAwakenData(2).cost, 20);
    // Past the last row the cost stays at that of the top row.
    EXPECT_EQ(generals_->getMyGeneralAwakenData(9).cost, 30);
    const auto g = static_cast<GENERAL_TYPES>(2);
    archive_->setGeneralAwakeningLevel(g, 2);
    EXPECT_FALSE(generals_->isMyGeneralAwakenFull(g));
    archive_->setGeneralAwakeningLevel(g, 3);
    EXPECT_TRUE(generals_->isMyGeneralAwakenFull(g));
}

// Level 0 costs 300 and not the 100 of level 1, in line with the other level tables. The number of
// upgrades differs by general, and an id without a ladder gives 0.
TEST_F(GeneralDataHelperTest, SkillUpgradeCostsAndLadderLength) {
    EXPECT_EQ(generals_->getMyGeneralSkillUpgData(1), 100);
    EXPECT_EQ(generals_->getMyGeneralSkillUpgData(0), 300);
    EXPECT_EQ(generals_->getMyGeneralSkillUpgSize(static_cast<GENERAL_TYPES>(0)), 6);
    EXPECT_EQ(generals_->getMyGeneralSkillUpgSize(static_cast<GENERAL_TYPES>(3)), 1);
    EXPECT_EQ(generals_->getMyGeneralSkillUpgSize(static_cast<GENERAL_TYPES>(20)), 0);
    EXPECT_EQ(generals_->getMyGeneralBuffDatas().size(), 1u);
}

// An enemy's rows are found through the current level: a slot number, or a reinforcement's id,
// selects a table name. In table "1003" level 1 gives 22, level 2 gives 44, and level 0 gives 66
// instead of the first row.
TEST_F(GeneralDataHelperTest, EnemyLevelRowsComeFromTheTablesOfTheLevelBeingFought) {
    LevelInfo level;
    level.enemyGeneralTables = {"S1", "1003"};
    level.reinforcementIds = {1012};
    level.reinforcementTables = {"1003"};
    SquadBattleManager::getInstance()->setCurrentLevelInfo(level);
    EXPECT_EQ(generals_->getEnemyGeneralPropertyData(0, 2).attack, 22);
    EXPECT_EQ(generals_->getEnemyGeneralPropertyData(1, 2).attack, 44);
    EXPECT_EQ(generals_->getEnemyGeneralPropertyData(1, 0).attack, 66);
    EXPECT_EQ(generals_->getEnemyReinforcementsGeneralPropertyData(1012, 1).attack, 22);

    // Opened after the good lookups, so the two lines are those of the two misses. Slot 2 is past
    // the two tables listed and 1999 is no reinforcement of this level; both answer zeroed data.
    s2d::ScopedLogCapture capture;
    EXPECT_EQ(generals_->getEnemyGeneralPropertyData(2, 1).attack, 0);
    EXPECT_EQ(generals_->getEnemyReinforcementsGeneralPropertyData(1999, 1).attack, 0);
    EXPECT_EQ(capture.sink().lines().size(), 2u);
}

}  // namespace
