#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <fstream>
#include <vector>

#include "Data/DatabaseFixture.h"
#include "Data/DatabaseKey.h"
#include "Data/GameDatabase.h"
#include "s2d/FileUtils.h"
#include "s2d/Log.h"

namespace {

namespace fs = std::filesystem;

std::string firstBytes(const fs::path& path, size_t count) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

// Opens a file with a key and counts the rows of a table; -1 when the file cannot be read so.
int countRows(const fs::path& path, const std::string& key, const std::string& table) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_key(db, key.data(), static_cast<int>(key.size()));
    sqlite3_stmt* statement = nullptr;
    int count = -1;
    const std::string sql = "select count(*) from " + table;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        count = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

TEST(DatabaseKeyTest, ComposesFifthSecondFourthThirdFirstToSeventeenCharacters) {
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
    EXPECT_NE(firstBytes(archive, 16), std::string("SQLite format 3\0", 16));
    EXPECT_TRUE(capture.sink().contains("Insert a default record success."));
    EXPECT_TRUE(capture.sink().contains("Android gameplay path: " + fixture.writablePath() + "gameplay"));
    EXPECT_FALSE(capture.sink().containsSubstring(DatabaseKey::key()));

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
    EXPECT_EQ(db->getValueForKeyFromGameA("kHasUnlockedGeneral_15_Skill", "0"), "1");
    db->setGameAValueForKey("kHasUnlockedGeneral_15_Skill", "0");

    fixture.start();
    EXPECT_EQ(GameDatabase::getInstance()->getValueForKeyFromGameA("kHasUnlockedGeneral_15_Skill", "1"), "0");
    GameDatabase::resetInstance();
    EXPECT_EQ(countRows(fixture.writableDir() / "gameA", DatabaseFixture::testKey(), "T_GameSave"), 1);
}

TEST(GameDatabaseStartTest, MissingGamePlayGivesEmptyCopyAndLoggedFailures) {
    DatabaseFixture fixture;
    fixture.start();
    s2d::ScopedLogCapture capture;
    EXPECT_EQ(GameDatabase::getInstance()->getValueForKeyFromGamePlay("InitialCoins", "T_Assets", 1), "");
    EXPECT_TRUE(capture.sink().containsSubstring("Error in getValueForKeyFromGamePlay"));
    EXPECT_EQ(fs::file_size(fixture.writableDir() / "gameplay"), 0u);
}

// Damage done to a closed archive file.
enum class Damage { FlippedBit, Truncated, Garbage, OtherKey, Empty, OneByte };

void damage(const fs::path& archive, Damage kind) {
    std::string bytes = firstBytes(archive, static_cast<size_t>(fs::file_size(archive)));
    switch (kind) {
        case Damage::FlippedBit:
            bytes[bytes.size() / 2 + 100] ^= 0x10;
            break;
        case Damage::Truncated:
            bytes.resize(bytes.size() / 2 + 7);
            break;
        case Damage::Garbage:
            for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 + 7);
            break;
        case Damage::OtherKey:
            fs::remove(archive);
            DatabaseFixture::writeEncryptedDatabase(archive, "CREATE TABLE T_GameSave (id integer primary key, kCoins text)",
                                                    "another-key-17chr");
            return;
        case Damage::Empty:
            bytes.clear();
            break;
        case Damage::OneByte:
            bytes.resize(1);
            break;
    }
    std::ofstream(archive, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<fs::path> damagedFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("gameA.damaged-", 0) == 0) found.push_back(entry.path());
    }
    return found;
}

class DamagedArchiveTest : public ::testing::TestWithParam<Damage> {};

