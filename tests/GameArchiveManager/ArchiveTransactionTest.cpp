/*
 * Checks that archive writes made inside an ArchiveTransaction reach the file together or not at
 * all, and that full saves, retries and backups build on this. Most tests write through
 * GameDatabase or the archive manager, then compare what the game's own connection reads with what
 * a second connection finds in the file. Failures come from a hook that sees each SQL text and
 * returns true to make it fail, or from another connection holding the write lock. Hook, busy
 * timeout and write mode are static, so they outlast a test unless reset.
 */
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include "Data/GameDatabase.h"
#include "GameArchiveManager/ArchiveFixture.h"
#include "GameArchiveManager/ArchiveTransaction.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/AssetsTimer.h"
#include "s2d/Director.h"
#include "s2d/Log.h"

namespace {

// The text another connection reads for a key of row 1; "<none>" when there is none.
std::string readThroughSecondConnection(sqlite3* db, const std::string& key) {
    sqlite3_stmt* statement = nullptr;
    std::string text = "<none>";
    const std::string sql = "select " + key + " from T_GameSave where id = 1";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr) {
        text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    return text;
}

class ArchiveScopeTest : public ArchiveTest {
protected:
    void TearDown() override {
        // These settings belong to the class and not to an instance: left in place, a fault or a
        // short timeout would carry over into the next test.
        GameDatabase::setArchiveFaultHook(nullptr);
        GameDatabase::setArchiveBusyTimeoutMs(GameDatabase::kArchiveBusyTimeoutMs);
        GameDatabase::setArchiveWritesOneByOne(false);
        ArchiveTest::TearDown();
    }
    // Fails the next `count` COMMITs as a failing disk would.
    static void failCommits(int count) {
        // The hook outlives this call and may be copied, so the count lives on the heap and is
        // shared. With count 1 the first COMMIT fails and the second passes; at zero the hook
        // stays installed but lets everything through.
        auto left = std::make_shared<int>(count);
        GameDatabase::setArchiveFaultHook([left](const std::string& sql) {
            if (sql != "COMMIT" || *left == 0) return false;
            --*left;
            return true;
        });
    }
    GameDatabase* db() const { return GameDatabase::getInstance(); }
    // What a new run would read.
    std::string committed(const std::string& key) const {
        // A connection opened for each read sees only what has been committed, whereas stored()
        // also sees the writes of a scope still open.
        sqlite3* other = files_.openSecondArchiveConnection();
        const std::string text = readThroughSecondConnection(other, key);
        sqlite3_close(other);
        return text;
    }
};

// Coalesced and one-by-one writes must store the same thing.
class ArchiveScopeModeTest : public ArchiveScopeTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ArchiveScopeTest::SetUp();
        // True stores the writes one by one, false gathers them.
        GameDatabase::setArchiveWritesOneByOne(GetParam());
    }
};

TEST_P(ArchiveScopeModeTest, WritesInsideAreReadBackAndStoredOnlyAtTheOneCommit) {
    {
        ArchiveTransaction scope;
        EXPECT_TRUE(db()->setGameAValueForKey("kFirst", "1"));
        EXPECT_TRUE(db()->setGameAValueForKey("kSecond", "2"));
        // The same key written twice in a scope: the later value wins, both in the read inside and
        // in the file.
        EXPECT_TRUE(db()->setGameAValueForKey("kFirst", "3"));
        EXPECT_EQ(stored("kFirst"), "3");
        EXPECT_EQ(committed("kFirst"), "<none>");
        EXPECT_TRUE(scope.commit());
    }
    EXPECT_EQ(committed("kFirst"), "3");
    EXPECT_EQ(committed("kSecond"), "2");
}

TEST_P(ArchiveScopeModeTest, InnerScopesJoinTheOutermostWhichAloneCommits) {
    ArchiveTransaction outer;
    EXPECT_TRUE(outer.isOutermost());
    {
        ArchiveTransaction inner;
        EXPECT_FALSE(inner.isOutermost());
        db()->setGameAValueForKey("kInner", "1");
        // An inner commit succeeds without storing anything; the check after the block shows the
        // file still unchanged.
        EXPECT_TRUE(inner.commit());
    }
    EXPECT_EQ(committed("kInner"), "<none>");
    db()->setGameAValueForKey("kOuter", "2");
    EXPECT_TRUE(outer.commit());
    EXPECT_EQ(committed("kInner"), "1");
    EXPECT_EQ(committed("kOuter"), "2");
}

