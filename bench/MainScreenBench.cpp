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
#include "PackagedDataFolder.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

namespace {

// The main screen built on the packaged game data and a fresh archive, past the tutorial.
class ScreenRun {
public:
    ScreenRun() : folder_("quindar-main-screen-bench") {
        // A fresh clock per run: its autosave counter starts again with the fresh archive.
        AssetsTimer::destroyInstance();
        GameArchiveManager::getInstance()->setTutorialCount(26);
        harness_.runScene();
        layer_ = MainGameLayer::create();
        harness_.scene()->addChild(layer_);
        harness_.advanceFrames(1);
    }
    ~ScreenRun() {
        layer_->removeFromParent();
        s2d::AutoreleasePool::getInstance()->clear();
        GamePlayData::resetInstance();
        GameArchiveManager::destroyInstance();
    }
    MainGameLayer* layer() const { return layer_; }

private:
    s2d::testkit::Harness harness_{s2d::Size(512, 768)};
    s2d::testkit::ScopedPlaceholderFrames frames_;
    PackagedDataFolder folder_;
    MainGameLayer* layer_ = nullptr;
};

// Summoning minister 2 with its list reload (the level taken back between iterations).
void BM_SummonWithListReload(benchmark::State& state) {
    ScreenRun run;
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
    ScreenRun run;
    AssetsTimer* timer = AssetsTimer::getInstance();
    timer->start();
    for (auto _ : state) timer->tick(1.0f);
}
BENCHMARK(BM_ClockTickWithTheBuiltScreen)->Unit(benchmark::kMicrosecond);

// The same tick with the autosave (every 60th tick, with the archive backup every tenth save)
// measured apart: what the screen and the ledgers cost each second.
void BM_ClockTickWithTheBuiltScreenWithoutSave(benchmark::State& state) {
    ScreenRun run;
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
