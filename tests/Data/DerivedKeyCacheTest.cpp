#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "Data/DatabaseFixture.h"
#include "Data/DerivedKeyCache.h"
#include "Data/FaultVfs.h"
#include "Data/GameDatabase.h"
#include "s2d/Log.h"

namespace {

namespace fs = std::filesystem;

// Runs the SQL on a connection keyed with `keyText`; SQLite's result of the last statement.
int execKeyed(const fs::path& path, const std::string& keyText, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_key(db, keyText.data(), static_cast<int>(keyText.size()));
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return result;
}

// The first column of the first row, or "<unreadable>".
std::string readOne(const fs::path& path, const std::string& keyText, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_key(db, keyText.data(), static_cast<int>(keyText.size()));
    sqlite3_stmt* statement = nullptr;
    std::string text = "<unreadable>";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr) {
        text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return text;
}

class DerivedKeyCacheTest : public ::testing::Test {
protected:
    void SetUp() override { DerivedKeyCache::clear(); }
    void TearDown() override { DerivedKeyCache::clear(); }
    DatabaseFixture fixture_;
    const std::string passphrase_ = DatabaseFixture::testKey();
};

// A salt the disk fails to give is no reason for a fresh one: keyed with it a sound file would
// read as one that is not a database.
TEST_F(DerivedKeyCacheTest, ASaltThatCannotBeReadGivesNoKeyWhileAMissingFileGetsAFreshSalt) {
    const fs::path file = fixture_.writableDir() / "salted";
    ASSERT_TRUE(DatabaseFixture::writeEncryptedDatabase(file, "CREATE TABLE t(a)", passphrase_));
    const fs::path missing = fixture_.writableDir() / "missing";
    const std::string salt = DatabaseFixture::firstBytes(file, DerivedKeyCache::kSaltLength);
    const auto saltOf = [](const std::string& spec) { return spec.substr(2 + 2 * DerivedKeyCache::kKeyLength, 32); };
    {
        FaultVfs vfs;
        vfs.setFault(FaultVfs::Fault::IoError);
        EXPECT_FALSE(DerivedKeyCache::keySpecForFile(file.string(), passphrase_).has_value());
        EXPECT_FALSE(DerivedKeyCache::keySpecForCopyOf(file.string(), passphrase_).has_value());
        const std::optional<std::string> fresh = DerivedKeyCache::keySpecForFile(missing.string(), passphrase_);
        ASSERT_TRUE(fresh.has_value());
        EXPECT_EQ(fresh->size(), 3 + 2 * (DerivedKeyCache::kKeyLength + DerivedKeyCache::kSaltLength));
    }
    // The disk serving again, the file's own salt is read.
    const std::optional<std::string> copy = DerivedKeyCache::keySpecForCopyOf(file.string(), passphrase_);
    ASSERT_TRUE(copy.has_value());
    std::string hex;
    for (const char c : salt) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(c));
        hex += digits;
    }
    EXPECT_EQ(saltOf(*copy), hex);
}

// The raw key and the passphrase must be interchangeable, or the game could not read its own
// archive (nor the packaged files the data tool writes with the passphrase).
TEST_F(DerivedKeyCacheTest, RawKeysOpenWhatThePassphraseWroteAndTheOtherWayRound) {
    const fs::path byPassphrase = fixture_.writableDir() / "byPassphrase";
    ASSERT_TRUE(DatabaseFixture::writeEncryptedDatabase(byPassphrase, "CREATE TABLE t(a); INSERT INTO t VALUES ('one')",
                                                        passphrase_));
    const std::string spec = DerivedKeyCache::keySpecForFile(byPassphrase.string(), passphrase_).value();
    EXPECT_EQ(readOne(byPassphrase, spec, "select a from t"), "one");

    const fs::path byRawKey = fixture_.writableDir() / "byRawKey";
    ASSERT_EQ(execKeyed(byRawKey, DerivedKeyCache::keySpecForFile(byRawKey.string(), passphrase_).value(),
                        "CREATE TABLE t(a); INSERT INTO t VALUES ('two')"),
              SQLITE_OK);
    EXPECT_EQ(readOne(byRawKey, passphrase_, "select a from t"), "two");
    EXPECT_EQ(readOne(byRawKey, "another-key-17chr", "select a from t"), "<unreadable>");

    // A copy keyed for its source shares the source's salt and opens with the passphrase too.
    const fs::path copy = fixture_.writableDir() / "copy";
    ASSERT_EQ(execKeyed(copy, DerivedKeyCache::keySpecForCopyOf(byPassphrase.string(), passphrase_).value(),
                        "CREATE TABLE t(a); INSERT INTO t VALUES ('three')"),
              SQLITE_OK);
    EXPECT_EQ(DatabaseFixture::firstBytes(copy, DerivedKeyCache::kSaltLength), DatabaseFixture::firstBytes(byPassphrase, DerivedKeyCache::kSaltLength));
    EXPECT_EQ(readOne(copy, passphrase_, "select a from t"), "three");
}