TEST_P(ArchiveScopeModeTest, InnerScopeLeftWithoutCommitRollsTheWholeScopeBack) {
    db()->setGameAValueForKey("kKept", "old");
    ArchiveTransaction outer;
    db()->setGameAValueForKey("kKept", "new");
    { ArchiveTransaction inner; }
    // The abandoned inner scope has already doomed the outer one. Further writes are refused, and
    // commit() gives false however often it is called.
    EXPECT_FALSE(db()->setGameAValueForKey("kLater", "1"));
    EXPECT_FALSE(outer.commit());
    EXPECT_FALSE(outer.commit());
    EXPECT_EQ(stored("kKept"), "old");
    EXPECT_EQ(committed("kLater"), "<none>");
}

TEST_P(ArchiveScopeModeTest, FailedCommitStoresNoKeyAndLaterWritesOfItsNewColumnsSucceed) {
    db()->setGameAValueForKey("kKept", "old");
    // Armed only after "old" is stored, so that the failure falls on the scope's own COMMIT.
    failCommits(1);
    {
        ArchiveTransaction scope;
        db()->setGameAValueForKey("kKept", "new");
        db()->setGameAValueForKey("kAddedInside", "1");
        EXPECT_FALSE(scope.commit());
    }
    EXPECT_EQ(committed("kKept"), "old");
    EXPECT_EQ(stored("kAddedInside"), "<none>");
    // The column added inside is gone with the rollback; the next write must add it again.
    EXPECT_TRUE(db()->setGameAValueForKey("kAddedInside", "2"));
    EXPECT_EQ(committed("kAddedInside"), "2");
}

TEST_P(ArchiveScopeModeTest, FailedWriteRollsTheScopeBackNeverKeyByKey) {
    // Statements that add the kCurrentCoins column pass; those that write its value fail.
    GameDatabase::setArchiveFaultHook(
        [](const std::string& sql) { return sql.find("kCurrentCoins") != std::string::npos && sql.find("alter") == std::string::npos; });
    {
        ArchiveTransaction scope;
        // One key is written before the failing one and one after it, and their names also sort
        // that way, so a partial save would show in either order. Only commit() has to report the
        // failure, whichever mode is running.
        db()->setGameAValueForKey("kBefore", "1");
        db()->setGameAValueForKey("kCurrentCoins", "99");
        db()->setGameAValueForKey("kZAfter", "1");
        EXPECT_FALSE(scope.commit());
    }
    EXPECT_EQ(committed("kBefore"), "<none>");
    EXPECT_EQ(committed("kCurrentCoins"), "<none>");
    EXPECT_EQ(committed("kZAfter"), "<none>");
}

// Bool() runs each of the tests above twice, with false and with true.
INSTANTIATE_TEST_SUITE_P(CoalescedAndOneByOne, ArchiveScopeModeTest, ::testing::Bool());

// A save bringing many new keys adds their columns in one step (a copy of the table made with
// them takes its place); a step that fails leaves the table and its row as they were.
TEST_F(ArchiveScopeTest, ManyNewKeysGetTheirColumnsAtOnceAndAFailedStepChangesNothing) {
    // Each entry is the start of a statement in that step; nullptr is the round without a fault,
    // which must commit.
    const char* const failing[] = {nullptr, "savepoint", "create table", "insert into", "drop table", "alter table",
                                   "release"};
    for (size_t n = 0; n < std::size(failing); ++n) {
        const char* fails = failing[n];
        SCOPED_TRACE(fails != nullptr ? fails : "no fault");
        // Every round needs keys of its own, as columns added in an earlier round would leave
        // nothing to add.
        const std::string run = std::to_string(n);
        const std::string kept = "kKept" + run;
        ASSERT_TRUE(db()->setGameAValueForKey(kept, "old"));
        std::vector<std::string> added;
        // The <= makes kColumnsAddedOneByOne + 1 keys, one more than that limit.
        for (size_t i = 0; i <= GameDatabase::kColumnsAddedOneByOne; ++i) added.push_back("kNew" + run + "_" + std::to_string(i));
        if (fails != nullptr) {
            // rfind with position 0 matches only at the start of the text, so a statement that
            // merely contains the words is let through.
            GameDatabase::setArchiveFaultHook([fails](const std::string& sql) { return sql.rfind(fails, 0) == 0; });
        }
        {
            ArchiveTransaction scope;
            db()->setGameAValueForKey(kept, "new");
            for (const std::string& key : added) db()->setGameAValueForKey(key, key + "-value");
            EXPECT_EQ(scope.commit(), fails == nullptr);
        }
        GameDatabase::setArchiveFaultHook(nullptr);
        EXPECT_EQ(committed(kept), fails == nullptr ? "new" : "old");
        for (const std::string& key : added) EXPECT_EQ(committed(key), fails == nullptr ? key + "-value" : "<none>");
        // A failed step's columns come with the next write.
        EXPECT_TRUE(db()->setGameAValueForKey(added.back(), "again"));
        EXPECT_EQ(committed(added.back()), "again");
        // The row must keep its id when the table is replaced, because reads look for id 1.
        EXPECT_EQ(committed("id"), "1");
    }
}

