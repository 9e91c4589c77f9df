#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "s2d/Log.h"

// A picture of the frame drawn at that game time ("--screenshot FILE --at SECONDS").
struct HostScreenshot {
    std::string file;
    double at = 0;
};

// The command line of the desktop host.
struct HostOptions {
    std::string dataDir;        // the writable path; empty: the engine's default
    std::string packageDir;     // the packaged files ("assets/..." below it)
    std::optional<double> seconds;  // game seconds to run
    bool fast = false;          // run frames back to back instead of at real time
    std::string scriptPath;     // "-" reads the commands from standard input as they come
    bool dumpAtEnd = false;
    // Warnings and errors by default; 'info' adds the game's own lines, 'off' shows none.
    s2d::LogLevel logLevel = s2d::LogLevel::Warning;
    bool showHelp = false;
    bool showVersion = false;
    // Archive keys stored before launch, in order ("--archive-set KEY=VALUE").
    std::vector<std::pair<std::string, std::string>> archiveSets;
    std::optional<uint32_t> seed;  // the random service's seed; the launch time's when absent
    // The wall clock's epoch second at launch; from there it runs with the host's frames, in
    // UTC ("--wall-clock"). Absent: this machine's clock and time zone.
    std::optional<uint32_t> wallClockStart;
    bool window = false;        // show the game in a desktop window and take its input
    std::vector<HostScreenshot> screenshots;
    // Crash tests: each statement that changes the archive after launch (BEGIN, a write, COMMIT)
    // listed on standard error, numbered from 1; the run killed (SIGKILL) right before statement N.
    bool traceArchiveWrites = false;
    std::optional<uint32_t> killAtArchiveWrite;
};

struct HostOptionsResult {
    HostOptions options;
    std::string error;  // empty when the command line was understood
};

HostOptionsResult parseHostOptions(const std::vector<std::string>& args, const std::string& defaultPackageDir);

const char* hostUsage();