TEST_F(DerivedKeyCacheTest, EachFileIsDerivedOncePerRunAcrossStartsAndBackups) {
    fixture_.packageGamePlay("CREATE TABLE T_Assets (id INTEGER, InitialCoins TEXT); INSERT INTO T_Assets VALUES (1, '100')");
    DerivedKeyCache::clear();
    fixture_.start();
    // The game data and the new archive.
    EXPECT_EQ(DerivedKeyCache::derivationCount(), 2);
    GameDatabase::getInstance()->setGameAValueForKey("kCoins", "5");
    ASSERT_TRUE(GameDatabase::getInstance()->backupArchive());
    // The presets' connection closes and the game opens the files again.
    fixture_.start();
    EXPECT_EQ(GameDatabase::getInstance()->getValueForKeyFromGameA("kCoins", ""), "5");
    EXPECT_EQ(GameDatabase::getInstance()->getValueForKeyFromGamePlay("InitialCoins", "T_Assets", 1), "100");
    ASSERT_TRUE(GameDatabase::getInstance()->backupArchive());
    EXPECT_EQ(DerivedKeyCache::derivationCount(), 2);
}

TEST_F(DerivedKeyCacheTest, NoKeyTextReachesTheLog) {
    s2d::ScopedLogCapture log;
    fixture_.start();
    GameDatabase::getInstance()->setGameAValueForKey("kCoins", "5");
    GameDatabase::getInstance()->backupArchive();
    const std::string spec = DerivedKeyCache::keySpecForFile(fixture_.writablePath() + "gameA", passphrase_).value();
    EXPECT_FALSE(log.sink().containsSubstring(spec.substr(2, 16)));
    EXPECT_FALSE(log.sink().containsSubstring(passphrase_));
}

// The stock command-line tool still opens the archive and its backup with the passphrase: the
// file format is SQLCipher's own.
TEST_F(DerivedKeyCacheTest, StockSqlcipherToolReadsTheArchiveAndItsBackupWithThePassphrase) {
    if (std::system("command -v sqlcipher >/dev/null 2>&1") != 0) GTEST_SKIP() << "no sqlcipher tool installed";
    fixture_.start();
    GameDatabase::getInstance()->setGameAValueForKey("kCoins", "4321");
    ASSERT_TRUE(GameDatabase::getInstance()->backupArchive());
    GameDatabase::resetInstance();

    std::string quoted;
    for (const char c : passphrase_) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    for (const char* file : {"gameA", "gameA.bak"}) {
        const fs::path out = fixture_.writableDir() / "cli.out";
        // The key goes in on standard input, never on a command line.
        const std::string command = "sqlcipher '" + (fixture_.writableDir() / file).string() + "' > '" + out.string() + "' 2>&1";
        std::FILE* tool = popen(command.c_str(), "w");
        ASSERT_NE(tool, nullptr);
        std::fprintf(tool, "PRAGMA key = '%s';\nselect kCoins from T_GameSave where id = 1;\n", quoted.c_str());
        ASSERT_EQ(pclose(tool), 0) << file;
        std::stringstream text;
        text << std::ifstream(out).rdbuf();
        EXPECT_EQ(text.str(), "4321\n") << file;
    }
}

}  // namespace
