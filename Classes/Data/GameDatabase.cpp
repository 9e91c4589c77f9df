#include "Data/GameDatabase.h"

#include <sqlcipher/sqlite3.h>

#include <cstdio>

#include "Data/DatabaseKey.h"
#include "s2d/FileUtils.h"
#include "s2d/Log.h"

std::unique_ptr<GameDatabase> GameDatabase::instance_;

namespace {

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

    const std::string archivePath = writable + kArchiveFileName;
    if (!files->isFileExist(archivePath)) {
        copyDatabase(files->fullPathForFilename(kArchiveFileName).c_str(), archivePath.c_str());
    }
    int result = sqlite3_open(archivePath.c_str(), &gameA_);
    if (result != SQLITE_OK) s2d::log("Open GameA database failed, error code:%d", result);
    sqlite3_key(gameA_, key_.data(), static_cast<int>(key_.size()));
    // A commit costs no flush, and power loss may drop the last commits but never corrupts the file.
    execute(gameA_, "PRAGMA journal_mode = WAL");
    execute(gameA_, "PRAGMA synchronous = NORMAL");
    initGameSaveTable();

    const std::string gamePlayPath = writable + kGamePlayFileName;
    copyDatabase(files->fullPathForFilename(kGamePlayFileName).c_str(), gamePlayPath.c_str());
    s2d::log("Android gameplay path: %s", gamePlayPath.c_str());
    result = sqlite3_open(gamePlayPath.c_str(), &gamePlay_);
    if (result != SQLITE_OK) s2d::log("Open Gameplay database failed, error code:%d", result);
    sqlite3_key(gamePlay_, key_.data(), static_cast<int>(key_.size()));
    execute(gamePlay_, "PRAGMA synchronous = OFF");
}

bool GameDatabase::copyDatabase(const char* source, const char* destination) {
    s2d::FileUtils* files = s2d::FileUtils::getInstance();
    const s2d::Data data = files->getDataFromFile(source);
    const std::string temporary = std::string(destination) + ".tmp";
    if (!files->writeDataToFile(data, temporary) || files->getFileSize(temporary) != static_cast<long long>(data.size()) ||
        !files->renameFile(temporary, destination)) {
        s2d::log("Copy database failed: %s", destination);
        files->removeFile(temporary);
        return false;
    }
    return true;
}

void GameDatabase::initGameSaveTable() {
    char sql[128];
    std::snprintf(sql, sizeof sql, "create table if not exists %s (id integer primary key autoincrement)",
                  kGameSaveTable);
    int result = execute(gameA_, sql);
    if (result != SQLITE_OK) {
        s2d::log("Create(Open) table failed, error code:%d", result);
        s2d::log("result = %d", result);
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
            s2d::log("Insert a default record failed, error code:%d", result);
        } else {
            s2d::log("Insert a default record success.");
        }
    }
    loadArchiveColumns();
}

void GameDatabase::loadArchiveColumns() {
    archiveColumns_.clear();
    Statement statement;
    const std::string sql = std::string("PRAGMA table_info(") + kGameSaveTable + ")";
    if (sqlite3_prepare_v2(gameA_, sql.c_str(), -1, &statement.handle, nullptr) != SQLITE_OK) return;
    while (sqlite3_step(statement.handle) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(statement.handle, 1);
        if (name) archiveColumns_.insert(reinterpret_cast<const char*>(name));
    }
}

std::string GameDatabase::getValueForKeyFromGameA(const char* key, std::string defaultValue) {
    if (key == nullptr || !isBareSqlName(key)) return defaultValue;
    const std::string sql = std::string("select ") + key + " from " + kGameSaveTable + " where id=1";
    Statement statement;
    if (sqlite3_prepare_v2(gameA_, sql.c_str(), -1, &statement.handle, nullptr) != SQLITE_OK) return defaultValue;
    if (sqlite3_step(statement.handle) != SQLITE_ROW) return defaultValue;
    const unsigned char* text = sqlite3_column_text(statement.handle, 0);
    if (text == nullptr) return defaultValue;
    return std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement.handle, 0));
}

void GameDatabase::setGameAValueForKey(std::string key, std::string value) {
    if (!isBareSqlName(key)) {
        s2d::log("Refused archive key: not a bare SQL name");
        return;
    }
    if (archiveColumns_.count(key) == 0) {
        // Fails when the column exists already; that failure is expected and silent.
        const std::string alter = std::string("alter table ") + kGameSaveTable + " add column " + key + " text";
        if (execute(gameA_, alter.c_str()) == SQLITE_OK ||
            std::string(sqlite3_errmsg(gameA_)).rfind("duplicate column name", 0) == 0) {
            archiveColumns_.insert(key);
        }
    }

    const std::string check = std::string("SELECT *FROM '") + kGameSaveTable + "' WHERE id = '1'";
    bool rowExists = false;
    {
        Statement statement;
        const int result = sqlite3_prepare_v2(gameA_, check.c_str(), -1, &statement.handle, nullptr);
        if (result != SQLITE_OK) {
            logStatementError("setGameAValueForKey", __LINE__, check, result);
        }
        while (statement.handle && sqlite3_step(statement.handle) == SQLITE_ROW) rowExists = true;
    }

    const std::string sql = rowExists
        ? std::string("update ") + kGameSaveTable + " set " + key + " = ? where id = 1"
        : std::string("insert into ") + kGameSaveTable + "(id, " + key + ") values(1, ?)";
    Statement statement;
    int result = sqlite3_prepare_v2(gameA_, sql.c_str(), -1, &statement.handle, nullptr);
    if (result == SQLITE_OK) {
        sqlite3_bind_text(statement.handle, 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        result = sqlite3_step(statement.handle);
    }
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        s2d::log("Update value failed, error code:%d,%s", result, sqlite3_errmsg(gameA_));
        s2d::log("Error in %s, %d. SQL: %s", "setGameAValueForKey", __LINE__, sql.c_str());
    }
}

bool GameDatabase::executeOnArchive(const char* sql) {
    const int result = execute(gameA_, sql);
    if (result != SQLITE_OK) {
        s2d::log("Error in %s, %d. SQL: %s", "executeOnArchive", __LINE__, sql);
        s2d::log("res=%d", result);
        return false;
    }
    return true;
}

bool GameDatabase::beginArchiveTransaction() { return executeOnArchive("BEGIN"); }

bool GameDatabase::commitArchiveTransaction() { return executeOnArchive("COMMIT"); }

void GameDatabase::rollbackArchiveTransaction() {
    if (gameA_ != nullptr && sqlite3_get_autocommit(gameA_) == 0) executeOnArchive("ROLLBACK");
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
    s2d::log("Error in %s, %d. SQL: %s", operation, line, sql.c_str());
    s2d::log("res=%d", result);
}
