// Start-up step 2: the whole catalogue loaded from the game data (key derivation excluded: the
// files are opened once before timing).
#include <benchmark/benchmark.h>

#include "BenchGameData.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"

namespace {

void BM_LoadCatalogue(benchmark::State& state) {
    if (!BenchGameData::get().ready()) return state.SkipWithError("no game data");
    GameArchiveManager::getInstance();
    for (auto _ : state) {
        GamePlayData::resetInstance();
        GamePlayData::getInstance()->loadDataFromGamePlay();
    }
}
BENCHMARK(BM_LoadCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
