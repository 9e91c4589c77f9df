/*
 * Tests the game's two SQLCipher databases end to end on real files: the packaged game data,
 * copied into the writable folder at start, and the player's archive gameA, with its backup,
 * template and recovery after damage. Most tests prepare files through a DatabaseFixture, call
 * start() and then look at three things: the values GameDatabase returns, the captured log and the
 * files left in the folder. Because start() brings up the GameDatabase singleton again, tests
 * fetch getInstance() anew afterwards and call resetInstance() before they read or alter the files
 * directly. Fault, lock and timeout settings are static, so the tests that change them put them
 * back.
 */
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <vector>

#include "Data/DatabaseFixture.h"
#include "Data/DatabaseKey.h"
#include "Data/FaultVfs.h"
#include "Data/GameDatabase.h"
#include "s2d/FileUtils.h"
#include "s2d/Log.h"

namespace {

namespace fs = std::filesystem;

// Opens a file with a key and counts the rows of a table; -1 when the file cannot be read so.
int countRows(const fs::path& path, const std::string& key, const std::string& table) {
    // Starts at -1 and changes only if both prepare and step succeed, so a wrong key, a missing
    // table and an unreadable file all give -1, while an empty table gives 0.
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // The key must be set before the first statement. sqlite3_open does not read the file yet, so
    // a wrong key shows up only when prepare loads the schema.
    sqlite3_key(db, key.data(), static_cast<int>(key.size()));
    sqlite3_stmt* statement = nullptr;
    int count = -1;
    // SQL cannot bind a table name as a parameter, so it is pasted in; callers pass fixed names.
    const std::string sql = "select count(*) from " + table;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        count = sqlite3_column_int(statement, 0);
    }
    // Finalizing a null statement does nothing, so this also serves a failed prepare. It must come
    // before the close, because sqlite3_close refuses to close a connection that still has
    // statements.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

TEST(DatabaseKeyTest, ComposesFifthSecondFourthThirdFirstToSeventeenCharacters) {
    // The sample pieces have lengths 1 to 5 and different letters, so two swapped pieces would
    // show: eeeee, bb, dddd, ccc, a.
    EXPECT_EQ(DatabaseKey::compose({"a", "bb", "ccc", "dddd", "eeeee"}), "eeeeebbddddccca");
    const DatabaseKey::Pieces pieces = DatabaseKey::pieces();
    EXPECT_EQ(DatabaseKey::key(), pieces[4] + pieces[1] + pieces[3] + pieces[2] + pieces[0]);
    EXPECT_EQ(DatabaseKey::key().size(), DatabaseKey::kLength);
}

TEST(GameDatabaseStartTest, FirstStartWithoutTemplateCreatesEncryptedArchiveWithRowOne) {
    DatabaseFixture fixture;
    s2d::ScopedLogCapture capture;
    fixture.start();

    const fs::path archive = fixture.writableDir() / "gameA";
    ASSERT_TRUE(fs::exists(archive));
    // A plain SQLite file begins with these 16 bytes, the last of them a zero. The explicit length
    // keeps that zero, which the constructor from a C string would drop, leaving 15 bytes that
    // could never equal 16.
    EXPECT_NE(DatabaseFixture::firstBytes(archive, 16), std::string("SQLite format 3\0", 16));
    EXPECT_TRUE(capture.sink().contains("No archive yet: a new one is made (no template is packaged)"));
    EXPECT_TRUE(capture.sink().contains("Android gameplay path: " + fixture.writablePath() + "gameplay"));
    EXPECT_FALSE(capture.sink().containsSubstring(DatabaseKey::key()));

    // The game's instance goes first, so the row count is taken from the file by a connection of
    // its own.
    GameDatabase::resetInstance();
    EXPECT_EQ(countRows(archive, DatabaseFixture::testKey(), "T_GameSave"), 1);
    EXPECT_EQ(countRows(archive, "another-key-17chr", "T_GameSave"), -1);
}

TEST(GameDatabaseStartTest, SecondStartKeepsArchiveAndReplacesGamePlayCopy) {
    DatabaseFixture fixture;
    fixture.packageGamePlay("CREATE TABLE T_Assets (id INTEGER, InitialCoins TEXT); INSERT INTO T_Assets VALUES (1, '100');");
    fixture.start();
    GameDatabase::getInstance()->setGameAValueForKey("kTutorialCount", "7");
    EXPECT_EQ(GameDatabase::getInstance()->getValueForKeyFromGamePlay("InitialCoins", "T_Assets", 1), "100");

    // The new package differs only in the value, 250 for 100. After the restart the archive must
    // still hold the 7 written above, while the game data must show the new number.
    fixture.packageGamePlay("CREATE TABLE T_Assets (id INTEGER, InitialCoins TEXT); INSERT INTO T_Assets VALUES (1, '250');");
    fixture.start();
    EXPECT_EQ(GameDatabase::getInstance()->getValueForKeyFromGameA("kTutorialCount", "0"), "7");
    EXPECT_EQ(GameDatabase::getInstance()->getValueForKeyFromGamePlay("InitialCoins", "T_Assets", 1), "250");
    EXPECT_FALSE(fs::exists(fixture.writableDir() / "gameplay.tmp"));
}

TEST(GameDatabaseStartTest, TemplateWithRowOneIsCopiedOnceAndReadAsItIs) {
    DatabaseFixture fixture;
    fixture.packageArchiveTemplate(
        "CREATE TABLE T_GameSave (id integer primary key autoincrement, kHasUnlockedGeneral_15_Skill text);"
        "INSERT INTO T_GameSave VALUES (1, '1');");
    fixture.start();
    GameDatabase* db = GameDatabase::getInstance();
    // The default differs from the template's value, so "1" can come only from the copied row.
    EXPECT_EQ(db->getValueForKeyFromGameA("kHasUnlockedGeneral_15_Skill", "0"), "1");
    db->setGameAValueForKey("kHasUnlockedGeneral_15_Skill", "0");

    fixture.start();
    // The default is now "1", the same as the template's value. A second copy of the template or a
    // lost row would both read "1", so "0" proves that the player's write survived.
    EXPECT_EQ(GameDatabase::getInstance()->getValueForKeyFromGameA("kHasUnlockedGeneral_15_Skill", "1"), "0");
    GameDatabase::resetInstance();
    // The write changed the template's row 1 in place and added no second row.
    EXPECT_EQ(countRows(fixture.writableDir() / "gameA", DatabaseFixture::testKey(), "T_GameSave"), 1);
}

TEST(GameDatabaseStartTest, MissingGamePlayIsReportedWithItsFileAndLoadersGiveNothing) {
    DatabaseFixture fixture;
    fixture.start();
    const std::string& problem = GameDatabase::getInstance()->gamePlayProblem();
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // without scanning the text.
    EXPECT_EQ(problem.rfind(fixture.writablePath() + "gameplay: ", 0), 0u) << problem;
    EXPECT_NE(problem.find("the packaged file \"gameplay\" is missing"), std::string::npos) << problem;
    // Captured from here on, so that the message found below comes from the loader and not from
    // the start.
    s2d::ScopedLogCapture capture;
    EXPECT_EQ(GameDatabase::getInstance()->getValueForKeyFromGamePlay("InitialCoins", "T_Assets", 1), "");
    EXPECT_TRUE(capture.sink().containsSubstring("Error in getValueForKeyFromGamePlay"));
    // SQLite's plain open creates a file that is not there, so this shows that the failed start
    // left no empty database behind to be taken for a copy.
    EXPECT_FALSE(fs::exists(fixture.writableDir() / "gameplay"));
    // The archive is not the game data's concern.
    EXPECT_EQ(GameDatabase::getInstance()->archiveProblem(), "");
}

// Gives a file's inode, or 0 when it is missing. A copy written under a temporary name and renamed
// into place has a new inode, while a file left alone keeps its own, so comparing the two tells
// whether a copy was made even when the bytes are equal.
ino_t inodeOf(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// The copy is made when it is missing or differs from the package in any byte, and only then;
// never in part (the temporary name is gone either way).
TEST(GameDataCopyTest, IsMadeOnlyWhenItDiffersFromThePackagedFile) {
    DatabaseFixture fixture;
    const auto package = [&](const char* coins) {
        fixture.packageGamePlay(std::string("CREATE TABLE T_Assets (id INTEGER, InitialCoins TEXT); INSERT INTO T_Assets VALUES (1, '") +
                                coins + "');");
    };
    const fs::path copy = fixture.writableDir() / "gameplay";
    const fs::path packaged = fixture.packageDir() / "gameplay";
    const auto coins = [] { return GameDatabase::getInstance()->getValueForKeyFromGamePlay("InitialCoins", "T_Assets", 1); };
    package("100");

    // One start of the game: what happens to the files before it, whether it must make a new copy,
    // and the coins that must then be read.
    struct Step {
        const char* name;
        std::function<void()> before;
        bool copied;
        const char* coins;
    };
    // The steps build on each other and must keep this order. "same package" needs the copy from
    // the first start, and "the copy removed" expects 250 because the step before it changed the
    // package.
    const Step steps[] = {
        {"first start", [] {}, true, "100"},
        {"same package", [] {}, false, "100"},
        {"a byte of the copy changed",
         [&] {
             // At most 1 MiB is read, here and in the comparisons below; a larger file would be
             // written back or compared only in part.
             std::string bytes = DatabaseFixture::firstBytes(copy, 1 << 20);
             // Flipping one bit surely changes the byte and leaves the file size as it was, so a
             // comparison by size alone would miss it.
             bytes[bytes.size() / 2] ^= 0x01;
             // Truncating rewrites the same file and keeps its inode. The stream is a temporary,
             // so the bytes are flushed and the file closed at the end of this statement.
             std::ofstream(copy, std::ios::binary | std::ios::trunc) << bytes;
         },
         true, "100"},
        {"a new package", [&] { package("250"); }, true, "250"},
        {"the copy removed", [&] { fs::remove(copy); }, true, "250"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.before();
        // Taken after the step's change. With the copy missing this is 0, so any copy that then
        // appears counts as made.
        const ino_t before = inodeOf(copy);
        fixture.start();
        EXPECT_EQ(GameDatabase::getInstance()->gamePlayProblem(), "");
        EXPECT_EQ(inodeOf(copy) != before, step.copied);
        EXPECT_EQ(coins(), step.coins);
        GameDatabase::resetInstance();
        EXPECT_EQ(DatabaseFixture::firstBytes(copy, 1 << 20), DatabaseFixture::firstBytes(packaged, 1 << 20));
        EXPECT_FALSE(fs::exists(fixture.writableDir() / "gameplay.tmp"));
    }
}

// A game-data file that is not the game data under the key is named, as a missing one is.
TEST(GameDataCopyTest, APackagedFileThatIsNotADatabaseIsReportedWithItsFile) {
    DatabaseFixture fixture;
    // 4096 equal bytes cannot be opened as a database under the key, though the file exists and
    // can be copied.
    std::ofstream(fixture.packageDir() / "gameplay", std::ios::binary) << std::string(4096, 'q');
    fixture.start();
    const std::string& problem = GameDatabase::getInstance()->gamePlayProblem();
    EXPECT_EQ(problem.rfind(fixture.writablePath() + "gameplay: cannot be read: ", 0), 0u) << problem;
    // 26 is SQLITE_NOTADB, which SQLCipher also gives for a wrong key.
    EXPECT_NE(problem.find("is not a database (error 26)"), std::string::npos) << problem;
}

// Damage done to a closed archive file.
enum class Damage { FlippedBit, Truncated, Garbage, OtherKey, Empty, OneByte, LastPageFlipped };

// Reads the whole archive, changes the bytes in memory and writes them back over the same file.
// The archive must be closed, or an open connection could still write to the file or hold its old
// pages.
void damage(const fs::path& archive, Damage kind) {
    std::string bytes = DatabaseFixture::firstBytes(archive, static_cast<size_t>(fs::file_size(archive)));
    switch (kind) {
        case Damage::FlippedBit:
            // The offset lies past the middle and needs a file of more than 200 bytes: in 8192
            // bytes it is 4196. SQLCipher's default page check rejects a page with one changed
            // bit, so the size of the change does not matter.
            bytes[bytes.size() / 2 + 100] ^= 0x10;
            break;
        case Damage::Truncated:
            // The extra 7 bytes make the file end inside a page: 8192 bytes become 4103, which is
            // not a whole number of pages.
            bytes.resize(bytes.size() / 2 + 7);
            break;
        case Damage::Garbage:
            // A fixed pattern keeps the test repeatable: the first bytes are 7 and 38, byte 8 is
            // 255 and byte 9 wraps round to 30.
            for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 + 7);
            break;
        case Damage::OtherKey:
            fs::remove(archive);
            DatabaseFixture::writeEncryptedDatabase(archive, "CREATE TABLE T_GameSave (id integer primary key, kCoins text)",
                                                    "another-key-17chr");
            // Returns at once, because the write at the end would put the original bytes back over
            // the new database.
            return;
        case Damage::Empty:
            bytes.clear();
            break;
        case Damage::OneByte:
            bytes.resize(1);
            break;
        case Damage::LastPageFlipped:
            // The last page is the autoincrement counter's: the check fails, row 1 still reads.
            bytes[bytes.size() - 100] ^= 0x10;
            break;
    }
    std::ofstream(archive, std::ios::binary | std::ios::trunc) << bytes;
}

// Lists the archives that were put aside, each once: the -wal and -shm files that SQLite may leave
// beside them are skipped. The folder is read in no fixed order, so callers use an element by
// index only after checking that there is exactly one.
std::vector<fs::path> damagedFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The length test comes first because size() - 4 would wrap round for a shorter name and
        // substr would throw.
        const bool journal = name.size() > 4 && (name.substr(name.size() - 4) == "-wal" || name.substr(name.size() - 4) == "-shm");
        if (name.rfind("gameA.damaged-", 0) == 0 && !journal) found.push_back(entry.path());
    }
    return found;
}

