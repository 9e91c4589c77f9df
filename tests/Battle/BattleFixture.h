#pragma once
#include <memory>
#include <string>

#include "Common/GameTypes.h"
#include "Data/GameDataRecords.h"
#include "GamePlayData/EconomyFixture.h"
#include "s2d/Random.h"
#include "s2d/Types.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

class BaseSoldier;
class FightingStageGrid;

// Battles over the economy's small game data and a few more generals, on a 640 x 576 grid (unit
// scale 0.9, battle looks 64 x 64) in a 512 x 768 window, with the battle running.
//
// Generals 0 to 2: infantry with infantry, attack 1000 + 100 (L - 1), defence 10 L. Generals 7
// archers, 8 cavalry, 9 and 10 infantry: attack 1000, defence 100, hit points 100000 at every
// level; 9 has a critical chance of 1 and 10 of 0 from skill level 1; 11 is an archer named
// after a lightning archer. Enemy generals 1005
// (infantry), 2001 (archers), 2002 (cavalry) on table "B": attack 100, hit points 100000, defence
// 0, 100, 300 at levels 1, 2, 3. Plain soldiers: attack 100, defence 20, hit points 600, 4, 12
// and 16 a lane at soldier levels 1, 2, 3.
class BattleTest : public EconomyTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    static std::string battleSql();
    // A level of city 1 whose lanes hold the given enemy generals at the given levels, with
    // `soldiers` plain soldiers of level 1 in each lane.
    static LevelInfo level(int g0, int g1, int g2, int generalLevel = 1, int soldiers = 0);
    // A grid for the level in the running scene; the level is also the current one.
    FightingStageGrid* makeGrid(const LevelInfo& level);
    void startFight();
    // A draw source answering the values in order, then `fallback`.
    void scriptDraws(std::vector<double> values, double fallback = 0.5);
    static constexpr double kOne = 0.9999999999;  // unitClosed() answers exactly 1

    std::unique_ptr<s2d::testkit::Harness> harness_;
    std::unique_ptr<s2d::testkit::ScopedPlaceholderFrames> frames_;
    std::unique_ptr<s2d::ScopedRandomSource> draws_;
    FightingStageGrid* grid_ = nullptr;
};
