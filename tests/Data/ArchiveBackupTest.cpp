/*
 * Checks the archive backup that is copied a slice per frame while the game goes on. The fixture
 * makes a backup holding "old" values; the tests then start a new copy, run frames by hand and
 * read the backup file through a connection of their own. The copy grows in a temporary file
 * beside the backup, so until it is finished the backup must still read "old". Further tests
 * write, open a scope, reopen the files or ask for an immediate backup while the copy is under
 * way.
 */
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "Data/DatabaseFixture.h"
#include "Data/GameDatabase.h"
#include "s2d/Director.h"
#include "s2d/Log.h"

namespace {

namespace fs = std::filesystem;

// One frame at 60 a second: 1,000,000 / 60, rounded up.
constexpr int64_t kFrameMicros = 16667;
// Enough long values that the archive spans many slices of pages.
constexpr int kWideKeys = 60;

class SlicedBackupTest : public ::testing::Test {
protected:
    // Leaves a finished backup of "old" values, so that a test can tell by the tag whether the
    // backup has been replaced.
    void SetUp() override {
        files_.start();
        writeWide("old");
        ASSERT_TRUE(db()->backupArchive());
    }
    GameDatabase* db() const { return GameDatabase::getInstance(); }
    std::string backup() const { return files_.writablePath() + "gameA.bak"; }
    std::string temporary() const { return backup() + ".tmp"; }
    void writeWide(const std::string& tag) const {
        db()->openArchiveScope();
        // All the keys are written in one scope that is closed with a save, each value being the
        // tag and 200 letters x: about 12,000 characters in all.
        for (int i = 0; i < kWideKeys; ++i) db()->setGameAValueForKey("kWide" + std::to_string(i), tag + std::string(200, 'x'));
        ASSERT_TRUE(db()->closeArchiveScope(true));
    }
    static void frame() { s2d::Director::getInstance()->mainLoopMicros(kFrameMicros); }
    // The copy's last step, its sync, runs on a thread of its own: frames go on (a millisecond
    // apart) until it is done, or for at most about twenty seconds.
    int framesUntilDone() const {
        // The count tells the caller whether the copy was really spread over frames. The limit
        // turns a copy that never ends into a failed check instead of a hanging test.
        int frames = 0;
        for (; db()->isArchiveBackupUnderway() && frames < 20000; ++frames) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return frames;
    }
    // What the backup holds for a key, read as a restore would; "<none>" when it holds nothing.
    std::string backedUp(const std::string& key) const {
        sqlite3* raw = nullptr;
        sqlite3_open_v2(backup().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
        const std::string passphrase = DatabaseFixture::testKey();
        // The key has to be given before the first read, or the encrypted pages cannot be
        // understood.
        sqlite3_key(raw, passphrase.data(), static_cast<int>(passphrase.size()));
        sqlite3_stmt* statement = nullptr;
        std::string text = "<none>";
        const std::string sql = "select " + key + " from T_GameSave where id = 1";
        if (sqlite3_prepare_v2(raw, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr) {
            text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
        sqlite3_close(raw);
        return text;
    }
    // Cuts the padding off at the first x, "oldxxx" giving "old", so a tag must not contain that
    // letter itself.
    static std::string tagOf(const std::string& value) { return value.substr(0, value.find('x')); }

    DatabaseFixture files_;
};

TEST_F(SlicedBackupTest, CopyGoesAFewPagesAFrameAndReplacesTheBackupOnlyWhenWhole) {
    writeWide("new");
    ASSERT_TRUE(db()->startArchiveBackup());
    // One frame is enough to begin the temporary file but not to finish the copy, which the next
    // checks depend on.
    frame();
    ASSERT_TRUE(db()->isArchiveBackupUnderway());
    EXPECT_TRUE(fs::exists(temporary()));
    EXPECT_EQ(tagOf(backedUp("kWide0")), "old");

    // Written between slices through the game's connection: the copy takes it too.
    ASSERT_TRUE(db()->setGameAValueForKey("kLate", "late"));
    EXPECT_GE(framesUntilDone(), 2);
    EXPECT_FALSE(db()->isArchiveBackupUnderway());
    EXPECT_FALSE(fs::exists(temporary()));
    EXPECT_EQ(tagOf(backedUp("kWide0")), "new");
    // The first and the last key are both looked at, so a copy that mixed early and late states
    // would show.
    EXPECT_EQ(tagOf(backedUp("kWide" + std::to_string(kWideKeys - 1))), "new");
    EXPECT_EQ(backedUp("kLate"), "late");
}

TEST_F(SlicedBackupTest, AWriteOfAnotherConnectionMidCopyIsInTheFinishedCopy) {
    ASSERT_TRUE(db()->startArchiveBackup());
    frame();
    ASSERT_TRUE(db()->isArchiveBackupUnderway());
    // This write bypasses the game's own connection, so GameDatabase is not told of it; the copy
    // must still end up with the new value.
    sqlite3* other = files_.openSecondArchiveConnection();
    ASSERT_EQ(sqlite3_exec(other, "update T_GameSave set kWide3 = 'otherx' where id = 1", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    framesUntilDone();
    EXPECT_EQ(backedUp("kWide3"), "otherx");
}

TEST_F(SlicedBackupTest, NoSliceRunsInsideAnOpenScope) {
    writeWide("new");
    ASSERT_TRUE(db()->startArchiveBackup());
    db()->openArchiveScope();
    db()->setGameAValueForKey("kInScope", "1");
    // Fifty frames pass with the scope open, yet the copy must not finish. Once the scope is
    // closed it goes on, and takes the scope's own write with it.
    for (int i = 0; i < 50; ++i) frame();
    EXPECT_TRUE(db()->isArchiveBackupUnderway());
    EXPECT_EQ(tagOf(backedUp("kWide0")), "old");
    ASSERT_TRUE(db()->closeArchiveScope(true));
    framesUntilDone();
    EXPECT_EQ(tagOf(backedUp("kWide0")), "new");
    EXPECT_EQ(backedUp("kInScope"), "1");
}

// The run ends (or the files are opened again) mid-copy: the old backup stays, whole.
TEST_F(SlicedBackupTest, CopyAbandonedMidWayLeavesTheOldBackupAndNoTemporaryFile) {
    writeWide("new");
    ASSERT_TRUE(db()->startArchiveBackup());
    frame();
    ASSERT_TRUE(db()->isArchiveBackupUnderway());
    // Opens the files again with the copy half done. The frames after it would let a leftover
    // slice run, if there were one.
    files_.start();
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_FALSE(db()->isArchiveBackupUnderway());
    EXPECT_FALSE(fs::exists(temporary()));
    EXPECT_EQ(tagOf(backedUp("kWide0")), "old");
}

TEST_F(SlicedBackupTest, BackupAtOnceTakesOverTheCopyUnderWay) {
    writeWide("new");
    ASSERT_TRUE(db()->startArchiveBackup());
    frame();
    ASSERT_TRUE(db()->isArchiveBackupUnderway());
    EXPECT_TRUE(db()->startArchiveBackup());  // the one under way goes on
    // Returns with the backup already complete: no frame is run between this call and the checks.
    ASSERT_TRUE(db()->backupArchive());
    EXPECT_FALSE(db()->isArchiveBackupUnderway());
    EXPECT_FALSE(fs::exists(temporary()));
    EXPECT_EQ(tagOf(backedUp("kWide0")), "new");
}

}  // namespace
