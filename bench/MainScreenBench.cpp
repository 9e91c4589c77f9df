#include <benchmark/benchmark.h>

#include <string>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/GamePlayData.h"
#include "MainScreen/MainGameLayer.h"
#include "MainScreen/MinisterUpgItem.h"
#include "MainScreen/OfficeUpgradeScroll.h"
#include "MainScreenRun.h"

namespace {

constexpr const char* kFolder = "quindar-main-screen-bench";

// Summoning minister 2 with its list reload (the level taken back between iterations).
void BM_SummonWithListReload(benchmark::State& state) {
    MainScreenRun run(kFolder);
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    MinisterUpgItem* row = run.layer()->getCourtList()->getRow(2);
    archive->setMinisterLevel(1, 1);
    for (auto _ : state) {
        state.PauseTiming();
        archive->setMinisterLevel(2, 0);
        AssetsCoin::getInstance()->setCurrentCoinNumber(BigInteger(200));
        state.ResumeTiming();
        row->toggleUpgButton(nullptr);
    }
}
BENCHMARK(BM_SummonWithListReload)->Unit(benchmark::kMillisecond);

// One game-clock tick with the whole screen built: every court row refreshes its button.
void BM_ClockTickWithTheBuiltScreen(benchmark::State& state) {
    MainScreenRun run(kFolder);
    AssetsTimer* timer = AssetsTimer::getInstance();
    timer->start();
    for (auto _ : state) timer->tick(1.0f);
}
BENCHMARK(BM_ClockTickWithTheBuiltScreen)->Unit(benchmark::kMicrosecond);

// The same tick with the autosave (every 60th tick, with the archive backup every tenth save)
// measured apart: what the screen and the ledgers cost each second.
void BM_ClockTickWithTheBuiltScreenWithoutSave(benchmark::State& state) {
    MainScreenRun run(kFolder);
    AssetsTimer* timer = AssetsTimer::getInstance();
    timer->start();
    int ticks = 0;
    for (auto _ : state) {
        if (++ticks % static_cast<int>(AssetsTimer::kSaveInterval) == 0) {
            state.PauseTiming();
            timer->tick(1.0f);
            state.ResumeTiming();
        } else {
            timer->tick(1.0f);
        }
    }
}
// A fixed count, as the untimed saves would otherwise stretch the run (see BM_ClockTickWithoutSave).
BENCHMARK(BM_ClockTickWithTheBuiltScreenWithoutSave)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
