/*
 * Copies an open SQLite database into a keyed temporary file and swaps that file in for the
 * backup. After start, each step either copies pages or looks at the sync; a valid sync_ marks
 * that copying is over. progress_ leaves kUnderway once, for kDone or kFailed, and later steps
 * just return it.
 */
#include "Data/ArchiveBackup.h"

#include <sqlcipher/sqlite3.h>

#include <chrono>
#include <system_error>

#include "s2d/FileUtils.h"
#include "s2d/Log.h"

ArchiveBackup* ArchiveBackup::start(sqlite3* archive, const std::string& keySpec, std::string temporaryPath,
                                    std::string backupPath, PutInPlace putInPlace, MayReplace mayReplace) {
    s2d::FileUtils* files = s2d::FileUtils::getInstance();
    const std::string& temporary = temporaryPath;
    files->removeFile(temporary);
    sqlite3* copy = nullptr;
    if (sqlite3_open_v2(temporary.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite normally hands back a handle even when the open fails: it holds the message, so
        // it is read first and closed after.
        s2d::logWarning("Archive backup failed: %s", sqlite3_errmsg(copy));
        sqlite3_close(copy);
        files->removeFile(temporary);
        return nullptr;
    }
    sqlite3_key(copy, keySpec.data(), static_cast<int>(keySpec.size()));
    // An unfinished copy is thrown away, so it needs no journal; it is synced once, off the
    // main thread, when complete.
    sqlite3_exec(copy, "PRAGMA journal_mode = OFF", nullptr, nullptr, nullptr);
    sqlite3_exec(copy, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", archive, "main");
    if (backup == nullptr) {
        // sqlite3_backup_init leaves its error on the destination connection.
        s2d::logWarning("Archive backup failed: %s", sqlite3_errmsg(copy));
        sqlite3_close(copy);
        files->removeFile(temporary);
        return nullptr;
    }
    return new ArchiveBackup(copy, backup, std::move(temporaryPath), std::move(backupPath), putInPlace,
                             std::move(mayReplace));
}

ArchiveBackup::ArchiveBackup(sqlite3* copy, sqlite3_backup* backup, std::string temporaryPath, std::string backupPath,
                             PutInPlace putInPlace, MayReplace mayReplace)
    : copy_(copy),
      backup_(backup),
      temporaryPath_(std::move(temporaryPath)),
      backupPath_(std::move(backupPath)),
      putInPlace_(putInPlace),
      mayReplace_(std::move(mayReplace)) {}

ArchiveBackup::~ArchiveBackup() {
    if (progress_ != Progress::kUnderway) return;
    if (sync_.valid()) {
        // The copy is whole: let the sync end as it will, a finished copy replaces the backup.
        collectSync(true);
        return;
    }
    close();
    s2d::FileUtils::getInstance()->removeFile(temporaryPath_);
}

ArchiveBackup::Progress ArchiveBackup::step(int pages) {
    if (progress_ != Progress::kUnderway) return progress_;
    // With 250 pages, step(100) copies 100, 100 and 50. The third call starts the sync while
    // progress_ is still kUnderway, so it goes on to look at the sync at once.
    if (!sync_.valid() && copyPages(pages) != Progress::kUnderway) return progress_;
    if (!sync_.valid()) return progress_;
    return collectSync(pages == kAllPages);
}

ArchiveBackup::Progress ArchiveBackup::copyPages(int pages) {
    const int result = sqlite3_backup_step(backup_, pages);
    if (result == SQLITE_OK) return progress_;
    // The archive is busy for a moment (another connection's lock): a later slice tries again.
    if ((result == SQLITE_BUSY || result == SQLITE_LOCKED) && pages != kAllPages) return progress_;
    // With kAllPages a busy archive fails here too, since that call has to finish the copy.
    if (result != SQLITE_DONE) {
        fail(sqlite3_errmsg(copy_));
        return progress_;
    }
    const int finished = sqlite3_backup_finish(backup_);
    // Forgotten at once, or close would finish it a second time.
    backup_ = nullptr;
    if (finished != SQLITE_OK) {
        fail(sqlite3_errmsg(copy_));
        return progress_;
    }
    std::string keptBack;
    if (mayReplace_ && !mayReplace_(keptBack)) {
        fail(keptBack);
        return progress_;
    }
    // The connection must be gone before another thread flushes and renames its file.
    close();
    // Captures copies rather than this, so the thread shares no members. An empty text means
    // success, so a failure without a reason is given one.
    auto syncAndRename = [temporary = temporaryPath_, backup = backupPath_, putInPlace = putInPlace_]() {
        std::string problem;
        if (!putInPlace(temporary, backup, problem) && problem.empty()) problem = "the copy could not replace " + backup;
        return problem;
    };
    try {
        sync_ = std::async(std::launch::async, syncAndRename);
    } catch (const std::system_error&) {
        // No thread to be had: the next slice syncs on the main thread.
        sync_ = std::async(std::launch::deferred, syncAndRename);
    }
    return progress_;
}

ArchiveBackup::Progress ArchiveBackup::collectSync(bool wait) {
    // A deferred sync reports deferred, not timeout, so it passes this check and runs inside get
    // on the calling thread.
    if (!wait && sync_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return progress_;
    const std::string problem = sync_.get();
    if (!problem.empty()) {
        fail(problem);
        return progress_;
    }
    progress_ = Progress::kDone;
    return progress_;
}

void ArchiveBackup::fail(const std::string& problem) {
    s2d::logWarning("Archive backup failed: %s", problem.c_str());
    close();
    s2d::FileUtils::getInstance()->removeFile(temporaryPath_);
    progress_ = Progress::kFailed;
}

void ArchiveBackup::close() {
    // The backup is finished first: sqlite3_close refuses a connection that still has one. Null
    // handles are harmless here, so fail can call this after the copy was already closed.
    if (backup_ != nullptr) sqlite3_backup_finish(backup_);
    backup_ = nullptr;
    sqlite3_close(copy_);
    copy_ = nullptr;
}
