#include <benchmark/benchmark.h>

#include "s2d/Log.h"

// Benchmarks measure the code, not the log.
static const bool kQuiet = (s2d::setLogLevel(s2d::LogLevel::Off), true);
