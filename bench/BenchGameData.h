#pragma once
#include <string>

// The game data the benchmarks open: a generated file of the packaged data's size
// (data/schema.sql filled with rows in the counts the game uses), or the real packaged file
// that QUINDAR_BENCH_GAMEPLAY names. GameDatabase is opened once per process on a throw-away
// folder, with logging off.
class BenchGameData {
public:
    static BenchGameData& get();
    bool ready() const { return ready_; }
    static std::string generatedGamePlaySql();

private:
    BenchGameData();
    ~BenchGameData();
    std::string root_;
    bool ready_ = false;
};
