#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsPrestige.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/GamePlayData.h"
#include "PackagedDataFolder.h"

namespace {

// A run over the packaged game data with a fresh archive in a scratch writable folder, every
// minister summoned at level 10.
class EconomyRun {
public:
    EconomyRun() : folder_("quindar-economy-bench", PackagedDataFolder::Logging::kKeep) {
        GameArchiveManager* archive = GameArchiveManager::getInstance();
        for (int i = 1; i < GamePlayData::getInstance()->getMinisterDataCount(); ++i) archive->setMinisterLevel(i, 10);
        AssetsCoin::getInstance()->updateCurrentCoinYieldSpeed();
    }

private:
    PackagedDataFolder folder_;
};

EconomyRun& economy() {
    static EconomyRun run;
    return run;
}

class CoinListener : public AssetsCoinProtocol {
public:
    void onAssetsCoinNumberUpdated(BigInteger balance) override { benchmark::DoNotOptimize(balance); }
    void onAssetsCoinYieldSpeedUpdated(BigInteger yield) override { benchmark::DoNotOptimize(yield); }
};

class ClockListener : public WuHuangWanSuiCooldownProtocol,
                      public YuZhiWeiLaiCooldownProtocol,
                      public ZhongQinZhuWoCooldownProtocol,
                      public drumsLifeProtocol,
                      public LimitedTimePreferentialProtocol,
                      public AssetsPrestigeProtocol {
public:
    void onWuHuangWanSuiCooldownUpdate(std::vector<long long>& c) override { benchmark::DoNotOptimize(c.data()); }
    void onWuHuangWanSuiCooldownFinished(int) override {}
    void onWuHuangWanSuiSkillUpdate(std::vector<long long>& a) override { benchmark::DoNotOptimize(a.data()); }
    void onWuHuangWanSuiSkillFinished(int) override {}
    void onYuZhiWeiLaiCooldownUpdate(std::vector<long long>& c) override { benchmark::DoNotOptimize(c.data()); }
    void onYuZhiWeiLaiCooldowndownFinished(int) override {}
    void onZhongQinZhuWoCooldownUpdate(std::vector<long long>& c) override { benchmark::DoNotOptimize(c.data()); }
    void onZhongQinZhuWoCooldowndownFinished(int) override {}
    void onZhongQinZhuWoSkillUpdate(std::vector<long long>& a) override { benchmark::DoNotOptimize(a.data()); }
    void onZhongQinZhuWoSkillFinished(int) override {}
    void onDrumsLifeCDUpdate(long long& r) override { benchmark::DoNotOptimize(r); }
    void onDrumsLifeCDFinished() override {}
    void onLimitedTimePreferentialCooldownUpdate(long long& r) override { benchmark::DoNotOptimize(r); }
    void onLimitedTimePreferentialCooldowndownFinished() override {}
    void onAssetsPrestigeNumberUpdated(BigInteger p) override { benchmark::DoNotOptimize(p); }
};

void BM_TapKowtow20Listeners(benchmark::State& state) {
    economy();
    AssetsCoin* coin = AssetsCoin::getInstance();
    std::vector<CoinListener> listeners(20);
    for (CoinListener& l : listeners) coin->addCoinNumberObserver(&l);
    for (auto _ : state) benchmark::DoNotOptimize(coin->tapKowtow());
    for (CoinListener& l : listeners) coin->removeCoinNumberObserver(&l);
}

// One tick with every minister's skills counting down, the four buffs, the drum and the offer
// running, about ten listeners on each list; the autosave is kept out of the measured ticks.
void BM_ClockTickWithoutSave(benchmark::State& state) {
    economy();
    // A fresh clock per run, so its autosave falls on the ticks kept out below.
    AssetsTimer::destroyInstance();
    AssetsTimer* clock = AssetsTimer::getInstance();
    AssetsCoin* coin = AssetsCoin::getInstance();
    std::vector<ClockListener> listeners(10);
    std::vector<CoinListener> coinListeners(10);
    for (ClockListener& l : listeners) {
        clock->addMinisterWuHuangWanSuiCooldownObserver(&l);
        clock->addMinisterYuZhiWeiLaiCooldownObserver(&l);
        clock->addMinisterZhongQinZhuWoCooldownObserver(&l);
        clock->addDrumsLifeObserver(&l);
        clock->addPreferentialCooldownObserver(&l);
        AssetsPrestige::getInstance()->addPrestigeNumberObserver(&l);
    }
    for (CoinListener& l : coinListeners) coin->addCoinNumberObserver(&l);
    const int ministers = GamePlayData::getInstance()->getMinisterDataCount();
    int ticks = 0;
    for (auto _ : state) {
        if (ticks % 50 == 0) {
            state.PauseTiming();
            for (int i = 0; i < ministers; ++i) {
                clock->doMinisterWuHuangWanSuiCooldown(i);
                clock->doMinisterYuZhiWeiLaiCooldown(i);
                clock->doMinisterZhongQinZhuWoCooldown(i);
            }
            clock->doAddMyAtkCooldown(1000);
            clock->doAddMyDefCooldown(1000);
            clock->doReduceEnemyAtkCooldown(1000);
            clock->doReduceEnemyDefCooldown(1000);
            clock->doPreferentialCooldown();
            state.ResumeTiming();
        }
        // Every 60th tick of the clock's life runs the full save: measured apart, not here.
        if (ticks % 60 == 59) {
            state.PauseTiming();
            clock->tick(1.0f);
            state.ResumeTiming();
        } else {
            clock->tick(1.0f);
        }
        ++ticks;
    }
    for (ClockListener& l : listeners) {
        clock->removeMinisterWuHuangWanSuiCooldownObserver(&l);
        clock->removeMinisterYuZhiWeiLaiCooldownObserver(&l);
        clock->removeMinisterZhongQinZhuWoCooldownObserver(&l);
        clock->removeDrumsLifeObserver(&l);
        clock->removePreferentialCooldownObserver(&l);
        AssetsPrestige::getInstance()->removePrestigeNumberObserver(&l);
    }
    for (CoinListener& l : coinListeners) coin->removeCoinNumberObserver(&l);
}

void BM_FullSaveEncryptedArchive(benchmark::State& state) {
    economy();
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    for (auto _ : state) archive->save();
}

}  // namespace

BENCHMARK(BM_TapKowtow20Listeners);
// A fixed count: each run of the loop pays its untimed saves, so letting the library grow the
// count to fill its timed half second made this one benchmark take minutes.
BENCHMARK(BM_ClockTickWithoutSave)->Iterations(20000);
BENCHMARK(BM_FullSaveEncryptedArchive)->Unit(benchmark::kMillisecond);
