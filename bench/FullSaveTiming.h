#pragma once
#include <benchmark/benchmark.h>

// Times the game's full save on the archive as it stands: one untimed save gives the count of
// archive keys a save touches ("keys"), then every iteration saves; a save that does not commit
// ends the benchmark with an error.
void timeFullSaves(benchmark::State& state);
