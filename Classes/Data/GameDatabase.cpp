#include "Data/GameDatabase.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <utility>

#include "Data/ArchiveBackup.h"
#include "Data/ColumnReader.h"
#include "Data/DatabaseKey.h"
#include "Data/DerivedKeyCache.h"
#include "GameArchiveManager/ArchiveKeyTable.h"
#include "GameArchiveManager/ArchiveValue.h"
#include "s2d/Director.h"
#include "s2d/FileUtils.h"
#include "s2d/Log.h"
#include "s2d/Scheduler.h"
#include "s2d/WallClock.h"

std::unique_ptr<GameDatabase> GameDatabase::instance_;

namespace {

int s_busyTimeoutMs = GameDatabase::kArchiveBusyTimeoutMs;
constexpr const char* kBackupSliceKey = "archiveBackupSlice";
bool s_writesOneByOne = false;
std::function<bool(const std::string&)> s_faultHook;

// Runs one statement and releases SQLite's error text; the result code is the caller's to judge.
int execute(sqlite3* db, const char* sql) {
    char* error = nullptr;
    const int result = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    sqlite3_free(error);
    return result;
}

// Finalizes the statement whichever way the scope is left.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

}  // namespace

GameDatabase* GameDatabase::getInstance() {
    if (!instance_) {
        instance_.reset(new GameDatabase());
        const DatabaseKey::Pieces p = DatabaseKey::pieces();
        instance_->setW(p[0], p[1], p[2], p[3], p[4]);
        instance_->loadDatabase();
    }
    return instance_.get();
}

void GameDatabase::resetInstance() { instance_.reset(); }

GameDatabase::~GameDatabase() {
    endArchiveBackup();
    finalizeArchiveStatements();
    sqlite3_close(gamePlay_);
    sqlite3_close(gameA_);
}

void GameDatabase::setW(std::string first, std::string second, std::string third, std::string fourth,
                        std::string fifth) {
    key_ = DatabaseKey::compose({first, second, third, fourth, fifth});
}

void GameDatabase::loadDatabase() {
    s2d::FileUtils* files = s2d::FileUtils::getInstance();
    const std::string writable = files->getWritablePath();
    openArchive(writable + kArchiveFileName);

    const std::string gamePlayPath = writable + kGamePlayFileName;
    copyDatabase(files->fullPathForFilename(kGamePlayFileName).c_str(), gamePlayPath.c_str());
    s2d::log("Android gameplay path: %s", gamePlayPath.c_str());
    const int result = sqlite3_open(gamePlayPath.c_str(), &gamePlay_);
    if (result != SQLITE_OK) {
        s2d::logError("Open Gameplay database failed, error code:%d", result);
        sqlite3_close(gamePlay_);
        gamePlay_ = nullptr;
        return;
    }
    const std::string keySpec = DerivedKeyCache::keySpecForFile(gamePlayPath, key_);
    sqlite3_key(gamePlay_, keySpec.data(), static_cast<int>(keySpec.size()));
    execute(gamePlay_, "PRAGMA synchronous = OFF");
}

