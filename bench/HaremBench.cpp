// The harem with all twelve ladies owned: the offline catch-up of the longest absence, settled
// by stretches, and one clock tick.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchGameData.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"
#include "MainScreen/HaremManager.h"

namespace {

// Loads the catalogue twice: the first load only supplies each lady's cityId, and the second
// follows the stored city list, so what it reads from the archive includes it.
HaremManager* haremWithEveryLady() {
    GameArchiveManager::getInstance();
    GamePlayData* catalogue = GamePlayData::getInstance();
    catalogue->loadDataFromGamePlay();
    // Ids are joined with dashes after city 1, so ladies in cities 5 and 9 would give "1-5-9"; a
    // repeated id is not filtered out.
    std::string cities = "1";
    for (int n = 0; n < kHaremCount; ++n) {
        cities += "-" + std::to_string(catalogue->getHaremData(static_cast<HaremType>(n)).cityId);
    }
    GameDatabase::getInstance()->setGameAValueForKey("Team_1_OccupiedCities", cities);
    GamePlayData::resetInstance();
    GamePlayData::getInstance()->loadDataFromGamePlay();
    HaremManager::destroyInstance();
    return HaremManager::getInstance();
}

void fillEveryLady(HaremManager* harem) {
    for (int n = 0; n < kHaremCount; ++n) harem->onHaremChargeIntimacyAllStar(static_cast<HaremType>(n));
}

void BM_HaremCatchUpOf14400Seconds(benchmark::State& state) {
    if (!BenchGameData::get().ready()) return state.SkipWithError("no game data");
    HaremManager* harem = haremWithEveryLady();
    for (auto _ : state) {
        state.PauseTiming();
        // Refilled untimed before each catch-up, as the next one would otherwise start from
        // whatever the last 14400 seconds left.
        fillEveryLady(harem);
        state.ResumeTiming();
        harem->onUpdateBackgroundTimes(14400);
    }
}
BENCHMARK(BM_HaremCatchUpOf14400Seconds)->Unit(benchmark::kMicrosecond);

void BM_HaremTick(benchmark::State& state) {
    if (!BenchGameData::get().ready()) return state.SkipWithError("no game data");
    HaremManager* harem = haremWithEveryLady();
    // Filled once only, so each tick carries on from the state the previous tick left.
    fillEveryLady(harem);
    for (auto _ : state) harem->updatePerSecond(1.0f);
}
BENCHMARK(BM_HaremTick)->Unit(benchmark::kMicrosecond);

}  // namespace