constexpr const char* kTemplateWithCoins =
    "CREATE TABLE T_GameSave (id integer primary key autoincrement, kCoins text); INSERT INTO T_GameSave VALUES (1, '7')";

// A backup of `backupPlay` seconds and 100 coins, then an archive of `archivePlay` seconds and
// 150 coins, closed.
void playThenBackUp(const DatabaseFixture& fixture, long long backupPlay, long long archivePlay) {
    // The coins tell later where a game came from: 100 is the backup, 150 the archive itself, and
    // 7 the template. A failed ASSERT leaves this function only; the calling test goes on.
    fixture.start();
    GameDatabase* db = GameDatabase::getInstance();
    db->setGameAValueForKey("kCoins", "100");
    db->setGameAValueForKey("GameTimes", std::to_string(backupPlay));
    ASSERT_TRUE(db->backupArchive());
    db->setGameAValueForKey("kCoins", "150");
    db->setGameAValueForKey("GameTimes", std::to_string(archivePlay));
    // Closes the archive so that the caller may damage or compare the file.
    GameDatabase::resetInstance();
}

class DamagedArchiveTest : public ::testing::TestWithParam<Damage> {};

// Each kind leaves nothing readable in the archive: play goes on from the backup, else the template.
TEST_P(DamagedArchiveTest, IsKeptAsideUnchangedAndTheGameStartsFromTheBackupOrTheTemplate) {
    DatabaseFixture fixture;
    fixture.packageArchiveTemplate(kTemplateWithCoins);
    playThenBackUp(fixture, 30, 5000);
    const fs::path archive = fixture.writableDir() / "gameA";
    damage(archive, GetParam());
    // Kept before the start, since the file put aside must match these bytes exactly, with no
    // repair or rewrite in between.
    const std::string damagedBytes = DatabaseFixture::firstBytes(archive, 1 << 20);

    s2d::ScopedLogCapture log;
    fixture.start();
    EXPECT_EQ(GameDatabase::getInstance()->archiveProblem(), "");
    EXPECT_EQ(GameDatabase::getInstance()->getValueForKeyFromGameA("kCoins", "none"), "100");
    // The archive had 5000 play seconds, but it cannot be read, so the backup wins with its 30.
    // The message must come once for the recovery.
    EXPECT_EQ(log.sink().count("The archive starts again from its backup " + fixture.writablePath() +
                               "gameA.bak (30 play seconds)"),
              1u);
    EXPECT_TRUE(log.sink().containsSubstring("is damaged ("));
    const std::vector<fs::path> aside = damagedFiles(fixture.writableDir());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(DatabaseFixture::firstBytes(aside[0], 1 << 20), damagedBytes);
    EXPECT_FALSE(fs::exists(fixture.writableDir() / "gameA.tmp"));

    // Without a backup the template gives a fresh game; the second damaged file is kept too.
    GameDatabase::resetInstance();
    fs::remove(fixture.writableDir() / "gameA.bak");
    // The archive is by now the good one restored from the backup, so this is a second, separate
    // case of damage.
    damage(archive, GetParam());
    fixture.start();
    EXPECT_EQ(GameDatabase::getInstance()->getValueForKeyFromGameA("kCoins", "none"), "7");
    EXPECT_TRUE(GameDatabase::getInstance()->setGameAValueForKey("kCoins", "5"));
    // The template has no GameTimes column, and its play counts as 0 seconds.
    EXPECT_TRUE(log.sink().contains("The archive starts again from the template " + fixture.packageDir().string() +
                                    "/gameA (0 play seconds)"));
    // The second damaged file needs a name of its own: reusing the first one's would overwrite it
    // and leave one file here.
    EXPECT_EQ(damagedFiles(fixture.writableDir()).size(), 2u);
}

