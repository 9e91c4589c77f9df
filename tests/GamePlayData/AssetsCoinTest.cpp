/*
 * Checks the coin economy of AssetsCoin: what a tap and a second of idle yield pay, how the
 * balance and the lifetime total move, and what listeners and counters are told. Levels and
 * bonuses are written to the archive first, and updateCurrentCoinYieldSpeed then works out the
 * yield from them. Tests of critical taps replace the random source, so each draw is known.
 * Counters are compared with values read at the start of the test, not with fixed totals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/EconomyFixture.h"
#include "Task/AchievementManager/AchievementManager.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "s2d/Random.h"

namespace {

// Records every call in order, tagged with the listener's name.
class CoinRecorder : public AssetsCoinProtocol {
public:
    // The log is held by reference, so several recorders can write into one list and show the
    // order between listeners. The list must outlive its recorders.
    CoinRecorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void onAssetsCoinNumberUpdated(BigInteger balance) override {
        log_.push_back(name_ + " balance " + bigIntegerToString(balance));
    }
    void onAssetsCoinYieldSpeedUpdated(BigInteger yield) override {
        log_.push_back(name_ + " yield " + bigIntegerToString(yield));
    }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

class AssetsCoinTest : public EconomyTest {
protected:
    // The base set-up runs first, so the coin singleton is fetched only after the fixture has
    // prepared its data.
    void SetUp() override {
        EconomyTest::SetUp();
        coin_ = AssetsCoin::getInstance();
    }
    // Court level 1 pays 5 coins a plain tap.
    static constexpr int kBase = 5;
    AssetsCoin* coin_ = nullptr;
};

TEST_F(AssetsCoinTest, StartsFromTheArchiveAndTheCourtLevel) {
    EXPECT_EQ(coin_->getCurrentCoinNumber(), 100);
    EXPECT_EQ(coin_->getKowtowBase(), kBase);
    EXPECT_EQ(coin_->getCurrentKowtowCoinLevel(), 1);
    // The ruler's minister level is the court level.
    EXPECT_EQ(archive_->getMinisterLevel(0), 1);
}

TEST_F(AssetsCoinTest, YieldPerSecondSumsMinisterLaddersTimesTheRunnersBonus) {
    archive_->setMinisterLevel(1, 2);  // yield 102
    archive_->setMinisterLevel(3, 1);  // yield 301
    // The ladders of this fixture pay 100 times the minister's index plus the level, so minister 1
    // at level 2 gives 102 and minister 3 at level 1 gives 301. The recompute has to follow the
    // archive writes for the sum 403 to be seen.
    coin_->updateCurrentCoinYieldSpeed();
    EXPECT_EQ(coin_->getCoinYieldSpeed(), 403);
    archive_->setRunnersLevel(0, 1);
    archive_->setRunnersLevel(2, 3);
    // The runners multiply the summed yield, not single ministers: 403 x 1.8 = 725.4, which
    // becomes 725.
    coin_->updateCurrentCoinYieldSpeed();
    // 403 x 1.8, rounded half up.
    EXPECT_EQ(coin_->getCoinYieldSpeed(), 725);
    EXPECT_EQ(coin_->getAutoCoinNumbers(), 725);
}

TEST_F(AssetsCoinTest, MinisterLevelBeyondItsLadderYieldsTheLastRow) {
    // Level 99 lies past the end of the ladder. The lookup stops at the last row, so minister 2
    // pays 200 plus the number of ladder levels.
    archive_->setMinisterLevel(2, 99);
    coin_->updateCurrentCoinYieldSpeed();
    EXPECT_EQ(coin_->getCoinYieldSpeed(), 200 + kLadderLevels);
}

TEST_F(AssetsCoinTest, PlainTapAppliesManualTierBonusAndCritical) {
    // Each tap below uses one draw, in this order. A draw under the chance of 0.5 is critical, so
    // 0.9 misses and 0.1 hits.
    s2d::ScopedRandomSource random(std::make_shared<s2d::ScriptedRandomSource>(std::vector<double>{0.9, 0.1}));
    archive_->setAddQuindarLevel(1);           // x10
    archive_->setAddQuindarCoinsPercent(0.5f);  // x1.5
    archive_->setQuindarCritPercent(0.5f);
    archive_->setQuindarCritValue(3.0f);
    // The base 5 x 10 x 1.5 gives 75, and the critical tap multiplies that by 3 to 225.
    // Multiplying by 3 before dividing by 2 keeps the expected value exact in integers.
    EXPECT_EQ(coin_->getCoinNumbers(), kBase * 10 * 3 / 2);      // draw 0.9: no critical
    EXPECT_EQ(coin_->getCoinNumbers(), kBase * 10 * 3 / 2 * 3);  // draw 0.1: critical
}

TEST_F(AssetsCoinTest, CriticalChanceZeroNeverAndAboveOneAlwaysApplies) {
    // With an empty script the second argument supplies the draws. The lowest draw, 0.0, must
    // still miss at chance 0, so the comparison has to be strict.
    s2d::ScopedRandomSource random(std::make_shared<s2d::ScriptedRandomSource>(std::vector<double>{}, 0.0));
    archive_->setQuindarCritValue(2.0f);
    archive_->setQuindarCritPercent(0.0f);
    EXPECT_EQ(coin_->getCoinNumbers(), kBase);
    // A draw just under 1 is the hardest one to hit. A chance of 1.5 still covers it, and the tap
    // pays 5 x 2 = 10.
    s2d::ScopedRandomSource high(std::make_shared<s2d::ScriptedRandomSource>(std::vector<double>{}, 0.999999));
    archive_->setQuindarCritPercent(1.5f);
    EXPECT_EQ(coin_->getCoinNumbers(), kBase * 2);
}

TEST_F(AssetsCoinTest, TenFoldSkillReplacesEveryTapBonusAndBeatsTheMinuteSkill) {
    s2d::ScopedRandomSource random(std::make_shared<s2d::ScriptedRandomSource>(std::vector<double>{}, 0.0));
    // The tier and the certain critical are set so that they would change the pay if either skill
    // let them through.
    archive_->setAddQuindarLevel(3);
    archive_->setQuindarCritPercent(1.0f);
    archive_->setQuindarCritValue(5.0f);
    archive_->setMinisterLevel(1, 1);
    coin_->updateCurrentCoinYieldSpeed();
    AssetsTimer* clock = AssetsTimer::getInstance();
    clock->doMinisterZhongQinZhuWoCooldown(0);
    // The minute skill pays sixty seconds of yield: minister 1 at level 1 gives 101 a second, so a
    // tap pays 6060.
    EXPECT_EQ(coin_->getCoinNumbers(), coin_->getCoinYieldSpeed() * 60);
    // No tick runs in between, so both skills are active now. The tap falls to 5 x 10 = 50, which
    // shows that the ten-fold skill is chosen even where the minute skill would pay more.
    clock->doMinisterWuHuangWanSuiCooldown(0);
    EXPECT_EQ(coin_->getCoinNumbers(), kBase * 10);
}

TEST_F(AssetsCoinTest, TapCreditsBalanceAndLifetimeAndReportsToTheCounters) {
    const BigInteger kowtows = AchievementManager::getInstance()->getCurrentKowTowNum();
    const BigInteger coinsGot = AchievementManager::getInstance()->getCurrentGetCoinsNum();
    const BigInteger daily = ActiveEventManager::getInstance()->getCurrentKowtowNum();
    const BigInteger dailyMore = ActiveEventManager::getInstance()->getCurrentKowtowMoreNum();
    const BigInteger lifetime = coin_->getAllCoinNumber();
    std::vector<std::string> log;
    CoinRecorder recorder("a", log);
    coin_->addCoinNumberObserver(&recorder);

    // One tap moves the balance, the lifetime total and four counters. The two kowtow counts and
    // the daily pair differ in unit from the coins counter: they rise by 1 per tap, it rises by
    // the coins paid.
    EXPECT_EQ(coin_->tapKowtow(), kBase);

    EXPECT_EQ(coin_->getCurrentCoinNumber(), 100 + kBase);
    EXPECT_EQ(coin_->getAllCoinNumber(), lifetime + kBase);
    EXPECT_EQ(AchievementManager::getInstance()->getCurrentKowTowNum(), kowtows + 1);
    EXPECT_EQ(AchievementManager::getInstance()->getCurrentGetCoinsNum(), coinsGot + kBase);
    EXPECT_EQ(ActiveEventManager::getInstance()->getCurrentKowtowNum(), daily + 1);
    EXPECT_EQ(ActiveEventManager::getInstance()->getCurrentKowtowMoreNum(), dailyMore + 1);
    // The yield is sent along with the balance even though it did not change.
    EXPECT_EQ(log, (std::vector<std::string>{"a balance 105", "a yield 0"}));
    coin_->removeCoinNumberObserver(&recorder);
}

TEST_F(AssetsCoinTest, EachListenerHearsBalanceThenYieldBeforeTheNext) {
    std::vector<std::string> log;
    CoinRecorder first("a", log);
    CoinRecorder second("b", log);
    coin_->addCoinNumberObserver(&first);
    coin_->addCoinNumberObserver(&second);
    coin_->addTotalCoinNumbers(5);
    // Both messages go to one listener before the next is served, in the order of registration.
    // Sending all balances first would give a, b, a, b.
    EXPECT_EQ(log, (std::vector<std::string>{"a balance 105", "a yield 0", "b balance 105", "b yield 0"}));
    coin_->removeCoinNumberObserver(&first);
    coin_->removeCoinNumberObserver(&second);
}

TEST_F(AssetsCoinTest, SpendingLeavesTheLifetimeTotalAndTheCoinsGotCounter) {
    const BigInteger lifetime = coin_->getAllCoinNumber();
    const BigInteger coinsGot = AchievementManager::getInstance()->getCurrentGetCoinsNum();
    coin_->setCurrentCoinNumber(40);
    EXPECT_EQ(coin_->getCurrentCoinNumber(), 40);
    EXPECT_EQ(coin_->getAllCoinNumber(), lifetime);
    // A negative amount is a way of spending: it takes 40 down to 10 and, like the lower balance
    // set above, leaves lifetime and counter alone.
    coin_->addTotalCoinNumbers(-30);
    EXPECT_EQ(coin_->getCurrentCoinNumber(), 10);
    EXPECT_EQ(coin_->getAllCoinNumber(), lifetime);
    EXPECT_EQ(AchievementManager::getInstance()->getCurrentGetCoinsNum(), coinsGot);
}

TEST_F(AssetsCoinTest, RaisingTheBalanceCountsTheRiseAsCoinsGot) {
    coin_->setCurrentCoinNumber(100);
    const BigInteger lifetime = coin_->getAllCoinNumber();
    const BigInteger coinsGot = AchievementManager::getInstance()->getCurrentGetCoinsNum();
    // Setting a higher balance counts only the difference, 700 - 100 = 600, as earned. The 50
    // added afterwards brings both totals to 650.
    coin_->setCurrentCoinNumber(700);
    EXPECT_EQ(coin_->getAllCoinNumber(), lifetime + 600);
    EXPECT_EQ(AchievementManager::getInstance()->getCurrentGetCoinsNum(), coinsGot + 600);
    coin_->addTotalCoinNumbers(50);
    EXPECT_EQ(coin_->getAllCoinNumber(), lifetime + 650);
    EXPECT_EQ(AchievementManager::getInstance()->getCurrentGetCoinsNum(), coinsGot + 650);
}

TEST_F(AssetsCoinTest, IdleYieldCreditsNSecondsAndTellsOnceEvenForNone) {
    archive_->setMinisterLevel(1, 1);  // 101 a second
    coin_->updateCurrentCoinYieldSpeed();
    std::vector<std::string> log;
    CoinRecorder recorder("a", log);
    coin_->addCoinNumberObserver(&recorder);
    const BigInteger lifetime = coin_->getAllCoinNumber();
    // Zero seconds credit nothing, but the listener still gets its balance and yield messages,
    // hence two entries.
    coin_->yieldForSeconds(0);
    EXPECT_EQ(coin_->getCurrentCoinNumber(), 100);
    EXPECT_EQ(log.size(), 2u);
    // Three seconds are paid in one credit of 3 x 101 = 303. The log grows by two entries, not
    // six, because listeners are told once per call.
    coin_->yieldForSeconds(3);
    EXPECT_EQ(coin_->getCurrentCoinNumber(), 100 + 303);
    EXPECT_EQ(coin_->getAllCoinNumber(), lifetime + 303);
    EXPECT_EQ(log.size(), 4u);
    coin_->removeCoinNumberObserver(&recorder);
}

TEST_F(AssetsCoinTest, OnHookCoinsAreYieldTimesPositiveSeconds) {
    EXPECT_EQ(AssetsCoin::getOnHookCoinCount(14400, 3), 43200);
    EXPECT_EQ(AssetsCoin::getOnHookCoinCount(0, 3), 0);
    // Negative seconds count as none, so the result never takes coins away.
    EXPECT_EQ(AssetsCoin::getOnHookCoinCount(-5, 3), 0);
}

TEST_F(AssetsCoinTest, KowtowLevelTakesTheRowAndWritesTheRulersLevel) {
    // Level 7 pays 7 x 5 = 35 a tap. The level is also written to minister 0 in the archive, which
    // keeps the court and the ruler equal.
    coin_->setCurrentKowtowCoinLevel(7);
    EXPECT_EQ(coin_->getKowtowBase(), 35);
    EXPECT_EQ(archive_->getMinisterLevel(0), 7);
}

}  // namespace
