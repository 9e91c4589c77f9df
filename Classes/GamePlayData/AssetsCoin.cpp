/*
 * Holds the coin balance and what moves it: taps, direct credits and debits, and the yield the
 * clock pays each second. Each of these changes the figures first and broadcasts once at the end.
 * What a tap pays depends on the clock's skill times and the archive's upgrade figures. The yield
 * is a cached sum over the ministers, so updateCurrentCoinYieldSpeed has to run again after a
 * minister's level changes.
 */
#include "GamePlayData/AssetsCoin.h"

#include <memory>
#include <vector>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "Task/AchievementManager/AchievementManager.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "s2d/Random.h"

namespace {

std::unique_ptr<AssetsCoin> g_instance;

// The ruler's entry of a per-minister skill list is active while above 0.
bool rulerSkillActive(const std::vector<long long>& activeTimes) {
    // The list is empty while the clock knows of no ministers, so that is checked before entry 0
    // is read.
    return !activeTimes.empty() && activeTimes[0] > 0;
}

}  // namespace

AssetsCoin* AssetsCoin::getInstance() {
    if (!g_instance) {
        // Assigned before the yield is worked out: the court manager and the rule table may ask
        // for the ledger while it is being built.
        g_instance.reset(new AssetsCoin());
        // This order matters: setting the level writes the ruler's minister level, which the yield
        // sum then reads at index 0.
        g_instance->setCurrentKowtowCoinLevel(CourtManager::getInstance()->getCurrentCourtLevel());
        g_instance->updateCurrentCoinYieldSpeed();
    }
    return g_instance.get();
}

void AssetsCoin::destroyInstance() { g_instance.reset(); }

bool AssetsCoin::hasInstance() { return g_instance != nullptr; }

AssetsCoin::AssetsCoin() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    balance_ = archive->getCurrentCoins();
    lifetimeTotal_ = archive->getAllGetCoins();
}

void AssetsCoin::messageAllCoinNumberObservers() {
    listeners_.forEach([this](AssetsCoinProtocol* listener) {
        listener->onAssetsCoinNumberUpdated(balance_);
        listener->onAssetsCoinYieldSpeedUpdated(yieldPerSecond_);
    });
}

BigInteger AssetsCoin::getCoinNumbers() {
    AssetsTimer* clock = AssetsTimer::getInstance();
    // This skill wins when both run, and neither one gets the tier, bonus or critical hit: a base
    // of 50 pays 500.
    if (rulerSkillActive(clock->getWuHuangWanSuiSkillCooldownRemainTimes())) {
        return kowtowBase_ * kTenFoldSkillMultiple;
    }
    if (rulerSkillActive(clock->getZhongQinZhuWoSkillRemainTimes())) {
        return yieldPerSecond_ * kMinutePerTapSeconds;
    }

    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const int tier = archive->getAddQuindarLevel();
    // With a base of 50, a tier multiple of 2 and a bonus of 0.25, a plain tap pays 50 x 2 x 1.25
    // = 125.
    BigInteger coins = kowtowBase_ * GameArchiveManager::getAddQuindarMultiple(tier);
    // The bonus is added to 1 in single precision, as the stored figures are floats.
    const float bonusFactor = 1.0f + archive->getAddQuindarCoinsPercent();
    scaleBigIntegerWithDouble(coins, bonusFactor);
    // The strict comparison means that a stored chance of 0 never hits.
    if (s2d::Random::getInstance()->unitClosed() < archive->getQuindarCritPercent()) {
        scaleBigIntegerWithDouble(coins, archive->getQuindarCritValue());
    }
    return coins;
}

BigInteger AssetsCoin::tapKowtow() {
    // Worked out once and reused, because a second call could roll the critical hit differently
    // and return another sum than the one credited.
    const BigInteger amount = getCoinNumbers();
    balance_ += amount;
    lifetimeTotal_ += amount;
    AchievementManager::getInstance()->setCurrentKowTowNum(1);
    AchievementManager::getInstance()->setCurrentGetCoinsNum(amount);
    ActiveEventManager::getInstance()->setCurrentKowtowNum(1);
    ActiveEventManager::getInstance()->setCurrentKowtowMoreNum(1);
    messageAllCoinNumberObservers();
    return amount;
}

void AssetsCoin::creditGain(const BigInteger& gain) {
    lifetimeTotal_ += gain;
    AchievementManager::getInstance()->setCurrentGetCoinsNum(gain);
}

void AssetsCoin::addTotalCoinNumbers(const BigInteger& x) {
    balance_ += x;
    if (x > 0) creditGain(x);
    messageAllCoinNumberObservers();
}

void AssetsCoin::setCurrentCoinNumber(const BigInteger& v) {
    // Must come before the balance is replaced: going from 100 to 130 credits 30, from 100 to 70
    // credits nothing.
    if (v > balance_) creditGain(v - balance_);
    balance_ = v;
    messageAllCoinNumberObservers();
}

void AssetsCoin::yieldForSeconds(long long n) {
    // With n at 0 or below nothing is credited, yet the listeners are still told.
    if (n > 0) {
        const BigInteger earned = yieldPerSecond_ * BigInteger(n);
        balance_ += earned;
        lifetimeTotal_ += earned;
    }
    messageAllCoinNumberObservers();
}

void AssetsCoin::updateCurrentCoinYieldSpeed() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    MinisterDataHelper* rules = MinisterDataHelper::getInstance();
    BigInteger sum;
    const int ministers = GamePlayData::getInstance()->getMinisterDataCount();
    for (int i = 0; i < ministers; ++i) sum += rules->getMinisterYield(i, archive->getMinisterLevel(i));
    const float runnersFactor = 1.0f + rules->getRunnersAddtion();
    // A sum of 200 with a runners' addition of 0.5 gives 300 a second.
    yieldPerSecond_ = multiBigIntegerWithDouble(sum, runnersFactor);
    messageAllCoinNumberObservers();
}

void AssetsCoin::setCurrentKowtowCoinLevel(int l) {
    kowtowLevel_ = l;
    GameArchiveManager::getInstance()->setMinisterLevel(0, l);
    kowtowBase_ = MinisterDataHelper::getInstance()->getCourtLevelData(l).kowtowCoins;
}

int AssetsCoin::getCurrentKowtowCoinLevel() const { return CourtManager::getInstance()->getCurrentCourtLevel(); }

BigInteger AssetsCoin::getOnHookCoinCount(long long seconds, const BigInteger& yield) {
    // Negative spans count as no time too; 90 seconds at a yield of 20 pay 1800.
    if (seconds <= 0) return BigInteger();
    return yield * BigInteger(seconds);
}
