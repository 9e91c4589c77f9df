#pragma once
#include <functional>
#include <future>
#include <string>

#include "s2d/Ref.h"

struct sqlite3;
struct sqlite3_backup;

// One copy of the archive to its backup file through SQLite's online backup, made a slice of
// pages at a time so that no frame carries the whole copy. What the caller may rely on:
// - The pages go to a temporary file, which replaces the backup only once the copy is complete
//   and closed, through the owner's put-in-place step (its bytes on the disk, then the rename);
//   a kill or a failure at any point leaves the old backup whole, and the next copy removes the
//   unfinished file first. Before that step the owner may keep the copy back (it is then thrown
//   away and the backup stays).
// - That step (blocking disk flushes, milliseconds on a phone) runs on a short-lived thread of
//   its own that touches nothing but the two files; it must not log. The slices after it only
//   look whether it is done; destroying the copy waits for it.
// - Writes made between slices through the archive's own connection reach the copy too (SQLite
//   keeps a backup up to date from its source connection), and a write from another connection
//   restarts it, so the finished copy is the archive as of its last slice.
// - A slice must not run while that connection holds a write transaction (it fails with
//   SQLITE_LOCKED): the owner steps only between archive scopes.
// - Main thread only. It is a Ref so that the director's scheduler can run its slices.
class ArchiveBackup : public s2d::Ref {
public:
    enum class Progress { kUnderway, kDone, kFailed };
    static constexpr int kAllPages = -1;
    // Puts the complete temporary file in the destination's place; false, with why, when not.
    using PutInPlace = bool (*)(const std::string& temporary, const std::string& destination, std::string& problem);
    // Asked on the main thread once every page is copied; false, with why, keeps the copy back.
    using MayReplace = std::function<bool(std::string& problem)>;

    // Opens the temporary copy keyed with `keySpec` (the archive's own key and salt); null,
    // logged, when it cannot be opened.
    static ArchiveBackup* start(sqlite3* archive, const std::string& keySpec, std::string temporaryPath,
                                std::string backupPath, PutInPlace putInPlace, MayReplace mayReplace);
    // Abandons a copy that is not done: the temporary file goes.
    ~ArchiveBackup() override;

    // Copies up to `pages` more pages (kAllPages: the rest, then waits for the sync). Once the
    // last page is copied the sync starts; kDone when the copy has replaced the backup, kFailed
    // (logged) when any step failed.
    Progress step(int pages);
    Progress progress() const { return progress_; }

private:
    ArchiveBackup(sqlite3* copy, sqlite3_backup* backup, std::string temporaryPath, std::string backupPath,
                  PutInPlace putInPlace, MayReplace mayReplace);
    Progress copyPages(int pages);
    // The sync's outcome once it has ended; kUnderway while it runs.
    Progress collectSync(bool wait);
    void fail(const std::string& problem);
    // Closes the copy and forgets the handles; the copy's file stays.
    void close();

    sqlite3* copy_ = nullptr;
    sqlite3_backup* backup_ = nullptr;
    std::string temporaryPath_;
    std::string backupPath_;
    PutInPlace putInPlace_ = nullptr;
    MayReplace mayReplace_;
    // Empty when the sync went well, else why not.
    std::future<std::string> sync_;
    Progress progress_ = Progress::kUnderway;
};