// A damaged archive is never written to: it is kept aside and play goes on from the backup.
TEST_P(DamagedArchiveTest, IsMovedAsideAndTheGameStartsFromTheBackupOrTheTemplate) {
    DatabaseFixture fixture;
    fixture.start();
    GameDatabase::getInstance()->setGameAValueForKey("kCoins", "100");
    ASSERT_TRUE(GameDatabase::getInstance()->backupArchive());
    GameDatabase::getInstance()->setGameAValueForKey("kCoins", "150");
    GameDatabase::resetInstance();
    const fs::path archive = fixture.writableDir() / "gameA";
    damage(archive, GetParam());
    const std::string damagedBytes = firstBytes(archive, 1 << 20);

    s2d::ScopedLogCapture log;
    fixture.start();
    EXPECT_EQ(GameDatabase::getInstance()->archiveProblem(), "");
    EXPECT_EQ(GameDatabase::getInstance()->getValueForKeyFromGameA("kCoins", "none"), "100");
    EXPECT_EQ(log.sink().count("The archive starts again from its backup " + fixture.writablePath() + "gameA.bak"), 1u);
    EXPECT_TRUE(log.sink().containsSubstring("is damaged ("));
    const std::vector<fs::path> aside = damagedFiles(fixture.writableDir());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(firstBytes(aside[0], 1 << 20), damagedBytes);

    // Without a backup the template gives a fresh game; the second damaged file is kept too.
    GameDatabase::resetInstance();
    fs::remove(fixture.writableDir() / "gameA.bak");
    damage(archive, GetParam());
    fixture.start();
    EXPECT_EQ(GameDatabase::getInstance()->getValueForKeyFromGameA("kCoins", "none"), "none");
    EXPECT_TRUE(GameDatabase::getInstance()->setGameAValueForKey("kCoins", "5"));
    EXPECT_TRUE(log.sink().contains("The archive starts again from the template"));
    EXPECT_EQ(damagedFiles(fixture.writableDir()).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedArchiveTest,
                         ::testing::Values(Damage::FlippedBit, Damage::Truncated, Damage::Garbage, Damage::OtherKey,
                                           Damage::Empty, Damage::OneByte));

TEST(ArchiveBackupTest, BackupHoldsTheCommittedValuesUnderTheArchiveKey) {
    DatabaseFixture fixture;
    fixture.start();
    GameDatabase::getInstance()->setGameAValueForKey("kCoins", "321");
    ASSERT_TRUE(GameDatabase::getInstance()->backupArchive());
    EXPECT_FALSE(fs::exists(fixture.writableDir() / "gameA.bak.tmp"));
    GameDatabase::resetInstance();
    sqlite3* db = nullptr;
    const std::string path = (fixture.writableDir() / "gameA.bak").string();
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const std::string key = DatabaseFixture::testKey();
    sqlite3_key(db, key.data(), static_cast<int>(key.size()));
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "select kCoins from T_GameSave where id = 1", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "321");
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// An archive that cannot be opened is never used: reads give defaults, writes fail, no crash.
TEST(UnopenableArchiveTest, DataFolderThatIsAFileOrArchiveThatIsAFolderIsReportedNotUsed) {
    for (const bool folderIsFile : {true, false}) {
        DatabaseFixture fixture;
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
        db->openArchiveScope();
        db->setGameAValueForKey("kCoins", "1");
        EXPECT_FALSE(db->closeArchiveScope(true));
        EXPECT_FALSE(db->backupArchive());
        EXPECT_TRUE(log.sink().containsSubstring("Open GameA database failed: "));
        EXPECT_NE(GameDatabase::checkDataFolder(fixture.writablePath()), "");
    }
}

TEST(DataFolderCheckTest, AMissingFolderIsMadeAndAWritableOneAccepted) {
    DatabaseFixture fixture;
    const fs::path nested = fixture.writableDir() / "a" / "b";
    EXPECT_EQ(GameDatabase::checkDataFolder(nested.string()), "");
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_TRUE(fs::is_empty(nested));
    std::ofstream(fixture.writableDir() / "plain") << "x";
    EXPECT_EQ(GameDatabase::checkDataFolder((fixture.writableDir() / "plain").string()),
              "it is not a folder and cannot be made one");
    EXPECT_EQ(GameDatabase::checkDataFolder((fixture.writableDir() / "plain" / "under").string()),
              "it is not a folder and cannot be made one");
}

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
    GameDatabase* db() const { return GameDatabase::getInstance(); }
    static DatabaseFixture* fixture_;
};
DatabaseFixture* ArchiveTableTest::fixture_ = nullptr;

TEST_F(ArchiveTableTest, NeverWrittenKeyReadsAsTheCallersDefault) {
    EXPECT_EQ(db()->getValueForKeyFromGameA("kNever", "dflt"), "dflt");
    EXPECT_EQ(db()->getValueForKeyFromGameA("kNever", ""), "");
}

TEST_F(ArchiveTableTest, EmptyTextIsStoredAndReadBackInsteadOfTheDefault) {
    db()->setGameAValueForKey("kEmptied", "");
    EXPECT_EQ(db()->getValueForKeyFromGameA("kEmptied", "dflt"), "");
}

