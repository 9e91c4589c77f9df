/*
 * Measures the archive manager's save through the caller's benchmark state, taking the key count
 * as the difference in the database's running access counter around one save.
 */
#include "FullSaveTiming.h"

#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"

void timeFullSaves(benchmark::State& state) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    GameDatabase* db = GameDatabase::getInstance();
    const long long before = db->getArchiveKeyAccessCount();
    archive->save();
    state.counters["keys"] = static_cast<double>(db->getArchiveKeyAccessCount() - before);
    for (auto _ : state) {
        if (!archive->save()) return state.SkipWithError("the save did not commit");
    }
}