TEST_F(ArchiveScopeTest, WriteOutsideAScopeReportsItsFailure) {
    // Written before the fault is set, so the column exists and the second write comes down to an
    // update.
    EXPECT_TRUE(db()->setGameAValueForKey("kPlain", "1"));
    GameDatabase::setArchiveFaultHook([](const std::string& sql) { return sql.rfind("update", 0) == 0; });
    s2d::ScopedLogCapture log;
    EXPECT_FALSE(db()->setGameAValueForKey("kPlain", "2"));
    EXPECT_TRUE(log.sink().containsSubstring("Update value failed"));
    EXPECT_EQ(committed("kPlain"), "1");
}

TEST_F(ArchiveScopeTest, CachedValuesWrittenInARolledBackScopeAreReadAgain) {
    {
        ArchiveTransaction scope;
        archive_->setGeneralBuy(static_cast<GENERAL_TYPES>(15), 1);
        // The manager answers with the new value while the scope is open. Leaving without commit()
        // rolls back, and the answer must return to 0 instead of staying at the cached 1.
        EXPECT_EQ(archive_->isGeneralBuy(static_cast<GENERAL_TYPES>(15)), 1);
    }
    EXPECT_EQ(archive_->isGeneralBuy(static_cast<GENERAL_TYPES>(15)), 0);
}

TEST_F(ArchiveScopeTest, FullSaveWhoseCommitFailsOnceIsRetriedAndStored) {
    AssetsCoin::getInstance()->setCurrentCoinNumber(BigInteger(4321));
    // One refused COMMIT is survived because save() tries a second time.
    failCommits(1);
    EXPECT_TRUE(archive_->save());
    EXPECT_EQ(committed("kCurrentCoins"), "4321");
}

// A fresh archive whose first full save cannot commit (disk full) stores everything once the
// disk recovers: the columns the failed save added are known to be gone.
TEST_F(ArchiveScopeTest, FullSaveFailingTwiceStoresNothingAndTheNextSaveStoresAll) {
    AssetsCoin::getInstance()->setCurrentCoinNumber(BigInteger(555));
    AssetsDiamond::getInstance()->setCurrentDiamondNumber(BigInteger(66));
    // Two refusals use up both attempts of one save(). The count is then at zero, so the next
    // save() commits.
    failCommits(2);
    s2d::ScopedLogCapture log;
    EXPECT_FALSE(archive_->save());
    EXPECT_EQ(log.sink().count("GameArchiveManager: the full save was not committed; the next save tries again"), 1u);
    EXPECT_EQ(committed("kCurrentCoins"), "<none>");
    EXPECT_EQ(committed("CurrentCourtLevel"), "<none>");

    EXPECT_TRUE(archive_->save());
    // A new manager has no cached figures, so the values below come from the file.
    restart();
    EXPECT_EQ(archive_->getCurrentCoins(), 555);
    EXPECT_EQ(archive_->getCurrentDiamond(), 66);
    EXPECT_NE(stored("CurrentCourtLevel"), "<none>");
}

