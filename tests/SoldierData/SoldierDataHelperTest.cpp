/*
 * Checks the lookup of soldier rows and the arithmetic that turns a base figure into a general's
 * final one. Levels, weapons and artifacts are written to the archive of the economy fixture, and
 * the helper reads them back when asked. Expected values depend on that fixture's tables, so
 * changing its rows means changing the numbers here.
 */
#include <gtest/gtest.h>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/EconomyFixture.h"
#include "SoldierData/SoldierDataHelper.h"
#include "s2d/Log.h"

namespace {

class SoldierDataHelperTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        soldiers_ = SoldierDataHelper::getInstance();
    }
    static GENERAL_TYPES general(int id) { return static_cast<GENERAL_TYPES>(id); }
    SoldierDataHelper* soldiers_ = nullptr;
};

TEST_F(SoldierDataHelperTest, ArmRowsComeFromTheTableOfItsClass) {
    archive_->setSoldierTrainLevel(eSoldierType_Archer, 2);
    EXPECT_EQ(soldiers_->getSoldierBaseData(eSoldierType_Archer, 5).attack, 2005);
    // Level 9 gives the same row as level 5, so a level past the end of the table is held at its
    // last row.
    EXPECT_EQ(soldiers_->getSoldierBaseData(eSoldierType_Archer, 9).attack, 2005);
    EXPECT_EQ(soldiers_->getSoldierBaseData(eSoldierType_Infantry, 2).attack, 1002);
}

TEST_F(SoldierDataHelperTest, LevelZeroIsReportedAndReadsTheTopRow) {
    s2d::ScopedLogCapture capture;
    // The failed check is logged but does not stop the call: level 0 yields 1003, a usable row,
    // instead of reading outside the table.
    EXPECT_EQ(soldiers_->getSoldierBaseData(eSoldierType_Cavalry, 0).attack, 1003);
    EXPECT_TRUE(capture.sink().containsSubstring("Assert failed: 士兵等级不能为零！"));
}

TEST_F(SoldierDataHelperTest, LevelIsFullAgainstTheFirstTableWhateverTheClass) {
    archive_->setSoldierTrainLevel(eSoldierType_Archer, 2);
    archive_->setSoldierLevel(eSoldierType_Archer, 2);
    EXPECT_FALSE(soldiers_->isSoldierBaseLevelFull(eSoldierType_Archer));
    // Level 3 already counts as full, although level 5 has a row of its own in the archer's class
    // 2 table.
    archive_->setSoldierLevel(eSoldierType_Archer, 3);
    EXPECT_TRUE(soldiers_->isSoldierBaseLevelFull(eSoldierType_Archer));
}

TEST_F(SoldierDataHelperTest, TechnologyRowsCountFromZero) {
    EXPECT_EQ(soldiers_->getStateTechnologyData(eStateTechnology_SoldierHp, 0).level, 0);
    EXPECT_EQ(soldiers_->getStateTechnologyData(eStateTechnology_SoldierHp, 1).bonus, 0.1f);
    // Rows are indexed by level from 0, and 7 is held at the last row, level 2. That is also the
    // level at which the technology counts as full below.
    EXPECT_EQ(soldiers_->getStateTechnologyData(eStateTechnology_SoldierHp, 7).level, 2);
    archive_->setStateTechnologyLevel(eStateTechnology_SoldierAttack, 1);
    EXPECT_FALSE(soldiers_->isStateTechnologyFull(eStateTechnology_SoldierAttack));
    archive_->setStateTechnologyLevel(eStateTechnology_SoldierAttack, 2);
    EXPECT_TRUE(soldiers_->isStateTechnologyFull(eStateTechnology_SoldierAttack));
    EXPECT_EQ(soldiers_->getSoldierTrainData(eSoldierType_Cavalry).trainId, 3);
}

TEST_F(SoldierDataHelperTest, WithoutAwakeningWeaponsOrSkillsFiguresEqualTheBase) {
    EXPECT_EQ(soldiers_->getSoldierAtkAddtion(general(3), 1000, 0), 1000);
    EXPECT_EQ(soldiers_->getSoldierHpAddtion(general(3), 1000, 0), 1000);
    EXPECT_EQ(soldiers_->getSoldierDefAddtion(general(3), 1000), 1000);
}

TEST_F(SoldierDataHelperTest, AttackAppliesAwakeningWeaponRateThenSkillBonus) {
    archive_->setGeneralWeaponHave(general(6), 0, 1);
    archive_->setCurrentGeneralArtifactLevel(general(6), 1);
    // Two awakenings alone would give 1000 * 1.2 * 1.2 + 2 * 50 = 1540; the remaining 184 comes
    // from the weapon and the artifact set above.
    EXPECT_EQ(soldiers_->getSoldierAtkAddtion(general(6), 1000, 2), 1724);
}

TEST_F(SoldierDataHelperTest, HitPointsAddFifteenHundredPerAwakening) {
    // One awakening multiplies by 1.2 and then adds 1500: 1200 + 1500 = 2700.
    EXPECT_EQ(soldiers_->getSoldierHpAddtion(general(3), 1000, 1), 2700);
}

TEST_F(SoldierDataHelperTest, AwakenArgumentOverridesTheStoredLevelAndZeroFallsBackToIt) {
    // Three awakenings compound the rate and add 50 each: 1000 * 1.2 * 1.2 * 1.2 = 1728, plus 150.
    EXPECT_EQ(soldiers_->getSoldierAtkAddtion(general(3), 1000, 3), 1728 + 150);
    archive_->setGeneralAwakeningLevel(general(3), 1);
    // An argument of 0 means the stored level, here 1, and not "no awakening".
    EXPECT_EQ(soldiers_->getSoldierAtkAddtion(general(3), 1000, 0), 1200 + 50);
}

TEST_F(SoldierDataHelperTest, DefenceAddsSkillDefenceThenScalesByTheRates) {
    archive_->setCurrentGeneralArtifactLevel(general(2), 4);  // defence +30, rate +0.1
    // The order matters: (100 + 30) * 1.1 = 143, whereas scaling before adding would give 140.
    EXPECT_EQ(soldiers_->getSoldierDefAddtion(general(2), 100), 143);
}

}  // namespace