namespace {

// A name beside the archive no file has yet: "gameA.damaged-20261229-031500", then "-2", "-3".
std::string freeDamagedName(const std::string& archivePath) {
    const std::tm t = s2d::wallClock().localNow();
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &t);
    const std::string base = archivePath + ".damaged-" + stamp;
    std::string name = base;
    for (int n = 2; s2d::FileUtils::getInstance()->isFileExist(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Only SQLite's word that the bytes themselves are bad means damage. A full disk, an I/O error,
// a lock or a refused open is the device's or another program's doing and says nothing about
// the file, which must then stay as it is.
bool meansDamage(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string whyFailed(sqlite3* db) {
    return std::string(sqlite3_errmsg(db)) + " (error " + std::to_string(sqlite3_extended_errcode(db)) + ")";
}

std::string folderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// The first column of the statement's first row; nothing when it gave none.
std::optional<std::string> firstText(sqlite3* db, const char* sql) {
    Statement statement;
    if (sqlite3_prepare_v2(db, sql, -1, &statement.handle, nullptr) != SQLITE_OK) return std::nullopt;
    if (sqlite3_step(statement.handle) != SQLITE_ROW) return std::nullopt;
    const unsigned char* text = sqlite3_column_text(statement.handle, 0);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

}  // namespace

sqlite3* GameDatabase::openKeyed(const std::string& path, std::string& problem, int flags) const {
    return openWithKeySpec(path, DerivedKeyCache::keySpecForFile(path, key_), problem, flags);
}

sqlite3* GameDatabase::openWithKeySpec(const std::string& path, const std::string& keySpec, std::string& problem,
                                       int flags) {
    static_assert(kOpenReadWriteCreate == (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (result != SQLITE_OK) {
        // A handle whose open failed is only good for closing.
        problem = "cannot be opened: " + std::string(sqlite3_errstr(result)) + " (error " + std::to_string(result) + ")";
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_key(db, keySpec.data(), static_cast<int>(keySpec.size()));
    sqlite3_busy_timeout(db, s_busyTimeoutMs);
    return db;
}

GameDatabase::FileHealth GameDatabase::checkHealth(sqlite3* db, std::string& problem) {
    Statement statement;
    int result = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement.handle, nullptr);
    if (result == SQLITE_OK) result = sqlite3_step(statement.handle);
    if (result != SQLITE_ROW) {
        problem = whyFailed(db);
        return meansDamage(sqlite3_extended_errcode(db)) ? FileHealth::Damaged : FileHealth::Unreadable;
    }
    const unsigned char* text = sqlite3_column_text(statement.handle, 0);
    if (text != nullptr && std::string(reinterpret_cast<const char*>(text)) == "ok") return FileHealth::Sound;
    problem = text != nullptr ? reinterpret_cast<const char*>(text) : "no answer";
    return FileHealth::Damaged;
}

void GameDatabase::openArchive(const std::string& archivePath) {
    s2d::FileUtils* files = s2d::FileUtils::getInstance();
    archiveProblem_.clear();
    std::string problem;
    const bool existed = files->isFileExist(archivePath);
    // Without a packaged template SQLite makes a new archive at the open.
    const std::string templatePath = existed ? std::string() : files->fullPathForFilename(kArchiveFileName);
    if (!templatePath.empty() && !copyFileWhole(templatePath, archivePath, problem)) {
        failArchiveOpen(archivePath, "cannot be made from the template: " + problem);
        return;
    }

    gameA_ = openKeyed(archivePath, problem, SQLITE_OPEN_READWRITE | (existed ? 0 : SQLITE_OPEN_CREATE));
    FileHealth health = gameA_ != nullptr ? checkHealth(gameA_, problem) : FileHealth::Unreadable;
    // An archive the game wrote holds at least one page: a shorter one was cut short (SQLite
    // would read it as a new, empty database).
    constexpr long long kSmallestPage = 512;
    const long long size = files->getFileSize(archivePath);
    if (health == FileHealth::Sound && existed && size >= 0 && size < kSmallestPage) {
        problem = "the file is cut short";
        health = FileHealth::Damaged;
    }
    if (health == FileHealth::Damaged) {
        sqlite3_close(gameA_);
        gameA_ = nullptr;
        if (!restoreArchive(archivePath, problem)) {
            failArchiveOpen(archivePath, problem);
            return;
        }
        gameA_ = openKeyed(archivePath, problem, SQLITE_OPEN_READWRITE);
        health = gameA_ != nullptr ? checkHealth(gameA_, problem) : FileHealth::Unreadable;
    }
    if (health != FileHealth::Sound) {
        if (gameA_ != nullptr) problem = (health == FileHealth::Damaged ? "is damaged: " : "cannot be read: ") + problem;
        sqlite3_close(gameA_);
        gameA_ = nullptr;
        failArchiveOpen(archivePath, problem);
        return;
    }
    // A commit costs no flush, and power loss may drop the last commits but never corrupts the
    // file. Switching the journal writes to the disk: refused, the archive cannot be saved to.
    const std::optional<std::string> mode = firstText(gameA_, "PRAGMA journal_mode = WAL");
    if (mode != std::optional<std::string>("wal")) {
        failArchiveOpen(archivePath, "cannot be written: " + whyFailed(gameA_));
        return;
    }
    execute(gameA_, "PRAGMA synchronous = NORMAL");
    initGameSaveTable();
    // One page rewritten as it is: a full disk or a lock shows now, before any play.
    const std::string probe = std::string("UPDATE ") + kGameSaveTable + " SET id = 1 WHERE id = 1";
    if (execute(gameA_, "BEGIN IMMEDIATE") != SQLITE_OK || execute(gameA_, probe.c_str()) != SQLITE_OK ||
        execute(gameA_, "COMMIT") != SQLITE_OK) {
        failArchiveOpen(archivePath, "cannot be written: " + whyFailed(gameA_));
        execute(gameA_, "ROLLBACK");
    }
}

void GameDatabase::failArchiveOpen(const std::string& archivePath, const std::string& problem) {
    archiveProblem_ = archivePath + ": " + problem;
    s2d::logError("Open GameA database failed: %s; nothing is saved this run", archiveProblem_.c_str());
}

std::optional<GameDatabase::ArchiveRow> GameDatabase::readArchiveRow(sqlite3* db, std::string& problem) {
    Statement statement;
    const std::string sql = std::string("SELECT * FROM ") + kGameSaveTable + " WHERE id = 1";
    int result = sqlite3_prepare_v2(db, sql.c_str(), -1, &statement.handle, nullptr);
    ArchiveRow row;
    while (result == SQLITE_OK || result == SQLITE_ROW) {
        if ((result = sqlite3_step(statement.handle)) != SQLITE_ROW) break;
        for (int column = 0; column < sqlite3_column_count(statement.handle); ++column) {
            std::optional<std::string> value;
            if (sqlite3_column_type(statement.handle, column) != SQLITE_NULL) {
                const unsigned char* text = sqlite3_column_text(statement.handle, column);
                value.emplace(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement.handle, column));
            }
            row.emplace_back(sqlite3_column_name(statement.handle, column), std::move(value));
        }
    }
    if (result != SQLITE_DONE) {
        problem = whyFailed(db);
        return std::nullopt;
    }
    return row;
}

long long GameDatabase::playSecondsOf(const ArchiveRow& row) {
    const char* key = ArchiveKeyTable::get(ArchiveKey::GameTimes).pattern;
    for (const auto& [name, value] : row) {
        if (name == key && value) return std::max(0LL, ArchiveValue::toInt64(*value));
    }
    return 0;
}

bool GameDatabase::restoreArchive(const std::string& archivePath, std::string& problem) {
    s2d::FileUtils* files = s2d::FileUtils::getInstance();
    const std::string damage = problem;
    // The copies the archive may start again from, in the order that wins a tie of play.
    struct Source {
        std::string path;
        const char* label;
        bool damaged;
        ArchiveRow row;
        long long playSeconds = 0;
    };
    std::optional<Source> best;
    auto consider = [&](const std::string& path, const char* label, bool damaged) {
        if (!files->isFileExist(path)) return;
        std::string why;
        // The damaged file is only ever read; a sound copy is opened for writing only so that
        // SQLite removes the journal files it makes beside it.
        sqlite3* db = openKeyed(path, why, damaged ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
        std::optional<ArchiveRow> row;
        if (db != nullptr && (damaged || checkHealth(db, why) == FileHealth::Sound)) row = readArchiveRow(db, why);
        sqlite3_close(db);
        if (!row) {
            s2d::logWarning("The archive copy %s cannot be read (%s)", path.c_str(), why.c_str());
            return;
        }
        const long long play = playSecondsOf(*row);
        if (!best || play > best->playSeconds) best = Source{path, label, damaged, std::move(*row), play};
    };
    // The damaged file itself is read where it is, before it is moved.
    consider(archivePath, "the damaged archive itself", true);
    consider(archivePath + kBackupSuffix, "its backup", false);
    // The template holds no play, and on a phone it lies inside the package where SQLite
    // cannot open it: it is what is left when no copy can be read.
    const std::string templatePath = files->fullPathForFilename(kArchiveFileName);
    if (!best && !templatePath.empty()) best = Source{templatePath, "the template", false, {}, 0};

    // The new archive is made whole beside the old one before anything is moved, so a failure
    // here leaves every file as it was.
    const std::string temporary = archivePath + kTemporarySuffix;
    std::string why;
    const bool made = best && !best->damaged ? copyFileWhole(best->path, temporary, why, false)
                                             : rebuildArchive(temporary, best ? best->row : ArchiveRow(), why);
    if (!made) {
        files->removeFile(temporary);
        problem = "is damaged (" + damage + ") and no copy to start again from could be made: " + why;
        return false;
    }
    const std::string aside = moveDamagedArchiveAside(archivePath, damage);
    if (aside.empty()) {
        files->removeFile(temporary);
        problem = "is damaged (" + damage + ") and cannot be moved aside";
        return false;
    }
    if (!replaceWithCompleteFile(temporary, archivePath, why)) {
        files->removeFile(temporary);
        // Put back, the damaged file is found again at the next start.
        files->renameFile(aside, archivePath);
        problem = "is damaged (" + damage + ") and its copy cannot be put in place: " + why;
        return false;
    }
    if (!best) {
        s2d::logWarning("The archive starts again as a new archive (no template is packaged)");
    } else {
        s2d::logWarning("The archive starts again from %s %s (%lld play seconds)", best->label,
                 (best->damaged ? aside : best->path).c_str(), best->playSeconds);
    }
    return true;
}

bool GameDatabase::rebuildArchive(const std::string& path, const ArchiveRow& row, std::string& problem) {
    s2d::FileUtils* files = s2d::FileUtils::getInstance();
    files->removeFile(path);
    // The template gives whatever else it holds; the row's values go over its own.
    const std::string templatePath = files->fullPathForFilename(kArchiveFileName);
    if (!templatePath.empty() && !copyFileWhole(templatePath, path, problem, false)) return false;
    sqlite3* db = openKeyed(path, problem, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (db == nullptr) return false;
    const std::string table = kGameSaveTable;
    bool written = execute(db, "BEGIN IMMEDIATE") == SQLITE_OK &&
                   execute(db, ("CREATE TABLE IF NOT EXISTS " + table + " (id integer primary key autoincrement)").c_str()) == SQLITE_OK &&
                   execute(db, ("INSERT OR IGNORE INTO " + table + "(id) VALUES(1)").c_str()) == SQLITE_OK;
    for (const auto& [name, value] : row) {
        if (!written) break;
        if (name == "id" || !isBareSqlName(name)) continue;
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
    written = written && execute(db, "COMMIT") == SQLITE_OK && checkHealth(db, problem) == FileHealth::Sound;
    if (!written && problem.empty()) problem = whyFailed(db);
    sqlite3_close(db);
    return written;
}

std::string GameDatabase::moveDamagedArchiveAside(const std::string& archivePath, const std::string& problem) {
    s2d::FileUtils* files = s2d::FileUtils::getInstance();
    const std::string aside = freeDamagedName(archivePath);
    const bool moved = files->renameFile(archivePath, aside);
    // Its journal goes with it: left beside a restored archive it would be replayed into it.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (moved && files->isFileExist(archivePath + suffix)) files->renameFile(archivePath + suffix, aside + suffix);
    }
    s2d::logError("The archive %s is damaged (%s); %s", archivePath.c_str(), problem.c_str(),
             moved ? ("kept as " + aside).c_str() : "it could not be moved aside");
    return moved ? aside : std::string();
}

bool GameDatabase::backupArchive() {
    if (gameA_ == nullptr || scopeDepth_ > 0) return false;
    if (backup_ == nullptr && !startArchiveBackup()) return false;
    const bool done = backup_->step(ArchiveBackup::kAllPages) == ArchiveBackup::Progress::kDone;
    endArchiveBackup();
    return done;
}

bool GameDatabase::startArchiveBackup() {
    if (gameA_ == nullptr) return false;
    if (backup_ != nullptr) return true;
    const std::string archive = s2d::FileUtils::getInstance()->getWritablePath() + kArchiveFileName;
    // The copy takes the archive's salt, so it is keyed without a derivation of its own.
    const std::string backup = archive + kBackupSuffix;
    const auto putInPlace = [](const std::string& temporary, const std::string& destination, std::string& problem) {
        return replaceWithCompleteFile(temporary, destination, problem);
    };
    backup_ = ArchiveBackup::start(gameA_, DerivedKeyCache::keySpecForCopyOf(archive, key_), backup + kTemporarySuffix,
                                   backup, putInPlace);
    if (backup_ == nullptr) return false;
    backupScheduler_ = s2d::Director::getInstance()->getScheduler();
    backupScheduler_->schedule([this](float) { continueArchiveBackup(); }, backup_, 0.0f, false, kBackupSliceKey);
    return true;
}

void GameDatabase::continueArchiveBackup() {
    // A slice inside a scope would meet its write transaction.
    if (backup_ == nullptr || scopeDepth_ > 0) return;
    if (backup_->step(kBackupPagesPerFrame) != ArchiveBackup::Progress::kUnderway) endArchiveBackup();
}

void GameDatabase::endArchiveBackup() {
    if (backup_ == nullptr) return;
    backupScheduler_->unschedule(kBackupSliceKey, backup_);
    backupScheduler_ = nullptr;
    // A copy not done is abandoned here; inside its own slice the scheduler still holds it.
    std::exchange(backup_, nullptr)->release();
}

std::string GameDatabase::checkDataFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(folder, ec)) fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) return "it is not a folder and cannot be made one";
    const fs::path archive = fs::path(folder) / kArchiveFileName;
    if (fs::exists(archive, ec) && !fs::is_regular_file(archive, ec)) {
        return std::string("\"") + kArchiveFileName + "\" in it is not a file";
    }
    const fs::path probe = fs::path(folder) / ".quindar-write-probe";
    std::FILE* file = std::fopen(probe.c_str(), "wb");
    const bool written = file != nullptr && std::fputc('1', file) != EOF;
    if (file != nullptr && std::fclose(file) != 0) return "files cannot be written in it";
    fs::remove(probe, ec);
    if (!written) return "files cannot be written in it";
    return {};
}

bool GameDatabase::replaceWithCompleteFile(const std::string& temporary, const std::string& destination,
                                           std::string& problem, bool durable) {
    s2d::FileUtils* files = s2d::FileUtils::getInstance();
    if (durable && !files->syncToDisk(temporary)) {
        problem = "the copy " + temporary + " did not reach the disk";
        return false;
    }
    if (!files->renameFile(temporary, destination)) {
        problem = "the copy " + temporary + " cannot be renamed " + destination;
        return false;
    }
    // The rename itself reaches the disk with the folder's entries; done either way.
    if (durable) files->syncToDisk(folderOf(destination));
    return true;
}

bool GameDatabase::copyFileWhole(const std::string& source, const std::string& destination, std::string& problem,
                                 bool putInPlace, bool durable) {
    s2d::FileUtils* files = s2d::FileUtils::getInstance();
    const s2d::Data data = files->getDataFromFile(source);
    if (data.empty()) {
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

bool GameDatabase::copyDatabase(const char* source, const char* destination) {
    std::string problem;
    if (copyFileWhole(source, destination, problem, true, false)) return true;
    s2d::logError("Copy database failed: %s (%s)", destination, problem.c_str());
    return false;
}

void GameDatabase::initGameSaveTable() {
    char sql[128];
    std::snprintf(sql, sizeof sql, "create table if not exists %s (id integer primary key autoincrement)",
                  kGameSaveTable);
    int result = execute(gameA_, sql);
    if (result != SQLITE_OK) {
        s2d::logError("Create(Open) table failed, error code:%d", result);
        s2d::logError("result = %d", result);
    }

    std::snprintf(sql, sizeof sql, "select count(*) from %s", kGameSaveTable);
    int count = 0;
    {
        Statement statement;
        result = sqlite3_prepare_v2(gameA_, sql, -1, &statement.handle, nullptr);
        if (result != SQLITE_OK) logStatementError("initGameSaveTable", __LINE__, sql, result);
        while (statement.handle && sqlite3_step(statement.handle) == SQLITE_ROW) {
            count = sqlite3_column_int(statement.handle, 0);
        }
    }
    if (count < 1) {
        std::snprintf(sql, sizeof sql, "insert into %s(id) values(1)", kGameSaveTable);
        result = execute(gameA_, sql);
        if (result != SQLITE_OK) {
            s2d::logError("Insert a default record failed, error code:%d", result);
        } else {
            s2d::log("Insert a default record success.");
        }
    }
    loadArchiveColumns();
}

void GameDatabase::loadArchiveColumns() {
    archiveColumns_.clear();
    if (gameA_ == nullptr) return;
    Statement statement;
    const std::string sql = std::string("PRAGMA table_info(") + kGameSaveTable + ")";
    if (sqlite3_prepare_v2(gameA_, sql.c_str(), -1, &statement.handle, nullptr) != SQLITE_OK) return;
    while (sqlite3_step(statement.handle) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(statement.handle, 1);
        if (name) archiveColumns_.insert(reinterpret_cast<const char*>(name));
    }
}

std::string GameDatabase::getValueForKeyFromGameA(const char* key, std::string defaultValue) {
    ++archiveKeyAccesses_;
    if (gameA_ == nullptr || key == nullptr || !isBareSqlName(key)) return defaultValue;
    const auto pending = pendingWrites_.find(key);
    if (pending != pendingWrites_.end()) return pending->second;
    const std::string sql = std::string("select ") + key + " from " + kGameSaveTable + " where id=1";
    int result = SQLITE_OK;
    sqlite3_stmt* statement = archiveStatement(sql, result);
    if (statement == nullptr) return defaultValue;
    std::string value = std::move(defaultValue);
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        if (text != nullptr) value.assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, 0));
    }
    // A statement left on its row would hold a read of the archive open.
    sqlite3_reset(statement);
    return value;
}

bool GameDatabase::setGameAValueForKey(std::string key, std::string value) {
    ++archiveKeyAccesses_;
    if (!isBareSqlName(key)) {
        s2d::logWarning("Refused archive key: not a bare SQL name");
        return false;
    }
    if (gameA_ == nullptr) return false;
    if (scopeDepth_ == 0) return writeNow({{std::move(key), std::move(value)}});
    if (scopeFailed_) return false;
    if (!archiveWritesOneByOne()) {
        pendingWrites_[key] = std::move(value);
        return true;
    }
    if (!scopeBegun_) {
        scopeBegun_ = executeOnArchive("BEGIN IMMEDIATE") == SQLITE_OK;
        if (!scopeBegun_) {
            scopeFailed_ = true;
            return false;
        }
    }
    if (!writeNow({{std::move(key), std::move(value)}})) scopeFailed_ = true;
    return !scopeFailed_;
}

bool GameDatabase::addArchiveColumn(const std::string& key) {
    if (archiveColumns_.count(key) != 0) return true;
    // Fails when the column exists already; that failure is expected and silent.
    const std::string alter = std::string("alter table ") + kGameSaveTable + " add column " + key + " text";
    const int result = executeOnArchive(alter);
    const bool exists = result == SQLITE_ERROR &&
                        std::string(sqlite3_errmsg(gameA_)).rfind("duplicate column name", 0) == 0;
    if (result != SQLITE_OK && !exists) {
        s2d::logError("Update value failed, error code:%d,%s", result, sqlite3_errmsg(gameA_));
        s2d::logError("Error in %s, %d. SQL: %s", "setGameAValueForKey", __LINE__, alter.c_str());
        return false;
    }
    archiveColumns_.insert(key);
    return true;
}

sqlite3_stmt* GameDatabase::archiveStatement(const std::string& sql, int& result) {
    ++statementUses_;
    const auto found = archiveStatements_.find(sql);
    if (found != archiveStatements_.end()) {
        found->second.lastUse = statementUses_;
        sqlite3_reset(found->second.handle);
        sqlite3_clear_bindings(found->second.handle);
        result = SQLITE_OK;
        return found->second.handle;
    }
    sqlite3_stmt* statement = nullptr;
    result = sqlite3_prepare_v2(gameA_, sql.c_str(), -1, &statement, nullptr);
    if (result != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    // Reads name one key each and saves repeat the same few key sets; past the bound the
    // statement used longest ago goes, so a stray set never pushes out the save's own.
    constexpr size_t kMostStatements = 512;
    if (archiveStatements_.size() >= kMostStatements) {
        const auto oldest = std::min_element(archiveStatements_.begin(), archiveStatements_.end(),
                                             [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
        sqlite3_finalize(oldest->second.handle);
        archiveStatements_.erase(oldest);
    }
    archiveStatements_.emplace(sql, CachedStatement{statement, statementUses_});
    return statement;
}

void GameDatabase::finalizeArchiveStatements() {
    for (const auto& [sql, statement] : archiveStatements_) sqlite3_finalize(statement.handle);
    archiveStatements_.clear();
}

int GameDatabase::runArchiveStatement(const std::string& sql, const std::vector<const std::string*>& values) {
    if (s_faultHook && s_faultHook(sql)) return SQLITE_IOERR;
    int result = SQLITE_OK;
    sqlite3_stmt* statement = archiveStatement(sql, result);
    if (statement == nullptr) return result;
    for (size_t i = 0; i < values.size(); ++i) {
        sqlite3_bind_text(statement, static_cast<int>(i + 1), values[i]->data(), static_cast<int>(values[i]->size()),
                          SQLITE_STATIC);
    }
    result = sqlite3_step(statement);
    // Reset at once: a finished statement must not hold its read of the archive open.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return result;
}

bool GameDatabase::writeNow(const ArchiveWrites& writes) {
    for (const auto& entry : writes) {
        if (!addArchiveColumn(entry.first)) return false;
    }
    // One statement sets every key: an UPDATE rewrites the whole (wide) row, so a statement per
    // key would cost the row's size once per key. Only SQLite's bound on parameters splits it.
    const size_t mostPerStatement = static_cast<size_t>(sqlite3_limit(gameA_, SQLITE_LIMIT_VARIABLE_NUMBER, -1));
    auto next = writes.begin();
    while (next != writes.end()) {
        std::string sql = std::string("update ") + kGameSaveTable + " set ";
        std::vector<const std::string*> values;
        for (; next != writes.end() && values.size() < mostPerStatement; ++next) {
            if (!values.empty()) sql += ", ";
            sql += next->first + " = ?";
            values.push_back(&next->second);
        }
        sql += " where id = 1";
        int result = runArchiveStatement(sql, values);
        if (result == SQLITE_DONE && sqlite3_changes(gameA_) == 0) {
            // Row 1 is gone (emptied by hand); it comes back holding these keys.
            const std::string insert = std::string("insert into ") + kGameSaveTable + "(id) values(1)";
            result = runArchiveStatement(insert, {});
            if (result == SQLITE_DONE) result = runArchiveStatement(sql, values);
        }
        if (result != SQLITE_DONE) {
            s2d::logError("Update value failed, error code:%d,%s", result, sqlite3_errmsg(gameA_));
            s2d::logError("Error in %s, %d. SQL: %s", "setGameAValueForKey", __LINE__, sql.c_str());
            return false;
        }
    }
    return true;
}

int GameDatabase::executeOnArchive(const std::string& sql) {
    if (s_faultHook && s_faultHook(sql)) return SQLITE_IOERR;
    return execute(gameA_, sql.c_str());
}

void GameDatabase::openArchiveScope() { ++scopeDepth_; }

bool GameDatabase::closeArchiveScope(bool keep) {
    if (scopeDepth_ == 0) {
        s2d::logWarning("Archive scope closed while none is open");
        return false;
    }
    if (!keep) scopeFailed_ = true;
    if (--scopeDepth_ > 0) return !scopeFailed_;

    bool committed = gameA_ != nullptr && !scopeFailed_ && flushPendingWrites();
    if (committed && scopeBegun_) {
        const int result = executeOnArchive("COMMIT");
        if (result != SQLITE_OK) {
            s2d::logError("Archive commit failed, error code:%d", result);
            committed = false;
        }
    }
    if (!committed) {
        rollbackArchiveScope();
        return false;
    }
    scopeBegun_ = false;
    return true;
}

bool GameDatabase::flushPendingWrites() {
    if (pendingWrites_.empty()) return true;
    if (!scopeBegun_) {
        const int result = executeOnArchive("BEGIN IMMEDIATE");
        if (result != SQLITE_OK) {
            s2d::logError("Archive transaction not begun, error code:%d", result);
            return false;
        }
        scopeBegun_ = true;
    }
    if (!writeNow(pendingWrites_)) return false;
    pendingWrites_.clear();
    return true;
}

void GameDatabase::rollbackArchiveScope() {
    // SQLite may have ended the transaction itself (disk full, I/O error).
    if (gameA_ != nullptr && sqlite3_get_autocommit(gameA_) == 0) execute(gameA_, "ROLLBACK");
    pendingWrites_.clear();
    scopeFailed_ = false;
    scopeBegun_ = false;
    ++rollbackCount_;
    // Columns added inside the scope are gone again.
    loadArchiveColumns();
    s2d::logError("Archive scope rolled back: none of its writes is stored");
}

void GameDatabase::setArchiveBusyTimeoutMs(int milliseconds) {
    s_busyTimeoutMs = milliseconds;
    if (instance_ && instance_->gameA_ != nullptr) sqlite3_busy_timeout(instance_->gameA_, milliseconds);
}

void GameDatabase::setArchiveWritesOneByOne(bool oneByOne) { s_writesOneByOne = oneByOne; }

bool GameDatabase::archiveWritesOneByOne() { return s_writesOneByOne; }

void GameDatabase::setArchiveFaultHook(std::function<bool(const std::string& sql)> failsStatement) {
    s_faultHook = std::move(failsStatement);
}

std::string GameDatabase::getValueForKeyFromGamePlay(std::string column, std::string table, int id) {
    const std::string sql = "select " + column + " from " + table + " where id=" + std::to_string(id);
    if (!isBareSqlName(column) || !isBareSqlName(table)) {
        logStatementError("getValueForKeyFromGamePlay", __LINE__, sql, SQLITE_MISUSE);
        return {};
    }
    Statement statement;
    const int result = sqlite3_prepare_v2(gamePlay_, sql.c_str(), -1, &statement.handle, nullptr);
    if (result != SQLITE_OK) {
        logStatementError("getValueForKeyFromGamePlay", __LINE__, sql, result);
        return {};
    }
    if (sqlite3_step(statement.handle) != SQLITE_ROW) return {};
    const unsigned char* text = sqlite3_column_text(statement.handle, 0);
    if (text == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement.handle, 0));
}

bool GameDatabase::isBareSqlName(const std::string& name) {
    if (name.empty()) return false;
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (!isLetter(name.front())) return false;
    for (const char c : name) {
        if (!isLetter(c) && !(c >= '0' && c <= '9')) return false;
    }
    return true;
}

void GameDatabase::logStatementError(const char* operation, int line, const std::string& sql, int result) {
    s2d::logError("Error in %s, %d. SQL: %s", operation, line, sql.c_str());
    s2d::logError("res=%d", result);
}

// ---- Game-data loaders ----

template <class Fill>
void GameDatabase::forEachRow(const char* operation, int line, const std::string& sql, Fill fill) {
    Statement statement;
    const int result = sqlite3_prepare_v2(gamePlay_, sql.c_str(), -1, &statement.handle, nullptr);
    if (result != SQLITE_OK) {
        logStatementError(operation, line, sql, result);
        return;
    }
    const ColumnReader row(statement.handle);
    while (sqlite3_step(statement.handle) == SQLITE_ROW) fill(row);
}

template <class Record, class Fill>
std::vector<Record> GameDatabase::loadRows(const char* operation, int line, const std::string& sql, Fill fill) {
    std::vector<Record> records;
    forEachRow(operation, line, sql, [&](const ColumnReader& row) {
        Record record;
        fill(row, record);
        records.push_back(std::move(record));
    });
    return records;
}

namespace {

// Piece i of a list, or the piece type's default when the list is shorter.
template <class T>
T pieceAt(const std::vector<T>& pieces, size_t i) {
    return i < pieces.size() ? pieces[i] : T{};
}

// Columns `range` ("prefix-first-last") and `point` ("x-y") of a kowtow figure.
KowtowAniImage readKowtowAni(const ColumnReader& row, int range, int point) {
    const std::vector<std::string> pieces = row.texts(range);
    const std::vector<double> xy = row.reals(point);
    KowtowAniImage ani;
    ani.prefix = pieceAt(pieces, 0);
    ani.firstFrame = ColumnReader::toInteger(pieceAt(pieces, 1));
    ani.lastFrame = ColumnReader::toInteger(pieceAt(pieces, 2));
    ani.position = s2d::Vec2(static_cast<float>(pieceAt(xy, 0)), static_cast<float>(pieceAt(xy, 1)));
    return ani;
}

std::vector<MinisterAddtion> toAddtions(const std::vector<int>& ids) {
    std::vector<MinisterAddtion> addtions;
    for (const int id : ids) addtions.push_back(static_cast<MinisterAddtion>(id));
    return addtions;
}

// Lane general id and level pairs from columns 1 to 6.
void readLanes(const ColumnReader& row, LevelInfo& level) {
    for (int lane = 0; lane < kLaneCount; ++lane) {
        level.enemyGeneralIds[lane] = row.integer(1 + 2 * lane);
        level.enemyGeneralLevels[lane] = row.integer(2 + 2 * lane);
    }
}

}  // namespace

BattleData GameDatabase::getBattleData() {
    BattleData data;
    bool first = true;
    forEachRow("getBattleData", __LINE__, "SELECT * FROM T_Battle", [&](const ColumnReader& row) {
        if (!first) return;
        first = false;
        data.fightingTime = row.integer(1);
        data.otherFightingTime = row.integer(2);
        data.realValue = static_cast<float>(row.real(3));
        data.intValue = row.integer(4);
    });
    return data;
}

std::vector<GameDatabase::SoldierBattleAnimationInfo> GameDatabase::getAllSoldierBattleAnimationInfos() {
    return loadRows<SoldierBattleAnimationInfo>(
        "getAllSoldierBattleAnimationInfos", __LINE__, "SELECT * FROM T_SoldierAnimations",
        [](const ColumnReader& row, SoldierBattleAnimationInfo& info) {
            info.animationId = row.integer(0);
            info.description = row.text(1);
            info.attackOne = row.text(2);
            info.attackTwo = row.text(3);
            info.charge = row.text(4);
            info.dead = row.text(5);
            info.hurt = row.text(6);
            info.idle = row.text(7);
            info.pose = row.text(8);
        });
}

int GameDatabase::queryBattleAnimationID(std::string description) {
    const std::string sql = "SELECT id FROM T_SoldierAnimations WHERE description = ?";
    Statement statement;
    const int result = sqlite3_prepare_v2(gamePlay_, sql.c_str(), -1, &statement.handle, nullptr);
    if (result != SQLITE_OK) {
        logStatementError("queryBattleAnimationID", __LINE__, sql, result);
        return kNoAnimationId;
    }
    sqlite3_bind_text(statement.handle, 1, description.data(), static_cast<int>(description.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(statement.handle) != SQLITE_ROW) return kNoAnimationId;
    return sqlite3_column_int(statement.handle, 0);
}

std::vector<MinisterData>& GameDatabase::getMinisterDatas() {
    if (!ministerDatas_.empty()) return ministerDatas_;
    ministerDatas_ = loadRows<MinisterData>(
        "getMinisterDatas", __LINE__, "SELECT * FROM Minister", [](const ColumnReader& row, MinisterData& m) {
            m.ministerId = row.integer(0);
            m.name = row.text(1);
            m.secondText = row.text(2);
            m.portrait = row.text(10);
            m.bigValue1 = row.big(3);
            m.realValue1 = static_cast<float>(row.real(4));
            m.bigValue2 = row.big(5);
            m.realValue2 = static_cast<float>(row.real(6));
            const std::vector<int> pair = row.integers(7, '+');
            m.pairValue1 = pieceAt(pair, 0);
            m.pairValue2 = pieceAt(pair, 1);
            m.kowtowAni = readKowtowAni(row, 8, 9);
            m.addtions = toAddtions(row.integers(11));
            m.textList1 = row.texts(12);
            m.textList2 = row.texts(13);
            m.text = row.text(14);
            m.skillType = row.integer(15);
            m.skillValues = row.floats(16);
            m.currency = row.integerFromText(17);
            m.summonPrice = row.big(18);
        });
    return ministerDatas_;
}

std::vector<MinisterAddtionDatas> GameDatabase::getMinisterAddtionDatas() {
    return loadRows<MinisterAddtionDatas>("getMinisterAddtionDatas", __LINE__, "SELECT * FROM T_MinisterAddtion",
                                          [](const ColumnReader& row, MinisterAddtionDatas& d) {
                                              d.addtionId = row.integer(0);
                                              d.text = row.text(1);
                                          });
}

std::vector<MinisterSkillInfoDatas> GameDatabase::getMinisterSkillInfoDatas() {
    return loadRows<MinisterSkillInfoDatas>("getMinisterSkillInfoDatas", __LINE__, "SELECT * FROM MinisterSkill",
                                            [](const ColumnReader& row, MinisterSkillInfoDatas& d) {
                                                d.skillId = row.integer(0);
                                                d.text = row.text(1);
                                            });
}

std::vector<std::vector<MinisterConsumeData>> GameDatabase::getMinisterConsumeData() {
    std::vector<std::vector<MinisterConsumeData>> ladders(kMinisterLadderCount);
    forEachRow("getMinisterConsumeData", __LINE__, "SELECT * FROM MinisterData", [&](const ColumnReader& row) {
        for (int j = 0; j < kMinisterLadderCount; ++j) {
            ladders[j].push_back(MinisterConsumeData{row.big(3 * j + 1), row.big(3 * j + 2)});
        }
    });
    return ladders;
}

std::vector<RunnersData> GameDatabase::getRunnersDatas() {
    return loadRows<RunnersData>("getRunnersDatas", __LINE__, "SELECT * FROM T_Runners",
                                 [](const ColumnReader& row, RunnersData& r) {
                                     r.runnerId = row.integer(0);
                                     r.name = row.text(1);
                                     r.secondText = row.text(2);
                                     r.picture = row.text(10);
                                     r.baseBonus = static_cast<float>(row.real(3));
                                     r.bonusPerLevel = static_cast<float>(row.real(4));
                                     r.basePrice = row.big(5);
                                     r.priceGrowth = static_cast<float>(row.real(6));
                                     const std::vector<int> pair = row.integers(7, '+');
                                     r.pairValue1 = pieceAt(pair, 0);
                                     r.pairValue2 = pieceAt(pair, 1);
                                     r.kowtowAni = readKowtowAni(row, 8, 9);
                                 });
}

std::vector<SodrunOfficeData> GameDatabase::getSodrunOfficeData() {
    return loadRows<SodrunOfficeData>("getSodrunOfficeData", __LINE__, "SELECT * FROM Office",
                                      [](const ColumnReader& row, SodrunOfficeData& o) {
                                          o.officeId = row.integer(0);
                                          o.value = row.integer(1);
                                          o.title = row.text(2);
                                      });
}

std::vector<CourtLevelData> GameDatabase::getCourtLevelData() {
    return loadRows<CourtLevelData>("getCourtLevelData", __LINE__, "SELECT * FROM CourtLevelData",
                                    [](const ColumnReader& row, CourtLevelData& c) {
                                        c.level = row.integer(0);
                                        c.prestigeThreshold = row.big(1);
                                        c.kowtowCoins = row.big(2);
                                    });
}

std::vector<CourtStepData> GameDatabase::getCourtStepData() {
    return loadRows<CourtStepData>("getCourtStepData", __LINE__, "SELECT * FROM CourtStepData",
                                   [](const ColumnReader& row, CourtStepData& c) {
                                       c.step = row.integer(0);
                                       c.requiredCourtLevel = row.integerFromText(1);
                                       c.coinCost = row.big(2);
                                       c.awakenCap = static_cast<float>(row.realFromText(3));
                                   });
}

std::vector<DrumsDatas> GameDatabase::getSodrunDrumsDatas() {
    return loadRows<DrumsDatas>("getSodrunDrumsDatas", __LINE__, "SELECT * FROM DrumsDatas",
                                [](const ColumnReader& row, DrumsDatas& d) {
                                    d.drumsId = row.integer(0);
                                    d.rageNeeded = row.integerFromText(1);
                                    d.soldiersPerType = row.integerFromText(2);
                                    d.generalChance = static_cast<float>(row.realFromText(3));
                                    d.upgradeCosts = row.bigs(4, '+');
                                });
}

std::vector<StateInfo> GameDatabase::getStateInfos() {
    return loadRows<StateInfo>("getStateInfos", __LINE__, "SELECT * FROM State",
                               [](const ColumnReader& row, StateInfo& s) {
                                   s.stateId = row.integer(0);
                                   s.name = row.text(1);
                                   s.cityIds = row.integers(2);
                               });
}

std::vector<CityInfo> GameDatabase::getAllCityInfos() {
    return loadRows<CityInfo>("getAllCityInfos", __LINE__, "SELECT * FROM City", [](const ColumnReader& row, CityInfo& c) {
        c.cityId = row.integer(0);
        c.stateId = row.integer(1);
        c.name = row.text(2);
        c.picture = row.text(3);
        c.mapX = static_cast<float>(row.realFromText(4));
        c.mapY = static_cast<float>(row.realFromText(5));
        c.normalLevelIds = row.integers(6);
        c.eliteLevelIds = row.integers(7, '+');
        c.awakenPills = row.big(8);
        c.neighbourCityIds = row.integers(9);
        c.maskColour = row.integers(10);
        c.debrisGeneral = row.integer(11);
        c.debrisCount = row.integer(12);
        c.cityKind = row.integer(13);
    });
}

std::vector<TeamInfo> GameDatabase::getInitTeamInfos() {
    return loadRows<TeamInfo>("getInitTeamInfos", __LINE__, "SELECT * FROM Team", [](const ColumnReader& row, TeamInfo& t) {
        t.teamId = static_cast<TeamType>(row.integer(0));
        t.name = row.text(1);
        t.initialCityIds = row.integers(2);
        t.colour = row.integers(3);
    });
}

std::vector<LevelInfo> GameDatabase::getAllLevelInfos() {
    return loadRows<LevelInfo>("getAllLevelInfos", __LINE__, "SELECT * FROM NormalLevels",
                               [](const ColumnReader& row, LevelInfo& l) {
                                   l.levelId = row.integer(0);
                                   readLanes(row, l);
                                   l.coins = row.big(7);
                                   l.prestige = row.big(8);
                                   l.experience = row.big(9);
                                   l.enemyGeneralTables = row.texts(10);
                                   l.enemySoldiers = row.integers(11, '+');
                                   l.enemySoldierLevels = row.integers(12, '+');
                                   l.reinforcementIds = row.integers(13, '+');
                                   l.reinforcementTables = row.texts(14, '+');
                                   l.reinforcementLevels = row.integers(15, '+');
                               });
}

std::vector<LevelInfo> GameDatabase::getEliteLevelInfos() {
    return loadRows<LevelInfo>("getEliteLevelInfos", __LINE__, "SELECT * FROM EliteLevels",
                               [](const ColumnReader& row, LevelInfo& l) {
                                   l.levelId = row.integer(0);
                                   readLanes(row, l);
                                   l.coins = multiBigIntegerWithDouble(BigInteger(1), row.realFromText(7));
                                   l.prestige = row.big(8);
                                   l.battleMode = row.integerFromText(9);
                                   l.experience = row.big(10);
                                   l.enemyGeneralTables = row.texts(11);
                                   l.firstClearDiamonds = row.integer(12);
                                   l.enemySoldiers = row.integers(13, '+');
                                   l.enemySoldierLevels = row.integers(14, '+');
                               });
}

std::vector<EnemySoldierData> GameDatabase::getEnemySoldierDatas() {
    return loadRows<EnemySoldierData>("getEnemySoldierDatas", __LINE__, "SELECT * FROM T_SoldierEnemy",
                                      [](const ColumnReader& row, EnemySoldierData& e) {
                                          e.bigValue1 = row.big(2);
                                          e.realValue1 = static_cast<float>(row.real(3));
                                          e.bigValue2 = row.big(4);
                                          e.bigValue3 = row.big(5);
                                          e.bigValue4 = row.big(6);
                                          e.bigValue5 = row.big(7);
                                          e.realValue2 = static_cast<float>(row.real(8));
                                          e.realValue3 = static_cast<float>(row.real(9));
                                      });
}

std::vector<SoldierBaseData> GameDatabase::getSoldierBaseDatas(int n) {
    return loadRows<SoldierBaseData>("getSoldierBaseDatas", __LINE__, "SELECT * FROM SoldierBaseData_" + std::to_string(n),
                                     [](const ColumnReader& row, SoldierBaseData& s) {
                                         s.level = row.integer(0);
                                         s.attack = row.big(1);
                                         s.defence = row.big(2);
                                         s.hp = row.big(3);
                                         s.upgradeCost = row.big(4);
                                         s.soldiersPerLane = row.integer(5);
                                     });
}

std::vector<SoldierTrainData> GameDatabase::getSoldierTrainDatas() {
    return loadRows<SoldierTrainData>("getSoldierTrainDatas", __LINE__, "SELECT * FROM SoldierTrainData",
                                      [](const ColumnReader& row, SoldierTrainData& t) {
                                          t.trainId = row.integer(0);
                                          t.classNames = row.texts(1);
                                          t.bonusTexts = row.texts(2);
                                          t.descriptions = row.texts(3);
                                          t.advanceCosts = row.bigs(4);
                                      });
}

std::vector<StateTechnologyData> GameDatabase::getStateTechnologyData(StateTechnologyType kind) {
    return loadRows<StateTechnologyData>(
        "getStateTechnologyData", __LINE__, "SELECT * FROM StateTechnology_" + std::to_string(static_cast<int>(kind)),
        [kind](const ColumnReader& row, StateTechnologyData& t) {
            t.technologyType = kind;
            t.level = row.integer(0);
            t.requiredCourtLevel = row.integerFromText(1);
            t.bonus = static_cast<float>(row.realFromText(2));
            t.cost = row.big(3);
        });
}

std::vector<MyGeneralOverviewData> GameDatabase::getMyGeneralOverviewDatas() {
    return loadRows<MyGeneralOverviewData>(
        "getMyGeneralOverviewDatas", __LINE__, "SELECT * FROM MyGeneralsOverview",
        [](const ColumnReader& row, MyGeneralOverviewData& g) {
            g.generalId = row.integer(0);
            g.name = row.text(1);
            g.number = row.integer(2);
            g.ownArm = row.integer(3);
            g.soldierArm = row.integer(4);
            g.unlockCity = row.text(5);
            g.portrait = row.text(6);
            g.picture1 = row.text(7);
            g.picture2 = row.text(8);
            g.skillNames = row.texts(9);
            g.skillLadder = row.integers(10);
            g.skillValues = row.texts(11);
            g.firstPrice = row.big(12);
            g.secondPrice = row.big(13);
            g.skillNumbers = row.integers(14, '+');
            g.buyCurrency = row.integerFromText(15);
            g.buyPrice = row.big(16);
            g.aptitude = row.integerFromText(17);
            g.weaponNames = row.texts(18);
            g.weaponTexts = row.texts(19);
            g.lockedText = row.text(20);
            g.weaponKinds = row.integers(21, '+');
            g.weaponValues = row.floats(22, '+');
            g.weaponPrices = row.integers(23, '+');
            g.weaponFrames = row.texts(24);
            g.powerFactor = static_cast<float>(row.realFromText(25));
            g.debrisNeeded = row.integer(26);
            g.debrisPrice = row.integer(27);
        });
}

namespace {

void readGeneralLevel(const ColumnReader& row, EnemyGeneralPropertyData& g) {
    g.level = row.integer(0);
    g.attack = row.big(1);
    g.defence = row.big(2);
    g.hp = row.big(3);
}

}  // namespace

std::vector<MyGeneralPropertyData> GameDatabase::getMyGeneralPropertyDatas(GENERAL_TYPES general) {
    return loadRows<MyGeneralPropertyData>(
        "getMyGeneralPropertyDatas", __LINE__, "SELECT * FROM MyGeneral_" + std::to_string(static_cast<int>(general)),
        [](const ColumnReader& row, MyGeneralPropertyData& g) {
            g.level = row.integer(0);
            g.attack = row.big(1);
            g.defence = row.big(2);
            g.hp = row.big(3);
            g.upgradeCost = row.big(4);
            g.text = row.text(5);
        });
}

std::vector<EnemyGeneralOverviewData> GameDatabase::getEnemyGeneralOverviewDatas() {
    return loadRows<EnemyGeneralOverviewData>("getEnemyGeneralOverviewDatas", __LINE__,
                                              "SELECT * FROM EnemyGeneralsOverview",
                                              [](const ColumnReader& row, EnemyGeneralOverviewData& g) {
                                                  g.generalId = row.integer(0);
                                                  g.name = row.text(1);
                                                  g.ownArm = row.integer(2);
                                                  g.soldierArm = row.integer(3);
                                                  g.text = row.text(4);
                                                  g.portrait = row.text(5);
                                                  g.animationId = row.integer(6);
                                              });
}

std::vector<EnemyGeneralPropertyData> GameDatabase::getEnemyGeneralPropertyDatas(std::string name) {
    const std::string table = "EnemyGeneral_" + name;
    const std::string sql = "SELECT * FROM " + table;
    if (!isBareSqlName(table)) {
        // The name comes from the data and becomes an identifier: refuse anything but a bare name.
        logStatementError("getEnemyGeneralPropertyDatas", __LINE__, sql, SQLITE_MISUSE);
        return {};
    }
    return loadRows<EnemyGeneralPropertyData>("getEnemyGeneralPropertyDatas", __LINE__, sql, readGeneralLevel);
}

std::vector<ArtifactSkillData> GameDatabase::getArtifactDatas() {
    return loadRows<ArtifactSkillData>("getArtifactDatas", __LINE__, "SELECT * FROM GeneralSkill",
                                       [](const ColumnReader& row, ArtifactSkillData& a) {
                                           a.skillId = row.integer(0);
                                           a.value = row.integer(1);
                                           a.text = row.text(2);
                                       });
}

std::vector<EquipDescribeData> GameDatabase::getMyEquipDescribeDatas() {
    return loadRows<EquipDescribeData>("getMyEquipDescribeDatas", __LINE__, "SELECT * FROM MyEquipDescribe",
                                       [](const ColumnReader& row, EquipDescribeData& e) {
                                           e.equipId = row.integer(0);
                                           e.text1 = row.text(1);
                                           e.text2 = row.text(2);
                                       });
}

std::vector<MyGeneralBuffData> GameDatabase::getMyGeneralBuffDatas() {
    return loadRows<MyGeneralBuffData>("getMyGeneralBuffDatas", __LINE__, "SELECT * FROM BuffLevelData",
                                       [](const ColumnReader& row, MyGeneralBuffData& b) {
                                           b.buffId = row.integer(0);
                                           b.cityId = row.integer(1);
                                           b.levelIndex = row.integer(2);
                                           b.generalIds = row.integers(3);
                                       });
}

std::vector<EquipData> GameDatabase::getGeneralEquipData() {
    return loadRows<EquipData>("getGeneralEquipData", __LINE__, "SELECT * FROM EquipData",
                               [](const ColumnReader& row, EquipData& e) {
                                   e.level = row.integer(0);
                                   e.value = static_cast<float>(row.realFromText(1));
                                   e.coinCost = row.big(2);
                               });
}

std::vector<AwakenData> GameDatabase::getGeneralAwakenData() {
    return loadRows<AwakenData>("getGeneralAwakenData", __LINE__, "SELECT * FROM AwakeningData",
                                [](const ColumnReader& row, AwakenData& a) {
                                    a.step = row.integer(0);
                                    a.cost = row.big(1);
                                });
}

std::vector<GeneralSkillUpgData> GameDatabase::getGeneralSkillUpgData() {
    return loadRows<GeneralSkillUpgData>("getGeneralSkillUpgData", __LINE__, "SELECT * FROM GeneralSkillUpgData",
                                         [](const ColumnReader& row, GeneralSkillUpgData& g) {
                                             g.level = row.integer(0);
                                             g.cost = row.big(1);
                                         });
}

template <class Record>
std::vector<Record> GameDatabase::loadDefTable(const char* operation, int line, const char* table) {
    return loadRows<Record>(operation, line, std::string("SELECT * FROM ") + table,
                            [](const ColumnReader& row, Record& d) {
                                d.level = row.integer(0);
                                d.coinCost = row.big(1);
                                d.moraleCost = row.big(2);
                                d.strength = row.integer(3);
                            });
}

std::vector<DefCampData> GameDatabase::getDefCampDataVec() {
    return loadDefTable<DefCampData>("getDefCampDataVec", __LINE__, "T_Def_LiuXingNu");
}

std::vector<DefWallData> GameDatabase::getDefWallDataVec() {
    return loadDefTable<DefWallData>("getDefWallDataVec", __LINE__, "T_Def_YuNiChi");
}

std::vector<DefMoatData> GameDatabase::getDefMoatDataVec() {
    return loadDefTable<DefMoatData>("getDefMoatDataVec", __LINE__, "T_Def_DiCiTai");
}

std::vector<DefATData> GameDatabase::getDefATDataVec() {
    return loadDefTable<DefATData>("getDefATDataVec", __LINE__, "T_Def_GongJianTa");
}

std::vector<StoreData> GameDatabase::getStoreData() {
    return loadRows<StoreData>("getStoreData", __LINE__, "SELECT * FROM T_Store order by orderid",
                               [](const ColumnReader& row, StoreData& s) {
                                   s.storeId = row.integer(0);
                                   s.icon = row.text(1);
                                   s.titles = row.texts(2, '_');
                                   s.descriptions = row.texts(3, '_');
                                   s.currency = row.integer(4);
                                   s.price = row.big(5);
                                   s.itemNumbers = row.texts(6, '_');
                               });
}

std::vector<CardAttributes> GameDatabase::getCardDatas() {
    return loadRows<CardAttributes>("getCardDatas", __LINE__, "SELECT * FROM T_Cards",
                                    [](const ColumnReader& row, CardAttributes& c) {
                                        c.cardId = row.integer(0);
                                        c.probability = static_cast<float>(row.real(1));
                                        c.picture1 = row.text(2);
                                        c.picture2 = row.text(3);
                                        c.amount1 = row.big(4);
                                        c.amount2 = row.big(5);
                                    });
}

std::vector<AchievementScrollList> GameDatabase::getAchievementScroll() {
    return loadRows<AchievementScrollList>("getAchievementScroll", __LINE__, "SELECT * FROM T_AchievementType",
                                           [](const ColumnReader& row, AchievementScrollList& a) {
                                               a.kindId = row.integer(0);
                                               a.value1 = row.integer(1);
                                               a.value2 = row.integer(2);
                                           });
}

std::vector<AchievementData> GameDatabase::getAchievementData() {
    return loadRows<AchievementData>("getAchievementData", __LINE__, "SELECT * FROM T_AchievementData",
                                     [](const ColumnReader& row, AchievementData& a) {
                                         a.achievementId = row.integer(0);
                                         a.level = row.integer(1);
                                         a.text = row.text(2);
                                         a.kind = row.integer(3);
                                         a.target = row.text(4);
                                         a.diamonds = row.integer(5);
                                     });
}

std::vector<ActiveEventData> GameDatabase::getActiveEventData() {
    return loadRows<ActiveEventData>("getActiveEventData", __LINE__, "SELECT * FROM ActiveEventData",
                                     [](const ColumnReader& row, ActiveEventData& a) {
                                         a.kind = row.integer(0);
                                         a.text = row.text(1);
                                         a.target = row.big(2);
                                         a.amount = row.big(3);
                                         a.realValue = static_cast<float>(row.realFromText(4));
                                         a.intValue = row.integerFromText(5);
                                         a.icon = row.text(6);
                                     });
}

std::vector<std::vector<MsgBoxData>> GameDatabase::getMsgBoxData() {
    constexpr int kLinesPerDialogue = 100;
    std::vector<std::vector<MsgBoxData>> dialogues(1);
    forEachRow("getMsgBoxData", __LINE__, "SELECT * FROM T_MsgBox", [&](const ColumnReader& row) {
        MsgBoxData line;
        line.lineId = row.integer(0);
        line.speaker = row.text(1);
        line.text = row.text(2);
        line.portrait = row.text(3);
        line.emphasis = row.flag(4);
        // Grouped by the id's hundred, so a missing dialogue leaves a gap instead of shifting
        // every later dialogue by one.
        const size_t dialogue = line.lineId < 0 ? 0 : static_cast<size_t>(line.lineId / kLinesPerDialogue);
        if (dialogue >= dialogues.size()) dialogues.resize(dialogue + 1);
        dialogues[dialogue].push_back(std::move(line));
    });
    return dialogues;
}

std::vector<HaremData> GameDatabase::getHaremDataVec() {
    return loadRows<HaremData>("getHaremDataVec", __LINE__, "SELECT * FROM T_Harem", [](const ColumnReader& row, HaremData& h) {
        h.haremId = row.integer(0);
        h.name = row.text(1);
        h.cityId = row.integer(2);
        h.starBounds = row.reals(3);
        h.moraleOutputs = row.bigs(4);
        h.intimacyLosses = row.reals(5);
        h.intimacyPerTouch = row.real(6);
        const std::vector<double> xy = row.reals(7);
        h.position = s2d::Vec2(static_cast<float>(pieceAt(xy, 0)), static_cast<float>(pieceAt(xy, 1)));
        h.animation = row.text(8);
    });
}

std::map<int, std::string> GameDatabase::getHaremDialogContentDataMap() {
    std::map<int, std::string> texts;
    forEachRow("getHaremDialogContentDataMap", __LINE__, "SELECT * FROM T_HaremDialogContent",
               [&](const ColumnReader& row) { texts[row.integer(0)] = row.text(1); });
    return texts;
}

std::vector<std::vector<HaremDialogData>> GameDatabase::getHaremDialogDataVec() {
    std::vector<std::vector<HaremDialogData>> groups(kHaremCount);
    forEachRow("getHaremDialogDataVec", __LINE__, "SELECT * FROM T_HaremDialogInfo", [&](const ColumnReader& row) {
        const int lady = row.integer(0);
        if (lady < 0 || lady >= kHaremCount) {
            s2d::logWarning("Harem dialogue row skipped: lady %d is not 0 to %d", lady, kHaremCount - 1);
            return;
        }
        HaremDialogData entry;
        entry.contentIds = row.integers(1);
        entry.value = row.integer(2);
        entry.chances = row.reals(3);
        groups[lady].push_back(std::move(entry));
    });
    return groups;
}