// LastPageFlipped is left out because row 1 still reads after it, so the game may go on from the
// damaged file itself; the cases by play time below cover it.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedArchiveTest,
                         ::testing::Values(Damage::FlippedBit, Damage::Truncated, Damage::Garbage, Damage::OtherKey,
                                           Damage::Empty, Damage::OneByte));

// One choice between backup and damaged archive: the play seconds put into both, whether the
// archive's row survives the damage, and the source, coins and play seconds the game must go on
// with.
struct MostPlayCase {
    const char* name;
    long long backupPlay;
    long long archivePlay;
    bool rowStillReads;
    const char* startsFrom;  // the log line's source
    const char* coins;
    long long playSeconds;
};

class DamagedArchiveMostPlayTest : public ::testing::TestWithParam<MostPlayCase> {};

// The copy with the most play wins, the damaged file itself first when its row still reads.
TEST_P(DamagedArchiveMostPlayTest, GamePlaysOnFromTheReadableCopyWithTheMostPlay) {
    const MostPlayCase& c = GetParam();
    DatabaseFixture fixture;
    fixture.packageArchiveTemplate(kTemplateWithCoins);
    playThenBackUp(fixture, c.backupPlay, c.archivePlay);
    const fs::path archive = fixture.writableDir() / "gameA";
    // The two kinds differ in what they hit: the last page leaves row 1 readable, the flip past
    // the middle does not.
    damage(archive, c.rowStillReads ? Damage::LastPageFlipped : Damage::FlippedBit);
    const std::string damagedBytes = DatabaseFixture::firstBytes(archive, 1 << 20);

    s2d::ScopedLogCapture log;
    fixture.start();
    GameDatabase* db = GameDatabase::getInstance();
    EXPECT_EQ(db->archiveProblem(), "");
    EXPECT_EQ(db->getValueForKeyFromGameA("kCoins", "none"), c.coins);
    EXPECT_EQ(db->getValueForKeyFromGameA("GameTimes", "none"), std::to_string(c.playSeconds));
    const std::vector<fs::path> aside = damagedFiles(fixture.writableDir());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(DatabaseFixture::firstBytes(aside[0], 1 << 20), damagedBytes);
    // startsFrom is a C string, so it is turned into a std::string to compare text and not
    // pointers. The name of the damaged file is not known beforehand and is taken from the folder.
    const std::string source = std::string(c.startsFrom) == "its backup" ? fixture.writablePath() + "gameA.bak"
                                                                          : aside[0].string();
    EXPECT_EQ(log.sink().count("The archive starts again from " + std::string(c.startsFrom) + " " + source + " (" +
                               std::to_string(c.playSeconds) + " play seconds)"),
              1u);

    // What it started from is sound: the next start finds nothing wrong.
    EXPECT_TRUE(db->setGameAValueForKey("kCoins", "151"));
    fixture.start();
    EXPECT_EQ(GameDatabase::getInstance()->getValueForKeyFromGameA("kCoins", "none"), "151");
    // Still one file, so the second start put nothing more aside.
    EXPECT_EQ(damagedFiles(fixture.writableDir()).size(), 1u);
}

