#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <fstream>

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
