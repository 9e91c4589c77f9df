#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "Battle/BattleStage/FightingStage/FightingStageGrid/FightingStageGrid.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"
#include "Battle/HeadlessBattle.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "Common/AnimationManager.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/GamePlayData.h"
#include "s2d/FileUtils.h"
#include "s2d/Log.h"
#include "s2d/Random.h"
#include "s2d/SpriteFrameCache.h"
#include "testkit/Harness.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kLastGeneral = 20;
// Both line-ups, the 18 idle generals and the reinforcement.
constexpr size_t kAllUnits = 97;

// The largest line-ups of the packaged game data: every general bought, soldiers at level 201
// (12 a lane), against the first city boss from level 321 (12 a lane and a reinforcement).
class LargestBattle {
public:
    LargestBattle() {
        s2d::setLogEnabled(false);
        dir_ = fs::temp_directory_path() / "quindar-battle-bench";
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        s2d::FileUtils* files = s2d::FileUtils::getInstance();
        files->setWritablePath(dir_.string() + "/");
        files->setSearchPaths({std::string(QUINDAR_GAMEDATA_DIR) + "/"});
        GameDatabase::getInstance();
        GamePlayData::getInstance()->loadDataFromGamePlay();
        GameArchiveManager* archive = GameArchiveManager::getInstance();
        archive->setTutorialCount(26);
        for (int g = 0; g <= kLastGeneral; ++g) archive->setGeneralBuy(static_cast<GENERAL_TYPES>(g), 1);
        for (SOLDIER_TYPES arm : {eSoldierType_Infantry, eSoldierType_Archer, eSoldierType_Cavalry}) {
            archive->setSoldierLevel(arm, 201);
        }
        SquadFormationManager* formation = SquadFormationManager::getInstance();
        for (int lane = 0; lane < 3; ++lane) formation->setSquadGeneral(static_cast<SquadType>(lane), static_cast<GENERAL_TYPES>(lane));
        for (int id = 321;; ++id) {
            const LevelInfo& candidate = GamePlayData::getInstance()->getLevelInfo(id);
            if (!candidate.reinforcementIds.empty() && candidate.reinforcementIds[0] > 0) {
                level_ = candidate;
                break;
            }
        }
        harness_ = std::make_unique<s2d::testkit::Harness>(s2d::Size(512, 768), s2d::testkit::Harness::kStep60fps);
        s2d::SpriteFrameCache* frames = s2d::SpriteFrameCache::getInstance();
        for (const char* name : {"battle_ani_archerofgreen_attack1.png", "battle_ani_riderofgreen_idle1.png",
                                 "battle_ani_footmanofidle1.png"}) {
            frames->setPlaceholderSizeFor(name, s2d::Size(64, 64));
        }
        frames->setPlaceholderSizeFor("ui_zhugongneng_di.png", s2d::Size(640, 120));
        AnimationManager::getInstance()->addBattleSoldierAnimation();
        harness_->runScene();
    }
    ~LargestBattle() {
        harness_.reset();
        GameDatabase::resetInstance();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    s2d::testkit::Harness& harness() { return *harness_; }
    const LevelInfo& level() const { return level_; }

    // The 18 idle generals join the three lanes in turn, and the reinforcement its lane.
    static void sendEveryoneIn() {
        SquadBattleManager* squads = SquadBattleManager::getInstance();
        int lane = 0;
        for (int g = 3; g <= kLastGeneral; ++g) {
            squads->addOurGeneral(static_cast<SquadType>(lane), static_cast<GENERAL_TYPES>(g));
            lane = (lane + 1) % 3;
        }
        squads->addEnemyReinforcementsGeneral(eSquadType_1);
    }

private:
    fs::path dir_;
    std::unique_ptr<s2d::testkit::Harness> harness_;
    LevelInfo level_;
};

LargestBattle& largest() {
    static LargestBattle battle;
    return battle;
}

size_t unitsOnField() {
    size_t units = 0;
    for (SOLDIER_SIDE side : {eSoldierSide_Player, eSoldierSide_Enemy}) {
        for (int lane = 0; lane < 3; ++lane) {
            units += SoldierManager::getInstance()->getSoldiers(side, static_cast<SquadType>(lane)).size();
        }
    }
    return units;
}

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A whole battle to its result (at most 600 game seconds) per iteration.
void BM_LargestBattleToItsResult(benchmark::State& state) {
    LargestBattle& battle = largest();
    uint32_t seed = 1;
    double gameSeconds = 0;
    double wallSeconds = 0;
    for (auto _ : state) {
        s2d::Random::getInstance()->seed(seed++);
        HeadlessBattle fight(battle.harness(), battle.level());
        fight.start();
        const auto started = Clock::now();
        bool joined = false;
        while (!fight.finished() && fight.seconds() < 600.0) {
            battle.harness().advanceFrames(1);
            if (!joined && fight.seconds() >= 3.0) {
                LargestBattle::sendEveryoneIn();
                joined = true;
            }
        }
        wallSeconds += millisSince(started) / 1000.0;
        gameSeconds += fight.seconds();
        benchmark::DoNotOptimize(fight.result());
    }
    state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
    state.counters["game_s_per_battle"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LargestBattleToItsResult)->Unit(benchmark::kMillisecond)->Iterations(3);

// Enemy soldiers at their slots until the field holds `count` units: the entrance strikes of
// generals 13, 14, 16 and 18 (their skills come unlocked) kill 21 enemies as the idle generals
// join, and the frame measured is one with every unit of the largest line-ups.
void topUpEnemies(FightingStageGrid* grid, size_t count) {
    for (size_t i = 0; unitsOnField() < count; ++i) {
        const auto lane = static_cast<SquadType>(i % 3);
        grid->addNewSoldier(eSoldierType_Infantry, lane, grid->getEnemySoldierPositions(lane)[i / 3 % 12], eSoldierSide_Enemy);
    }
}

// One frame with all 97 units on the field (nobody is hurt, so the count stays), and the two
// heavy frames: the placement of both sides and the arrival of the 18 idle generals.
void BM_FrameWithAllUnits(benchmark::State& state) {
    LargestBattle& battle = largest();
    {
        // The first placement reads the level tables; the frames measured come after.
        HeadlessBattle warmUp(battle.harness(), battle.level());
        warmUp.start();
        battle.harness().advanceFrames(1);
    }
    s2d::Random::getInstance()->seed(7);
    HeadlessBattle fight(battle.harness(), battle.level());
    auto start = Clock::now();
    FightingStageGrid* grid = fight.start();
    battle.harness().advanceFrames(1);
    const double placement = millisSince(start);
    const size_t placed = unitsOnField();
    AssetsBattle::getInstance()->setIsAnyFighting(false);
    while (fight.seconds() < 3.0) battle.harness().advanceFrames(1);
    start = Clock::now();
    LargestBattle::sendEveryoneIn();
    battle.harness().advanceFrames(1);
    const double arrival = millisSince(start);
    topUpEnemies(grid, kAllUnits);
    std::vector<double> frames;
    for (auto _ : state) {
        const auto before = Clock::now();
        battle.harness().advanceFrames(1);
        frames.push_back(millisSince(before));
    }
    std::sort(frames.begin(), frames.end());
    double sum = 0;
    for (double f : frames) sum += f;
    state.counters["placed"] = static_cast<double>(placed);
    state.counters["units"] = static_cast<double>(unitsOnField());
    state.counters["frame_mean_ms"] = frames.empty() ? 0 : sum / static_cast<double>(frames.size());
    state.counters["frame_p99_ms"] = frames.empty() ? 0 : frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    state.counters["placement_ms"] = placement;
    state.counters["generals_join_ms"] = arrival;
}
BENCHMARK(BM_FrameWithAllUnits)->Iterations(3000);

}  // namespace
