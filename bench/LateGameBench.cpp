// One game second of the main screen (60 frames, the clock's tick, the territory war, the harem,
// the autosave every 60th second) for a fresh player and for a late one: the first 46 cities
// held (one stretch across the map) and every other at the computer forces' war, every general
// bought, twenty war reports, twelve ladies courted, every minister and runner summoned. Both run
// in one binary, so their ratio is read from one run.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Data/GameDatabase.h"
#include "FullSaveTiming.h"
#include "GameArchiveManager/ArchiveTransaction.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/GamePlayData.h"
#include "MainScreen/HaremManager.h"
#include "MainScreen/MainGameLayer.h"
#include "Map/DebrisJsonData.h"
#include "Map/ForcesWarManager.h"
#include "PackagedDataFolder.h"
#include "Task/AchievementManager/AchievementManager.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

namespace {

constexpr int kHeldCities = 46;
constexpr int kFramesPerSecond = 60;

std::string joined(const std::vector<int>& ids) {
    std::string text;
    for (const int id : ids) text += (text.empty() ? "" : "-") + std::to_string(id);
    return text.empty() ? "NONE" : text;
}

// The late player's keys, stored as the host's --archive-set stores them.
void storeLatePlayer() {
    GamePlayData* catalogue = GamePlayData::getInstance();
    GameDatabase* db = GameDatabase::getInstance();
    ArchiveTransaction scope;
    std::vector<int> held;
    for (int city = 1; city <= kHeldCities; ++city) held.push_back(city);
    db->setGameAValueForKey("Team_1_OccupiedCities", joined(held));
    for (int team = eTeamType_ZhangJiao; team <= eTeamType_Last; ++team) {
        std::vector<int> cities;
        for (const int city : catalogue->getInitTeamInfo(static_cast<TeamType>(team)).initialCityIds) {
            if (city > kHeldCities) cities.push_back(city);
        }
        db->setGameAValueForKey("Team_" + std::to_string(team) + "_OccupiedCities", joined(cities));
    }
    int lastState = 0;
    for (const CityInfo& city : catalogue->getAllCityInfos()) {
        db->setGameAValueForKey("kCurrentUnlocked_" + std::to_string(city.stateId) + "_CityID", std::to_string(city.cityId));
        db->setGameAValueForKey("kCurrentUnlocked_" + std::to_string(city.cityId) + "_LevelIndex", "6");
        lastState = std::max(lastState, city.stateId);
    }
    db->setGameAValueForKey("kCurrentUnlockedStateID", std::to_string(lastState));
    for (int general = 0; general <= 20; ++general) {
        db->setGameAValueForKey("isGeneral_" + std::to_string(general) + "_Buy", "1");
        db->setGameAValueForKey("kGeneral_" + std::to_string(general) + "_Level", "100");
    }
    for (int slot = 0; slot < static_cast<int>(ForcesWarManager::kMaxReports); ++slot) {
        DebrisJsonData report = DebrisJsonData::none();
        report.atkTime = std::to_string(1798280100 + slot);
        report.atkTeamID = 2 + slot % 11;
        report.atkCityID = 1 + slot;
        report.isRead = slot % 2;
        db->setGameAValueForKey("GrandData_" + std::to_string(slot) + "_type", report.toJson());
    }
    for (int lady = 0; lady < 12; ++lady) db->setGameAValueForKey("KIntimacy" + std::to_string(lady), "100");
    for (int minister = 0; minister < 28; ++minister) {
        db->setGameAValueForKey("kMinister_" + std::to_string(minister) + "_Level", "50");
    }
    for (int runner = 0; runner < 6; ++runner) db->setGameAValueForKey("kRunners_" + std::to_string(runner) + "_Level", "10");
    scope.commit();
}

// The main screen built on a fresh archive past the tutorial, the late keys stored first when
// asked, with the clock running.
class GameRun {
public:
    explicit GameRun(bool late) : folder_("quindar-late-game-bench") {
        if (late) {
            storeLatePlayer();
            // Everything loaded from the archive loads again from the late keys.
            GameArchiveManager::destroyInstance();
            ForcesWarManager::destroyInstance();
            GamePlayData::resetInstance();
            GamePlayData::getInstance()->loadDataFromGamePlay();
        }
        AssetsTimer::destroyInstance();
        GameArchiveManager::getInstance()->setTutorialCount(26);
        AchievementManager::getInstance()->loadDataFromGamePlay();
        ActiveEventManager::getInstance()->loadDataFromGamePlay();
        HaremManager::getInstance();
        harness_.runScene();
        layer_ = MainGameLayer::create();
        harness_.scene()->addChild(layer_);
        AssetsTimer::getInstance()->start();
        // Past the first save and the first backup.
        harness_.advanceFrames(2 * kFramesPerSecond);
    }
    ~GameRun() {
        layer_->removeFromParent();
        s2d::AutoreleasePool::getInstance()->clear();
        AssetsTimer::destroyInstance();
        HaremManager::destroyInstance();
        AchievementManager::destroyInstance();
        ActiveEventManager::destroyInstance();
        ForcesWarManager::destroyInstance();
        GameArchiveManager::destroyInstance();
        GamePlayData::resetInstance();
    }
    void playOneSecond() { harness_.advanceFrames(kFramesPerSecond); }
    void playOneFrame() { harness_.advanceFrames(1); }

private:
    s2d::testkit::Harness harness_{s2d::Size(512, 768), s2d::testkit::Harness::kStep60fps};
    s2d::testkit::ScopedPlaceholderFrames frames_;
    PackagedDataFolder folder_;
    MainGameLayer* layer_ = nullptr;
};

void gameSecond(benchmark::State& state, bool late) {
    GameRun run(late);
    for (auto _ : state) run.playOneSecond();
}

void BM_FreshPlayerGameSecond(benchmark::State& state) { gameSecond(state, false); }
BENCHMARK(BM_FreshPlayerGameSecond)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_LateGameSecond(benchmark::State& state) { gameSecond(state, true); }
BENCHMARK(BM_LateGameSecond)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The late player's full save, the backup not due: every ledger, the war's state, the reports.
void BM_LateGameFullSave(benchmark::State& state) {
    GameRun run(true);
    timeFullSaves(state);
}
BENCHMARK(BM_LateGameFullSave)->Unit(benchmark::kMillisecond);

double threadCpuMillis() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Ten and a half minutes of a late player's play, frame by frame, from a save (the archive holds
// every column the game writes, as any archive does after its first minute), so the autosaves
// include the one ten minutes on that starts the next backup: the time is the longest frame's
// game work (the main thread's CPU time); the counters give that frame's wall time and the
// frame it was.
void BM_LongestFrameOfTenMinutesWithBackups(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kFrames = (10 * 60 + 30) * kFramesPerSecond;
    GameRun run(true);
    GameArchiveManager::getInstance()->save();
    while (GameDatabase::getInstance()->isArchiveBackupUnderway()) {
        run.playOneFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (auto _ : state) {
        double longestCpu = 0;
        double longestWall = 0;
        int longestAt = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            const double cpu = threadCpuMillis();
            const Clock::time_point wall = Clock::now();
            run.playOneFrame();
            const double spent = threadCpuMillis() - cpu;
            if (spent > longestCpu) {
                longestCpu = spent;
                longestWall = std::chrono::duration<double, std::milli>(Clock::now() - wall).count();
                longestAt = frame;
            }
        }
        state.SetIterationTime(longestCpu / 1e3);
        state.counters["wall_ms"] = longestWall;
        state.counters["frame"] = longestAt;
    }
}
BENCHMARK(BM_LongestFrameOfTenMinutesWithBackups)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
