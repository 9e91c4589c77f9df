#pragma once
#include <string>
#include <vector>

#include "Common/AliveSoldierCountsProtocol.h"
#include "Data/GameDataRecords.h"
#include "s2d/Types.h"
#include "testkit/Harness.h"

class FightingStageGrid;

// Runs one battle without a screen: a grid in the harness's scene, the line-up confirmed, frames
// until the enemy count falls to 0, the player's side is wiped out, or the time runs out. Every
// event goes to the log with its game time, so two runs can be compared line by line. Afterwards
// the squads are stopped, the registry cleared and the grid removed, as the battle host does.
class HeadlessBattle : public AliveSoldierCountsProtocol {
public:
    enum class Result { Won, Lost, TimeUp };

    HeadlessBattle(s2d::testkit::Harness& harness, LevelInfo level, s2d::Size gridSize = s2d::Size(640, 576));
    ~HeadlessBattle() override;

    Result run(double limitSeconds = 600.0);
    // Places the units and runs no frame: for a benchmark that drives the frames itself.
    FightingStageGrid* start();
    bool finished() const { return result_ != Result::TimeUp; }
    void logTotals();
    void finish();

    const std::vector<std::string>& log() const { return log_; }
    Result result() const { return result_; }
    double seconds() const;
    static const char* resultName(Result result);

    void onAliveEnemySoldierTotalNum(int count) override;
    void onAllOurSoldiersDiedWhenDispatchedAllSoldiersAndGenerals() override;

private:
    void note(const std::string& line);

    s2d::testkit::Harness& harness_;
    LevelInfo level_;
    s2d::Size gridSize_;
    FightingStageGrid* grid_ = nullptr;
    int64_t startedAt_ = 0;
    bool sawEnemies_ = false;
    Result result_ = Result::TimeUp;
    std::vector<std::string> log_;
};