// With 30 seconds in the backup and 5000 in a readable damaged file, the game goes on with 150
// coins; with the numbers swapped, it takes the backup's 100. At 30 each the damaged file wins, as
// it was written later. If its row cannot be read, its 5000 seconds do not count. The names become
// test names, so they must be unique and hold letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedArchiveMostPlayTest,
    ::testing::Values(MostPlayCase{"DamagedFileHoldsMore", 30, 5000, true, "the damaged archive itself", "150", 5000},
                      MostPlayCase{"BackupHoldsMore", 5000, 30, true, "its backup", "100", 5000},
                      MostPlayCase{"ATieGoesToTheDamagedFile", 30, 30, true, "the damaged archive itself", "150", 30},
                      MostPlayCase{"DamagedFileUnreadable", 30, 5000, false, "its backup", "100", 30}),
    [](const ::testing::TestParamInfo<MostPlayCase>& info) { return std::string(info.param.name); });

// One reason why a sound archive cannot be opened. Either a disk fault is set or a lock is held,
// not both; cause is the SQLite message that must appear in the reported problem.
struct OpenFailureCase {
    const char* name;
    FaultVfs::Fault fault;
    const char* lock;  // SQL another connection holds, when the failure is a lock
    const char* cause;
};

class ArchiveOpenFailureTest : public ::testing::TestWithParam<OpenFailureCase> {};

