#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "HostRun.h"

namespace {

TEST(HostRunnerTest, DataFolderThatCannotHoldTheArchiveStopsTheRunWithCodeOne) {
    HostRun host;
    std::filesystem::create_directories(host.dataDir().parent_path());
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
    EXPECT_EQ(host.run({"--seconds", "1e13"}).exitCode, 2);
    EXPECT_EQ(host.run({"--seconds", "1"}, "drag 1 2 3 4 3.6e10\n").exitCode, 2);
    EXPECT_FALSE(std::filesystem::exists(host.dataDir() / "gameA"));
}

TEST(HostRunnerTest, APlainRunSaysOnceThatNoBackEndIsSetAndSendsItNoRequest) {
    HostRun host;
    const HostRun::Result result = host.run({"--seconds", "4"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(HostRun::linesMatching(result.output, std::regex("^No back end is set")).size(), 1u) << result.output;
    EXPECT_EQ(result.output.find("Could not resolve host"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("getCurrentNetworkTime"), std::string::npos) << result.output;
}

// A drag far longer than the run is cut off by the run's seconds, not built up front.
TEST(HostRunnerTest, DragLongerThanTheRunEndsWhenTheRunsSecondsEnd) {
    HostRun host;
    const HostRun::Result result = host.run({"--seconds", "2"}, "drag 100 100 400 600 30000\ndrag 1 1 2 2 36000000\nsave\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("quindar: 2.00 seconds run"), std::string::npos) << result.output;
}

// --help promises 30 game seconds for a run with neither --seconds nor a script.
TEST(HostRunnerTest, RunWithoutSecondsOrScriptPlaysThirtySeconds) {
    HostRun host;
    const HostRun::Result result = host.run({});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("quindar: 30.00 seconds run"), std::string::npos) << result.output;
}

}  // namespace
