// The territory war on the packaged map and a real archive, no screens: the player holds the
// first 46 cities (one connected stretch of the map) at defence level 1, 20 reports are kept and
// every computer force is at war. Each timed step starts from that state, restored untimed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Common/ForcesWarCooldownProtocol.h"
#include "GameArchiveManager/ArchiveTransaction.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"
#include "Map/DebrisJsonData.h"
#include "Map/ForcesWarManager.h"
#include "PackagedDataFolder.h"
#include "s2d/Random.h"

namespace {

constexpr int kPlayerCities = 46;
constexpr int kObservers = 94;
constexpr uint32_t kSeed = 20261229;

class QuietObserver : public ForcesWarCooldownProtocol {
public:
    void onForcesWarCooldownUpdate(TeamType, std::vector<long long>& c) override { benchmark::DoNotOptimize(c.data()); }
    void onForcesWarCooldownFinished(TeamType team) override { benchmark::DoNotOptimize(team); }
    void onForcesWarContinueUpdate(int city, TeamType, std::vector<long long>& f) override {
        benchmark::DoNotOptimize(city);
        benchmark::DoNotOptimize(f.data());
    }
    void onForcesWarEnd(TeamType, int city, bool won) override {
        benchmark::DoNotOptimize(city);
        benchmark::DoNotOptimize(won);
    }
};

class WarRun {
public:
    WarRun() : folder_("quindar-forces-war-bench") {
        GamePlayData* catalogue = GamePlayData::getInstance();
        GameArchiveManager* archive = GameArchiveManager::getInstance();

        for (int city = 1; city <= kPlayerCities; ++city) player_.push_back(city);
        for (int team = eTeamType_ZhangJiao; team <= eTeamType_Last; ++team) {
            std::vector<int> held;
            for (const int city : catalogue->getInitTeamInfo(static_cast<TeamType>(team)).initialCityIds) {
                if (city > kPlayerCities) held.push_back(city);
            }
            forces_.push_back(held);
        }
        storeMap();
        // Each force's target, chosen once on that map.
        s2d::Random::getInstance()->seed(kSeed);
        ForcesWarManager* war = ForcesWarManager::getInstance();
        for (int team = eTeamType_ZhangJiao; team <= eTeamType_Last; ++team) war->getForcesWarTargetID(static_cast<TeamType>(team));
        targets_ = war->getTargetCities();
        for (int i = 0; i < static_cast<int>(ForcesWarManager::kMaxReports); ++i) {
            DebrisJsonData report = DebrisJsonData::none();
            report.atkTime = std::to_string(1798280100 + i);
            report.atkTeamID = 2 + i % 11;
            report.atkCityID = 1 + i;
            report.isRead = i % 2;
            reports_.push_back(report.toJson());
        }
        (void)archive;
    }
    ~WarRun() {
        GameArchiveManager::destroyInstance();
    }

    // The state every timed step starts from: the map, the wars `fighting` seconds from their end,
    // the cooldowns far from theirs, and the reports.
    void reset(long long fighting, long long cooldown) {
        ArchiveTransaction scope;
        storeMap();
        GameArchiveManager* archive = GameArchiveManager::getInstance();
        archive->setTeamFightCitys(targets_);
        archive->setNextTeamFightCooldownRemainTimes(std::vector<long long>(ForcesWarManager::kForceCount, cooldown));
        archive->setCurrentTeamFightingCooldownTimes(std::vector<long long>(ForcesWarManager::kForceCount, fighting));
        for (size_t slot = 0; slot < reports_.size(); ++slot) archive->setGrandData(static_cast<int>(slot), reports_[slot]);
        scope.commit();
        ForcesWarManager::destroyInstance();
        ForcesWarManager* war = ForcesWarManager::getInstance();
        for (QuietObserver& observer : observers_) war->addForcesWarCooldownObserver(&observer);
        s2d::Random::getInstance()->seed(kSeed);
    }

private:
    void storeMap() {
        GameArchiveManager* archive = GameArchiveManager::getInstance();
        archive->setTeamOccupiedCities(eTeamType_Player, player_);
        for (size_t i = 0; i < forces_.size(); ++i) {
            archive->setTeamOccupiedCities(static_cast<TeamType>(eTeamType_ZhangJiao + static_cast<int>(i)), forces_[i]);
        }
    }

    PackagedDataFolder folder_;
    std::vector<int> player_;
    std::vector<std::vector<int>> forces_;
    std::vector<int> targets_;
    std::vector<std::string> reports_;
    std::vector<QuietObserver> observers_ = std::vector<QuietObserver>(kObservers);
};

WarRun& run() {
    static WarRun instance;
    return instance;
}

// Every war ends in the catch-up, every cooldown restarts, ⌊46 / 2⌋ + 1 attacks on the player.
void BM_ForcesWarCatchUp(benchmark::State& state) {
    const long long seconds = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        run().reset(10, 100);
        state.ResumeTiming();
        ForcesWarManager::getInstance()->updateForcesWarCooldownTimes(seconds);
    }
}
BENCHMARK(BM_ForcesWarCatchUp)->Arg(14400)->Arg(31536000)->Unit(benchmark::kMillisecond);

void BM_ForcesWarQuietStep(benchmark::State& state) {
    run().reset(1000000000LL, 1000000000LL);
    ForcesWarManager* war = ForcesWarManager::getInstance();
    for (auto _ : state) war->update(1);
}
BENCHMARK(BM_ForcesWarQuietStep)->Unit(benchmark::kMicrosecond);

void BM_ForcesWarStepSettlingEveryWar(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        run().reset(1, 100);
        state.ResumeTiming();
        ForcesWarManager::getInstance()->update(1);
    }
}
// A fixed count: the untimed reset of every war outweighs the timed step.
BENCHMARK(BM_ForcesWarStepSettlingEveryWar)->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace
