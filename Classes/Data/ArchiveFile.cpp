#include "Data/ArchiveFile.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <utility>

#include "Data/ArchiveBackup.h"
#include "Data/DerivedKeyCache.h"
#include "Data/SqliteStatement.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/ArchiveKeyTable.h"
#include "GameArchiveManager/ArchiveValue.h"
#include "s2d/Director.h"
#include "s2d/FileUtils.h"
#include "s2d/Log.h"
#include "s2d/Scheduler.h"
#include "s2d/WallClock.h"

namespace {

int s_busyTimeoutMs = ArchiveFile::kBusyTimeoutMs;
std::function<void(const std::string&)> s_restoreStepHook;

void restoreStep(const char* step) {
    if (s_restoreStepHook) s_restoreStepHook(step);
}
constexpr const char* kBackupSliceKey = "archiveBackupSlice";
// An archive the game wrote holds at least one page: a shorter one was cut short (SQLite would
// read it as a new, empty database).
constexpr long long kSmallestPage = 512;
// A restore reads at most this many kept damaged copies, the newest first.
constexpr size_t kMostDamagedCopiesRead = 8;

using Statement = SqliteStatement;
constexpr auto execute = &SqliteStatement::execute;

// What comes from the device, the system or another program says nothing about the file's bytes;
// everything else SQLite reports while reading them does.
bool fromOutsideTheFile(int result) {
    switch (result & 0xff) {
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_NOMEM:
        case SQLITE_INTERRUPT:
        case SQLITE_NOLFS:
        case SQLITE_PROTOCOL:
        case SQLITE_AUTH:
        case SQLITE_MISUSE:  // the program's own fault, not the file's
            return true;
        default:
            return false;
    }
}

std::string whyFailed(int result, const char* message) {
    return std::string(message) + " (error " + std::to_string(result) + ")";
}

std::string whyFailed(sqlite3* db) { return whyFailed(sqlite3_extended_errcode(db), sqlite3_errmsg(db)); }

// The first column of the statement's first row; nothing when it gave none.
std::optional<std::string> firstText(sqlite3* db, const char* sql) {
    Statement statement;
    if (sqlite3_prepare_v2(db, sql, -1, &statement.handle, nullptr) != SQLITE_OK) return std::nullopt;
    if (sqlite3_step(statement.handle) != SQLITE_ROW) return std::nullopt;
    const unsigned char* text = sqlite3_column_text(statement.handle, 0);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

// "PRAGMA quick_check": SQLITE_OK when it found nothing, its first fault in `problem` otherwise.
int quickCheck(sqlite3* db, std::string& problem) {
    Statement statement;
    int result = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement.handle, nullptr);
    if (result == SQLITE_OK) result = sqlite3_step(statement.handle);
    if (result != SQLITE_ROW) {
        problem = whyFailed(db);
        return sqlite3_extended_errcode(db);
    }
    const unsigned char* text = sqlite3_column_text(statement.handle, 0);
    if (text != nullptr && std::strcmp(reinterpret_cast<const char*>(text), "ok") == 0) return SQLITE_OK;
    problem = text != nullptr ? reinterpret_cast<const char*>(text) : "no answer";
    return SQLITE_CORRUPT;
}

// Row 1 of the archive table: empty when the file has no such table; nothing, with SQLite's
// result, when it cannot be read.
std::optional<ArchiveFile::Row> readRow(sqlite3* db, int& result) {
    const std::string table = GameDatabase::kGameSaveTable;
    {
        Statement count;
        const std::string sql = "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '" + table + "'";
        result = sqlite3_prepare_v2(db, sql.c_str(), -1, &count.handle, nullptr);
        if (result == SQLITE_OK) result = sqlite3_step(count.handle);
        if (result != SQLITE_ROW) return std::nullopt;
        if (sqlite3_column_int(count.handle, 0) == 0) {
            result = SQLITE_OK;
            return ArchiveFile::Row();
        }
    }
    Statement statement;
    const std::string sql = "SELECT * FROM " + table + " WHERE id = 1";
    result = sqlite3_prepare_v2(db, sql.c_str(), -1, &statement.handle, nullptr);
    ArchiveFile::Row row;
    while (result == SQLITE_OK || result == SQLITE_ROW) {
        if ((result = sqlite3_step(statement.handle)) != SQLITE_ROW) break;
        row.clear();
        for (int column = 0; column < sqlite3_column_count(statement.handle); ++column) {
            std::optional<std::string> value;
            if (sqlite3_column_type(statement.handle, column) != SQLITE_NULL) {
                const unsigned char* text = sqlite3_column_text(statement.handle, column);
                if (text != nullptr) value.emplace(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement.handle, column));
            }
            const char* name = sqlite3_column_name(statement.handle, column);
            row.emplace_back(name != nullptr ? name : "", std::move(value));
        }
    }
    if (result != SQLITE_DONE) {
        result = sqlite3_extended_errcode(db);
        return std::nullopt;
    }
    result = SQLITE_OK;
    return row;
}

