#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "s2d/Ref.h"

struct sqlite3;
class ArchiveBackup;
namespace s2d {
class Scheduler;
}

// The player's archive file "gameA" in the data folder, from its open to its backups: the one
// place that decides what happens to the player's files. What the caller may rely on:
// - open() leaves a sound, writable connection, or none and problem() names the file and why.
// - Damage is what the file's bytes say: not a database, corrupt, a schema or a format SQLite
//   cannot read, a quick check that lists faults, a file cut short. A failure of the device, the
//   system or another program (I/O error, full disk, lock, refused open, no memory) leaves every
//   file as it is and open() fails. Each look at a file that fails is made once more first.
// - A missing or damaged archive is restored from the readable copy with the most play
//   ("GameTimes"): the damaged archive itself, a complete "gameA.tmp" left by a stopped restore,
//   "gameA.bak", then every "gameA.damaged-…"; a tie goes to the earlier. The template serves only
//   when none reads. The log says which.
// - A restore makes the new archive whole under "gameA.tmp", copies (never moves) the old file
//   aside as "gameA.damaged-<date>", then puts the new one in place with one rename: a kill
//   between any two steps leaves files from which the next open() completes it.
// - The backup "gameA.bak" is replaced only by a whole copy, and never by one holding less play.
// - Main thread only; a backup slice never runs while `inScope` says an archive scope is open.
class ArchiveFile {
public:
    // Row 1 of the archive table, column by column (NULL as nothing).
    using Row = std::vector<std::pair<std::string, std::optional<std::string>>>;

    ArchiveFile(std::string folder, std::string passphrase, std::function<bool()> inScope);
    ~ArchiveFile();
    ArchiveFile(const ArchiveFile&) = delete;
    ArchiveFile& operator=(const ArchiveFile&) = delete;

    // Opens (restoring first when needed); false, with problem(), when no archive can be used.
    bool open();
    sqlite3* connection() const { return db_; }
    // "<path>: <why>", or empty while the archive is open.
    const std::string& problem() const { return problem_; }
    const std::string& path() const { return path_; }

    // Copies the archive to "gameA.bak" at once, taking over a copy under way; not inside an
    // archive scope. False, logged, when it failed or the copy was kept back.
    bool backUpNow();
    // The same copy kBackupPagesPerFrame pages a frame on the director's scheduler, between
    // archive scopes (see ArchiveBackup). A copy under way goes on. False, logged, when it
    // cannot start.
    bool startBackup();
    bool isBackupUnderway() const { return backup_ != nullptr; }

    // The play seconds a row holds; 0 without a readable "GameTimes".
    static long long playSecondsOf(const Row& row);
    // Why the folder cannot hold the archive (made when missing), or empty when it can.
    static std::string checkDataFolder(const std::string& folder);
    // Copies a file byte for byte; with `putInPlace` through a temporary name that replaces the
    // destination only once complete, so a kill or a full disk never leaves part of a file under
    // its name. `durable` puts the bytes on the disk before the rename.
    static bool copyFileWhole(const std::string& source, const std::string& destination, std::string& problem,
                              bool putInPlace, bool durable);
    // How long a statement waits for another connection's lock; applies to connections opened
    // afterwards.
    static void setBusyTimeoutMs(int milliseconds);
    // Test switch: called with each step's name right before a restore takes it, so a test can
    // stop the process between any two.
    static void setRestoreStepHook(std::function<void(const std::string& step)> hook);

    static constexpr int kBusyTimeoutMs = 2000;
    static constexpr int kBackupPagesPerFrame = 8;
    static constexpr const char* kBackupSuffix = ".bak";
    static constexpr const char* kTemporarySuffix = ".tmp";
    static constexpr const char* kDamagedInfix = ".damaged-";

private:
    enum class Verdict { Missing, Sound, Damaged, Unreadable };
    struct Inspection {
        Verdict verdict = Verdict::Missing;
        std::string problem;
        std::optional<Row> row;  // when asked for and it read, even from a damaged file
        long long playSeconds = 0;
    };
    // What a file shows, tried once more when the first look failed.
    Inspection inspect(const std::string& path, bool readRow) const;
    Inspection inspectOnce(const std::string& path, bool readRow) const;
    bool restore(const Inspection& archive);
    // The packaged template's path; empty when none is packaged.
    std::string packagedTemplate() const;
    // A sound archive at `path` from the template (when packaged) holding the row's values.
    bool rebuild(const std::string& path, const Row& row, std::string& problem) const;
    // Copies the archive and its journal aside, as `aside`; false, with why, when it failed.
    bool copyAside(std::string& aside, std::string& problem) const;
    bool openForUse();
    bool openForUseOnce(std::string& problem);
    bool fail(const std::string& problem);
    sqlite3* openKeyed(const std::string& path, int flags, int& result, std::string& problem) const;
    long long archivePlaySeconds() const;
    // Whether the finished copy may replace the backup; false, with why, when it holds less play.
    bool mayReplaceBackup(std::string& problem);
    void continueBackup();
    void endBackup();

    std::string folder_;
    std::string path_;
    std::string passphrase_;
    std::function<bool()> inScope_;
    sqlite3* db_ = nullptr;
    std::string problem_;
    // The backup under way (its creator's reference) and the scheduler running its slices.
    ArchiveBackup* backup_ = nullptr;
    s2d::RefPtr<s2d::Scheduler> backupScheduler_;
    // The play the backup holds (read once a run, when the first copy starts; -1 for none) and
    // the play of the copy under way.
    std::optional<long long> backupPlaySeconds_;
    long long copyPlaySeconds_ = 0;
};
