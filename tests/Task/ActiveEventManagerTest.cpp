/*
 * Tests the daily tasks: their counters, the claims that pay coins and activity points, the three
 * boxes those points open, and the reset at a new day. A counter reaching its task's target sends
 * a notice to the recorder and sets the red dot, and a claim adds points, which in turn make boxes
 * ready. Values are read both from the managers and from the raw archive keys, so a change held
 * only in memory is noticed. The broken data class at the end leaves tasks without a usable row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "Task/TaskFixture.h"
#include "s2d/Assert.h"
#include "s2d/Random.h"

namespace {

class ActiveEventManagerTest : public TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        daily_->addActiveProgressObserver(&recorder_);
    }
    // Takes the recorder off while the manager still exists, as the base TearDown destroys it. The
    // pointer can be null if SetUp stopped early.
    void TearDown() override {
        if (daily_ != nullptr) daily_->removeActiveProgressObserver(&recorder_);
        TaskTest::TearDown();
    }
    // The manager made by a restart has no observers, so the recorder is added again.
    void restartKeepingObserver() {
        restart();
        daily_->addActiveProgressObserver(&recorder_);
    }
    BigInteger coins() const { return AssetsCoin::getInstance()->getCurrentCoinNumber(); }
    BigInteger diamonds() const { return AssetsDiamond::getInstance()->getCurrentDiamondNumber(); }

    TaskRecorder recorder_;
    // A scripted source in place of chance, so taps give the same coins on each run.
    s2d::ScopedRandomSource random_{std::make_shared<s2d::ScriptedRandomSource>(std::vector<double>{}, 0.999)};
};

TEST_F(ActiveEventManagerTest, OneTapCountsBothKowtowTasksEachAgainstItsOwnTarget) {
    AssetsCoin* coin = AssetsCoin::getInstance();
    // One tap feeds two tasks with different targets, 100 and 500. The 99 taps, the single one and
    // the 400 make 500 in both counters, which is when the second task becomes claimable as well.
    for (int tap = 0; tap < 99; ++tap) coin->tapKowtow();
    EXPECT_TRUE(recorder_.log.empty());
    coin->tapKowtow();
    EXPECT_EQ(recorder_.log, std::vector<std::string>{"active 1"});
    EXPECT_EQ(stored("kIsHaveRewardToGet_1"), "1");
    for (int tap = 0; tap < 400; ++tap) coin->tapKowtow();
    EXPECT_EQ(daily_->getCurrentKowtowNum(), 500);
    EXPECT_EQ(daily_->getCurrentKowtowMoreNum(), 500);
    // Only the newest entry is compared, since task 1 is still unclaimed and can add notices of
    // its own on the way.
    EXPECT_EQ(recorder_.log.back(), "active 2");
    EXPECT_TRUE(daily_->isClaimable(eActiveEvent_Kowtow));
    EXPECT_TRUE(daily_->isClaimable(eActiveEvent_KowtowMore));
}

TEST_F(ActiveEventManagerTest, ClaimWithNoMinistersPaysFiftyKowtowsAndTenPoints) {
    const BigInteger perKowtow = AssetsCoin::getInstance()->getKowtowCoinNumber();
    // With a yield of 0 the payment checks below would hold even if nothing were paid.
    ASSERT_GT(perKowtow, 0);
    // Nothing has been counted yet, so the claim is refused; an empty optional means refused, and
    // a value is the number of coins paid.
    EXPECT_FALSE(daily_->claimReward(eActiveEvent_Kowtow).has_value());

    daily_->setCurrentKowtowNum(100);
    const BigInteger before = coins();
    const auto paid = daily_->claimReward(eActiveEvent_Kowtow);
    ASSERT_TRUE(paid.has_value());
    EXPECT_EQ(*paid, perKowtow * 50);
    EXPECT_EQ(coins(), before + perKowtow * 50);
    EXPECT_EQ(archive_->getCurrentHasActiveValue(), 10);
    EXPECT_TRUE(daily_->isClaimed(eActiveEvent_Kowtow));
    // The claimed flag, points, coins and counter are all in the archive at once, with no save()
    // in between.
    EXPECT_EQ(stored("kGotActiveEvent_1_type"), "1");
    EXPECT_EQ(stored("CurrentHasActiveValue"), "10");
    EXPECT_EQ(stored("kCurrentCoins"), (before + perKowtow * 50).toString());
    EXPECT_EQ(stored("kActiveComplete_1_type"), "100");

    // The counter still stands at 100, so it's the claimed flag that stops a second payment and
    // another 10 points.
    EXPECT_FALSE(daily_->claimReward(eActiveEvent_Kowtow).has_value());
    EXPECT_EQ(archive_->getCurrentHasActiveValue(), 10);
}

TEST_F(ActiveEventManagerTest, AClaimOrBoxThatIsNotStoredPaysNothingAndStaysOpen) {
    daily_->setCurrentKowtowNum(100);
    // 30 points are just enough for box 0, so both the task and the box could pay if the store
    // held.
    archive_->setCurrentHasActiveValue(30);
    const BigInteger coinsBefore = coins();
    const BigInteger diamondsBefore = diamonds();
    // Set only after the counter and points are in place, so the fault meets just the claim and
    // the box. Both must leave memory as it was, or the player would have the reward and could
    // still claim it again.
    failCommits();
    EXPECT_FALSE(daily_->claimReward(eActiveEvent_Kowtow).has_value());
    EXPECT_FALSE(daily_->openBox(0));
    EXPECT_EQ(coins(), coinsBefore);
    EXPECT_EQ(diamonds(), diamondsBefore);
    EXPECT_EQ(archive_->getCurrentHasActiveValue(), 30);
    EXPECT_TRUE(daily_->isClaimable(eActiveEvent_Kowtow));
    EXPECT_TRUE(daily_->isBoxReady(0));
}

TEST_F(ActiveEventManagerTest, ClaimPaysTheLargerOfKowtowsAndHoursOfYield) {
    archive_->setMinisterLevel(1, 1);
    AssetsCoin* coin = AssetsCoin::getInstance();
    // The minister level was written straight to the archive, so the yield speed has to be worked
    // out anew before it's read.
    coin->updateCurrentCoinYieldSpeed();
    const BigInteger yield = coin->getCoinYieldSpeed();
    ASSERT_GT(yield, 0);
    // Task 3 pays half an hour of yield and no kowtows; task 1 fifty kowtows and no hours.
    daily_->setCurrentUpgSoldierNum(5);
    // Yield counts per second, so half an hour is 1800 times the speed: a yield of 2 would pay
    // 3600 coins. The fallback of -1 makes a refused claim fail the comparison, where reading an
    // empty optional directly would be undefined.
    EXPECT_EQ(daily_->claimReward(eActiveEvent_UpgSoldier).value_or(-1), yield * 1800);
    daily_->setCurrentKowtowNum(100);
    // Here the kowtow side wins, as this task has no hours of yield to set against its 50 kowtows.
    EXPECT_EQ(daily_->claimReward(eActiveEvent_Kowtow).value_or(-1), coin->getKowtowCoinNumber() * 50);
}

TEST_F(ActiveEventManagerTest, AClaimedTaskKeepsCountingButNoLongerNotifies) {
    // Three is this task's target, so it can be claimed at once. The log is cleared after the
    // claim, so that notice isn't mistaken for one sent by the fourth kill.
    daily_->setCurrentkillFlyNum(3);
    ASSERT_TRUE(daily_->claimReward(eActiveEvent_KillFly).has_value());
    recorder_.log.clear();
    daily_->setCurrentkillFlyNum(1);
    EXPECT_EQ(daily_->getCurrentkillFlyNum(), 4);
    EXPECT_TRUE(recorder_.log.empty());
}

TEST_F(ActiveEventManagerTest, BoxesOpenOnceADayFromTheirThresholds) {
    // 35 lies between the thresholds of box 0 (30) and box 1 (60), so one is ready and the other
    // isn't.
    archive_->setCurrentHasActiveValue(35);
    EXPECT_TRUE(daily_->isBoxReady(0));
    EXPECT_FALSE(daily_->isBoxReady(1));
    EXPECT_FALSE(daily_->openBox(1));
    const BigInteger before = diamonds();
    EXPECT_TRUE(daily_->openBox(0));
    EXPECT_EQ(diamonds(), before + 5);
    EXPECT_EQ(stored("GotActiveEventBox_0_type"), "1");
    EXPECT_EQ(stored("kCurrentDiamond"), (before + 5).toString());
    // The points still stand above the threshold, so only the opened flag, stored by the first
    // opening, keeps the box from paying again.
    EXPECT_FALSE(daily_->openBox(0));
    EXPECT_TRUE(daily_->isBoxOpened(0));
    EXPECT_EQ(diamonds(), before + 5);
    // Boxes are numbered 0 to 2; the numbers just outside are refused.
    EXPECT_FALSE(daily_->openBox(-1));
    EXPECT_FALSE(daily_->openBox(3));
}

TEST_F(ActiveEventManagerTest, EachBoxNeedsExactlyItsThresholdAndPaysItsDiamonds) {
    const struct {
        int box;
        int threshold;
        int diamonds;
    } cases[] = {{0, 30, 5}, {1, 60, 10}, {2, 90, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        // One point below the threshold must refuse and the threshold itself must open, so for box
        // 1 the step is from 59 to 60.
        archive_->setCurrentHasActiveValue(c.threshold - 1);
        EXPECT_FALSE(daily_->openBox(c.box));
        archive_->setCurrentHasActiveValue(c.threshold);
        const BigInteger before = diamonds();
        EXPECT_TRUE(daily_->openBox(c.box));
        EXPECT_EQ(diamonds(), before + c.diamonds);
    }
}

TEST_F(ActiveEventManagerTest, TheDailyResetClearsTheWholeDay) {
    daily_->setCurrentKowtowNum(100);
    // Kind 12 is the last one, so a reset that stops short of the end would leave this counter
    // standing.
    daily_->setCurrentGotNewMinisterNum(1);
    ASSERT_TRUE(daily_->claimReward(eActiveEvent_Kowtow).has_value());
    // Replaces the 10 points of the claim with enough for box 2, which needs 90. Together with the
    // counters, the claimed flag and the red dot, there's now something of each sort to clear.
    archive_->setCurrentHasActiveValue(95);
    ASSERT_TRUE(daily_->openBox(2));
    ASSERT_TRUE(archive_->getIsHaveAchieveOrActiveToGet(1));

    daily_->reset();
    for (int kind = 1; kind <= ActiveEventManager::kKinds; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(daily_->getCurrentActiveValue(kind), 0);
        EXPECT_FALSE(daily_->isClaimed(static_cast<ActiveEventType>(kind)));
    }
    EXPECT_EQ(archive_->getCurrentHasActiveValue(), 0);
    for (int box = 0; box < ActiveEventManager::kBoxes; ++box) EXPECT_FALSE(daily_->isBoxOpened(box));
    EXPECT_FALSE(archive_->getIsHaveAchieveOrActiveToGet(1));
    // The reset writes zeros to the archive itself and leaves the keys in place, so they read as
    // "0" and not as the fallback text.
    EXPECT_EQ(stored("kActiveComplete_12_type"), "0");
    EXPECT_EQ(stored("kGotActiveEvent_1_type"), "0");
    EXPECT_EQ(stored("GotActiveEventBox_2_type"), "0");
}

TEST_F(ActiveEventManagerTest, ANewDayIsAnyOtherCalendarDayOrAnUnreadableOne) {
    // Only the calendar day counts, not the hours between. 23:59:59 the evening before is about
    // ten hours back and still means a new day, while 00:00:01 on the same date doesn't. A later
    // stored date or one that can't be read also counts as a new day, so a bad value can't hold up
    // the reset.
    const struct {
        const char* now;
        const char* stored;
        bool reset;
    } cases[] = {
        {"20261229101500", "20150120", true},       // the default of a fresh archive
        {"20261229101500", "20261229000001", false},  // earlier the same day
        {"20261229101500", "20261228235959", true},
        {"20261229101500", "20261230080000", true},   // the clock was put back a day
        {"20261229101500", "garbage", true},
        {"20261229101500", "", true},
        {"20261229101500", "20261341000000", true},  // no such month
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(ActiveEventManager::needsDailyReset(c.now, c.stored), c.reset);
    }
}

TEST_F(ActiveEventManagerTest, EveryCounterSetterAddsToItsOwnTaskAndSaveWritesThemAll) {
    using M = ActiveEventManager;
    // As the getters are const here, the member pointer type has to say so too.
    struct Case {
        ActiveEventType kind;
        void (M::*add)(const BigInteger&);
        BigInteger (M::*get)() const;
    };
    const Case cases[] = {
        {eActiveEvent_Kowtow, &M::setCurrentKowtowNum, &M::getCurrentKowtowNum},
        {eActiveEvent_KowtowMore, &M::setCurrentKowtowMoreNum, &M::getCurrentKowtowMoreNum},
        {eActiveEvent_UpgSoldier, &M::setCurrentUpgSoldierNum, &M::getCurrentUpgSoldierNum},
        {eActiveEvent_UpgGeneral, &M::setCurrentUpgGeneralNum, &M::getCurrentUpgGeneralNum},
        {eActiveEvent_OccupyCity, &M::setCurrentOccupyCityNum, &M::getCurrentOccupyCityNum},
        {eActiveEvent_WinBattle, &M::setCurrentWinEliteBattleNum, &M::getCurrentWinEliteBattleNum},
        {eActiveEvent_UpgMinister, &M::setCurrentUpgMinisterNum, &M::getCurrentUpgMinisterNum},
        {eActiveEvent_KillFly, &M::setCurrentkillFlyNum, &M::getCurrentkillFlyNum},
        {eActiveEvent_PayMoney, &M::setCurrentPayMoneyNum, &M::getCurrentPayMoneyNum},
        {eActiveEvent_UseAwakenDan, &M::setCurrentUseAwakenDanNum, &M::getCurrentUseAwakenDanNum},
        {eActiveEvent_GotNewGeneral, &M::setCurrentGotNewGeneralNum, &M::getCurrentGotNewGeneralNum},
        {eActiveEvent_GotNewMinister, &M::setCurrentGotNewMinisterNum, &M::getCurrentGotNewMinisterNum},
    };
    M* manager = daily_;
    for (const Case& c : cases) {
        // The amount is the task's own number, so a setter that feeds another task's counter is
        // caught: task 7 must read 7.
        SCOPED_TRACE(c.kind);
        (manager->*c.add)(BigInteger(static_cast<int>(c.kind)));
        EXPECT_EQ((manager->*c.get)(), c.kind);
        EXPECT_EQ(daily_->getCurrentActiveValue(c.kind), c.kind);
    }
    // 0 and 13 lie on either side of the tasks 1 to 12 and read as 0.
    EXPECT_EQ(daily_->getCurrentActiveValue(0), 0);
    EXPECT_EQ(daily_->getCurrentActiveValue(13), 0);
    daily_->save();
    // After the restart the counters can only come from what save() wrote, so a task left out of
    // saving would read 0.
    restart();
    for (const Case& c : cases) EXPECT_EQ(daily_->getCurrentActiveValue(c.kind), c.kind);
}

// Only the first three tasks, the third out of its place.
class BrokenDailyDataTest : public ActiveEventManagerTest {
protected:
    // The tables trip assertions while they load, so these are lenient for the length of SetUp
    // only.
    void SetUp() override {
        s2d::ScopedAssertionMode lenient(false);
        ActiveEventManagerTest::SetUp();
    }
    // The third row carries number 7. Task 3 therefore has no row, and task 7 has one in the wrong
    // place, which mustn't be taken as its data.
    std::string gamePlaySql() const override {
        return "INSERT INTO T_Assets (id, InitialCoins, InitialDiamond, InitialPrestige, InitialToken) "
               "VALUES (1, '0', '50', '0', '0');"
               "INSERT INTO ActiveEventData VALUES (1, 'a%s', '2', '1', '0', '10', 'i.png');"
               "INSERT INTO ActiveEventData VALUES (2, 'b%s', '2', '1', '0', '10', 'i.png');"
               "INSERT INTO ActiveEventData VALUES (7, 'c%s', '2', '1', '0', '10', 'i.png');";
    }
};

TEST_F(BrokenDailyDataTest, TasksWithoutTheirRowNeitherNotifyNorPay) {
    s2d::ScopedAssertionMode lenient(false);
    // Covers three ways to lack a row: task 3 whose place holds another number, task 7 whose row
    // is misplaced, and task 12 past the end. 50 is far above the target of 2 used in the rows.
    daily_->setCurrentUpgSoldierNum(50);
    daily_->setCurrentUpgMinisterNum(50);
    daily_->setCurrentGotNewMinisterNum(50);
    EXPECT_TRUE(recorder_.log.empty());
    EXPECT_FALSE(daily_->claimReward(eActiveEvent_UpgSoldier).has_value());
    EXPECT_FALSE(daily_->claimReward(eActiveEvent_GotNewMinister).has_value());
    // An absent row and a number that isn't a task at all both give a record with empty text.
    EXPECT_EQ(daily_->getActiveEventData(12).text, "");
    EXPECT_EQ(daily_->getActiveEventData(99).text, "");
    // The rows in their right place must go on working next to the broken ones: 2 meets task 1's
    // target.
    daily_->setCurrentKowtowNum(2);
    EXPECT_EQ(recorder_.log, std::vector<std::string>{"active 1"});
}

}  // namespace