TEST_F(ArchiveScopeTest, CommittedSavesRefreshTheBackupEveryTenMinutesOfPlayAndAtEveryBackground) {
    const std::string backup = files_.writablePath() + "gameA.bak";
    const auto backedUpCoins = [&] {
        sqlite3* db = nullptr;
        sqlite3_open(backup.c_str(), &db);
        const std::string key = DatabaseFixture::testKey();
        // The key has to be set before the first read, since the backup is encrypted like the
        // archive.
        sqlite3_key(db, key.data(), static_cast<int>(key.size()));
        const std::string text = readThroughSecondConnection(db, "kCurrentCoins");
        sqlite3_close(db);
        return text;
    };
    // The periodic copy goes a few pages a frame, then syncs on a thread of its own: none of it is
    // in place before its frames ran.
    const auto runFramesUntilBackedUp = [&] {
        int frames = 0;
        // The cap keeps a backup that never ends from hanging the test. Frames are simulated and
        // pass faster than real time, so the short sleep gives the syncing thread a chance to
        // finish.
        for (; db()->isArchiveBackupUnderway() && frames < 20000; ++frames) {
            s2d::Director::getInstance()->mainLoopMicros(16667);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return frames;
    };
    AssetsCoin::getInstance()->setCurrentCoinNumber(BigInteger(10));
    ASSERT_TRUE(archive_->save());
    EXPECT_TRUE(db()->isArchiveBackupUnderway());
    EXPECT_GE(runFramesUntilBackedUp(), 1);
    EXPECT_FALSE(db()->isArchiveBackupUnderway());
    EXPECT_EQ(backedUpCoins(), "10");

    // Within ten minutes of play only a background save refreshes it.
    AssetsCoin::getInstance()->setCurrentCoinNumber(BigInteger(20));
    ASSERT_TRUE(archive_->save());
    EXPECT_EQ(backedUpCoins(), "10");
    // A background save has its backup in place on return: no frames are run before the check.
    ASSERT_TRUE(archive_->save(true));
    EXPECT_EQ(backedUpCoins(), "20");

    // Ten minutes of play later the next save does.
    const long long played = AssetsTimer::getInstance()->getGameTimes();
    // The timer goes so that no instance keeps the old time once the archive's is moved on by 600
    // s, which is ten minutes. Its time is read first for that reason.
    AssetsTimer::destroyInstance();
    archive_->setGameTimes(played + 600);
    AssetsCoin::getInstance()->setCurrentCoinNumber(BigInteger(30));
    ASSERT_TRUE(archive_->save());
    runFramesUntilBackedUp();
    EXPECT_EQ(backedUpCoins(), "30");

    // A save that did not commit leaves the backup as it was.
    AssetsCoin::getInstance()->setCurrentCoinNumber(BigInteger(40));
    // Both attempts fail, so even a background save must not touch the backup.
    failCommits(2);
    EXPECT_FALSE(archive_->save(true));
    EXPECT_EQ(backedUpCoins(), "30");
}

TEST_F(ArchiveScopeTest, FullSaveAgainstAHeldWriteLockStoresNothingUntilTheLockIsGone) {
    // A short timeout makes save() give up quickly, as the lock is not released until after it
    // returns.
    GameDatabase::setArchiveBusyTimeoutMs(20);
    AssetsCoin::getInstance()->setCurrentCoinNumber(BigInteger(777));
    sqlite3* other = files_.openSecondArchiveConnection();
    // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write and
    // block nobody.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(archive_->save());
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(readThroughSecondConnection(other, "kCurrentCoins"), "<none>");
    EXPECT_EQ(readThroughSecondConnection(other, "GameTimes"), "<none>");

    EXPECT_TRUE(archive_->save());
    EXPECT_EQ(readThroughSecondConnection(other, "kCurrentCoins"), "777");
    sqlite3_close(other);
}

TEST_F(ArchiveScopeTest, FullSaveWaitsOutAShortLockOfAnotherConnection) {
    AssetsCoin::getInstance()->setCurrentCoinNumber(BigInteger(888));
    std::promise<void> locked;
    std::thread holder([this, &locked] {
        sqlite3* other = files_.openSecondArchiveConnection();
        sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // Signals that the lock is held, so the save cannot start ahead of it and pass without
        // waiting. The 80 ms must stay within what save() is ready to wait.
        locked.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    });
    locked.get_future().wait();
    const bool saved = archive_->save();
    // Joined before the result is checked: destroying a thread that is still joinable ends the
    // whole program.
    holder.join();
    EXPECT_TRUE(saved);
    EXPECT_EQ(committed("kCurrentCoins"), "888");
}

}  // namespace
