// Start-up table loading and archive writes of GameDatabase on encrypted files.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "BenchGameData.h"
#include "FullSaveTiming.h"
#include "Data/DatabaseKey.h"
#include "Data/DerivedKeyCache.h"
#include "Data/GameDatabase.h"
#include "Data/KeyDerivation.h"
#include "GameArchiveManager/ArchiveTransaction.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/GamePlayData.h"
#include "PackagedDataFolder.h"
#include "s2d/Director.h"

namespace {

// Every loader the start-up steps run, once each (ministers through their cache's first fill).
void loadEveryTable(GameDatabase* db) {
    benchmark::DoNotOptimize(db->getBattleData());
    benchmark::DoNotOptimize(db->getAllSoldierBattleAnimationInfos());
    benchmark::DoNotOptimize(db->getMinisterAddtionDatas());
    benchmark::DoNotOptimize(db->getMinisterSkillInfoDatas());
    benchmark::DoNotOptimize(db->getMinisterConsumeData());
    benchmark::DoNotOptimize(db->getRunnersDatas());
    benchmark::DoNotOptimize(db->getSodrunOfficeData());
    benchmark::DoNotOptimize(db->getCourtLevelData());
    benchmark::DoNotOptimize(db->getCourtStepData());
    benchmark::DoNotOptimize(db->getSodrunDrumsDatas());
    benchmark::DoNotOptimize(db->getStateInfos());
    benchmark::DoNotOptimize(db->getAllCityInfos());
    benchmark::DoNotOptimize(db->getInitTeamInfos());
    benchmark::DoNotOptimize(db->getAllLevelInfos());
    benchmark::DoNotOptimize(db->getEliteLevelInfos());
    benchmark::DoNotOptimize(db->getEnemySoldierDatas());
    for (int t = 0; t < 4; ++t) {
        benchmark::DoNotOptimize(db->getSoldierBaseDatas(t));
        benchmark::DoNotOptimize(db->getStateTechnologyData(static_cast<StateTechnologyType>(t)));
    }
    benchmark::DoNotOptimize(db->getSoldierTrainDatas());
    benchmark::DoNotOptimize(db->getMyGeneralOverviewDatas());
    for (int g = 0; g < 21; ++g) benchmark::DoNotOptimize(db->getMyGeneralPropertyDatas(static_cast<GENERAL_TYPES>(g)));
    benchmark::DoNotOptimize(db->getEnemyGeneralOverviewDatas());
    for (const char* name : {"S1", "1003", "1004"}) benchmark::DoNotOptimize(db->getEnemyGeneralPropertyDatas(name));
    benchmark::DoNotOptimize(db->getArtifactDatas());
    benchmark::DoNotOptimize(db->getMyEquipDescribeDatas());
    benchmark::DoNotOptimize(db->getMyGeneralBuffDatas());
    benchmark::DoNotOptimize(db->getGeneralEquipData());
    benchmark::DoNotOptimize(db->getGeneralAwakenData());
    benchmark::DoNotOptimize(db->getGeneralSkillUpgData());
    benchmark::DoNotOptimize(db->getDefCampDataVec());
    benchmark::DoNotOptimize(db->getDefWallDataVec());
    benchmark::DoNotOptimize(db->getDefMoatDataVec());
    benchmark::DoNotOptimize(db->getDefATDataVec());
    benchmark::DoNotOptimize(db->getStoreData());
    benchmark::DoNotOptimize(db->getCardDatas());
    benchmark::DoNotOptimize(db->getAchievementScroll());
    benchmark::DoNotOptimize(db->getAchievementData());
    benchmark::DoNotOptimize(db->getActiveEventData());
    benchmark::DoNotOptimize(db->getMsgBoxData());
    benchmark::DoNotOptimize(db->getHaremDataVec());
    benchmark::DoNotOptimize(db->getHaremDialogContentDataMap());
    benchmark::DoNotOptimize(db->getHaremDialogDataVec());
}

// One page key of the two a cold start derives (the game data's and the new archive's): the
// database key over a file's 16-byte salt, SQLCipher's rounds.
void BM_StartupKeyDerivation(benchmark::State& state) {
    const std::string passphrase = DatabaseKey::key();
    const std::string salt("\x3c\x91\x07\xe2\x5a\x10\xbf\x44\x68\xd3\x2e\x81\x9f\x06\x75\xca", DerivedKeyCache::kSaltLength);
    for (auto _ : state) {
        benchmark::DoNotOptimize(KeyDerivation::pbkdf2HmacSha1(passphrase, salt, DerivedKeyCache::kDerivationRounds,
                                                               DerivedKeyCache::kKeyLength));
    }
}
BENCHMARK(BM_StartupKeyDerivation)->Unit(benchmark::kMillisecond);

void BM_LoadEveryGameDataTable(benchmark::State& state) {
    if (!BenchGameData::get().ready()) return state.SkipWithError("no game data");
    GameDatabase* db = GameDatabase::getInstance();
    benchmark::DoNotOptimize(db->getMinisterDatas());
    for (auto _ : state) loadEveryTable(db);
}
BENCHMARK(BM_LoadEveryGameDataTable)->Unit(benchmark::kMillisecond);

void BM_ArchiveKeyWrite(benchmark::State& state) {
    BenchGameData::get();
    GameDatabase* db = GameDatabase::getInstance();
    db->setGameAValueForKey("kBenchKey", "0");
    int i = 0;
    for (auto _ : state) db->setGameAValueForKey("kBenchKey", std::to_string(++i));
}
BENCHMARK(BM_ArchiveKeyWrite)->Unit(benchmark::kMicrosecond);

void BM_ArchiveFullSaveOfHundredKeys(benchmark::State& state) {
    BenchGameData::get();
    GameDatabase* db = GameDatabase::getInstance();
    std::vector<std::string> keys;
    for (int k = 0; k < 100; ++k) keys.push_back("kBenchSave" + std::to_string(k));
    int i = 0;
    for (auto _ : state) {
        ArchiveTransaction scope;
        for (const std::string& key : keys) db->setGameAValueForKey(key, std::to_string(++i));
        scope.commit();
    }
}
BENCHMARK(BM_ArchiveFullSaveOfHundredKeys)->Unit(benchmark::kMillisecond);

// A fresh packaged folder whose managers go with it: they hold the database they were loaded from.
class FreshArchive {
public:
    explicit FreshArchive(const std::string& name) : folder_(name) {}
    ~FreshArchive() {
        GameArchiveManager::destroyInstance();
        AssetsTimer::destroyInstance();
        GamePlayData::resetInstance();
    }

private:
    PackagedDataFolder folder_;
};

// One scope writing N keys into a fresh archive whose row holds just those keys (and the
// template's): the cost should grow with N, not with N times the row's width.
void BM_ArchiveSaveOfKeys(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    FreshArchive folder("quindar-archive-save-bench");
    GameDatabase* db = GameDatabase::getInstance();
    std::vector<std::string> keys;
    for (int k = 0; k < count; ++k) keys.push_back("kBenchSave" + std::to_string(k));
    const auto save = [&](int round) {
        ArchiveTransaction scope;
        for (const std::string& key : keys) db->setGameAValueForKey(key, std::to_string(round) + key);
        return scope.commit();
    };
    save(0);  // adds the columns, untimed
    int round = 0;
    for (auto _ : state) {
        if (!save(++round)) return state.SkipWithError("the save did not commit");
    }
    state.counters["keys"] = count;
}
BENCHMARK(BM_ArchiveSaveOfKeys)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

// The game's full save (every ledger and manager) on the packaged archive of a player past the
// tutorial, the backup not due.
void BM_GameFullSave(benchmark::State& state) {
    FreshArchive folder("quindar-full-save-bench");
    AssetsTimer::destroyInstance();
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    archive->setTutorialCount(26);
    archive->save();  // adds the columns and makes the first backup, untimed
    timeFullSaves(state);
}
BENCHMARK(BM_GameFullSave)->Unit(benchmark::kMillisecond);

// The whole backup of a late player's archive (400 keys) made at once, as at the background.
void BM_ArchiveBackupAtOnce(benchmark::State& state) {
    FreshArchive folder("quindar-archive-backup-bench");
    GameDatabase* db = GameDatabase::getInstance();
    {
        ArchiveTransaction scope;
        for (int k = 0; k < 400; ++k) db->setGameAValueForKey("kBenchSave" + std::to_string(k), std::to_string(k));
        scope.commit();
    }
    for (auto _ : state) {
        if (!db->backupArchive()) return state.SkipWithError("the backup failed");
    }
}
BENCHMARK(BM_ArchiveBackupAtOnce)->Unit(benchmark::kMillisecond);

// The periodic backup of the same archive, a few pages a frame: the time is the longest stretch
// the backup takes from one frame (its start, in the save's frame, or one slice); the counters
// give the slices and the main thread's whole share.
void BM_ArchiveBackupLongestSlice(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    FreshArchive folder("quindar-archive-backup-slices-bench");
    GameDatabase* db = GameDatabase::getInstance();
    {
        ArchiveTransaction scope;
        for (int k = 0; k < 400; ++k) db->setGameAValueForKey("kBenchSave" + std::to_string(k), std::to_string(k));
        scope.commit();
    }
    s2d::Director* director = s2d::Director::getInstance();
    double slices = 0;
    double total = 0;
    for (auto _ : state) {
        Clock::duration longest{};
        Clock::duration whole{};
        auto begun = Clock::now();
        if (!db->startArchiveBackup()) return state.SkipWithError("the backup did not start");
        for (;;) {
            const Clock::duration spent = Clock::now() - begun;
            longest = std::max(longest, spent);
            whole += spent;
            if (!db->isArchiveBackupUnderway()) break;
            // The rest of a frame's time, in which the sync's thread runs.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++slices;
            begun = Clock::now();
            director->mainLoopMicros(16667);
        }
        total += std::chrono::duration<double, std::milli>(whole).count();
        state.SetIterationTime(std::chrono::duration<double>(longest).count());
    }
    state.counters["slices"] = benchmark::Counter(slices, benchmark::Counter::kAvgIterations);
    state.counters["main_thread_ms"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ArchiveBackupLongestSlice)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
