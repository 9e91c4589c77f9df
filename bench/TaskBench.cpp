#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/AchieveProgressProtocol.h"
#include "Common/ActiveProgressProtocol.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/GamePlayData.h"
#include "PackagedDataFolder.h"
#include "Task/AchievementManager/AchievementManager.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "Task/TaskLayer/TaskLayer.h"
#include "s2d/Random.h"
#include "s2d/Ref.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

namespace {

constexpr int kObservers = 20;

class CountingObserver : public AchieveProgressProtocol, public ActiveProgressProtocol {
public:
    void onAchieveSuccess(AchievementType) override { ++notices; }
    void onActiveSuccess(ActiveEventType) override { ++notices; }
    long long notices = 0;
};

// The task managers on the packaged game data and a fresh archive, after the tutorial.
class TaskRun {
public:
    TaskRun() : folder_("quindar-task-bench") {
        GameArchiveManager::getInstance()->setTutorialCount(26);
        AchievementManager::getInstance()->loadDataFromGamePlay();
        ActiveEventManager::getInstance()->loadDataFromGamePlay();
        s2d::Random::getInstance()->seed(36);
    }
    ~TaskRun() {
        AchievementManager::destroyInstance();
        ActiveEventManager::destroyInstance();
        AssetsCoin::destroyInstance();
        GamePlayData::resetInstance();
        GameArchiveManager::destroyInstance();
    }

private:
    PackagedDataFolder folder_;
};

// One counted tap's coins credited through the ledger, with both managers past their targets
// (every tap notifies) and 20 observers on each.
void BM_CountedTapWithTaskManagers(benchmark::State& state) {
    TaskRun run;
    AchievementManager* achievements = AchievementManager::getInstance();
    ActiveEventManager* daily = ActiveEventManager::getInstance();
    achievements->setCurrentKowTowNum(BigInteger(1000000000));
    daily->setCurrentKowtowNum(BigInteger(1000000));
    daily->setCurrentKowtowMoreNum(BigInteger(1000000));
    std::vector<CountingObserver> observers(kObservers);
    for (CountingObserver& o : observers) {
        achievements->addAchieveProgressObserver(&o);
        daily->addActiveProgressObserver(&o);
    }
    AssetsCoin* coin = AssetsCoin::getInstance();
    for (auto _ : state) benchmark::DoNotOptimize(coin->tapKowtow());
    state.counters["notices/tap"] = static_cast<double>(observers.front().notices) / static_cast<double>(state.iterations());
    for (CountingObserver& o : observers) {
        achievements->removeAchieveProgressObserver(&o);
        daily->removeActiveProgressObserver(&o);
    }
}
BENCHMARK(BM_CountedTapWithTaskManagers)->Unit(benchmark::kMicrosecond);

// Opening the task screen on the real data: both lists with their 19 rows, then its teardown
// (which saves the daily counters).
void BM_OpenTaskScreen(benchmark::State& state) {
    TaskRun run;
    s2d::testkit::Harness harness(s2d::Size(512, 768));
    s2d::testkit::ScopedPlaceholderFrames frames;
    harness.runScene();
    for (auto _ : state) {
        TaskLayer* screen = TaskLayer::create();
        harness.scene()->addChild(screen);
        state.PauseTiming();
        screen->removeFromParent();
        s2d::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTaskScreen)->Unit(benchmark::kMillisecond);

// A daily claim with its transaction: coins, points, the mark and the full save, committed once.
void BM_DailyClaimWithItsTransaction(benchmark::State& state) {
    TaskRun run;
    ActiveEventManager* daily = ActiveEventManager::getInstance();
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    daily->setCurrentKowtowNum(BigInteger(100));
    for (auto _ : state) {
        state.PauseTiming();
        archive->setIsGotActiveEventReward(eActiveEvent_Kowtow, 0);
        state.ResumeTiming();
        benchmark::DoNotOptimize(daily->claimReward(eActiveEvent_Kowtow));
    }
}
BENCHMARK(BM_DailyClaimWithItsTransaction)->Unit(benchmark::kMillisecond);

}  // namespace
