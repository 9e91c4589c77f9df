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

}  // namespace
