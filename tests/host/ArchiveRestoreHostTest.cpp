#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "HostRun.h"

namespace {

namespace fs = std::filesystem;

long long playSecondsOf(const std::string& output) {
    std::smatch match;
    if (!std::regex_search(output, match, std::regex("play seconds ([0-9]+)"))) return -1;
    return std::stoll(match[1]);
}

// A game whose archive is gone plays on from its backup, and the backup keeps its play: no start
// makes a fresh game while a copy with play exists.
TEST(ArchiveRestoreHostTest, AMissingArchivePlaysOnFromTheBackupAndTheBackupKeepsItsPlay) {
    HostRun host;
    // The background refreshes the backup at once.
    const HostRun::Result first = host.run({"--archive-set", "kCurrentDiamond=777"}, "wait 20\nbackground\nforeground\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::optional<std::string> backedUp = host.archiveValue("GameTimes");
    ASSERT_TRUE(backedUp.has_value());
    const long long played = std::stoll(*backedUp);
    ASSERT_GE(played, 19);

    for (const char* name : {"gameA", "gameA-wal", "gameA-shm"}) fs::remove(host.dataDir() / name);
    const HostRun::Result again = host.run({}, "wait 3\nbackground\nforeground\nwait 1\n");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("The archive starts again from its backup " + (host.dataDir() / "gameA.bak").string()),
              std::string::npos)
        << again.output;
    EXPECT_GE(playSecondsOf(again.output), played + 3) << again.output;
    EXPECT_EQ(host.archiveValue("kCurrentDiamond"), "777");
    // The backup made in the second run holds the play of both.
    fs::remove(host.dataDir() / "gameA");
    const HostRun::Result third = host.run({}, "wait 1\n");
    ASSERT_EQ(third.exitCode, 0) << third.output;
    EXPECT_GE(playSecondsOf(third.output), played + 3) << third.output;
}

}  // namespace
