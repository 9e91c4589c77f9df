// The generals and army tabs on the packaged game data: rebuilding the general list with every
// general listed, rebuilding the army list, and one coin change reaching the army rows.
#include <benchmark/benchmark.h>

#include "BenchGameData.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/GamePlayData.h"
#include "Generals/GeneralUpgradeScroll.h"
#include "Generals/SoldierUpgradeScroll.h"
#include "s2d/Ref.h"
#include "testkit/Harness.h"

namespace {

constexpr int kGenerals = 21;
const s2d::Size kWindow(512, 768);
const s2d::Size kListSize(512, 600);

// Called untimed by each benchmark before it creates its list, so the catalogue is loaded and the
// archive filled by the time rows are built.
void prepare() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    GamePlayData::getInstance()->loadDataFromGamePlay();
    // Ids 0 to 20 each get a count of 1, so no general is left out for having no debris.
    for (int id = 0; id < kGenerals; ++id) archive->setGeneralHasDebrisNumber(static_cast<GENERAL_TYPES>(id), 1);
}

void BM_GeneralListRebuildOf21Rows(benchmark::State& state) {
    if (!BenchGameData::get().ready()) return state.SkipWithError("no game data");
    s2d::testkit::Harness harness(kWindow);
    prepare();
    // Declared after the harness, so it is destroyed first; the reference held here also keeps the
    // list alive when the loop clears the autorelease pool.
    s2d::RefPtr<GeneralUpgradeScroll> list(GeneralUpgradeScroll::createWithContentSize(kListSize));
    for (auto _ : state) {
        list->reloadUpgradeItems();
        state.PauseTiming();
        // The loop runs no frames, so objects autoreleased by a rebuild would pile up from one
        // iteration to the next; they are dropped here with the clock stopped.
        s2d::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(list->getRows().size());
}
BENCHMARK(BM_GeneralListRebuildOf21Rows)->Unit(benchmark::kMillisecond);

void BM_ArmyListRebuild(benchmark::State& state) {
    if (!BenchGameData::get().ready()) return state.SkipWithError("no game data");
    s2d::testkit::Harness harness(kWindow);
    prepare();
    s2d::RefPtr<SoldierUpgradeScroll> list(SoldierUpgradeScroll::createWithContentSize(kListSize));
    for (auto _ : state) {
        list->reloadUpgradeItems();
        state.PauseTiming();
        s2d::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ArmyListRebuild)->Unit(benchmark::kMillisecond);

void BM_CoinChangeThroughTheArmyRows(benchmark::State& state) {
    if (!BenchGameData::get().ready()) return state.SkipWithError("no game data");
    s2d::testkit::Harness harness(kWindow);
    prepare();
    // The loop never touches the list; it is held so that its rows exist while the coins change.
    s2d::RefPtr<SoldierUpgradeScroll> list(SoldierUpgradeScroll::createWithContentSize(kListSize));
    AssetsCoin* coins = AssetsCoin::getInstance();
    long long balance = 1000;
    // The increment comes first, so the balances set are 1001, 1002 and so on: no iteration
    // repeats the previous amount.
    for (auto _ : state) coins->setCurrentCoinNumber(BigInteger(++balance));
}
BENCHMARK(BM_CoinChangeThroughTheArmyRows)->Unit(benchmark::kMicrosecond);

}  // namespace
