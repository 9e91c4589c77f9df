/*
 * Tests the counters, levels and claims of the achievements against a real archive database.
 * Counters rise through the manager's setters or through coin taps, a recorder logs the notices
 * sent once a target is reached, and a claim pays diamonds and moves the kind to its next level.
 * Many tests write raw archive values first and then restart, because the manager takes its stored
 * state in when it's loaded. The broken data class at the end runs the same manager on tables with
 * rows left out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "Task/AchievementManager/AchievementManager.h"
#include "Task/TaskFixture.h"
#include "s2d/Assert.h"
#include "s2d/Random.h"

namespace {

class AchievementManagerTest : public TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        achievements_->addAchieveProgressObserver(&recorder_);
    }
    // The recorder is a member of this fixture, so it's taken off the manager before either of
    // them goes away. The null check covers a SetUp that stopped early, since gtest runs TearDown
    // after that too.
    void TearDown() override {
        if (achievements_ != nullptr) achievements_->removeAchieveProgressObserver(&recorder_);
        TaskTest::TearDown();
    }
    // A restart replaces the manager, and the new one doesn't know the recorder. A test that
    // restarts and then checks the log has to come through here, or an empty log would prove
    // nothing.
    void restartKeepingObserver() {
        restart();
        achievements_->addAchieveProgressObserver(&recorder_);
    }
    BigInteger diamonds() const { return AssetsDiamond::getInstance()->getCurrentDiamondNumber(); }

    TaskRecorder recorder_;
    // No tap is a critical hit.
    s2d::ScopedRandomSource random_{std::make_shared<s2d::ScriptedRandomSource>(std::vector<double>{}, 0.999)};
};

TEST_F(AchievementManagerTest, FreshArchiveHasEveryKindAtLevelOneWithNothingWaiting) {
    ASSERT_EQ(achievements_->getAchievementScroll().size(), 7u);
    // Kinds are numbered from 1, so the loop runs up to and including kKinds.
    for (int kind = 1; kind <= AchievementManager::kKinds; ++kind) {
        const auto k = static_cast<AchievementType>(kind);
        SCOPED_TRACE(kind);
        EXPECT_EQ(achievements_->getLevel(k), 1);
        EXPECT_EQ(achievements_->getLevelCount(k), 5);
        EXPECT_EQ(achievements_->getCurrentCompleteNum(k), 0);
        EXPECT_FALSE(achievements_->isClaimable(k));
    }
    EXPECT_FALSE(achievements_->hasRewardWaiting());
    // Flag 0 is the red dot of the achievements; the daily tasks use flag 1.
    EXPECT_FALSE(archive_->getIsHaveAchieveOrActiveToGet(0));
}

TEST_F(AchievementManagerTest, TheHundredthKowtowNotifiesAndRaisesTheRedDotAndLaterTapsNotifyAgain) {
    AssetsCoin* coin = AssetsCoin::getInstance();
    // The first kowtow target is 100: 99 taps leave the log empty and the red dot key unwritten,
    // and the next tap sets off both. Notices aren't limited to the crossing, so tap 101 logs a
    // second one.
    for (int tap = 0; tap < 99; ++tap) coin->tapKowtow();
    EXPECT_TRUE(recorder_.log.empty());
    EXPECT_EQ(stored("kIsHaveRewardToGet_0"), "<none>");

    coin->tapKowtow();
    EXPECT_EQ(recorder_.log, std::vector<std::string>{"achieve 2"});
    EXPECT_EQ(stored("kIsHaveRewardToGet_0"), "1");
    EXPECT_TRUE(achievements_->isClaimable(eAchievement_Kowtows));

    coin->tapKowtow();
    EXPECT_EQ(recorder_.log, (std::vector<std::string>{"achieve 2", "achieve 2"}));
    EXPECT_EQ(achievements_->getCurrentKowTowNum(), 101);
}

TEST_F(AchievementManagerTest, ClaimPaysTheLevelsDiamondsAndTheArchiveHoldsItWithoutAFullSave) {
    const BigInteger before = diamonds();
    // Despite its name the setter adds to the counter. Here it starts from 0, so the result is
    // 100, just the first target.
    achievements_->setCurrentKowTowNum(100);
    ASSERT_TRUE(achievements_->claimReward(eAchievement_Kowtows));

    EXPECT_EQ(diamonds(), before + 10);
    EXPECT_EQ(achievements_->getLevel(eAchievement_Kowtows), 2);
    EXPECT_FALSE(achievements_->isClaimable(eAchievement_Kowtows));
    EXPECT_EQ(stored("kCurrentDiamond"), (before + 10).toString());
    // In these keys the first number is the kind. One key holds the level now reached, one the
    // claimed flag of a single level, and one the counter. The claim has to write all of them, and
    // the diamonds, without a call to save().
    EXPECT_EQ(stored("kAchievement_2_type"), "2");
    EXPECT_EQ(stored("kGotAchievement_2_type_1_level"), "1");
    EXPECT_EQ(stored("kAchieveComplete_2_type"), "100");

    // Drops what the managers hold in memory, so the values below can only come from the archive.
    restart();
    EXPECT_EQ(achievements_->getLevel(eAchievement_Kowtows), 2);
    EXPECT_EQ(achievements_->getCurrentKowTowNum(), 100);
    EXPECT_EQ(diamonds(), before + 10);
}

TEST_F(AchievementManagerTest, ACounterPastTheNextTargetIsClaimableAgainAtOnce) {
    // 1200 is past the targets of both level one (100) and level two (1000), so one claim moves to
    // level two and that level can be claimed straight away.
    storeRaw("kAchieveComplete_2_type", "1200");
    restartKeepingObserver();
    ASSERT_TRUE(achievements_->claimReward(eAchievement_Kowtows));
    EXPECT_EQ(achievements_->getLevel(eAchievement_Kowtows), 2);
    EXPECT_TRUE(achievements_->isClaimable(eAchievement_Kowtows));
    EXPECT_TRUE(recorder_.log.empty()) << "no notice until the next addition";
}

TEST_F(AchievementManagerTest, ClaimingTheLastLevelCompletesTheKindForGood) {
    // Level five is the last. Its claim pays 160 but can't raise the level, so the level stays 5
    // and the claimed flag of level five is what marks the kind as complete.
    storeRaw("kAchievement_2_type", "5");
    storeRaw("kAchieveComplete_2_type", "2000000");
    restartKeepingObserver();
    const BigInteger before = diamonds();
    ASSERT_TRUE(achievements_->claimReward(eAchievement_Kowtows));
    EXPECT_EQ(diamonds(), before + 160);
    EXPECT_EQ(achievements_->getLevel(eAchievement_Kowtows), 5);
    EXPECT_TRUE(achievements_->isComplete(eAchievement_Kowtows));
    EXPECT_EQ(stored("kGotAchievement_2_type_5_level"), "1");

    // A complete kind takes further additions without a notice and refuses another claim, so the
    // 160 diamonds are paid once.
    achievements_->setCurrentKowTowNum(1);
    EXPECT_TRUE(recorder_.log.empty());
    EXPECT_FALSE(achievements_->claimReward(eAchievement_Kowtows));
    EXPECT_EQ(diamonds(), before + 160);
}

TEST_F(AchievementManagerTest, ClaimIsRefusedAndChangesNothingUnlessClaimable) {
    achievements_->setCurrentKowTowNum(99);
    const BigInteger before = diamonds();
    EXPECT_FALSE(achievements_->claimReward(eAchievement_Kowtows));
    // 0 and 8 lie just outside the valid kinds 1 to 7. They must be turned away before they're
    // used to look anything up.
    EXPECT_FALSE(achievements_->claimReward(static_cast<AchievementType>(0)));
    EXPECT_FALSE(achievements_->claimReward(static_cast<AchievementType>(8)));
    EXPECT_EQ(diamonds(), before);
    // The 99 is held in memory only: a counter reaches the archive with a claim or a save, and a
    // refused claim writes nothing.
    EXPECT_EQ(stored("kAchievement_2_type"), "<none>");
    EXPECT_EQ(stored("kAchieveComplete_2_type"), "<none>");
}

TEST_F(AchievementManagerTest, AClaimThatIsNotStoredPaysNothingAndStaysClaimable) {
    achievements_->setCurrentKowTowNum(100);
    const BigInteger before = diamonds();
    // From here each COMMIT fails, so the claim's writes don't last. The balance, level and
    // counter in memory have to match that: a payment kept after a failed store could be claimed a
    // second time.
    failCommits();
    EXPECT_FALSE(achievements_->claimReward(eAchievement_Kowtows));
    EXPECT_EQ(diamonds(), before);
    EXPECT_EQ(achievements_->getLevel(eAchievement_Kowtows), 1);
    EXPECT_TRUE(achievements_->isClaimable(eAchievement_Kowtows));
    EXPECT_EQ(achievements_->getCurrentKowTowNum(), 100);
    EXPECT_EQ(stored("kGotAchievement_2_type_1_level"), "<none>");
    EXPECT_EQ(stored("kCurrentDiamond"), "<none>");
}

TEST_F(AchievementManagerTest, ALostCounterReadsAsThePreviousLevelsTarget) {
    // Level three can only be reached with level two's target of 1000 met, so a stored 0 can't be
    // right and is read as 1000. Adding 5 then gives 1005.
    storeRaw("kAchievement_2_type", "3");
    storeRaw("kAchieveComplete_2_type", "0");
    restart();
    EXPECT_EQ(achievements_->getCurrentKowTowNum(), 1000);
    achievements_->setCurrentKowTowNum(5);
    EXPECT_EQ(achievements_->getCurrentCompleteNum(eAchievement_Kowtows), 1005);
}

TEST_F(AchievementManagerTest, SpendingCoinsLeavesTheCoinsGotCounterAlone) {
    AssetsCoin* coin = AssetsCoin::getInstance();
    coin->addTotalCoinNumbers(500);
    // Read after the first 500, so only what follows is measured. Lowering the balance directly or
    // adding a negative amount leaves the counter as it was, and the 40 added last raises it by
    // 40.
    const BigInteger got = achievements_->getCurrentGetCoinsNum();
    coin->setCurrentCoinNumber(coin->getCurrentCoinNumber() - 300);
    coin->addTotalCoinNumbers(-100);
    EXPECT_EQ(achievements_->getCurrentGetCoinsNum(), got);
    coin->addTotalCoinNumbers(40);
    EXPECT_EQ(achievements_->getCurrentGetCoinsNum(), got + 40);
}

TEST_F(AchievementManagerTest, TapsPastEveryTargetTouchNoArchiveKey) {
    // Level 5 with its claimed flag set makes a kind complete. Both kinds that a tap feeds,
    // kowtows and coins, are put in that state.
    storeRaw("kAchievement_2_type", "5");
    storeRaw("kGotAchievement_2_type_5_level", "1");
    storeRaw("kAchievement_3_type", "5");
    storeRaw("kGotAchievement_3_type_5_level", "1");
    restartKeepingObserver();
    // Taken after the restart, whose loading reads the archive itself. The 100 additions below
    // must then be handled in memory, which keeps fast tapping free of database work.
    const long long before = archiveAccesses();
    for (int tap = 0; tap < 50; ++tap) {
        achievements_->setCurrentKowTowNum(1);
        achievements_->setCurrentGetCoinsNum(BigInteger(1000000));
    }
    EXPECT_EQ(archiveAccesses(), before);
    EXPECT_TRUE(recorder_.log.empty());
}

TEST_F(AchievementManagerTest, RepeatedNoticesWriteTheRedDotOnce) {
    achievements_->setCurrentKowTowNum(100);
    // The first notice has already written the red dot, so the count starts after it. The 20
    // further additions each notify, which makes 21 log entries, but mustn't write the flag again.
    const long long before = archiveAccesses();
    for (int tap = 0; tap < 20; ++tap) achievements_->setCurrentKowTowNum(1);
    EXPECT_EQ(archiveAccesses(), before);
    EXPECT_EQ(recorder_.log.size(), 21u);
}

TEST_F(AchievementManagerTest, EveryCounterSetterAddsToItsOwnKind) {
    using M = AchievementManager;
    // Pairs each setter with its getter through member pointers, so one loop can check them all. A
    // new counter needs a row here.
    struct Case {
        AchievementType kind;
        void (M::*setter)(const BigInteger&);
        BigInteger (M::*getter)();
    };
    const Case cases[] = {
        {eAchievement_ItemsBought, &M::setCurrentConsumeNum, &M::getCurrentConsumeNum},
        {eAchievement_Kowtows, &M::setCurrentKowTowNum, &M::getCurrentKowTowNum},
        {eAchievement_CoinsGot, &M::setCurrentGetCoinsNum, &M::getCurrentGetCoinsNum},
        {eAchievement_CitiesOccupied, &M::setCurrentOccupyCityNum, &M::getCurrentOccupyCityNum},
        {eAchievement_MinisterUpgrades, &M::setCurrentUpgradeMinisterNum, &M::getCurrentUpgradeMinisterNum},
        {eAchievement_SoldierUpgrades, &M::setCurrentUpgradeSoldierNum, &M::getCurrentUpgradeSoldierNum},
        {eAchievement_GeneralUpgrades, &M::setCurrentUpgradeGeneralNum, &M::getCurrentUpgradeGeneralNum},
    };
    M* manager = achievements_;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each kind adds its own number, so a setter wired to the wrong kind shows up. Adding
        // twice tells adding from overwriting: kind 3 must end at 6, not 3.
        const BigInteger amount(static_cast<int>(c.kind));
        (manager->*c.setter)(amount);
        (manager->*c.setter)(amount);
        EXPECT_EQ((manager->*c.getter)(), amount * 2);
        EXPECT_EQ(manager->getCurrentCompleteNum(c.kind), amount * 2);
    }
    manager->save();
    EXPECT_EQ(stored("kAchieveComplete_1_type"), "2");
    EXPECT_EQ(stored("kAchieveComplete_7_type"), "14");
}

TEST_F(AchievementManagerTest, AStoredLevelOutsideItsRangeReadsAsTheNearestBound) {
    // Levels run from 1 to 5. A 9 is brought down to 5, while 0, a negative number and text that
    // isn't a number read as 1. The manager and the archive's own reader have to agree on this.
    const struct {
        const char* stored;
        int level;
    } cases[] = {{"9", 5}, {"0", 1}, {"-4", 1}, {"level", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        storeRaw("kAchievement_4_type", c.stored);
        restart();
        EXPECT_EQ(achievements_->getLevel(eAchievement_CitiesOccupied), c.level);
        EXPECT_EQ(archive_->getCurrentAchievementLevel(eAchievement_CitiesOccupied), c.level);
    }
}

TEST_F(AchievementManagerTest, ClaimedFlagOfAClampedLevelIsTheOneShown) {
    // The stored 12 is read as level 5, and the claim must write its flag under 5 as well. Under
    // 12 it wouldn't be found again, and the kind would never count as complete.
    storeRaw("kAchievement_4_type", "12");
    storeRaw("kAchieveComplete_4_type", "100");
    restart();
    ASSERT_TRUE(achievements_->claimReward(eAchievement_CitiesOccupied));
    EXPECT_TRUE(achievements_->isComplete(eAchievement_CitiesOccupied));
    EXPECT_EQ(stored("kGotAchievement_4_type_5_level"), "1");
    EXPECT_FALSE(achievements_->claimReward(eAchievement_CitiesOccupied));
}

// Kowtows with three levels of which the third has no row; coins with none at all.
class BrokenAchievementDataTest : public AchievementManagerTest {
protected:
    // Loading these tables trips assertions, so they're made lenient while SetUp runs. The setting
    // ends with this scope, which is why the test body declares its own.
    void SetUp() override {
        s2d::ScopedAssertionMode lenient(false);
        AchievementManagerTest::SetUp();
    }
    // Returning any SQL makes the fixture build the game data from the bare schema plus these
    // rows, so a row not inserted here is absent.
    std::string gamePlaySql() const override {
        return "INSERT INTO T_Assets (id, InitialCoins, InitialDiamond, InitialPrestige, InitialToken) "
               "VALUES (1, '0', '50', '0', '0');"
               "INSERT INTO T_AchievementType VALUES (1, 2, 3);"
               "INSERT INTO T_AchievementData VALUES (1, 1, 'a-b-c', 2, '10', 5);"
               "INSERT INTO T_AchievementData VALUES (2, 2, 'a-b-c', 2, '20', 6);";
    }
};

TEST_F(BrokenAchievementDataTest, AMissingLevelRowNeitherNotifiesNorPays) {
    s2d::ScopedAssertionMode lenient(false);
    storeRaw("kAchievement_2_type", "3");
    // 500 is well past the two targets given, 10 and 20, so only the absent third row can keep
    // this level from being claimable.
    storeRaw("kAchieveComplete_2_type", "500");
    restartKeepingObserver();
    achievements_->setCurrentKowTowNum(1);
    achievements_->setCurrentGetCoinsNum(BigInteger(1000));
    EXPECT_TRUE(recorder_.log.empty());
    EXPECT_FALSE(achievements_->isClaimable(eAchievement_Kowtows));
    EXPECT_FALSE(achievements_->claimReward(eAchievement_Kowtows));
    EXPECT_FALSE(achievements_->claimReward(eAchievement_CoinsGot));
    // Asking for an absent row gives a record with 0 diamonds. The problem shows up as an
    // assertion report, which lenient mode records without stopping the test.
    EXPECT_EQ(achievements_->getAchievementData(eAchievement_Kowtows, 3).diamonds, 0);
    EXPECT_NE(s2d::lastAssertionReport(), nullptr);
}

}  // namespace
