/*
 * Times the largest battle without a screen in two ways: three whole battles run to their result,
 * and single frames with the field kept full. Both benchmarks share one LargestBattle and run
 * their own HeadlessBattle on its harness, with fixed random seeds so that runs can be compared.
 * The findings are reported as counters beside the library's own timing.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "Battle/HeadlessBattle.h"
#include "GamePlayData/AssetsBattle.h"
#include "LargestBattle.h"
#include "s2d/Random.h"

namespace {

using Clock = std::chrono::steady_clock;

// Built on the first call and then shared. Both benchmarks call it before their timed loop, so the
// set-up is not measured.
LargestBattle& largest() {
    static LargestBattle battle("quindar-battle-bench");
    return battle;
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
        // The three iterations use seeds 1, 2 and 3: different battles, but the same three in each
        // run.
        s2d::Random::getInstance()->seed(seed++);
        HeadlessBattle fight(battle.harness(), battle.level());
        fight.start();
        const auto started = Clock::now();
        bool joined = false;
        while (!fight.finished() && fight.seconds() < 600.0) {
            battle.harness().advanceFrames(1);
            // The flag sends the generals in once, on the first pass at or after 3 game seconds.
            if (!joined && fight.seconds() >= 3.0) {
                LargestBattle::sendEveryoneIn();
                joined = true;
            }
        }
        // Covers the frames only, not the construction and start of the fight. 300 game seconds
        // played in 1.5 wall seconds would report 200 game seconds per wall second.
        wallSeconds += millisSince(started) / 1000.0;
        gameSeconds += fight.seconds();
        benchmark::DoNotOptimize(fight.result());
    }
    state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
    state.counters["game_s_per_battle"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LargestBattleToItsResult)->Unit(benchmark::kMillisecond)->Iterations(3);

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
    // Seeded after the warm-up, so random numbers drawn there do not shift the measured fight.
    s2d::Random::getInstance()->seed(7);
    HeadlessBattle fight(battle.harness(), battle.level());
    auto start = Clock::now();
    FightingStageGrid* grid = fight.start();
    battle.harness().advanceFrames(1);
    const double placement = millisSince(start);
    const size_t placed = LargestBattle::unitsOnField();
    AssetsBattle::getInstance()->setIsAnyFighting(false);
    while (fight.seconds() < 3.0) battle.harness().advanceFrames(1);
    start = Clock::now();
    LargestBattle::sendEveryoneIn();
    battle.harness().advanceFrames(1);
    const double arrival = millisSince(start);
    // Comes after the arrival time is taken, so the added enemies do not count towards it.
    LargestBattle::topUpEnemies(grid, LargestBattle::kAllUnits);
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
    state.counters["units"] = static_cast<double>(LargestBattle::unitsOnField());
    state.counters["frame_mean_ms"] = frames.empty() ? 0 : sum / static_cast<double>(frames.size());
    // Needs the sorted frames: with 3000 of them the index is 3000 * 99 / 100 = 2970, leaving 29
    // frames after it. The empty check comes first because size() - 1 would wrap around at zero.
    state.counters["frame_p99_ms"] = frames.empty() ? 0 : frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    state.counters["placement_ms"] = placement;
    state.counters["generals_join_ms"] = arrival;
}
BENCHMARK(BM_FrameWithAllUnits)->Iterations(3000);

}  // namespace
