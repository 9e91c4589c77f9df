/*
 * Runs the real host binary and checks what its command line promises: exit codes, refusals, log
 * levels, game time and scripts read from standard input. Each test makes its own HostRun, so no
 * archive carries over from one test to another. Most checks search the captured output for whole
 * phrases, which makes the wording of the host's messages part of what is tested. In these tests
 * code 0 is a finished run, 1 an unusable data folder and 2 input the host refuses.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>

#include "HostRun.h"
#include "HostSession.h"

namespace {

TEST(HostRunnerTest, DataFolderThatCannotHoldTheArchiveStopsTheRunWithCodeOne) {
    HostRun host;
    std::filesystem::create_directories(host.dataDir().parent_path());
    // A plain file now has the data folder's name, so the host cannot create the folder or put an
    // archive in it.
    std::ofstream(host.dataDir()) << "not a folder";
    const HostRun::Result result = host.run({"--seconds", "1"});
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("quindar: the data folder '" + host.dataDir().string() + "/' cannot hold the archive"),
              std::string::npos)
        << result.output;
    EXPECT_EQ(result.output.find("seconds run"), std::string::npos);
}

TEST(HostRunnerTest, OutOfRangeNumbersAreRefusedWithCodeTwo) {
    HostRun host;
    // Both numbers are above the limit of 1000000000 seconds, one given as an option and one
    // inside a script.
    EXPECT_EQ(host.run({"--seconds", "1e13"}).exitCode, 2);
    EXPECT_EQ(host.run({"--seconds", "1"}, "drag 1 2 3 4 3.6e10\n").exitCode, 2);
    // Shows that neither refused run got as far as creating this entry in the data folder.
    EXPECT_FALSE(std::filesystem::exists(host.dataDir() / "gameA"));
}

TEST(HostRunnerTest, PopupOpensThePopupsNoScriptReachesAndRefusesAnyOther) {
    HostRun host;
    const HostRun::Result opened =
        host.run({"--archive-set", "kTutorialCount=26"}, "wait 3\npopup 19 3\nwait 1\npopup 7 -1\nwait 1\ndump\n");
    ASSERT_EQ(opened.exitCode, 0) << opened.output;
    const std::vector<std::string> dumps = HostRun::dumpsOf(opened.output);
    ASSERT_EQ(dumps.size(), 1u);
    // The leading spaces depend on how deep the node lies in the tree, so any number is accepted;
    // the space after the name stops longer names from matching.
    EXPECT_FALSE(HostRun::linesMatching(dumps[0], std::regex("^ *UnlockGenerallayer ")).empty()) << dumps[0].substr(0, 3000);
    EXPECT_FALSE(HostRun::linesMatching(dumps[0], std::regex("^ *ReviveLayer ")).empty());
    // A refusal gives the whole run code 2, so each of these lines needs a run of its own.
    for (const char* refused : {"popup 12 -1\n", "popup 14 -1\n", "popup 17 3\n", "popup 7 0\n", "popup 19 999\n"}) {
        const HostRun::Result result = host.run({"--archive-set", "kTutorialCount=26"}, std::string("wait 1\n") + refused);
        EXPECT_EQ(result.exitCode, 2) << refused;
        EXPECT_NE(result.output.find("the host opens popups 7 and 31"), std::string::npos) << result.output;
    }
}

// Without a back end the host answers the server time itself, from this machine's clock; no
// request leaves the machine.
TEST(HostRunnerTest, APlainRunSaysOnceThatNoBackEndIsSetAndTakesTheServerTimeFromThisMachine) {
    HostRun host;
    // The clock is read in whole seconds on both sides of the run, so the server time must lie
    // between the two readings, ends included.
    const long long before = std::time(nullptr);
    const HostRun::Result result = host.run({"--seconds", "4", "--log-level", "info"});
    const long long after = std::time(nullptr);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(HostRun::linesMatching(result.output, std::regex("^No back end is set .*the server time is this machine's clock"))
                  .size(),
              1u)
        << result.output;
    EXPECT_EQ(result.output.find("Could not resolve host"), std::string::npos) << result.output;
    const std::vector<std::string> times = HostRun::linesMatching(result.output, std::regex("^server_time: [0-9]+$"));
    ASSERT_EQ(times.size(), 1u) << result.output;
    // The pattern above has already ensured that digits follow the prefix, so skipping its length
    // leaves just the number.
    const long long server = std::atoll(times[0].c_str() + std::strlen("server_time: "));
    EXPECT_GE(server, before);
    EXPECT_LE(server, after);
}

// The default log level shows warnings and errors only: the game's own lines need 'info'.
TEST(HostRunnerTest, TheDefaultLogShowsWarningsButNotTheGamesOwnLines) {
    HostRun host;
    // Runs as long as the 'info' run above, which does print a server_time line, so the absence of
    // that line here comes from the log level.
    const HostRun::Result quiet = host.run({"--seconds", "4"});
    ASSERT_EQ(quiet.exitCode, 0) << quiet.output;
    EXPECT_EQ(HostRun::linesMatching(quiet.output, std::regex("^No back end is set")).size(), 1u) << quiet.output;
    for (const char* own : {"Loading\\.\\.\\.", "server_time:", "Load base resource end"}) {
        EXPECT_TRUE(HostRun::linesMatching(quiet.output, std::regex(std::string("^") + own)).empty()) << own;
    }
    const HostRun::Result off = host.run({"--seconds", "1", "--log-level", "off"});
    EXPECT_TRUE(HostRun::linesMatching(off.output, std::regex("^No back end is set")).empty()) << off.output;
}

// A drag far longer than the run is cut off by the run's seconds, not built up front.
TEST(HostRunnerTest, DragLongerThanTheRunEndsWhenTheRunsSecondsEnd) {
    HostRun host;
    // Both durations are below the limit of 1000000000 seconds, so the script is accepted and only
    // --seconds can end the run at 2.00.
    const HostRun::Result result = host.run({"--seconds", "2"}, "drag 100 100 400 600 30000\ndrag 1 1 2 2 36000000\nsave\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("quindar: 2.00 seconds run"), std::string::npos) << result.output;
}

// '--script -': each command runs as it is read, its output complete before the next is asked for.
TEST(HostRunnerTest, StandardInputIsRunALineAtATimeAndALineNotUnderstoodEndsTheRun) {
    HostRun host;
    // Logging is off so that log lines do not mix with the replies; the empty reply to "wait 4"
    // depends on it.
    HostSession session(host, {"--log-level", "off", "--archive-set", "kTutorialCount=26"});
    EXPECT_TRUE(session.send("wait 4").empty());
    const std::vector<std::string> dump = session.send("dump");
    ASSERT_FALSE(dump.empty());
    EXPECT_EQ(dump.front().rfind("MainGameScene", 0), 0u) << dump.front();
    EXPECT_TRUE(session.send("# a comment").empty());
    const std::vector<std::string> refused = session.send("fly 1 2");
    // The refusal, then the run's own end.
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[0], "quindar: -: line 4: unknown command 'fly'");
    // Only the wait moved game time on, so the total is still 4.00 seconds after the dump and the
    // comment.
    EXPECT_EQ(refused[1].rfind("quindar: 4.00 seconds run", 0), 0u) << refused[1];
    EXPECT_TRUE(session.ended());
    EXPECT_EQ(session.finish(), 2);
    EXPECT_EQ(session.script(), "wait 4\ndump\n# a comment\nfly 1 2\n");
}

// --help promises 30 game seconds for a run with neither --seconds nor a script.
TEST(HostRunnerTest, RunWithoutSecondsOrScriptPlaysThirtySeconds) {
    HostRun host;
    // An empty script adds no --script option, so the host receives only --fast and the data
    // folder.
    const HostRun::Result result = host.run({});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("quindar: 30.00 seconds run"), std::string::npos) << result.output;
}

}  // namespace
