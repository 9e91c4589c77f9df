#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "Data/GameDataRecords.h"
#include "PackagedDataFolder.h"
#include "testkit/Harness.h"

class FightingStageGrid;

// The largest line-ups of the packaged game data on a throw-away data folder: every general
// bought, soldiers at level 201 (12 a lane), against the first city boss from level 321 (12 a
// lane and a reinforcement), with logging off and a 60 fps harness running an empty scene with
// the battle animations registered.
class LargestBattle {
public:
    static constexpr int kLastGeneral = 20;
    // Both line-ups, the 18 idle generals and the reinforcement.
    static constexpr size_t kAllUnits = 97;

    explicit LargestBattle(const std::string& folder);
    ~LargestBattle();
    LargestBattle(const LargestBattle&) = delete;
    LargestBattle& operator=(const LargestBattle&) = delete;

    s2d::testkit::Harness& harness() { return *harness_; }
    const LevelInfo& level() const { return level_; }

    // The 18 idle generals join the three lanes in turn, and the reinforcement its lane.
    static void sendEveryoneIn();
    static size_t unitsOnField();
    // Enemy infantry at their slots until the field holds `count` units: the entrance strikes
    // of generals 13, 14, 16 and 18 (their skills come unlocked) kill 21 enemies as the idle
    // generals join, and this puts every unit of the largest line-ups on the field again.
    static void topUpEnemies(FightingStageGrid* grid, size_t count);

private:
    PackagedDataFolder folder_;
    std::unique_ptr<s2d::testkit::Harness> harness_;
    LevelInfo level_;
};