// A disk that fails or a lock is not damage: nothing is moved, copied or written, and the
// next start on a serving disk plays on from the same save.
TEST_P(ArchiveOpenFailureTest, LeavesTheArchiveUntouchedAndReportedThenPlayGoesOnFromTheSameSave) {
    const OpenFailureCase& c = GetParam();
    DatabaseFixture fixture;
    fixture.packageArchiveTemplate(kTemplateWithCoins);
    playThenBackUp(fixture, 30, 5000);
    const fs::path archive = fixture.writableDir() / "gameA";
    const std::string bytes = DatabaseFixture::firstBytes(archive, 1 << 20);
    const std::string backupBytes = DatabaseFixture::firstBytes(fixture.writableDir() / "gameA.bak", 1 << 20);
    {
        FaultVfs vfs;
        sqlite3* other = nullptr;
        if (c.lock != nullptr) {
            // The lock must be held before the game starts, so that its open runs into it.
            other = fixture.openSecondArchiveConnection();
            ASSERT_EQ(sqlite3_exec(other, c.lock, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
        }
        // A short wait keeps the lock cases quick. The setting is static and would reach later
        // tests, so it is set back below.
        GameDatabase::setArchiveBusyTimeoutMs(50);
        vfs.setFault(c.fault);
        s2d::ScopedLogCapture log;
        fixture.start();
        GameDatabase* db = GameDatabase::getInstance();
        EXPECT_NE(db->archiveProblem().find(fixture.writablePath() + "gameA: "), std::string::npos) << db->archiveProblem();
        EXPECT_NE(db->archiveProblem().find(c.cause), std::string::npos) << db->archiveProblem();
        EXPECT_FALSE(db->setGameAValueForKey("kCoins", "1"));
        EXPECT_FALSE(log.sink().containsSubstring("is damaged"));
        // The instance goes while the fault or lock is still in force, so the byte comparison
        // below covers its closing too.
        GameDatabase::resetInstance();
        vfs.setFault(FaultVfs::Fault::None);
        GameDatabase::setArchiveBusyTimeoutMs(GameDatabase::kArchiveBusyTimeoutMs);
        if (other != nullptr) {
            // Ends the other connection's transaction without storing it. Closing is needed as
            // well, because a connection in exclusive locking mode keeps its lock after the
            // transaction ends.
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        }
    }
    EXPECT_EQ(DatabaseFixture::firstBytes(archive, 1 << 20), bytes);
    EXPECT_EQ(DatabaseFixture::firstBytes(fixture.writableDir() / "gameA.bak", 1 << 20), backupBytes);
    EXPECT_TRUE(damagedFiles(fixture.writableDir()).empty());
    EXPECT_FALSE(fs::exists(fixture.writableDir() / "gameA.tmp"));

    fixture.start();
    EXPECT_EQ(GameDatabase::getInstance()->archiveProblem(), "");
    // 150 coins and 5000 seconds are the archive's own; 100 and 30 would mean that the backup had
    // wrongly replaced it.
    EXPECT_EQ(GameDatabase::getInstance()->getValueForKeyFromGameA("kCoins", "none"), "150");
    EXPECT_EQ(GameDatabase::getInstance()->getValueForKeyFromGameA("GameTimes", "none"), "5000");
}

// The two locks differ in strength. In WAL mode BEGIN EXCLUSIVE alone still lets others read, so
// exclusive locking mode is added to shut readers out. BEGIN IMMEDIATE stops only other writers,
// and the start must report that too, not open an archive it cannot write.
INSTANTIATE_TEST_SUITE_P(
    Causes, ArchiveOpenFailureTest,
    ::testing::Values(OpenFailureCase{"DiskFull", FaultVfs::Fault::DiskFull, nullptr, "database or disk is full"},
                      OpenFailureCase{"IoError", FaultVfs::Fault::IoError, nullptr, "disk I/O error"},
                      OpenFailureCase{"ExclusiveLock", FaultVfs::Fault::None,
                                      "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM T_GameSave",
                                      "database is locked"},
                      OpenFailureCase{"WriteLock", FaultVfs::Fault::None,
                                      "BEGIN IMMEDIATE; UPDATE T_GameSave SET kCoins = kCoins", "database is locked"}),
    [](const ::testing::TestParamInfo<OpenFailureCase>& info) { return std::string(info.param.name); });

TEST(ArchiveBackupTest, BackupHoldsTheCommittedValuesUnderTheArchiveKey) {
    DatabaseFixture fixture;
    fixture.start();
    GameDatabase::getInstance()->setGameAValueForKey("kCoins", "321");
    ASSERT_TRUE(GameDatabase::getInstance()->backupArchive());
    // The temporary name must be gone once the backup has succeeded.
    EXPECT_FALSE(fs::exists(fixture.writableDir() / "gameA.bak.tmp"));
    GameDatabase::resetInstance();
    sqlite3* db = nullptr;
    const std::string path = (fixture.writableDir() / "gameA.bak").string();
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const std::string key = DatabaseFixture::testKey();
    // Read by a raw connection, so the test does not lean on GameDatabase to prove its own backup.
    // With another key the prepare below would fail.
    sqlite3_key(db, key.data(), static_cast<int>(key.size()));
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "select kCoins from T_GameSave where id = 1", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    // The text belongs to the statement and is valid only until it is stepped or finalized, so it
    // is compared first.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "321");
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// An archive that cannot be opened is never used: reads give defaults, writes fail, no crash.
TEST(UnopenableArchiveTest, DataFolderThatIsAFileOrArchiveThatIsAFolderIsReportedNotUsed) {
    for (const bool folderIsFile : {true, false}) {
        DatabaseFixture fixture;
        // Two ways to make the open fail: a plain file stands where the data folder should be, or
        // a folder stands where the archive file should be.
        if (folderIsFile) {
            fs::remove_all(fixture.writableDir());
            std::ofstream(fixture.writableDir()) << "x";
        } else {
            fs::create_directories(fixture.writableDir() / "gameA");
        }
        s2d::ScopedLogCapture log;
        fixture.start();
        GameDatabase* db = GameDatabase::getInstance();
        EXPECT_NE(db->archiveProblem(), "") << folderIsFile;
        EXPECT_EQ(db->getValueForKeyFromGameA("kCoins", "dflt"), "dflt");
        EXPECT_FALSE(db->setGameAValueForKey("kCoins", "1"));
        // Inside a scope the failure must still come out: the commit returns false, so the caller
        // does not take the value for saved.
        db->openArchiveScope();
        db->setGameAValueForKey("kCoins", "1");
        EXPECT_FALSE(db->closeArchiveScope(true));
        EXPECT_FALSE(db->backupArchive());
        EXPECT_TRUE(log.sink().containsSubstring("Open GameA database failed: "));
        // In the second pass the folder itself is fine and only its gameA entry is wrong, which
        // the check must report as well.
        EXPECT_NE(ArchiveFile::checkDataFolder(fixture.writablePath()), "");
    }
}

TEST(DataFolderCheckTest, AMissingFolderIsMadeAndAWritableOneAccepted) {
    DatabaseFixture fixture;
    const fs::path nested = fixture.writableDir() / "a" / "b";
    EXPECT_EQ(ArchiveFile::checkDataFolder(nested.string()), "");
    EXPECT_TRUE(fs::is_directory(nested));
    // Whatever the check does to try the folder, it must leave nothing behind.
    EXPECT_TRUE(fs::is_empty(nested));
    std::ofstream(fixture.writableDir() / "plain") << "x";
    EXPECT_EQ(ArchiveFile::checkDataFolder((fixture.writableDir() / "plain").string()),
              "it is not a folder and cannot be made one");
    // A path below a plain file cannot be made into a folder either, and gives the same message.
    EXPECT_EQ(ArchiveFile::checkDataFolder((fixture.writableDir() / "plain" / "under").string()),
              "it is not a folder and cannot be made one");
}

// One started database serves all tests of the suite, so keys and restarts carry over from test to
// test. A new test should use keys of its own and write what it reads, since another test empties
// the rows.
class ArchiveTableTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        fixture_ = new DatabaseFixture();
        fixture_->start();
    }
    static void TearDownTestSuite() {
        delete fixture_;
        fixture_ = nullptr;
    }
    // Asked for on each call, because some tests restart in between and a kept pointer could be
    // stale.
    GameDatabase* db() const { return GameDatabase::getInstance(); }
    static DatabaseFixture* fixture_;
};
DatabaseFixture* ArchiveTableTest::fixture_ = nullptr;

TEST_F(ArchiveTableTest, NeverWrittenKeyReadsAsTheCallersDefault) {
    // Each key is a column of T_GameSave, so this key has no column yet; that must read as the
    // default and not as a failure.
    EXPECT_EQ(db()->getValueForKeyFromGameA("kNever", "dflt"), "dflt");
    EXPECT_EQ(db()->getValueForKeyFromGameA("kNever", ""), "");
}

TEST_F(ArchiveTableTest, EmptyTextIsStoredAndReadBackInsteadOfTheDefault) {
    // An empty text is a stored value, unlike a column that is NULL or absent, and must win over
    // the default.
    db()->setGameAValueForKey("kEmptied", "");
    EXPECT_EQ(db()->getValueForKeyFromGameA("kEmptied", "dflt"), "");
}

TEST_F(ArchiveTableTest, SecondWriteReplacesTheValueWithoutLoggingAnError) {
    s2d::ScopedLogCapture capture;
    db()->setGameAValueForKey("kTwice", "a");
    db()->setGameAValueForKey("kTwice", "b");
    EXPECT_EQ(db()->getValueForKeyFromGameA("kTwice", "dflt"), "b");
    // The second write finds the column already there; trying to add it again would show up as a
    // logged SQL error.
    EXPECT_TRUE(capture.sink().lines().empty());
}

TEST_F(ArchiveTableTest, ValuesWithQuotesAndSqlSyntaxRoundTripUnchanged) {
    const std::string values[] = {
        "it's", R"({"atkTime":"2016","atkTeamID":3})", "'); DROP TABLE T_GameSave; --", "a\"b", "x\ny",
    };
    for (const std::string& value : values) {
        // The key is the same for each value, so a write that failed would leave the previous text
        // and fail the comparison.
        db()->setGameAValueForKey("kTricky", value);
        EXPECT_EQ(db()->getValueForKeyFromGameA("kTricky", ""), value);
    }
}

TEST_F(ArchiveTableTest, KeysThatAreNotBareNamesAreRefused) {
    // Set first as a witness: if "kGood = 2 --" were pasted into an update, this value would turn
    // into 2.
    db()->setGameAValueForKey("kGood", "1");
    s2d::ScopedLogCapture capture;
    const std::string badKeys[] = {"kGood = 2 --", "k Space", "1leading", "", "kQuote\"", "id) values(1); --"};
    for (const std::string& key : badKeys) {
        db()->setGameAValueForKey(key, "2");
        EXPECT_EQ(db()->getValueForKeyFromGameA(key.c_str(), "dflt"), "dflt") << key;
    }
    EXPECT_EQ(db()->getValueForKeyFromGameA("kGood", ""), "1");
    // Six bad keys give exactly six refusals: one for each write, with none added under this text
    // by the reads.
    EXPECT_EQ(capture.sink().count("Refused archive key: not a bare SQL name"), std::size(badKeys));
}

TEST_F(ArchiveTableTest, WriteAfterRowsWereEmptiedInsertsRowOne) {
    db()->setGameAValueForKey("kKept", "1");
    sqlite3* raw = nullptr;
    const std::string path = fixture_->writablePath() + "gameA";
    sqlite3_open(path.c_str(), &raw);
    const std::string key = DatabaseFixture::testKey();
    sqlite3_key(raw, key.data(), static_cast<int>(key.size()));
    // Removes the row through a second connection while the game's own one is open, so the game
    // has to notice it on its next read.
    ASSERT_EQ(sqlite3_exec(raw, "DELETE FROM T_GameSave", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);

    EXPECT_EQ(db()->getValueForKeyFromGameA("kKept", "gone"), "gone");
    // An update finds no row to change here, so the value would be lost without an insert.
    db()->setGameAValueForKey("kFresh", "9");
    EXPECT_EQ(db()->getValueForKeyFromGameA("kFresh", ""), "9");
    // The new row holds only what was written since; old values do not come back.
    EXPECT_EQ(db()->getValueForKeyFromGameA("kKept", "gone"), "gone");
}

TEST_F(ArchiveTableTest, TransactionCommitsEveryWriteInside) {
    db()->openArchiveScope();
    for (int i = 0; i < 5; ++i) db()->setGameAValueForKey("kSave" + std::to_string(i), std::to_string(i * 10));
    ASSERT_TRUE(db()->closeArchiveScope(true));
    // The restart makes the reads below come from the file. The default is empty, so a lost first
    // key cannot pass for its value "0".
    fixture_->start();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(db()->getValueForKeyFromGameA(("kSave" + std::to_string(i)).c_str(), ""), std::to_string(i * 10));
    }
}

TEST(BareSqlNameTest, AcceptsOnlyLettersDigitsAndUnderscoreNotLeadingDigit) {
    // Keys become column names, which SQL cannot bind as parameters, so this check is what keeps
    // other SQL out of the statements.
    EXPECT_TRUE(GameDatabase::isBareSqlName("EnemyGeneral_1003"));
    EXPECT_TRUE(GameDatabase::isBareSqlName("_x9"));
    EXPECT_FALSE(GameDatabase::isBareSqlName("9x"));
    EXPECT_FALSE(GameDatabase::isBareSqlName("a-b"));
    EXPECT_FALSE(GameDatabase::isBareSqlName("a b"));
    EXPECT_FALSE(GameDatabase::isBareSqlName("\"a\""));
    EXPECT_FALSE(GameDatabase::isBareSqlName(""));
}

}  // namespace

