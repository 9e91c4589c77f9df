/*
 * Tests how ArchiveFile opens, restores and backs up the encrypted archive, working on real files
 * in a test folder. Tests lay out an archive, a backup and leftover copies holding different play
 * seconds, open the archive with a new ArchiveFile and judge by the play and coins it then holds.
 * Faults come from changed bytes, from a file system layer that fails reads or writes, and from
 * killing a child process between the steps of a restore. Throughout, the copy with the most
 * readable play should win, and a damaged file should be kept aside rather than lost.
 */
#include "Data/ArchiveFile.h"

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Data/DatabaseFixture.h"
#include "Data/FaultVfs.h"
#include "s2d/Director.h"
#include "s2d/Log.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kTemplate =
    "CREATE TABLE T_GameSave (id integer primary key autoincrement, GameTimes text, kCoins text);"
    "INSERT INTO T_GameSave (id, kCoins) VALUES (1, '7')";

// A file that is missing gives an empty string, so a comparison before and after also works where
// there is no backup.
std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    // The unnamed stream is closed at the end of the statement, so the bytes are written out
    // before the caller opens the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// An archive file of its own (its own salt), as a copy kept beside the archive would be.
void writeArchive(const fs::path& path, long long playSeconds, const std::string& coins) {
    ASSERT_TRUE(DatabaseFixture::writeEncryptedDatabase(
        path,
        "CREATE TABLE T_GameSave (id integer primary key autoincrement, GameTimes text, kCoins text);"
        "INSERT INTO T_GameSave VALUES (1, '" + std::to_string(playSeconds) + "', '" + coins + "')",
        DatabaseFixture::testKey()));
}

