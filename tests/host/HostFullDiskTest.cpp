/*
 * Runs the host on a data folder that is a tiny tmpfs, filled until almost nothing fits. Each test
 * expects the run on the full disk to end with code 1 and leave no partial file, then frees the
 * space and expects the next run to play. The mount has to come before the first run, since it
 * hides whatever the folder held. The filler lives in the same folder as the archive, so removing
 * it gives the space back without touching the save.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <vector>

#include "HostRun.h"

namespace {

namespace fs = std::filesystem;

// A small tmpfs over a folder, so a run meets a really full disk. Mounting needs the right to;
// where it is refused the test is skipped (ArchiveOpenFailureTest fails the disk in process).
class SmallFileSystem {
public:
    // A refused mount is only remembered, not reported. Callers must ask mounted() before filling,
    // or the filler would go to the real disk under the folder.
    SmallFileSystem(const fs::path& at, long long bytes) : at_(at) {
        fs::create_directories(at);
        mounted_ = ::mount("tmpfs", at.c_str(), "tmpfs", 0, ("size=" + std::to_string(bytes)).c_str()) == 0;
    }
    ~SmallFileSystem() {
        // MNT_DETACH takes the mount out of the tree at once, even if something still holds a file
        // on it open.
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }

    // Writes a filler until the disk is full, then gives `freeBytes` back.
    void fillLeaving(long long freeBytes) {
        const int fd = ::open(filler().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const std::vector<char> chunk(64 * 1024, 'x');
        long long size = 0;
        // Starts at 1 only to enter the loop. The last write may be short, so the bytes really
        // written are summed; the first write that returns 0 or -1 ends it.
        for (ssize_t written = 1; written > 0;) {
            written = ::write(fd, chunk.data(), chunk.size());
            if (written > 0) size += written;
        }
        // Cutting the file's end frees the space: a filler of 1000000 bytes with 8192 to leave
        // shrinks to 991808. A filler no larger than freeBytes is cut to nothing.
        ASSERT_EQ(::ftruncate(fd, size > freeBytes ? size - freeBytes : 0), 0);
        ::close(fd);
        // Space is handed out in whole blocks, so up to 4096 bytes more than asked are accepted.
        EXPECT_LE(freeSpace(), freeBytes + 4096);
    }
    void release() { fs::remove(filler()); }
    long long freeSpace() const {
        struct statvfs info {};
        ::statvfs(at_.c_str(), &info);
        return static_cast<long long>(info.f_bavail) * static_cast<long long>(info.f_bsize);
    }

private:
    fs::path filler() const { return at_ / "filler"; }
    fs::path at_;
    bool mounted_ = false;
};

// A file that cannot be opened reads as an empty string.
std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

long long playSecondsOf(const std::string& output) {
    std::smatch match;
    // -1 lies below the bounds the tests set, so output without this line fails them.
    if (!std::regex_search(output, match, std::regex("play seconds ([0-9]+)"))) return -1;
    return std::stoll(match[1]);
}

std::vector<std::string> filesBeside(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

TEST(HostFullDiskTest, AFullDiskStopsTheRunWithCodeOneAndTheNextRunPlaysOnFromTheSameSave) {
    HostRun host;
    // Declared after host, so it is destroyed first and the folder is unmounted before host goes.
    SmallFileSystem disk(host.dataDir(), 8 << 20);
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
    const HostRun::Result first = host.run({"--seconds", "30"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const long long played = playSecondsOf(first.output);
    // Up to five of the 30 seconds may pass without counting as play.
    ASSERT_GE(played, 25) << first.output;
    const fs::path archive = host.dataDir() / "gameA";
    // Copied before the disk fills, to show later that the failed run changed no byte of the
    // archive.
    const std::string saved = bytesOf(archive);

    disk.fillLeaving(8 * 1024);
    const HostRun::Result full = host.run({"--seconds", "10"});
    EXPECT_EQ(full.exitCode, 1) << full.output;
    // The text stops where the cause begins, so any cause is accepted here.
    EXPECT_NE(full.output.find("quindar: the data folder '" + host.dataDir().string() +
                               "/' cannot hold the archive: " + archive.string() + ": "),
              std::string::npos)
        << full.output;
    EXPECT_EQ(full.output.find("seconds run"), std::string::npos) << full.output;
    EXPECT_EQ(bytesOf(archive), saved);
    // A full disk must not be mistaken for a damaged archive, and no temporary file may stay
    // behind.
    for (const std::string& name : filesBeside(host.dataDir())) {
        EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }

    disk.release();
    const HostRun::Result again = host.run({"--seconds", "10"});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    // After 30 saved seconds this asks for at least 38, which a run of 10 seconds on a new archive
    // could not reach.
    EXPECT_GE(playSecondsOf(again.output), played + 8) << again.output;
    EXPECT_EQ(again.output.find("is damaged"), std::string::npos) << again.output;
}

// The first run on a full disk leaves no archive, or the template whole: never a part of one.
TEST(HostFullDiskTest, AFirstRunOnAFullDiskLeavesNoPartialArchive) {
    HostRun host;
    SmallFileSystem disk(host.dataDir(), 4 << 20);
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
    disk.fillLeaving(2 * 1024);
    const HostRun::Result full = host.run({"--seconds", "5"});
    EXPECT_EQ(full.exitCode, 1) << full.output;
    EXPECT_NE(full.output.find("cannot hold the archive"), std::string::npos) << full.output;
    const fs::path archive = host.dataDir() / "gameA";
    // Passes with no archive or with one that has content. exists comes first because file_size
    // throws on a missing file.
    EXPECT_FALSE(fs::exists(archive) && fs::file_size(archive) == 0);
    EXPECT_FALSE(fs::exists(host.dataDir() / "gameA.tmp"));

    disk.release();
    // Plays from whatever the failed run left, so a broken leftover would show here.
    const HostRun::Result again = host.run({"--seconds", "5"});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_GE(playSecondsOf(again.output), 4) << again.output;
}

// Without its game data the game never plays: the copy that a full disk refuses stops the run
// with code 1 and the file and cause, the archive keeps its save, and no part of a copy stays.
TEST(HostFullDiskTest, AGameDataCopyOnAFullDiskStopsTheRunWithCodeOneNamingTheFileAndSavesNothing) {
    HostRun host;
    SmallFileSystem disk(host.dataDir(), 8 << 20);
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
    const HostRun::Result first = host.run({"--seconds", "20"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const long long played = playSecondsOf(first.output);
    // Both values are kept as optionals, so a column absent before the failed run must also be
    // absent after it.
    const std::optional<std::string> coins = host.archiveValue("kCurrentCoins");
    const std::optional<std::string> minister = host.archiveValue("kMinister_0_Level");
    ASSERT_TRUE(coins.has_value());

    const fs::path gamePlay = host.dataDir() / "gameplay";
    // With its copy gone, the next run has to take the game data from the package again.
    fs::remove(gamePlay);
    // Room enough for the archive but not for the copy. With only 8 KiB, as in the first test, the
    // run would stop at the archive and never reach this message.
    disk.fillLeaving(128 * 1024);
    const HostRun::Result full = host.run({"--seconds", "10"});
    EXPECT_EQ(full.exitCode, 1) << full.output;
    EXPECT_NE(full.output.find("quindar: the game data cannot be used: " + gamePlay.string() +
                               ": cannot be copied from the package: " + gamePlay.string() +
                               ".tmp cannot be written: No space left on device"),
              std::string::npos)
        << full.output;
    EXPECT_EQ(full.output.find("seconds run"), std::string::npos) << full.output;
    EXPECT_EQ(full.output.find("Assert"), std::string::npos) << full.output;
    EXPECT_EQ(host.archiveValue("kCurrentCoins"), coins);
    EXPECT_EQ(host.archiveValue("kMinister_0_Level"), minister);
    // The stored play time still equals what the first run printed, so the failed run saved no
    // second of its own.
    EXPECT_EQ(host.archiveValue("GameTimes"), std::to_string(played));
    // Neither the final name nor the temporary one may exist, so the next run cannot meet half a
    // copy.
    EXPECT_FALSE(fs::exists(gamePlay));
    EXPECT_FALSE(fs::exists(host.dataDir() / "gameplay.tmp"));

    disk.release();
    const HostRun::Result again = host.run({"--seconds", "10"});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_GE(playSecondsOf(again.output), played + 8) << again.output;
}

}  // namespace