namespace {

// Every archive statement the database runs while the hook is set, in order.
class StatementRecorder {
public:
    // Sets the static hook to note each statement's text. Returning false lets the statement run
    // as usual, so recording does not change the outcome.
    StatementRecorder() {
        GameDatabase::setArchiveFaultHook([this](const std::string& sql) {
            statements_.push_back(sql);
            return false;
        });
    }
    // The hook holds a pointer to this object and must be cleared before it goes. There is one
    // hook for all, so two recorders must not live at the same time.
    ~StatementRecorder() { GameDatabase::setArchiveFaultHook(nullptr); }
    size_t countStartingWith(const std::string& prefix) const {
        size_t n = 0;
        // The prefix is compared with case, so "update" does not count a statement written
        // "UPDATE".
        for (const std::string& sql : statements_) n += sql.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    size_t size() const { return statements_.size(); }

private:
    std::vector<std::string> statements_;
};

}  // namespace

// A statement per key would rewrite the archive's wide row once per key.
TEST_F(ArchiveTableTest, AScopeStoresAllItsKeysWithOneStatement) {
    constexpr int kKeys = 120;
    // The round changes the values: key 5 gets 5 in the first round and 10 in the second, so a
    // second round that was not stored would show.
    const auto writeAll = [&](int round) {
        db()->openArchiveScope();
        for (int i = 0; i < kKeys; ++i) db()->setGameAValueForKey("kWide" + std::to_string(i), std::to_string(round * i));
        return db()->closeArchiveScope(true);
    };
    // The first round runs unrecorded, because new keys need new columns and their statements
    // would add to the count.
    ASSERT_TRUE(writeAll(1));
    {
        StatementRecorder recorder;
        ASSERT_TRUE(writeAll(2));
        EXPECT_EQ(recorder.countStartingWith("update"), 1u);
        EXPECT_EQ(recorder.size(), 3u);  // BEGIN IMMEDIATE, the update, COMMIT
    }
    // The recorder is gone by now, and the restart proves that all 120 values reached the file
    // through that one update.
    fixture_->start();
    for (int i = 0; i < kKeys; ++i) {
        EXPECT_EQ(db()->getValueForKeyFromGameA(("kWide" + std::to_string(i)).c_str(), ""), std::to_string(2 * i));
    }
}