// A name beside the archive no file has yet: "gameA.damaged-20261229-031500", then "-2", "-3".
std::string freeDamagedName(const std::string& archivePath) {
    const std::tm t = s2d::wallClock().localNow();
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &t);
    const std::string base = archivePath + ArchiveFile::kDamagedInfix + stamp;
    std::string name = base;
    for (int n = 2; s2d::FileUtils::getInstance()->isFileExist(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The kept damaged copies beside the archive, the newest first (their names carry the date).
std::vector<std::string> damagedCopies(const std::string& folder, const std::string& archiveName) {
    namespace fs = std::filesystem;
    const std::string prefix = archiveName + ArchiveFile::kDamagedInfix;
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0 || endsWith(name, "-wal") || endsWith(name, "-shm") ||
            endsWith(name, ArchiveFile::kTemporarySuffix)) {
            continue;
        }
        found.push_back(folder + name);
    }
    std::sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() > b.size() : a > b;
    });
    if (found.size() > kMostDamagedCopiesRead) found.resize(kMostDamagedCopiesRead);
    return found;
}

// Puts a complete temporary file in the destination's place with one rename. With `durable` its
// bytes reach the disk first, so a power loss leaves the old file or the new, never an empty one.
// The folder is not flushed: a rename the disk forgets leaves the old file, which every caller
// can start from again.
bool replaceWithCompleteFile(const std::string& temporary, const std::string& destination, std::string& problem,
                             bool durable) {
    s2d::FileUtils* files = s2d::FileUtils::getInstance();
    if (durable && !files->syncToDisk(temporary)) {
        problem = "the copy " + temporary + " did not reach the disk";
        return false;
    }
    if (!files->renameFile(temporary, destination)) {
        problem = "the copy " + temporary + " cannot be renamed " + destination;
        return false;
    }
    return true;
}

}  // namespace

ArchiveFile::ArchiveFile(std::string folder, std::string passphrase, std::function<bool()> inScope)
    : folder_(std::move(folder)),
      path_(folder_ + GameDatabase::kArchiveFileName),
      passphrase_(std::move(passphrase)),
      inScope_(std::move(inScope)) {}

ArchiveFile::~ArchiveFile() {
    endBackup();
    sqlite3_close(db_);
}

void ArchiveFile::setBusyTimeoutMs(int milliseconds) { s_busyTimeoutMs = milliseconds; }

void ArchiveFile::setRestoreStepHook(std::function<void(const std::string& step)> hook) {
    s_restoreStepHook = std::move(hook);
}