TEST_F(ArchiveTableTest, SecondWriteReplacesTheValueWithoutLoggingAnError) {
    s2d::ScopedLogCapture capture;
    db()->setGameAValueForKey("kTwice", "a");
    db()->setGameAValueForKey("kTwice", "b");
    EXPECT_EQ(db()->getValueForKeyFromGameA("kTwice", "dflt"), "b");
    EXPECT_TRUE(capture.sink().lines().empty());
}

TEST_F(ArchiveTableTest, ValuesWithQuotesAndSqlSyntaxRoundTripUnchanged) {
    const std::string values[] = {
        "it's", R"({"atkTime":"2016","atkTeamID":3})", "'); DROP TABLE T_GameSave; --", "a\"b", "x\ny",
    };
    for (const std::string& value : values) {
        db()->setGameAValueForKey("kTricky", value);
        EXPECT_EQ(db()->getValueForKeyFromGameA("kTricky", ""), value);
    }
}

TEST_F(ArchiveTableTest, KeysThatAreNotBareNamesAreRefused) {
    db()->setGameAValueForKey("kGood", "1");
    s2d::ScopedLogCapture capture;
    const std::string badKeys[] = {"kGood = 2 --", "k Space", "1leading", "", "kQuote\"", "id) values(1); --"};
    for (const std::string& key : badKeys) {
        db()->setGameAValueForKey(key, "2");
        EXPECT_EQ(db()->getValueForKeyFromGameA(key.c_str(), "dflt"), "dflt") << key;
    }
    EXPECT_EQ(db()->getValueForKeyFromGameA("kGood", ""), "1");
    EXPECT_EQ(capture.sink().count("Refused archive key: not a bare SQL name"), std::size(badKeys));
}

TEST_F(ArchiveTableTest, WriteAfterRowsWereEmptiedInsertsRowOne) {
    db()->setGameAValueForKey("kKept", "1");
    sqlite3* raw = nullptr;
    const std::string path = fixture_->writablePath() + "gameA";
    sqlite3_open(path.c_str(), &raw);
    const std::string key = DatabaseFixture::testKey();
    sqlite3_key(raw, key.data(), static_cast<int>(key.size()));
    ASSERT_EQ(sqlite3_exec(raw, "DELETE FROM T_GameSave", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);

    EXPECT_EQ(db()->getValueForKeyFromGameA("kKept", "gone"), "gone");
    db()->setGameAValueForKey("kFresh", "9");
    EXPECT_EQ(db()->getValueForKeyFromGameA("kFresh", ""), "9");
    EXPECT_EQ(db()->getValueForKeyFromGameA("kKept", "gone"), "gone");
}

TEST_F(ArchiveTableTest, TransactionCommitsEveryWriteInside) {
    db()->openArchiveScope();
    for (int i = 0; i < 5; ++i) db()->setGameAValueForKey("kSave" + std::to_string(i), std::to_string(i * 10));
    ASSERT_TRUE(db()->closeArchiveScope(true));
    fixture_->start();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(db()->getValueForKeyFromGameA(("kSave" + std::to_string(i)).c_str(), ""), std::to_string(i * 10));
    }
}

TEST(BareSqlNameTest, AcceptsOnlyLettersDigitsAndUnderscoreNotLeadingDigit) {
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
    StatementRecorder() {
        GameDatabase::setArchiveFaultHook([this](const std::string& sql) {
            statements_.push_back(sql);
            return false;
        });
    }
    ~StatementRecorder() { GameDatabase::setArchiveFaultHook(nullptr); }
    size_t countStartingWith(const std::string& prefix) const {
        size_t n = 0;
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
    const auto writeAll = [&](int round) {
        db()->openArchiveScope();
        for (int i = 0; i < kKeys; ++i) db()->setGameAValueForKey("kWide" + std::to_string(i), std::to_string(round * i));
        return db()->closeArchiveScope(true);
    };
    ASSERT_TRUE(writeAll(1));
    {
        StatementRecorder recorder;
        ASSERT_TRUE(writeAll(2));
        EXPECT_EQ(recorder.countStartingWith("update"), 1u);
        EXPECT_EQ(recorder.size(), 3u);  // BEGIN IMMEDIATE, the update, COMMIT
    }
    fixture_->start();
    for (int i = 0; i < kKeys; ++i) {
        EXPECT_EQ(db()->getValueForKeyFromGameA(("kWide" + std::to_string(i)).c_str(), ""), std::to_string(2 * i));
    }
}
