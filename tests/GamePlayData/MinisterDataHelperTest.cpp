/*
 * Checks the rules for ministers, court, runners and drums against small tables whose values are
 * computed from their keys, so a wrong row shows in the number. The helper reads levels and limits
 * from the archive, coins from AssetsCoin and court progress from CourtManager, so each test sets
 * those first and then asks the helper.
 */
#include <gtest/gtest.h>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/EconomyFixture.h"
#include "GamePlayData/MinisterDataHelper.h"

namespace {

// Fetches the helper only after the base setup has run, so the pointer is never one taken before
// it.
class MinisterDataHelperTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        rules_ = MinisterDataHelper::getInstance();
    }
    MinisterDataHelper* rules_ = nullptr;
};

TEST_F(MinisterDataHelperTest, YieldIsZeroForTheRulerAndLevelZeroElseTheLadderRow) {
    EXPECT_EQ(rules_->getMinisterYield(0, 3), 0);
    EXPECT_EQ(rules_->getMinisterYield(3, 0), 0);
    // The rows hold 100 times the minister id plus the level: minister 3 at level 1 yields 301.
    EXPECT_EQ(rules_->getMinisterYield(3, 1), 301);
    EXPECT_EQ(rules_->getMinisterYield(3, kLadderLevels), 300 + kLadderLevels);
}

TEST_F(MinisterDataHelperTest, ConsumeAtLevelZeroIsTheSummonPriceElseTheLadderCost) {
    // Level 0 means not yet summoned, so the price is 21. From level 1 the cost is 1000 times the
    // id plus 10 times the level: 3010, then 3020.
    EXPECT_EQ(rules_->getMinisterConsume(3, 0), 21);
    EXPECT_EQ(rules_->getMinisterConsume(3, 1), 3010);
    EXPECT_EQ(rules_->getMinisterConsume(3, 2), 3020);
}

TEST_F(MinisterDataHelperTest, LadderIsFullAtItsRowCountMinusOne) {
    archive_->setMinisterLevel(2, kLadderLevels - 2);
    EXPECT_FALSE(rules_->isMinisterConsumeLevelFull(2));
    // Full is reached one level before the row count, although the last row itself can still be
    // read.
    archive_->setMinisterLevel(2, kLadderLevels - 1);
    EXPECT_TRUE(rules_->isMinisterConsumeLevelFull(2));
}

TEST_F(MinisterDataHelperTest, UpgradeNeedsTheCoinsAndIsNeverOfferedForTheRuler) {
    archive_->setMinisterLevel(1, 1);
    // Minister 1 at level 1 costs 1010: one coin short is refused, the exact sum is enough.
    AssetsCoin::getInstance()->setCurrentCoinNumber(1009);
    EXPECT_FALSE(rules_->tryUpgradeMinister(1));
    AssetsCoin::getInstance()->setCurrentCoinNumber(1010);
    EXPECT_TRUE(rules_->tryUpgradeMinister(1));
    // A sum far above any cost, so only the rule for the ruler can be what refuses.
    AssetsCoin::getInstance()->setCurrentCoinNumber(stringToBigInteger("1e+50"));
    EXPECT_FALSE(rules_->tryUpgradeMinister(0));
}

TEST_F(MinisterDataHelperTest, CourtRowsClampToTheLastRowOutsideTheTable) {
    struct Case {
        int index;
        int level;
    };
    // Indexes below the table, such as 0 and -3, also give the last row, 20, and not the first.
    const Case levels[] = {{1, 1}, {20, 20}, {25, 20}, {0, 20}, {-3, 20}};
    for (const Case& c : levels) EXPECT_EQ(rules_->getCourtLevelData(c.index).level, c.level) << c.index;
    EXPECT_EQ(rules_->getCourtStepData(2).step, 2);
    EXPECT_EQ(rules_->getCourtStepData(0).step, kCourtSteps);
    EXPECT_EQ(rules_->getCourtStepData(9).step, kCourtSteps);
    EXPECT_EQ(rules_->getCourtLevelData(4).kowtowCoins, 20);
}

TEST_F(MinisterDataHelperTest, CourtLevelAndStepFullAtTheirRowCounts) {
    CourtManager* court = CourtManager::getInstance();
    // The total starts at 1: adding kCourtLevels - 2 leads to one short of full, and one more
    // fills it.
    court->addTotalCourtLevel(kCourtLevels - 2);
    EXPECT_FALSE(rules_->isCourtLevelFull());
    court->addTotalCourtLevel(1);
    EXPECT_TRUE(rules_->isCourtLevelFull());
    court->setCurrentCourtStep(kCourtSteps - 1);
    EXPECT_FALSE(rules_->isCourtStepFull());
    court->setCurrentCourtStep(kCourtSteps);
    EXPECT_TRUE(rules_->isCourtStepFull());
}

TEST_F(MinisterDataHelperTest, EveryOwnedRunnerAddsPointFourWhateverItsLevel) {
    EXPECT_EQ(rules_->getRunnersAddtion(), 0.0f);
    archive_->setRunnersLevel(0, 1);
    archive_->setRunnersLevel(2, 3);
    archive_->setRunnersLevel(5, 1);
    // Added up term by term because the comparison is exact: 3 * 0.4f could round differently. The
    // runner at level 3 counts no more than those at level 1.
    EXPECT_EQ(rules_->getRunnersAddtion(), 0.4f + 0.4f + 0.4f);
}

TEST_F(MinisterDataHelperTest, DrumDurabilityStaysWithinZeroAndTheMaximum) {
    archive_->setMaxDrumsValue(100.0f);
    rules_->setDrumsLifeValue(130.0f);
    EXPECT_EQ(rules_->getDrumsLifeValue(), 100.0f);
    rules_->setDrumsLifeValue(-3.0f);
    EXPECT_EQ(rules_->getDrumsLifeValue(), 0.0f);
    // Raising the maximum matters for later calls only: the value is clamped when set, so 130 has
    // to be set again to be kept.
    archive_->setMaxDrumsValue(200.0f);
    rules_->setDrumsLifeValue(130.0f);
    EXPECT_EQ(rules_->getDrumsLifeValue(), 130.0f);
}

TEST_F(MinisterDataHelperTest, TablesAreLoadedInFull) {
    EXPECT_EQ(rules_->getSodrunOfficeData().size(), 2u);
    EXPECT_EQ(rules_->getSodrunDrumsData().size(), 1u);
    EXPECT_EQ(rules_->getLadderSize(1), kLadderLevels);
}

}  // namespace
