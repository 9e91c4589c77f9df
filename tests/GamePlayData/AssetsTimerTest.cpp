/*
 * Checks the one-second clock of AssetsTimer, which drives coin yield, war cooldowns, play time,
 * saves, skills, the drum repair, the offer and the battle buffs. Most tests call tick by hand, so
 * the number of seconds is exact and no engine has to run; some call a single updater to pass many
 * seconds at once. Recorders copy the values they are handed and keep finishes in order, which
 * shows how often and when each message goes out. Stored values are read back through the archive
 * to tell what survives a restart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsPrestige.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/EconomyFixture.h"
#include "GamePlayData/GamePlayData.h"
#include "Map/ForcesWarManager.h"
#include "testkit/Harness.h"

namespace {

// Listens to three skills at once; cooldown and active time are told apart, since each skill can
// send both. The values arrive by reference, so the ones needed later are copied.
class SkillRecorder : public WuHuangWanSuiCooldownProtocol,
                      public YuZhiWeiLaiCooldownProtocol,
                      public ZhongQinZhuWoCooldownProtocol {
public:
    void onWuHuangWanSuiCooldownUpdate(std::vector<long long>& c) override { tenFoldCooldownUpdates.push_back(c); }
    void onWuHuangWanSuiCooldownFinished(int i) override { events.push_back("ten-fold cooldown finished " + std::to_string(i)); }
    // Only minister 0 is kept, so the list must hold at least one entry when this is called.
    void onWuHuangWanSuiSkillUpdate(std::vector<long long>& a) override { tenFoldActive.push_back(a[0]); }
    void onWuHuangWanSuiSkillFinished(int i) override {
        // The number of updates heard so far is part of the text, which shows that the update for
        // 0 came before the finish.
        events.push_back("ten-fold finished " + std::to_string(i) + " after " + std::to_string(tenFoldActive.size()));
    }
    void onYuZhiWeiLaiCooldownUpdate(std::vector<long long>&) override { ++instantUpdates; }
    void onYuZhiWeiLaiCooldowndownFinished(int i) override { events.push_back("instant finished " + std::to_string(i)); }
    void onZhongQinZhuWoCooldownUpdate(std::vector<long long>&) override {}
    void onZhongQinZhuWoCooldowndownFinished(int i) override { events.push_back("minute cooldown finished " + std::to_string(i)); }
    void onZhongQinZhuWoSkillUpdate(std::vector<long long>& a) override { minuteActive.push_back(a[0]); }
    void onZhongQinZhuWoSkillFinished(int i) override { events.push_back("minute finished " + std::to_string(i)); }

    std::vector<std::vector<long long>> tenFoldCooldownUpdates;
    std::vector<long long> tenFoldActive;
    std::vector<long long> minuteActive;
    std::vector<std::string> events;
    int instantUpdates = 0;
};

// Finishes are counted apart from updates, because the drum and the offer send a finish in place
// of the update on their last second.
class DrumRecorder : public drumsLifeProtocol, public LimitedTimePreferentialProtocol {
public:
    void onDrumsLifeCDUpdate(long long& r) override { drumUpdates.push_back(r); }
    void onDrumsLifeCDFinished() override { ++drumFinished; }
    void onLimitedTimePreferentialCooldownUpdate(long long& r) override { offerUpdates.push_back(r); }
    void onLimitedTimePreferentialCooldowndownFinished() override { ++offerFinished; }
    std::vector<long long> drumUpdates;
    int drumFinished = 0;
    std::vector<long long> offerUpdates;
    int offerFinished = 0;
};

class AssetsTimerTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        clock_ = AssetsTimer::getInstance();
    }
    // Drives the clock directly, one second per call, whether or not it was started.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) clock_->tick(1.0f);
    }
    AssetsTimer* clock_ = nullptr;
};

TEST_F(AssetsTimerTest, StartedClockTicksOncePerEngineSecond) {
    s2d::testkit::Harness harness;
    clock_->start();
    EXPECT_TRUE(clock_->isRunning());
    const long long before = clock_->getGameTimes();
    // Three and a half seconds hold three whole ones, so the play time rises by 3 and the half is
    // not counted.
    harness.advance(3.5);
    EXPECT_EQ(clock_->getGameTimes(), before + 3);
}

TEST_F(AssetsTimerTest, TenFoldSkillRunsEightTicksAndItsCooldownFinishesOnceAt1800) {
    SkillRecorder recorder;
    clock_->addMinisterWuHuangWanSuiCooldownObserver(&recorder);
    clock_->doMinisterWuHuangWanSuiCooldown(0);
    EXPECT_EQ(clock_->getMinisterWuHuangWanSuiCooldownRemainTimes()[0], 1800);

    // The skill lasts 8 seconds, so after seven ticks one second is left and the tap below still
    // gets the bonus.
    ticks(7);
    // Still active: a tap pays exactly ten times the base.
    EXPECT_EQ(AssetsCoin::getInstance()->tapKowtow(), AssetsCoin::getInstance()->getKowtowBase() * 10);
    ticks(1);
    EXPECT_EQ(recorder.tenFoldActive, (std::vector<long long>{7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"ten-fold finished 0 after 8"}));

    // With the 8 ticks above this makes 1799, which leaves 1 of the 1800 seconds.
    ticks(1791);
    EXPECT_EQ(clock_->getMinisterWuHuangWanSuiCooldownRemainTimes()[0], 1);
    ticks(1);
    // Ticks past the end must not repeat the finish.
    ticks(5);
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"ten-fold finished 0 after 8", "ten-fold cooldown finished 0"}));
    // Cooldown updates go out on every tick, also after zero is reached: 7 + 1 + 1791 + 1 + 5 =
    // 1805.
    EXPECT_EQ(recorder.tenFoldCooldownUpdates.size(), 1805u);
    clock_->removeMinisterWuHuangWanSuiCooldownObserver(&recorder);
}

TEST_F(AssetsTimerTest, CastingIsStoredAtOnceAndOutOfRangeIndexesAreIgnored) {
    clock_->doMinisterZhongQinZhuWoCooldown(0);
    clock_->doMinisterYuZhiWeiLaiCooldown(1);
    // The number of ministers is the first index past the end and -1 the last one before the
    // start. Neither may write or lengthen the list, which the size check at the end confirms.
    clock_->doMinisterWuHuangWanSuiCooldown(kMinisters);
    clock_->doMinisterWuHuangWanSuiCooldown(-1);
    // No save or tick has run, so these values can only come from the casts themselves. The skill
    // is active for 20 seconds while its cooldown takes 1800.
    EXPECT_EQ(archive_->getMinistersSkillRemainTimes(0, ZhongQinZhuWo)[0], 20);
    EXPECT_EQ(archive_->getMinistersCooldownRemainTimes(0, ZhongQinZhuWo)[0], 1800);
    EXPECT_EQ(archive_->getMinistersCooldownRemainTimes(0, YuZhiWeiLai)[1], 1800);
    EXPECT_EQ(clock_->getMinisterWuHuangWanSuiCooldownRemainTimes().size(), static_cast<size_t>(kMinisters));
}

TEST_F(AssetsTimerTest, ClockMadeBeforeTheCatalogueStillCastsOnceTheMinistersAreKnown) {
    // The order sets up the case: the clock goes first, then the game data, and the new clock is
    // made while no ministers are known. Its lists are therefore empty.
    AssetsTimer::destroyInstance();
    GamePlayData::resetInstance();
    AssetsTimer* clock = AssetsTimer::getInstance();
    EXPECT_TRUE(clock->getMinisterWuHuangWanSuiCooldownRemainTimes().empty());
    GamePlayData::getInstance()->loadDataFromGamePlay();
    // Casting gives the lists one entry per minister before it writes, so index 0 is valid
    // although the clock was made too early.
    clock->doMinisterWuHuangWanSuiCooldown(0);
    EXPECT_EQ(clock->getMinisterWuHuangWanSuiCooldownRemainTimes().size(), static_cast<size_t>(kMinisters));
    EXPECT_EQ(clock->getWuHuangWanSuiSkillCooldownRemainTimes()[0], 8);
}

TEST_F(AssetsTimerTest, MinisterNotSummonedKeepsItsEntriesWhileUpdatesStillGo) {
    SkillRecorder recorder;
    clock_->addMinisterYuZhiWeiLaiCooldownObserver(&recorder);
    // A cast is accepted at level 0 and sets 1800, but the entry does not count down until the
    // minister has a level. The three ticks still send three updates.
    clock_->doMinisterYuZhiWeiLaiCooldown(2);  // minister 2 is at level 0
    ticks(3);
    EXPECT_EQ(clock_->getMinisterYuZhiWeiLaiCooldownRemainTimes()[2], 1800);
    EXPECT_EQ(recorder.instantUpdates, 3);
    // Once the level is above 0 the count goes on from where it stood, so one tick gives 1799.
    archive_->setMinisterLevel(2, 1);
    ticks(1);
    EXPECT_EQ(clock_->getMinisterYuZhiWeiLaiCooldownRemainTimes()[2], 1799);
    clock_->removeMinisterYuZhiWeiLaiCooldownObserver(&recorder);
}

TEST_F(AssetsTimerTest, OfflineStepEndsAnActiveSkillInOneCall) {
    SkillRecorder recorder;
    clock_->addMinisterZhongQinZhuWoCooldownObserver(&recorder);
    clock_->doMinisterZhongQinZhuWoCooldown(0);
    // One step of 600 passes the 20 active seconds by far: 20 - 600 = -580 is what the listener
    // hears, after which the entry is set to 0. The cooldown goes from 1800 to 1200 in the same
    // call.
    clock_->updateMinisterZhongQinZhuWoCooldownTimes(600);
    // The update sees the value before the step clears it.
    EXPECT_EQ(recorder.minuteActive, (std::vector<long long>{-580}));
    EXPECT_EQ(clock_->getZhongQinZhuWoSkillRemainTimes()[0], 0);
    EXPECT_EQ(clock_->getMinisterZhongQinZhuWoCooldownRemainTimes()[0], 1200);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"minute finished 0"}));
    clock_->removeMinisterZhongQinZhuWoCooldownObserver(&recorder);
}

TEST_F(AssetsTimerTest, TicksSixtyAndOneTwentyEachRunOneFullSave) {
    // Play time reaches storage with the save at tick 60, so after 59 ticks there is no entry yet.
    ticks(59);
    EXPECT_EQ(stored("GameTimes"), "<none>");
    ticks(1);
    EXPECT_EQ(stored("GameTimes"), "60");
    // Tick 119 still shows 60: play time is not stored between two saves.
    ticks(59);
    EXPECT_EQ(stored("GameTimes"), "60");
    ticks(1);
    EXPECT_EQ(stored("GameTimes"), "120");
}

TEST_F(AssetsTimerTest, FullSaveStoresTheCountdowns) {
    clock_->doMinisterWuHuangWanSuiCooldown(0);
    clock_->doPreferentialCooldown();
    ticks(3);
    archive_->save();
    // Three ticks take 3 from each countdown: 1800 to 1797, 8 to 5, 7200 to 7197 and 300 to 297.
    // The drum repair was never started here, as it runs by itself.
    EXPECT_EQ(archive_->getMinistersCooldownRemainTimes(0, WuHuangWanSui)[0], 1797);
    EXPECT_EQ(archive_->getMinistersSkillRemainTimes(0, WuHuangWanSui)[0], 5);
    EXPECT_EQ(archive_->getPreferentialCDTimes(), 7197);
    EXPECT_EQ(archive_->getDrumsLifeCooldownRemainTimes(), 297);
}

// Each step checks that the steps before it in the tick have already run.
class OrderRecorder : public AssetsCoinProtocol, public AssetsPrestigeProtocol, public YuZhiWeiLaiCooldownProtocol {
public:
    // The war cooldown is read while the coins are being told, so the text shows whether the war
    // step has run yet.
    void onAssetsCoinNumberUpdated(BigInteger balance) override {
        seen.push_back("coins " + bigIntegerToString(balance) + " war " +
                       std::to_string(ForcesWarManager::getInstance()->getCooldowns()[0]));
    }
    void onAssetsCoinYieldSpeedUpdated(BigInteger) override {}
    void onAssetsPrestigeNumberUpdated(BigInteger) override {
        seen.push_back("prestige war " + std::to_string(ForcesWarManager::getInstance()->getCooldowns()[0]) +
                       " play " + std::to_string(AssetsTimer::getInstance()->getGameTimes()));
    }
    void onYuZhiWeiLaiCooldownUpdate(std::vector<long long>&) override { seen.push_back("skills"); }
    void onYuZhiWeiLaiCooldowndownFinished(int) override {}
    std::vector<std::string> seen;
};

TEST_F(AssetsTimerTest, TickRunsYieldThenWarThenPlaySecondsThenPrestigeThenCountdowns) {
    archive_->setMinisterLevel(1, 1);
    AssetsCoin::getInstance()->updateCurrentCoinYieldSpeed();
    const long long war = ForcesWarManager::getInstance()->getCooldowns()[0];
    const long long play = clock_->getGameTimes();
    OrderRecorder recorder;
    AssetsCoin::getInstance()->addCoinNumberObserver(&recorder);
    AssetsPrestige::getInstance()->addPrestigeNumberObserver(&recorder);
    clock_->addMinisterYuZhiWeiLaiCooldownObserver(&recorder);
    ticks(1);
    // The balance is 100 + 101 = 201 with the war cooldown unchanged, so the yield comes first.
    // Prestige then sees the war cooldown one lower and the play time one higher, and the skills
    // come last.
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{
                                 "coins 201 war " + std::to_string(war),
                                 "prestige war " + std::to_string(war - 1) + " play " + std::to_string(play + 1),
                                 "skills"}));
    AssetsCoin::getInstance()->removeCoinNumberObserver(&recorder);
    AssetsPrestige::getInstance()->removePrestigeNumberObserver(&recorder);
    clock_->removeMinisterYuZhiWeiLaiCooldownObserver(&recorder);
}

TEST_F(AssetsTimerTest, DrumRepairFinishesEveryThreeHundredTicksAndStandsStillInAPausedBattle) {
    DrumRecorder recorder;
    clock_->addDrumsLifeObserver(&recorder);
    // Ticks 1 to 299 each send an update, the last with 1 second left. Tick 300 sends the finish
    // without an update and fills the count to 300 again.
    ticks(299);
    EXPECT_EQ(recorder.drumUpdates.size(), 299u);
    EXPECT_EQ(recorder.drumUpdates.back(), 1);
    EXPECT_EQ(recorder.drumFinished, 0);
    ticks(1);
    EXPECT_EQ(recorder.drumFinished, 1);
    EXPECT_EQ(recorder.drumUpdates.size(), 299u);
    EXPECT_EQ(*clock_->getDrumsLifeCooldownRemainTimes(), 300);

    // The battle has to be started before it is paused, because a start clears the pause. The
    // repair waits only while it is paused; once it resumes, the next tick gives 299.
    AssetsBattle::getInstance()->setIsAnyFighting(true);
    AssetsBattle::getInstance()->setIsPauseFighting(true);
    ticks(5);
    EXPECT_EQ(*clock_->getDrumsLifeCooldownRemainTimes(), 300);
    AssetsBattle::getInstance()->setIsPauseFighting(false);
    ticks(1);
    EXPECT_EQ(*clock_->getDrumsLifeCooldownRemainTimes(), 299);
    clock_->removeDrumsLifeObserver(&recorder);
}

TEST_F(AssetsTimerTest, StoppedDrumRepairEndsAtTheNextTickAndAStoredStopRestartsAFullPeriod) {
    DrumRecorder recorder;
    clock_->addDrumsLifeObserver(&recorder);
    // Stopping stores 0 at once but tells nobody; the finish is sent by the next tick.
    clock_->stopDrumsLifeCooldown();
    EXPECT_EQ(archive_->getDrumsLifeCooldownRemainTimes(), 0);
    ticks(1);
    EXPECT_EQ(recorder.drumFinished, 1);
    clock_->removeDrumsLifeObserver(&recorder);

    // A new run reading the stored 0 repairs again.
    restart();
    // The clock is looked up again, since clock_ was taken before the restart. The stored 0 is
    // read as a full period of 300, not as a repair that is over.
    EXPECT_EQ(*AssetsTimer::getInstance()->getDrumsLifeCooldownRemainTimes(), 300);
}

TEST_F(AssetsTimerTest, OfferFinishesOnItsLastSecondThenStaysSilent) {
    DrumRecorder recorder;
    clock_->addPreferentialCooldownObserver(&recorder);
    clock_->doPreferentialCooldown();
    EXPECT_EQ(archive_->getPreferentialCDTimes(), 7200);
    EXPECT_EQ(archive_->isBuyPreferential(), 0);
    // Calling the offer's own updater leaves out the rest of the tick, such as yield and saves.
    // After 7199 steps one second is left.
    for (int i = 0; i < 7199; ++i) clock_->updatePreferentialTimes(1);
    EXPECT_EQ(recorder.offerUpdates.size(), 7199u);
    EXPECT_EQ(recorder.offerFinished, 0);
    // The first call uses up the last second and sends the finish without an update. The second
    // finds nothing left and sends neither.
    clock_->updatePreferentialTimes(1);
    clock_->updatePreferentialTimes(1);
    EXPECT_EQ(recorder.offerFinished, 1);
    EXPECT_EQ(recorder.offerUpdates.size(), 7199u);
    EXPECT_EQ(*clock_->getPreferentialCooldownRemainTimes(), 0);
    clock_->removePreferentialCooldownObserver(&recorder);
}

TEST_F(AssetsTimerTest, BuffsCountDownToZeroAndEndTogether) {
    clock_->doAddMyAtkCooldown(2);
    clock_->doReduceEnemyDefCooldown(10);
    ticks(1);
    EXPECT_EQ(*clock_->getAddMyAtkCDRemainTimes(), 1);
    ticks(1);
    EXPECT_EQ(*clock_->getAddMyAtkCDRemainTimes(), 0);
    EXPECT_EQ(*clock_->getReduceEnemyDefCDRemainTimes(), 8);
    // A step larger than the 8 seconds left stops at 0 and does not go negative.
    clock_->updateReduceEnemyDefCooldownTimes(100);
    EXPECT_EQ(*clock_->getReduceEnemyDefCDRemainTimes(), 0);
    clock_->doAddMyDefCooldown(5);
    clock_->doReduceEnemyAtkCooldown(5);
    // Two buffs with time left are ended by one call, with no tick needed.
    clock_->removeGeneralSkillEffect();
    EXPECT_EQ(*clock_->getAddMyDefCDRemainTimes(), 0);
    EXPECT_EQ(*clock_->getReduceEnemyAtkCDRemainTimes(), 0);
}

// Pairs a number of seconds with the text it must give.
struct TimeTextCase {
    long long seconds;
    const char* text;
};

// Only the seconds are padded to two digits: 3725 is 1 hour, 2 minutes and 5 seconds, so 1:2:05.
// Below a written unit the smaller ones are kept even when zero, so 86405, a day and 5 seconds,
// gives 1:0:0:05. Without a larger unit the seconds stand alone, and negative input reads as 00.
TEST(AssetsTimerTextTest, CountdownTextWritesSmallerUnitsOnceALargerOneIsWritten) {
    const TimeTextCase cases[] = {
        {3725, "1:2:05"}, {65, "1:05"},    {3605, "1:0:05"}, {7200, "2:0:00"}, {86405, "1:0:0:05"},
        {90061, "1:1:1:01"}, {59, "59"}, {5, "05"},       {0, "00"},       {-7, "00"},
    };
    for (const auto& c : cases) EXPECT_EQ(AssetsTimer::convertTimeInfo(c.seconds), c.text) << c.seconds;
}

}  // namespace