// Lists the archives that were set aside. SQLite's -wal and -shm companions are left out, so one
// archive set aside counts as one.
std::vector<fs::path> damagedFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("gameA.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

class ArchiveFileTest : public ::testing::Test {
protected:
    void SetUp() override { fixture_.packageArchiveTemplate(kTemplate); }
    // A further ArchiveFile on the same folder stands for a further start of the game.
    std::unique_ptr<ArchiveFile> makeFile() const {
        return std::make_unique<ArchiveFile>(fixture_.writablePath(), DatabaseFixture::testKey(), [] { return false; });
    }
    fs::path at(const std::string& name) const { return fixture_.writableDir() / name; }
    static void exec(ArchiveFile& file, const std::string& sql) {
        ASSERT_EQ(sqlite3_exec(file.connection(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    static std::string text(ArchiveFile& file, const std::string& column) {
        sqlite3_stmt* statement = nullptr;
        std::string value = "<none>";
        const std::string sql = "SELECT " + column + " FROM T_GameSave WHERE id = 1";
        if (sqlite3_prepare_v2(file.connection(), sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr) {
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
        return value;
    }
    // What a fresh open plays on from: its play seconds, or -1 when it did not open.
    long long openedPlay() const {
        const auto file = makeFile();
        if (!file->open()) return -1;
        const std::string play = text(*file, "GameTimes");
        // An archive made from the template has no play yet, which counts as 0 and so stays apart
        // from the -1 of a failed open.
        return play == "<none>" ? 0 : std::stoll(play);
    }
    // A backup of `backupPlay` seconds, then an archive of `archivePlay` seconds with `wideKeys`
    // long values (so it spans several pages), closed.
    void playThenBackUp(long long backupPlay, long long archivePlay, int wideKeys = 0) const {
        const auto file = makeFile();
        ASSERT_TRUE(file->open()) << file->problem();
        exec(*file, "UPDATE T_GameSave SET GameTimes = '" + std::to_string(backupPlay) + "', kCoins = '100'");
        // The backup is made before the wide columns are added and the play is raised, so it holds
        // less than the archive. The coins, 100 and 150, differ as well.
        ASSERT_TRUE(file->backUpNow());
        for (int i = 0; i < wideKeys; ++i) {
            const std::string column = "kWide" + std::to_string(i);
            exec(*file, "ALTER TABLE T_GameSave ADD COLUMN " + column + " text");
            // The letters go round after 26 columns: column 0 is filled with a, column 25 with z
            // and column 26 with a again.
            exec(*file, "UPDATE T_GameSave SET " + column + " = '" + std::string(120, char('a' + i % 26)) + "'");
        }
        exec(*file, "UPDATE T_GameSave SET GameTimes = '" + std::to_string(archivePlay) + "', kCoins = '150'");
    }
    static void frames(ArchiveFile& file) {
        // Backup slices run from the director's loop, so frames have to pass for the copy to end.
        // The limit keeps a stuck copy from hanging the test.
        for (int frame = 0; file.isBackupUnderway() && frame < 20000; ++frame) {
            s2d::Director::getInstance()->mainLoopMicros(16667);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    DatabaseFixture fixture_;
};

// ---- A missing archive is a case of the restore.

enum class Source { Backup, StoppedRestoreCopy, DamagedCopy, Template };

// The files found in the folder before the open and what must come of them. The coins name the
// source, as each copy is written with a value of its own: "bak", "tmp", "old", or the template's
// "7".
struct MissingCase {
    const char* name;
    long long backupPlay;     // -1: no backup
    long long temporaryPlay;  // -1: none, -2: a part of one
    long long damagedCopyPlay;  // -1: none
    Source startsFrom;
    long long playSeconds;
    const char* coins;
};

class MissingArchiveTest : public ArchiveFileTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingArchiveTest, StartsAgainFromTheReadableCopyWithTheMostPlayAndSaysWhich) {
    const MissingCase& c = GetParam();
    if (c.backupPlay >= 0) writeArchive(at("gameA.bak"), c.backupPlay, "bak");
    if (c.temporaryPlay >= 0) writeArchive(at("gameA.tmp"), c.temporaryPlay, "tmp");
    if (c.temporaryPlay == -2) {
        // The broken copy claims 99999 seconds, far more than the backup, so a choice made by play
        // without a check that the file is whole would be caught.
        writeArchive(at("gameA.tmp"), 99999, "tmp");
        const std::string whole = bytesOf(at("gameA.tmp"));
        // Half the size plus five bytes ends the file inside a page, as a copy stopped in the
        // middle of a write may.
        writeBytes(at("gameA.tmp"), whole.substr(0, whole.size() / 2 + 5));
    }
    const fs::path damagedCopy = at("gameA.damaged-20260101-101010");
    if (c.damagedCopyPlay >= 0) writeArchive(damagedCopy, c.damagedCopyPlay, "old");
    // Read before the open, to show afterwards that the restore copied from the backup and left it
    // as it was.
    const std::string backupBytes = bytesOf(at("gameA.bak"));

    s2d::ScopedLogCapture log;
    const auto file = makeFile();
    ASSERT_TRUE(file->open()) << file->problem();
    EXPECT_EQ(text(*file, "kCoins"), c.coins);
    EXPECT_EQ(text(*file, "GameTimes"), c.startsFrom == Source::Template ? "<none>" : std::to_string(c.playSeconds));
    const std::string played = " (" + std::to_string(c.playSeconds) + " play seconds)";
    switch (c.startsFrom) {
        case Source::Backup:
            EXPECT_TRUE(log.sink().contains("The archive starts again from its backup " + at("gameA.bak").string() + played));
            break;
        case Source::StoppedRestoreCopy:
            EXPECT_TRUE(log.sink().contains("The archive starts again from the copy a stopped restore made " +
                                            at("gameA.tmp").string() + played));
            break;
        case Source::DamagedCopy:
            EXPECT_TRUE(log.sink().contains("The archive starts again from the damaged copy " + damagedCopy.string() + played));
            break;
        case Source::Template:
            EXPECT_TRUE(log.sink().contains("No archive yet: a new one is made from the template " +
                                            (fixture_.packageDir() / "gameA").string()));
            break;
    }
    // Holds both ways: the missing archive is reported when a copy takes its place, and not when a
    // new game begins from the template.
    EXPECT_TRUE(log.sink().contains("The archive " + at("gameA").string() + " is missing") ==
                (c.startsFrom != Source::Template));
    EXPECT_FALSE(fs::exists(at("gameA.tmp")));
    EXPECT_EQ(bytesOf(at("gameA.bak")), backupBytes);
    // A damaged copy stays in the folder even when the archive was started from it.
    EXPECT_EQ(damagedFiles(fixture_.writableDir()).size(), c.damagedCopyPlay >= 0 ? 1u : 0u);
    EXPECT_EQ(file->problem(), "");

    // What it started from is sound and in place: the next open restores nothing.
    exec(*file, "UPDATE T_GameSave SET kCoins = 'next'");
    s2d::ScopedLogCapture again;
    const auto next = makeFile();
    ASSERT_TRUE(next->open());
    EXPECT_EQ(text(*next, "kCoins"), "next");
    EXPECT_FALSE(again.sink().containsSubstring("starts again"));
}

// With 199 seconds in the backup and 300 in the stopped restore's copy, the latter wins. Against a
// damaged copy of 900 seconds a backup of 199 loses and one of 950 wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissingArchiveTest,
    ::testing::Values(MissingCase{"WithABackup", 199, -1, -1, Source::Backup, 199, "bak"},
                      MissingCase{"WithACompleteCopyOfAStoppedRestore", 199, 300, -1, Source::StoppedRestoreCopy, 300, "tmp"},
                      MissingCase{"WithAPartOfACopyOfAStoppedRestore", 199, -2, -1, Source::Backup, 199, "bak"},
                      MissingCase{"WithADamagedCopyHoldingMore", 199, -1, 900, Source::DamagedCopy, 900, "old"},
                      MissingCase{"WithABackupHoldingMoreThanTheDamagedCopy", 950, -1, 900, Source::Backup, 950, "bak"},
                      MissingCase{"WithNeither", -1, -1, -1, Source::Template, 0, "7"}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

// ---- A restore stopped between any two of its steps is completed by the next open.

struct StopCase {
    const char* name;
    bool archiveMissing;  // else its last page is damaged, its row still reads
    long long playSeconds;  // what the next open must play on from
};

class RestoreStoppedTest : public ArchiveFileTest, public ::testing::WithParamInterface<StopCase> {
protected:
    // Builds the same folder from nothing for every kill, so that what one stopped restore left
    // behind cannot help or hinder the next.
    void prepare() const {
        for (const auto& entry : fs::directory_iterator(fixture_.writableDir())) fs::remove_all(entry.path());
        playThenBackUp(199, 5000);
        if (GetParam().archiveMissing) {
            fs::remove(at("gameA"));
            return;
        }
        std::string bytes = bytesOf(at("gameA"));
        // Changes one bit 100 bytes before the end, in the last page. The row with the play lies
        // elsewhere and still reads, so the archive's 5000 seconds must win over the backup's 199.
        bytes[bytes.size() - 100] ^= 0x10;
        writeBytes(at("gameA"), bytes);
    }
};

TEST_P(RestoreStoppedTest, AKillBeforeAnyStepLeavesFilesTheNextOpenPlaysOnFromWithTheMostPlay) {
    prepare();
    std::vector<std::string> steps;
    // A first restore, left to finish, records its steps; their number then gives the places to
    // kill at, so a step added to the restore is covered without a change here.
    ArchiveFile::setRestoreStepHook([&steps](const std::string& step) { steps.push_back(step); });
    EXPECT_EQ(openedPlay(), GetParam().playSeconds);
    // The hook refers to the local list and stays set until it is cleared. Left in place, it would
    // also lengthen the list while the loop below walks it.
    ArchiveFile::setRestoreStepHook(nullptr);
    ASSERT_GE(steps.size(), 3u);

    for (size_t stop = 0; stop < steps.size(); ++stop) {
        SCOPED_TRACE("killed before: " + steps[stop]);
        prepare();
        // The statement runs in a child process, so the kill and the hook set there do not reach
        // this one, while the files it leaves on disk do. SIGKILL cannot be caught, so no
        // destructor tidies up, much as when the system ends the app.
        EXPECT_EXIT(
            {
                size_t step = 0;
                ArchiveFile::setRestoreStepHook([&step, stop](const std::string&) {
                    // The count goes up at each step: with stop at 2, two steps are carried out
                    // and the child dies before the third. If the kill never came, the child would
                    // exit with 0 and the check would fail.
                    if (step++ == stop) std::raise(SIGKILL);
                });
                makeFile()->open();
                std::_Exit(0);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        // The first open after the kill has to complete the restore; the one after it must find
        // nothing left to do.
        EXPECT_EQ(openedPlay(), GetParam().playSeconds);
        EXPECT_FALSE(fs::exists(at("gameA.tmp")));
        s2d::ScopedLogCapture log;
        EXPECT_EQ(openedPlay(), GetParam().playSeconds);
        EXPECT_FALSE(log.sink().containsSubstring("starts again"));
    }
}

// Without an archive the backup's 199 seconds are the best there is; with the damaged but readable
// one, falling back to 199 would lose play.
INSTANTIATE_TEST_SUITE_P(Cases, RestoreStoppedTest,
                         ::testing::Values(StopCase{"MissingArchive", true, 199},
                                           StopCase{"DamagedArchiveWhoseRowStillReads", false, 5000}),
                         [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// ---- Damage is what the bytes say; a moment of the device is not.

TEST_F(ArchiveFileTest, AByteFlippedInAnyPagePlaysOnFromAtLeastTheBackupAndKeepsTheFlippedFile) {
    // The archive spans many pages and holds 5000 seconds against the backup's 30, so a page whose
    // damage is missed and one that costs the newer play lead to different results.
    playThenBackUp(30, 5000, 60);
    const std::string good = bytesOf(at("gameA"));
    const std::string backup = bytesOf(at("gameA.bak"));
    constexpr size_t kPageSize = 1024;
    ASSERT_GE(good.size() / kPageSize, 6u);
    // Each page in its middle; the first also in its salt.
    std::vector<size_t> offsets = {5};
    // With pages of 1024 bytes the offsets are 512, 1536, 2560 and so on.
    for (size_t page = 0; page < good.size() / kPageSize; ++page) offsets.push_back(page * kPageSize + kPageSize / 2);
    for (const size_t offset : offsets) {
        SCOPED_TRACE("byte " + std::to_string(offset));
        // The files set aside for the last offset are removed and both the archive and its backup
        // written anew, so that each flip is judged alone.
        for (const fs::path& kept : damagedFiles(fixture_.writableDir())) fs::remove(kept);
        std::string flipped = good;
        flipped[offset] ^= 0x04;
        writeBytes(at("gameA"), flipped);
        writeBytes(at("gameA.bak"), backup);

        const auto file = makeFile();
        ASSERT_TRUE(file->open()) << file->problem();
        const long long play = std::stoll(text(*file, "GameTimes"));
        EXPECT_GE(play, 30);
        const std::vector<fs::path> kept = damagedFiles(fixture_.writableDir());
        // Either the flip was found and the flipped file kept as it was, or it was harmless.
        if (kept.empty()) {
            // With nothing set aside the archive was used as it stands, so it must still hold its
            // full play.
            EXPECT_EQ(play, 5000);
        } else {
            ASSERT_EQ(kept.size(), 1u);
            // The file set aside must be the damaged one byte for byte, without any attempt to
            // mend it.
            EXPECT_EQ(bytesOf(kept[0]), flipped);
        }
    }
}

// A schema SQLite cannot read is the file's damage, not a failure to read it.
TEST_F(ArchiveFileTest, AnUnreadableSchemaIsDamageAndTheBackupServes) {
    playThenBackUp(30, 5000);
    {
        // The change goes through a connection with the right key, so the pages are encrypted
        // properly and pass their checks; what is broken is the SQL text of the table, cut off in
        // the middle of a column.
        sqlite3* db = fixture_.openSecondArchiveConnection();
        ASSERT_EQ(sqlite3_exec(db,
                               "PRAGMA writable_schema = ON;"
                               "UPDATE sqlite_master SET sql = 'CREATE TABLE T_GameSave (id te' WHERE name = 'T_GameSave'",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    s2d::ScopedLogCapture log;
    EXPECT_EQ(openedPlay(), 30);
    EXPECT_TRUE(log.sink().containsSubstring("malformed database schema"));
    EXPECT_EQ(damagedFiles(fixture_.writableDir()).size(), 1u);
}

TEST_F(ArchiveFileTest, AOneOffReadErrorAtAnyReadOfTheOpenSetsNothingAside) {
    playThenBackUp(30, 5000);
    const std::string backup = bytesOf(at("gameA.bak"));
    // Declared ahead of the files the lambda opens, so that it outlives them all and sees their
    // reads.
    FaultVfs vfs;
    // Opens with the read `n` failing (0: none); the reads the open made, and its play after.
    const auto openFailingRead = [&](long long n) {
        vfs.failReadOnce(n);
        const auto file = makeFile();
        const bool opened = file->open();
        // Taken before the play is read, so the count covers the open alone. The fault is switched
        // off next, so that reading the play cannot run into it.
        const long long reads = vfs.readsSince();
        vfs.failReadOnce(0);
        return std::make_pair(reads, opened ? std::stoll(text(*file, "GameTimes")) : -1);
    };
    const auto [reads, play] = openFailingRead(0);
    ASSERT_EQ(play, 5000);
    // The run without a fault tells how many reads there are to fail. Too few would mean that the
    // loop below hardly tests anything.
    ASSERT_GE(reads, 4);
    for (long long n = 1; n <= reads; ++n) {
        SCOPED_TRACE("read " + std::to_string(n) + " of " + std::to_string(reads) + " fails");
        s2d::ScopedLogCapture log;
        const auto [readsNow, playNow] = openFailingRead(n);
        // One failed read must not cost the newer play: falling back to the backup would give 30
        // here, and giving up would give -1.
        EXPECT_EQ(playNow, 5000);
        // The open must have got as far as read n, or the fault was never met and the round shows
        // nothing.
        EXPECT_GE(readsNow, n);
        EXPECT_TRUE(damagedFiles(fixture_.writableDir()).empty());
        EXPECT_FALSE(log.sink().containsSubstring("damaged"));
    }
    EXPECT_EQ(bytesOf(at("gameA.bak")), backup);
}

// A restore the disk refuses decides nothing: every file stays for the next start to restore.
TEST_F(ArchiveFileTest, ARestoreOnAFullDiskLeavesEveryFileAsItIsForTheNextStart) {
    playThenBackUp(30, 5000);
    std::string bytes = bytesOf(at("gameA"));
    // A changed bit in the middle of the file makes a restore necessary, which then needs room on
    // the disk.
    bytes[bytes.size() / 2] ^= 0x20;
    writeBytes(at("gameA"), bytes);
    const std::string backup = bytesOf(at("gameA.bak"));
    {
        // The fault lasts as long as this block. The file is declared after it and so is closed
        // first, while the layer still stands.
        FaultVfs vfs;
        vfs.setFault(FaultVfs::Fault::DiskFull);
        const auto file = makeFile();
        EXPECT_FALSE(file->open());
        // Searching backwards from position 0 makes rfind a test for the beginning: the problem
        // has to start with the archive's path.
        EXPECT_EQ(file->problem().rfind(at("gameA").string() + ": cannot be ", 0), 0u) << file->problem();
        EXPECT_EQ(file->connection(), nullptr);
    }
    EXPECT_EQ(bytesOf(at("gameA")), bytes);
    EXPECT_EQ(bytesOf(at("gameA.bak")), backup);
    EXPECT_TRUE(damagedFiles(fixture_.writableDir()).empty());
    EXPECT_FALSE(fs::exists(at("gameA.tmp")));
    // With room on the disk again, the files left alone are enough for the restore, and now the
    // damaged archive is set aside.
    EXPECT_GE(openedPlay(), 30);
    EXPECT_EQ(damagedFiles(fixture_.writableDir()).size(), 1u);
}

// ---- Flushes only where play could be lost.

struct FlushCase {
    // The backup an open finds in place of the archive, and whether that open has to flush what it
    // makes of it.
    const char* name;
    long long backupPlay;  // -1: no backup; the archive is missing
    bool flushes;
};

class OpenFlushTest : public ArchiveFileTest, public ::testing::WithParamInterface<FlushCase> {};

TEST_P(OpenFlushTest, AnOpenFlushesOnlyANewArchiveThatHoldsPlay) {
    const FlushCase& c = GetParam();
    if (c.backupPlay >= 0) writeArchive(at("gameA.bak"), c.backupPlay, "bak");
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first open" : "next open");
        // A new counter for each run, so the syncs of the first open are not added to those of the
        // second.
        const FaultVfs vfs;
        const auto file = makeFile();
        ASSERT_TRUE(file->open()) << file->problem();
        // Checked before the queries below, since the update may sync on its own account. The
        // second open finds the archive in place and must not flush, whatever the first one did.
        EXPECT_EQ(vfs.syncs() > 0, run == 0 && c.flushes) << vfs.syncs() << " syncs";
        EXPECT_EQ(text(*file, "GameTimes"), c.backupPlay >= 0 ? std::to_string(c.backupPlay) : "<none>");
        exec(*file, "UPDATE T_GameSave SET kCoins = '8'");
    }
}

// A backup of 0 seconds is treated like the template: nothing would be lost if the new archive had
// to be made again.
INSTANTIATE_TEST_SUITE_P(Cases, OpenFlushTest,
                         ::testing::Values(FlushCase{"FromTheTemplate", -1, false},
                                           FlushCase{"FromABackupWithoutPlay", 0, false},
                                           FlushCase{"FromABackupWithPlay", 500, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The backup never goes back in play.

class BackupPlayTest : public ArchiveFileTest, public ::testing::WithParamInterface<bool> {
protected:
    // The parameter chooses between a backup made at once and one copied over frames. The second
    // way returns true once the copy has run its course, even if the backup was kept, so the
    // result has to be read from the file.
    bool backUp(ArchiveFile& file) const {
        if (!GetParam()) return file.backUpNow();
        if (!file.startBackup()) return false;
        frames(file);
        return true;
    }
    // Reads the backup through a plain SQLite connection, so that no restore by ArchiveFile can
    // stand between the file and the check.
    std::string backedUpPlay() const {
        sqlite3* db = nullptr;
        sqlite3_open_v2(at("gameA.bak").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        const std::string key = DatabaseFixture::testKey();
        sqlite3_key(db, key.data(), static_cast<int>(key.size()));
        sqlite3_stmt* statement = nullptr;
        std::string play = "<none>";
        if (sqlite3_prepare_v2(db, "SELECT GameTimes FROM T_GameSave WHERE id = 1", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            play = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return play;
    }
};

TEST_P(BackupPlayTest, ACopyHoldingLessPlayNeverReplacesTheBackup) {
    playThenBackUp(500, 500);
    // A later run whose archive holds less play than the backup.
    const auto file = makeFile();
    ASSERT_TRUE(file->open());
    exec(*file, "UPDATE T_GameSave SET GameTimes = '2'");
    s2d::ScopedLogCapture log;
    // The result is not checked here, as the two ways report a refused copy differently; the file
    // and the log decide.
    backUp(*file);
    EXPECT_EQ(backedUpPlay(), "500");
    EXPECT_TRUE(log.sink().containsSubstring("the copy holds 2 play seconds, the backup 500: the backup stays"));
    EXPECT_FALSE(fs::exists(at("gameA.bak.tmp")));

    // One second more than the backup's 500 is enough to replace it, and the refusal before must
    // not stand in the way.
    exec(*file, "UPDATE T_GameSave SET GameTimes = '501'");
    EXPECT_TRUE(backUp(*file));
    EXPECT_EQ(backedUpPlay(), "501");
}

// Bool gives false and then true: the backup at once, then the sliced one.
INSTANTIATE_TEST_SUITE_P(AtOnceAndSliced, BackupPlayTest, ::testing::Bool());

}  // namespace