sqlite3* ArchiveFile::openKeyed(const std::string& path, int flags, int& result, std::string& problem) const {
    const std::optional<std::string> keySpec = DerivedKeyCache::keySpecForFile(path, passphrase_);
    if (!keySpec) {
        result = SQLITE_IOERR_READ;
        problem = "its salt cannot be read: " + whyFailed(result, sqlite3_errstr(result));
        return nullptr;
    }
    sqlite3* db = nullptr;
    result = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (result != SQLITE_OK) {
        // A handle whose open failed is only good for closing.
        problem = "cannot be opened: " + whyFailed(result, sqlite3_errstr(result));
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_key(db, keySpec->data(), static_cast<int>(keySpec->size()));
    sqlite3_busy_timeout(db, s_busyTimeoutMs);
    return db;
}

ArchiveFile::Inspection ArchiveFile::inspect(const std::string& path, bool readRow) const {
    Inspection seen = inspectOnce(path, readRow);
    // A read error may be the device's moment: only a second look that fails too counts.
    if (seen.verdict == Verdict::Damaged || seen.verdict == Verdict::Unreadable) seen = inspectOnce(path, readRow);
    return seen;
}

ArchiveFile::Inspection ArchiveFile::inspectOnce(const std::string& path, bool wantRow) const {
    s2d::FileUtils* files = s2d::FileUtils::getInstance();
    Inspection seen;
    if (!files->isFileExist(path)) return seen;
    const long long size = files->getFileSize(path);
    if (size >= 0 && size < kSmallestPage) {
        seen.verdict = Verdict::Damaged;
        seen.problem = "the file is cut short";
        return seen;
    }
    const auto judge = [&seen](int result, const std::string& problem) {
        seen.verdict = fromOutsideTheFile(result) ? Verdict::Unreadable : Verdict::Damaged;
        seen.problem = problem;
    };
    int result = SQLITE_OK;
    std::string problem;
    // Only ever read here: a damaged file stays byte for byte as it was. A read-only connection
    // cannot remove the journal files it makes beside the file, so that is done after it.
    const bool hadJournal = files->isFileExist(path + "-wal");
    const bool hadIndex = files->isFileExist(path + "-shm");
    struct Tidy {
        const std::string& path;
        bool hadJournal, hadIndex;
        ~Tidy() {
            s2d::FileUtils* files = s2d::FileUtils::getInstance();
            if (!hadJournal && files->getFileSize(path + "-wal") == 0) files->removeFile(path + "-wal");
            if (!hadIndex) files->removeFile(path + "-shm");
        }
    } tidy{path, hadJournal, hadIndex};
    sqlite3* db = openKeyed(path, SQLITE_OPEN_READONLY, result, problem);
    if (db == nullptr) {
        judge(result, problem);
        return seen;
    }
    result = quickCheck(db, problem);
    seen.verdict = Verdict::Sound;
    if (result != SQLITE_OK) judge(result, problem);
    if (wantRow && seen.verdict != Verdict::Unreadable) {
        seen.row = readRow(db, result);
        if (!seen.row && (seen.verdict == Verdict::Sound || fromOutsideTheFile(result))) judge(result, whyFailed(db));
        if (seen.row) seen.playSeconds = playSecondsOf(*seen.row);
    }
    sqlite3_close(db);
    return seen;
}

std::string ArchiveFile::packagedTemplate() const {
    const std::string found = s2d::FileUtils::getInstance()->fullPathForFilename(GameDatabase::kArchiveFileName);
    // A search path that reaches the data folder finds the archive itself: that is no template.
    std::error_code ec;
    if (found.empty() || std::filesystem::equivalent(found, path_, ec)) return {};
    return found;
}

long long ArchiveFile::playSecondsOf(const Row& row) {
    const char* key = ArchiveKeyTable::get(ArchiveKey::GameTimes).pattern;
    for (const auto& [name, value] : row) {
        if (name == key && value) return std::max(0LL, ArchiveValue::toInt64(*value));
    }
    return 0;
}

bool ArchiveFile::open() {
    problem_.clear();
    const Inspection archive = inspect(path_, false);
    if (archive.verdict == Verdict::Unreadable) return fail("cannot be read: " + archive.problem);
    // A "gameA.tmp" is only ever a restore's new archive: one was stopped before its rename.
    const bool restoreStopped = s2d::FileUtils::getInstance()->isFileExist(path_ + kTemporarySuffix);
    if ((archive.verdict != Verdict::Sound || restoreStopped) && !restore(archive)) return false;
    return openForUse();
}

bool ArchiveFile::fail(const std::string& problem) {
    sqlite3_close(db_);
    db_ = nullptr;
    problem_ = path_ + ": " + problem;
    s2d::logError("Open GameA database failed: %s; nothing is saved this run", problem_.c_str());
    return false;
}

bool ArchiveFile::restore(const Inspection& archive) {
    s2d::FileUtils* files = s2d::FileUtils::getInstance();
    const std::string temporary = path_ + kTemporarySuffix;
    if (archive.verdict == Verdict::Damaged) s2d::logError("The archive %s is damaged (%s)", path_.c_str(), archive.problem.c_str());
    struct Source {
        std::string path;
        std::string label;
        Inspection seen;
    };
    // The copies it may start again from, in the order that wins a tie of play.
    std::vector<std::pair<std::string, std::string>> candidates = {
        {path_, archive.verdict == Verdict::Sound ? "the archive itself" : "the damaged archive itself"},
        {temporary, "the copy a stopped restore made"},
        {path_ + kBackupSuffix, "its backup"}};
    for (const std::string& copy : damagedCopies(folder_, GameDatabase::kArchiveFileName)) {
        candidates.emplace_back(copy, "the damaged copy");
    }
    std::optional<Source> best;
    for (const auto& [path, label] : candidates) {
        Inspection seen = inspect(path, true);
        if (seen.verdict == Verdict::Missing) continue;
        // Choosing without it could lose the play it holds: nothing is decided this run.
        if (seen.verdict == Verdict::Unreadable) return fail("cannot be restored: " + path + " cannot be read: " + seen.problem);
        // Only a complete new archive counts, never part of one.
        const bool usable = path == temporary ? seen.verdict == Verdict::Sound : seen.row.has_value();
        if (!usable) {
            s2d::logWarning("The archive copy %s cannot be read (%s)", path.c_str(), seen.problem.c_str());
            continue;
        }
        if (!best || seen.playSeconds > best->seen.playSeconds) best = Source{path, label, std::move(seen)};
    }
    if (best && best->path == path_ && archive.verdict == Verdict::Sound) {
        // A stopped restore's copy holds no more than the archive: the archive stays.
        restoreStep("remove the stopped restore's copy");
        files->removeFile(temporary);
        return true;
    }

    std::string problem;
    // Without play there is nothing a power loss could cost: no flush.
    const bool holdsPlay = best && best->seen.playSeconds > 0;
    bool made = true;
    if (!best || best->path != temporary) {
        restoreStep("make the new archive");
        made = rebuild(temporary, best ? *best->seen.row : Row(), problem);
    }
    if (made && holdsPlay) {
        restoreStep("flush the new archive");
        made = files->syncToDisk(temporary);
        if (!made) problem = "it did not reach the disk";
    }
    if (!made) {
        // A stopped restore's complete copy stays for the next start; one made here goes.
        if (!best || best->path != temporary) files->removeFile(temporary);
        return fail("cannot be restored: the new archive " + temporary + " cannot be made: " + problem);
    }
    std::string aside;
    if (archive.verdict != Verdict::Missing && !copyAside(aside, problem)) {
        return fail("cannot be restored: it cannot be copied aside: " + problem);
    }
    // Its journal is kept in the copy; left beside the new archive it would be replayed into it.
    restoreStep("remove the old journal");
    for (const char* suffix : {"-wal", "-shm"}) files->removeFile(path_ + suffix);
    restoreStep("put the new archive in place");
    if (!replaceWithCompleteFile(temporary, path_, problem, false)) return fail("cannot be restored: " + problem);

    if (!best) {
        const std::string templatePath = packagedTemplate();
        const bool first = archive.verdict == Verdict::Missing;
        if (templatePath.empty()) {
            if (first) s2d::log("No archive yet: a new one is made (no template is packaged)");
            else s2d::logWarning("The archive starts again as a new archive (no template is packaged)");
        } else {
            if (first) s2d::log("No archive yet: a new one is made from the template %s", templatePath.c_str());
            else s2d::logWarning("The archive starts again from the template %s (0 play seconds)", templatePath.c_str());
        }
    } else {
        if (archive.verdict == Verdict::Missing) s2d::logWarning("The archive %s is missing", path_.c_str());
        s2d::logWarning("The archive starts again from %s %s (%lld play seconds)", best->label.c_str(),
                 (best->path == path_ ? aside : best->path).c_str(), best->seen.playSeconds);
    }
    return true;
}

bool ArchiveFile::rebuild(const std::string& path, const Row& row, std::string& problem) const {
    s2d::FileUtils* files = s2d::FileUtils::getInstance();
    files->removeFile(path);
    // The template gives whatever else it holds; the row's values go over its own.
    const std::string templatePath = packagedTemplate();
    if (!templatePath.empty() && !copyFileWhole(templatePath, path, problem, false, false)) return false;
    int result = SQLITE_OK;
    sqlite3* db = openKeyed(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, result, problem);
    if (db == nullptr) return false;
    // Without play there is nothing a power loss could cost: no flush. A copy holding play keeps
    // the rollback journal's flushes, so a power loss never leaves part of it under its name.
    if (playSecondsOf(row) == 0) execute(db, "PRAGMA synchronous = OFF");
    const std::string table = GameDatabase::kGameSaveTable;
    bool written = execute(db, "BEGIN IMMEDIATE") == SQLITE_OK &&
                   execute(db, ("CREATE TABLE IF NOT EXISTS " + table + " (id integer primary key autoincrement)").c_str()) == SQLITE_OK &&
                   execute(db, ("INSERT OR IGNORE INTO " + table + "(id) VALUES(1)").c_str()) == SQLITE_OK;
    for (const auto& [name, value] : row) {
        if (!written) break;
        if (name == "id" || !GameDatabase::isBareSqlName(name)) continue;
        // Fails only when the template has the column already.
        execute(db, ("ALTER TABLE " + table + " ADD COLUMN " + name + " text").c_str());
        Statement statement;
        const std::string sql = "UPDATE " + table + " SET " + name + " = ? WHERE id = 1";
        written = sqlite3_prepare_v2(db, sql.c_str(), -1, &statement.handle, nullptr) == SQLITE_OK &&
                  (value ? sqlite3_bind_text(statement.handle, 1, value->data(), static_cast<int>(value->size()),
                                             SQLITE_TRANSIENT)
                         : sqlite3_bind_null(statement.handle, 1)) == SQLITE_OK &&
                  sqlite3_step(statement.handle) == SQLITE_DONE;
    }
    if (!written) problem = whyFailed(db);
    written = written && execute(db, "COMMIT") == SQLITE_OK;
    if (written && quickCheck(db, problem) != SQLITE_OK) written = false;
    // Made in the archive's journal mode already, the copy needs no switch (and its flushes) once
    // in use.
    if (written && firstText(db, "PRAGMA journal_mode = WAL") != std::optional<std::string>("wal")) written = false;
    if (!written && problem.empty()) problem = whyFailed(db);
    sqlite3_close(db);
    return written;
}

bool ArchiveFile::copyAside(std::string& aside, std::string& problem) const {
    s2d::FileUtils* files = s2d::FileUtils::getInstance();
    aside.clear();
    const std::string name = freeDamagedName(path_);
    // The copy is for the record: what it holds is in the new archive already, so no flush.
    restoreStep("copy the old archive aside");
    if (!copyFileWhole(path_, name, problem, true, false)) return false;
    const std::string journal = path_ + "-wal";
    if (files->getFileSize(journal) > 0) restoreStep("copy the old journal aside");
    if (files->getFileSize(journal) > 0 && !copyFileWhole(journal, name + "-wal", problem, true, false)) {
        files->removeFile(name);
        return false;
    }
    s2d::logWarning("The archive %s is kept as %s", path_.c_str(), name.c_str());
    aside = name;
    return true;
}

bool ArchiveFile::openForUse() {
    std::string problem;
    // Tried once more, as a read is: a moment of the device must not stop the game.
    if (openForUseOnce(problem) || openForUseOnce(problem)) return true;
    return fail(problem);
}

bool ArchiveFile::openForUseOnce(std::string& problem) {
    sqlite3_close(db_);
    // A journal made new holds no older frames a torn header could bring back, so its header
    // needs no flush of its own: the first checkpoint flushes it with the frames.
    const bool freshJournal = s2d::FileUtils::getInstance()->getFileSize(path_ + "-wal") <= 0;
    int result = SQLITE_OK;
    db_ = openKeyed(path_, SQLITE_OPEN_READWRITE, result, problem);
    if (db_ == nullptr) return false;
    // A commit costs no flush, and power loss may drop the last commits but never corrupts the
    // file. Switching the journal writes to the disk: refused, the archive cannot be saved to.
    const std::optional<std::string> mode = firstText(db_, "PRAGMA journal_mode = WAL");
    if (mode != std::optional<std::string>("wal")) {
        problem = "cannot be written: " + whyFailed(db_);
        return false;
    }
    execute(db_, freshJournal ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = NORMAL");
    // The header rewritten as it is: a full disk or a lock shows now, before any play.
    const std::optional<std::string> version = firstText(db_, "PRAGMA user_version");
    const std::string probe = "PRAGMA user_version = " + version.value_or("0");
    if (!version || execute(db_, "BEGIN IMMEDIATE") != SQLITE_OK || execute(db_, probe.c_str()) != SQLITE_OK ||
        execute(db_, "COMMIT") != SQLITE_OK) {
        problem = "cannot be written: " + whyFailed(db_);
        execute(db_, "ROLLBACK");
        return false;
    }
    execute(db_, "PRAGMA synchronous = NORMAL");
    return true;
}

long long ArchiveFile::archivePlaySeconds() const {
    const std::string sql = std::string("SELECT ") + ArchiveKeyTable::get(ArchiveKey::GameTimes).pattern + " FROM " +
                            GameDatabase::kGameSaveTable + " WHERE id = 1";
    const std::optional<std::string> text = firstText(db_, sql.c_str());
    return text ? std::max(0LL, ArchiveValue::toInt64(*text)) : 0;
}

bool ArchiveFile::backUpNow() {
    if (db_ == nullptr || inScope_()) return false;
    if (backup_ == nullptr && !startBackup()) return false;
    const bool done = backup_->step(ArchiveBackup::kAllPages) == ArchiveBackup::Progress::kDone;
    if (done) backupPlaySeconds_ = copyPlaySeconds_;
    endBackup();
    return done;
}

bool ArchiveFile::startBackup() {
    if (db_ == nullptr) return false;
    if (backup_ != nullptr) return true;
    const std::string backup = path_ + kBackupSuffix;
    if (!backupPlaySeconds_) {
        const Inspection seen = inspectOnce(backup, true);
        backupPlaySeconds_ = seen.row ? seen.playSeconds : -1;
    }
    // The copy takes the archive's salt, so it is keyed without a derivation of its own.
    const std::optional<std::string> keySpec = DerivedKeyCache::keySpecForCopyOf(path_, passphrase_);
    if (!keySpec) {
        s2d::logWarning("Archive backup failed: the archive's salt cannot be read");
        return false;
    }
    // Flushed before its rename only over a readable backup: with none in place, a copy a power
    // loss tears costs nothing (it reads as damaged, and the archive itself is whole).
    const ArchiveBackup::PutInPlace overBackup = [](const std::string& temporary, const std::string& destination,
                                                    std::string& problem) {
        return replaceWithCompleteFile(temporary, destination, problem, true);
    };
    const ArchiveBackup::PutInPlace overNothing = [](const std::string& temporary, const std::string& destination,
                                                     std::string& problem) {
        return replaceWithCompleteFile(temporary, destination, problem, false);
    };
    const ArchiveBackup::PutInPlace putInPlace = *backupPlaySeconds_ >= 0 ? overBackup : overNothing;
    backup_ = ArchiveBackup::start(db_, *keySpec, backup + kTemporarySuffix, backup, putInPlace,
                                   [this](std::string& problem) { return mayReplaceBackup(problem); });
    if (backup_ == nullptr) return false;
    backupScheduler_ = s2d::Director::getInstance()->getScheduler();
    backupScheduler_->schedule([this](float) { continueBackup(); }, backup_, 0.0f, false, kBackupSliceKey);
    return true;
}

bool ArchiveFile::mayReplaceBackup(std::string& problem) {
    // The copy is the archive as it is now.
    copyPlaySeconds_ = archivePlaySeconds();
    if (copyPlaySeconds_ >= backupPlaySeconds_.value_or(-1)) return true;
    problem = "the copy holds " + std::to_string(copyPlaySeconds_) + " play seconds, the backup " +
              std::to_string(*backupPlaySeconds_) + ": the backup stays";
    return false;
}

void ArchiveFile::continueBackup() {
    // A slice inside a scope would meet its write transaction.
    if (backup_ == nullptr || inScope_()) return;
    const ArchiveBackup::Progress progress = backup_->step(kBackupPagesPerFrame);
    if (progress == ArchiveBackup::Progress::kDone) backupPlaySeconds_ = copyPlaySeconds_;
    if (progress != ArchiveBackup::Progress::kUnderway) endBackup();
}

void ArchiveFile::endBackup() {
    if (backup_ == nullptr) return;
    backupScheduler_->unschedule(kBackupSliceKey, backup_);
    backupScheduler_ = nullptr;
    // A copy not done is abandoned here; inside its own slice the scheduler still holds it.
    std::exchange(backup_, nullptr)->release();
}

std::string ArchiveFile::checkDataFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(folder, ec)) fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) return "it is not a folder and cannot be made one";
    const fs::path archive = fs::path(folder) / GameDatabase::kArchiveFileName;
    if (fs::exists(archive, ec) && !fs::is_regular_file(archive, ec)) {
        return std::string("\"") + GameDatabase::kArchiveFileName + "\" in it is not a file";
    }
    const fs::path probe = fs::path(folder) / ".quindar-write-probe";
    std::FILE* file = std::fopen(probe.c_str(), "wb");
    const bool written = file != nullptr && std::fputc('1', file) != EOF;
    if (file != nullptr && std::fclose(file) != 0) return "files cannot be written in it";
    fs::remove(probe, ec);
    if (!written) return "files cannot be written in it";
    return {};
}

bool ArchiveFile::copyFileWhole(const std::string& source, const std::string& destination, std::string& problem,
                                bool putInPlace, bool durable) {
    s2d::FileUtils* files = s2d::FileUtils::getInstance();
    const s2d::Data data = files->getDataFromFile(source);
    if (data.empty() && (source.empty() || files->getFileSize(source) != 0)) {
        problem = (source.empty() ? std::string("the packaged file") : source) + " cannot be read";
        return false;
    }
    const std::string temporary = putInPlace ? destination + kTemporarySuffix : destination;
    errno = 0;
    const bool written = files->writeDataToFile(data, temporary);
    const int error = errno;
    if (!written || files->getFileSize(temporary) != static_cast<long long>(data.size())) {
        problem = temporary + " cannot be written" + (error != 0 ? std::string(": ") + std::strerror(error) : "");
        files->removeFile(temporary);
        return false;
    }
    if (putInPlace && !replaceWithCompleteFile(temporary, destination, problem, durable)) {
        files->removeFile(temporary);
        return false;
    }
    return true;
}
