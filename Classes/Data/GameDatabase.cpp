/*
 * Serves two encrypted SQLite databases: a read-only copy of the packaged game data, turned into
 * records, and a writable archive that keeps each saved value in its own text column of one row.
 * Opening needs the composed key first, as both databases are keyed with it. Archive writes go to
 * the table directly, or, while a scope is open, normally gather in memory and are stored in one
 * transaction when the outermost scope closes. The table loaders share a row loop that hands a
 * column reader to a small function per table. Failures are logged or kept as a problem text, and
 * callers receive false, a default or an empty list.
 */
#include "Data/GameDatabase.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "Data/ArchiveFile.h"
#include "Data/ColumnReader.h"
#include "Data/DatabaseKey.h"
#include "Data/DerivedKeyCache.h"
#include "Data/SqliteStatement.h"
#include "s2d/FileUtils.h"
#include "s2d/Log.h"

// Filled by the first getInstance call and emptied by resetInstance; a pointer obtained before a
// reset must not be used after it.
std::unique_ptr<GameDatabase> GameDatabase::instance_;

namespace {

// Static, so the choice outlives resetInstance. When true, a scope writes each value into its open
// transaction instead of gathering it in pendingWrites_.
bool s_writesOneByOne = false;
// Asked before an archive statement runs; when it answers true the statement counts as
// SQLITE_IOERR and never reaches SQLite. Only runArchiveStatement and executeOnArchive ask it, so
// reads and the final ROLLBACK are not affected.
std::function<bool(const std::string&)> s_faultHook;

using Statement = SqliteStatement;
constexpr auto execute = &SqliteStatement::execute;

}  // namespace

// instance_ is set before the databases are loaded, so a failed opening still leaves a usable
// object whose problem texts say what went wrong, and later calls do not try the opening again.
GameDatabase* GameDatabase::getInstance() {
    if (!instance_) {
        instance_.reset(new GameDatabase());
        const DatabaseKey::Pieces p = DatabaseKey::pieces();
        // The key must be in place before loadDatabase, which hands key_ to the archive and to the
        // derivation of the game-data key.
        instance_->setW(p[0], p[1], p[2], p[3], p[4]);
        instance_->loadDatabase();
    }
    return instance_.get();
}

// Destroying the instance closes both databases, and the next getInstance opens them again. Values
// still waiting in an open scope go with the instance, as the destructor does not flush them.
void GameDatabase::resetInstance() { instance_.reset(); }

GameDatabase::~GameDatabase() {
    // The statements go before the connection they were prepared on.
    finalizeArchiveStatements();
    // gameA_ is the connection obtained from archive_, so it is not closed separately here.
    archive_.reset();
    // sqlite3_close does nothing with a null pointer, so the case where no game-data connection
    // exists needs no check.
    sqlite3_close(gamePlay_);
}

// Only stores the composed key; a connection that is already open keeps the key it was given. The
// arguments "a", "b", "c", "d", "e" give "ebdca".
void GameDatabase::setW(std::string first, std::string second, std::string third, std::string fourth,
                        std::string fifth) {
    key_ = DatabaseKey::compose({first, second, third, fourth, fifth});
}

// The two openings do not depend on each other: when the archive fails, the game data is still
// loaded, and each keeps its own problem text.
void GameDatabase::loadDatabase() {
    s2d::FileUtils* files = s2d::FileUtils::getInstance();
    const std::string writable = files->getWritablePath();
    openArchive(writable);
    loadGamePlay(writable + kGamePlayFileName);
}

void GameDatabase::openArchive(const std::string& folder) {
    // The callback lets the archive ask at any moment whether a write scope is open. It captures
    // this, so the archive object must not outlive the GameDatabase that owns it.
    archive_ = std::make_unique<ArchiveFile>(folder, key_, [this] { return scopeDepth_ > 0; });
    archiveProblem_.clear();
    // On failure the function leaves before gameA_ is taken from the archive, so no table is
    // created and the reason stays in archiveProblem_.
    if (!archive_->open()) {
        archiveProblem_ = archive_->problem();
        return;
    }
    gameA_ = archive_->connection();
    initGameSaveTable();
}

namespace {

// Whether the file at `path` holds exactly these bytes.
bool holdsTheSameBytes(const std::string& path, const s2d::Data& data) {
    s2d::FileUtils* files = s2d::FileUtils::getInstance();
    // A different length already proves a difference, so the copy is read in full only when the
    // sizes agree.
    if (files->getFileSize(path) != static_cast<long long>(data.size())) return false;
    return files->getDataFromFile(path) == data;
}

}  // namespace

// Brings the writable copy up to date, then opens, keys and probes it. The steps build on each
// other: the salt is read from the finished copy, and the key must be set before the first query.
void GameDatabase::loadGamePlay(const std::string& gamePlayPath) {
    s2d::FileUtils* files = s2d::FileUtils::getInstance();
    gamePlayProblem_.clear();
    const auto fail = [&](const std::string& problem) {
        gamePlayProblem_ = gamePlayPath + ": " + problem;
        s2d::logError("Open Gameplay database failed: %s", gamePlayProblem_.c_str());
        // sqlite3_open_v2 can leave a handle behind even when it reports an error, and that handle
        // has to be closed too.
        sqlite3_close(gamePlay_);
        // An empty database in its place: every loader fails as on a file without its table.
        gamePlay_ = nullptr;
        if (sqlite3_open(":memory:", &gamePlay_) != SQLITE_OK) {
            sqlite3_close(gamePlay_);
            gamePlay_ = nullptr;
        }
    };
    s2d::log("Android gameplay path: %s", gamePlayPath.c_str());
    const std::string source = files->fullPathForFilename(kGamePlayFileName);
    // A name that cannot be resolved becomes empty data, so a missing, an unreadable and an empty
    // package end in the same failure.
    const s2d::Data packaged = source.empty() ? s2d::Data() : files->getDataFromFile(source);
    if (packaged.empty()) {
        fail(std::string("the packaged file \"") + kGamePlayFileName + "\" is missing or cannot be read");
        return;
    }
    // A copy the same as the packaged file stays: a changed package still takes effect at once.
    std::string problem;
    // The order of the two conditions matters: the copy is attempted only when the bytes differ,
    // so an unchanged package costs a read and no write.
    if (!holdsTheSameBytes(gamePlayPath, packaged) && !copyDatabase(source.c_str(), gamePlayPath.c_str(), problem)) {
        fail("cannot be copied from the package: " + problem);
        return;
    }
    // This must follow the copy: the salt sits in the file's first bytes, and the salt of an older
    // copy would give a key that does not fit the new pages.
    const std::optional<std::string> keySpec = DerivedKeyCache::keySpecForFile(gamePlayPath, key_);
    // An empty optional means a failed read, not a missing salt. Going on with a made-up salt
    // would report a disk failure as a wrong key.
    if (!keySpec) {
        fail("its salt cannot be read");
        return;
    }
    // Read only, so the copy stays byte for byte the packaged file.
    const int result = sqlite3_open_v2(gamePlayPath.c_str(), &gamePlay_, SQLITE_OPEN_READONLY, nullptr);
    if (result != SQLITE_OK) {
        s2d::logError("Open Gameplay database failed, error code:%d", result);
        // sqlite3_errstr works from the code alone and so does not depend on a usable connection.
        fail(std::string("cannot be opened: ") + sqlite3_errstr(result));
        return;
    }
    // sqlite3_key comes before any other use of the connection. It does not test the key; a wrong
    // one shows only when a page is first read, which is what the schema query below brings about.
    sqlite3_key(gamePlay_, keySpec->data(), static_cast<int>(keySpec->size()));
    execute(gamePlay_, "PRAGMA synchronous = OFF");
    // The schema read: a copy that is not the game data under this key shows now, before play.
    if (execute(gamePlay_, "SELECT count(*) FROM sqlite_master") != SQLITE_OK) {
        // The message is copied into a string here because fail closes the connection that owns
        // it.
        fail("cannot be read: " + std::string(sqlite3_errmsg(gamePlay_)) + " (error " +
             std::to_string(sqlite3_extended_errcode(gamePlay_)) + ")");
    }
}

// This and the next two functions pass the request on to archive_ and answer false while there is
// no archive object; the null test comes first so that the call is never made on one.
bool GameDatabase::backupArchive() { return archive_ != nullptr && archive_->backUpNow(); }

bool GameDatabase::startArchiveBackup() { return archive_ != nullptr && archive_->startBackup(); }

bool GameDatabase::isArchiveBackupUnderway() const { return archive_ != nullptr && archive_->isBackupUnderway(); }

bool GameDatabase::copyDatabase(const char* source, const char* destination, std::string& problem) {
    // Made again whenever the package changes, and compared at every start: it needs no flush.
    if (ArchiveFile::copyFileWhole(source, destination, problem, true, false)) return true;
    // The reason is logged here and also goes back through problem, from which loadGamePlay builds
    // its own problem text.
    s2d::logError("Copy database failed: %s (%s)", destination, problem.c_str());
    return false;
}

// Makes sure the save table and its row exist, then reads the column names. An error is logged but
// does not stop the later steps; writes that depend on them report their own failure.
void GameDatabase::initGameSaveTable() {
    char sql[128];
    // The table starts with the id column alone. Each saved key gets a text column of its own when
    // it is first written.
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
        // The block ends the statement's lifetime before the insert below uses the same
        // connection.
        Statement statement;
        result = sqlite3_prepare_v2(gameA_, sql, -1, &statement.handle, nullptr);
        if (result != SQLITE_OK) logStatementError("initGameSaveTable", __LINE__, sql, result);
        // After a failed prepare the handle is null, the loop is skipped and count stays 0, so the
        // insert is still tried.
        while (statement.handle && sqlite3_step(statement.handle) == SQLITE_ROW) {
            count = sqlite3_column_int(statement.handle, 0);
        }
    }
    // This counts rows of any id, so the default row goes only into an empty table. If other rows
    // exist but row 1 does not, writeNow puts it back on the first write.
    if (count < 1) {
        std::snprintf(sql, sizeof sql, "insert into %s(id) values(1)", kGameSaveTable);
        result = execute(gameA_, sql);
        if (result != SQLITE_OK) {
            s2d::logError("Insert a default record failed, error code:%d", result);
        } else {
            s2d::log("Insert a default record success.");
        }
    }
    // Read last, when the table is known to have been created, so the set matches the real
    // columns.
    loadArchiveColumns();
}

// Keeps a copy of the table's column names, so a write knows which keys need a column without
// asking SQLite. The set is emptied first; when the query fails it stays empty, and
// addArchiveColumn then learns about existing columns from the duplicate error.
void GameDatabase::loadArchiveColumns() {
    archiveColumns_.clear();
    if (gameA_ == nullptr) return;
    Statement statement;
    const std::string sql = std::string("PRAGMA table_info(") + kGameSaveTable + ")";
    if (sqlite3_prepare_v2(gameA_, sql.c_str(), -1, &statement.handle, nullptr) != SQLITE_OK) return;
    while (sqlite3_step(statement.handle) == SQLITE_ROW) {
        // In the rows of table_info, column 0 is the position and column 1 the name.
        const unsigned char* name = sqlite3_column_text(statement.handle, 1);
        if (name) archiveColumns_.insert(reinterpret_cast<const char*>(name));
    }
}

// Looks first at values waiting in the open scope, then in the table, and falls back to the
// default. Nothing is logged when a key is unknown, since that is the normal state before its
// first save.
std::string GameDatabase::getValueForKeyFromGameA(const char* key, std::string defaultValue) {
    // Counted before the checks, so refused keys count as well; reads and writes share this
    // counter.
    ++archiveKeyAccesses_;
    // The key becomes a column name in the SQL text, where a bound parameter cannot stand, so only
    // a bare name may pass. The null test must come first, as a std::string cannot be built from a
    // null pointer.
    if (gameA_ == nullptr || key == nullptr || !isBareSqlName(key)) return defaultValue;
    // A scope must read back what it has just written. When values are written one by one this
    // finds nothing, and the open transaction on the same connection supplies them instead.
    const auto pending = pendingWrites_.find(key);
    if (pending != pendingWrites_.end()) return pending->second;
    const std::string sql = std::string("select ") + key + " from " + kGameSaveTable + " where id=1";
    int result = SQLITE_OK;
    sqlite3_stmt* statement = archiveStatement(sql, result);
    // A key that was never saved has no column, so its statement cannot be prepared and the
    // default is the answer.
    if (statement == nullptr) return defaultValue;
    // The default also stands when row 1 is missing or the column is NULL, as it is when added but
    // never set. A stored empty text is returned as empty, not replaced by the default.
    std::string value = std::move(defaultValue);
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        // The length is asked after the text has been fetched, so it counts the bytes of that text
        // form; using it keeps zero bytes inside a value.
        if (text != nullptr) value.assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, 0));
    }
    // A statement left on its row would hold a read of the archive open.
    sqlite3_reset(statement);
    return value;
}

// Has three paths: an immediate write outside a scope, a value kept for later inside one, or a
// write into the scope's open transaction. Inside a scope true means only that the value was
// accepted; whether it is stored is decided when the outermost scope closes.
bool GameDatabase::setGameAValueForKey(std::string key, std::string value) {
    ++archiveKeyAccesses_;
    if (!isBareSqlName(key)) {
        s2d::logWarning("Refused archive key: not a bare SQL name");
        return false;
    }
    if (gameA_ == nullptr) return false;
    // With no scope open the value is written before the call returns.
    if (scopeDepth_ == 0) return writeNow({{std::move(key), std::move(value)}});
    // After one failure the scope can only be rolled back, so further values are refused at once.
    if (scopeFailed_) return false;
    if (!archiveWritesOneByOne()) {
        // A later value replaces an earlier one for the same key: ten writes of one key in a scope
        // become one assignment in the final UPDATE.
        pendingWrites_[key] = std::move(value);
        return true;
    }
    // The transaction begins with the first write, so a scope that writes nothing takes no lock.
    // IMMEDIATE asks for the write lock now, so a busy archive shows here and not halfway through
    // the writes.
    if (!scopeBegun_) {
        scopeBegun_ = executeOnArchive("BEGIN IMMEDIATE") == SQLITE_OK;
        if (!scopeBegun_) {
            scopeFailed_ = true;
            return false;
        }
    }
    // The failure is remembered for the whole scope, which makes closeArchiveScope roll back the
    // values that were already written.
    if (!writeNow({{std::move(key), std::move(value)}})) scopeFailed_ = true;
    return !scopeFailed_;
}

// Adds the column unless it is known already. The key goes into the SQL as it is and relies on the
// name check made in setGameAValueForKey.
bool GameDatabase::addArchiveColumn(const std::string& key) {
    if (archiveColumns_.count(key) != 0) return true;
    // Fails when the column exists already; that failure is expected and silent.
    const std::string alter = std::string("alter table ") + kGameSaveTable + " add column " + key + " text";
    const int result = executeOnArchive(alter);
    // rfind from position 0 tests only the start of the message. A duplicate counts as success:
    // the column is there, perhaps through another connection, and the set only has to learn of
    // it.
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

// Gives each key in writes a column before the UPDATE names it. Up to kColumnsAddedOneByOne
// missing columns are added singly; above that number the table is rebuilt once with the whole
// lot.
bool GameDatabase::addArchiveColumns(const ArchiveWrites& writes) {
    std::vector<std::string> missing;
    for (const auto& entry : writes) {
        if (archiveColumns_.count(entry.first) == 0) missing.push_back(entry.first);
    }
    if (missing.size() > kColumnsAddedOneByOne) {
        // The table's own columns, not the cache's: another connection may have added some.
        loadArchiveColumns();
        // Drops the keys that the fresh list does contain, because a rebuild naming an existing
        // column twice would fail.
        missing.erase(std::remove_if(missing.begin(), missing.end(),
                                     [this](const std::string& key) { return archiveColumns_.count(key) != 0; }),
                      missing.end());
    }
    // The number is tested again, since the reload may have brought it down to where single
    // additions are enough.
    if (missing.size() > kColumnsAddedOneByOne) {
        // When the table's definition cannot be split into a plain column list, control falls
        // through to the single additions below, which need no such list.
        if (const std::optional<std::string> columns = archiveTableColumns()) return rebuildArchiveTable(*columns, missing);
    }
    for (const std::string& key : missing) {
        if (!addArchiveColumn(key)) return false;
    }
    return true;
}

// Takes the column definitions out of the stored CREATE TABLE text, so that a rebuilt table keeps
// types, primary key and autoincrement exactly as they were. Returns nothing when the text is
// missing or not of the plain form.
std::optional<std::string> GameDatabase::archiveTableColumns() {
    Statement statement;
    const std::string sql = std::string("select sql from sqlite_master where type = 'table' and name = '") +
                            kGameSaveTable + "'";
    // The order of the conditions carries the logic: the step runs only after a successful
    // prepare, and the column is read only when there is a row.
    if (sqlite3_prepare_v2(gameA_, sql.c_str(), -1, &statement.handle, nullptr) != SQLITE_OK ||
        sqlite3_step(statement.handle) != SQLITE_ROW || sqlite3_column_text(statement.handle, 0) == nullptr) {
        return std::nullopt;
    }
    const std::string create = reinterpret_cast<const char*>(sqlite3_column_text(statement.handle, 0));
    const size_t open = create.find('(');
    // The last bracket is wanted, as a column definition may hold brackets of its own.
    const size_t close = create.find_last_of(')');
    // Only a plain "CREATE TABLE name (...)": table options after it would be lost.
    if (open == std::string::npos || close == std::string::npos || close < open ||
        create.find_first_not_of(" \t\r\n;", close + 1) != std::string::npos) {
        return std::nullopt;
    }
    // For "t (a, b)" the brackets are at 2 and 7, so four characters from position 3 give "a, b".
    return create.substr(open + 1, close - open - 1);
}

bool GameDatabase::rebuildArchiveTable(const std::string& columns, const std::vector<std::string>& keys) {
    // Each added column re-reads the whole schema: many at once go into a copy of the table made
    // with all of them, which takes the table's place, all or nothing.
    const std::string table = kGameSaveTable;
    // The new table needs a name of its own while the old one still exists; it takes over
    // kGameSaveTable at the end.
    const std::string copy = table + "_columns";
    std::string create = "create table " + copy + " (" + columns;
    // One null for each new key fills up the SELECT: for two keys it reads "select *, null, null".
    // The insert matches columns by position, so the new ones must stand last in the table too.
    std::string nulls;
    for (const std::string& key : keys) {
        create += ", " + key + " text";
        nulls += ", null";
    }
    create += ")";
    // The rows are copied before the old table is dropped, and the rename has to wait until the
    // name is free. A savepoint is used because it works inside a scope's transaction as well as
    // without one, where a second BEGIN would be refused.
    const std::string statements[] = {
        "savepoint archive_columns",
        create,
        "insert into " + copy + " select *" + nulls + " from " + table,
        "drop table " + table,
        "alter table " + copy + " rename to " + table,
        "release archive_columns",
    };
    for (const std::string& sql : statements) {
        const int result = executeOnArchive(sql);
        if (result == SQLITE_OK) continue;
        // The message is logged before the rollback, because the next call on the connection
        // replaces it.
        s2d::logError("Update value failed, error code:%d,%s", result, sqlite3_errmsg(gameA_));
        s2d::logError("Error in %s, %d. SQL: %s", "setGameAValueForKey", __LINE__, sql.c_str());
        // Rolling back to a savepoint undoes its work but leaves it open, so the release must
        // follow. Both run through execute directly, so the fault hook cannot stop the cleanup.
        execute(gameA_, "rollback to archive_columns");
        execute(gameA_, "release archive_columns");
        return false;
    }
    // Noted only after the release. If an enclosing scope is rolled back later,
    // rollbackArchiveScope reads the set again from the table.
    archiveColumns_.insert(keys.begin(), keys.end());
    return true;
}

// Returns the prepared statement for exactly this SQL text, from the cache or newly made. The
// cache keeps ownership, so callers reset a statement but never finalize it. On a null return,
// result holds the SQLite code. Statements from sqlite3_prepare_v2 prepare themselves again after
// a schema change, so they survive added columns.
sqlite3_stmt* GameDatabase::archiveStatement(const std::string& sql, int& result) {
    ++statementUses_;
    const auto found = archiveStatements_.find(sql);
    if (found != archiveStatements_.end()) {
        // The running use number serves as a clock: the statement with the smallest one has been
        // idle longest.
        found->second.lastUse = statementUses_;
        // Brings a reused statement back to its start without old values; SQLite refuses to bind
        // to a statement that is still on a row.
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
    // Room is made before the new entry goes in, so the cache never holds more than 512. The
    // statement removed may be one handed out earlier, so a caller must finish with its statement
    // before asking for another.
    if (archiveStatements_.size() >= kMostStatements) {
        const auto oldest = std::min_element(archiveStatements_.begin(), archiveStatements_.end(),
                                             [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
        // The map holds bare handles, so erasing an entry does not finalize it.
        sqlite3_finalize(oldest->second.handle);
        archiveStatements_.erase(oldest);
    }
    archiveStatements_.emplace(sql, CachedStatement{statement, statementUses_});
    return statement;
}

// Emptying the map along with the statements keeps archiveStatement from handing out a handle that
// no longer exists.
void GameDatabase::finalizeArchiveStatements() {
    for (const auto& [sql, statement] : archiveStatements_) sqlite3_finalize(statement.handle);
    archiveStatements_.clear();
}

// Binds the values to the question marks in order and runs the statement once. Success is
// SQLITE_DONE, unlike executeOnArchive, where it is SQLITE_OK; callers must compare with the right
// one.
int GameDatabase::runArchiveStatement(const std::string& sql, const std::vector<const std::string*>& values) {
    if (s_faultHook && s_faultHook(sql)) return SQLITE_IOERR;
    int result = SQLITE_OK;
    sqlite3_stmt* statement = archiveStatement(sql, result);
    if (statement == nullptr) return result;
    for (size_t i = 0; i < values.size(); ++i) {
        // SQLite counts parameters from 1, the vector from 0. SQLITE_STATIC spares a copy of each
        // text, which holds only because the caller's strings stay alive until the bindings are
        // cleared below.
        sqlite3_bind_text(statement, static_cast<int>(i + 1), values[i]->data(), static_cast<int>(values[i]->size()),
                          SQLITE_STATIC);
    }
    result = sqlite3_step(statement);
    // Reset at once: a finished statement must not hold its read of the archive open.
    sqlite3_reset(statement);
    // The bindings point into the caller's strings and must not stay in a cached statement after
    // those are gone.
    sqlite3_clear_bindings(statement);
    return result;
}

// Writes the given keys to row 1 and returns false at the first failure. It opens no transaction
// of its own; inside a scope the caller has already begun one, which makes several statements take
// effect together.
bool GameDatabase::writeNow(const ArchiveWrites& writes) {
    // The columns come first, because an UPDATE that names an unknown column cannot be prepared.
    if (!addArchiveColumns(writes)) return false;
    // One statement sets every key: an UPDATE rewrites the whole (wide) row, so a statement per
    // key would cost the row's size once per key. Only SQLite's bound on parameters splits it.
    const size_t mostPerStatement = static_cast<size_t>(sqlite3_limit(gameA_, SQLITE_LIMIT_VARIABLE_NUMBER, -1));
    // The iterator runs on across statements. With a limit of 999 parameters, 2500 keys would go
    // out as 999, 999 and 502. Passing -1 to sqlite3_limit only reads the limit.
    auto next = writes.begin();
    while (next != writes.end()) {
        std::string sql = std::string("update ") + kGameSaveTable + " set ";
        std::vector<const std::string*> values;
        for (; next != writes.end() && values.size() < mostPerStatement; ++next) {
            if (!values.empty()) sql += ", ";
            sql += next->first + " = ?";
            // Only the address is kept, so writes must stay unchanged until the statement has run.
            values.push_back(&next->second);
        }
        sql += " where id = 1";
        int result = runArchiveStatement(sql, values);
        // SQLite counts a matched row as changed even if its values stay the same, so zero changes
        // can only mean that no row has id 1.
        if (result == SQLITE_DONE && sqlite3_changes(gameA_) == 0) {
            // Row 1 is gone (emptied by hand); it comes back holding these keys.
            const std::string insert = std::string("insert into ") + kGameSaveTable + "(id) values(1)";
            result = runArchiveStatement(insert, {});
            // The first run changed nothing, so the same UPDATE is repeated now that the row
            // exists.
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

// For statements without parameters, such as BEGIN, COMMIT and the schema changes. When the hook
// makes one fail, SQLite was never asked, so sqlite3_errmsg still describes an earlier call.
int GameDatabase::executeOnArchive(const std::string& sql) {
    if (s_faultHook && s_faultHook(sql)) return SQLITE_IOERR;
    return execute(gameA_, sql.c_str());
}

// Scopes nest by counting. No transaction begins here: that waits for the first write, or for the
// flush when the outermost scope closes.
void GameDatabase::openArchiveScope() { ++scopeDepth_; }

// Each close must match one openArchiveScope. An inner close writes nothing and reports only
// whether the scope can still succeed; the outermost one stores the values and returns true once
// they are committed, or rolls back and returns false.
bool GameDatabase::closeArchiveScope(bool keep) {
    if (scopeDepth_ == 0) {
        s2d::logWarning("Archive scope closed while none is open");
        return false;
    }
    // One refusal decides for the whole nest: an inner close with keep false makes the outermost
    // close roll back, even if that one wants to keep.
    if (!keep) scopeFailed_ = true;
    // With two scopes open the first close goes from 2 to 1 and returns here; the second reaches 0
    // and goes on to store the values.
    if (--scopeDepth_ > 0) return !scopeFailed_;

    // Evaluated from left to right, so nothing is flushed without a connection or after a failure.
    bool committed = gameA_ != nullptr && !scopeFailed_ && flushPendingWrites();
    // If nothing was written, no transaction was begun and there is nothing to commit; the close
    // still succeeds.
    if (committed && scopeBegun_) {
        const int result = executeOnArchive("COMMIT");
        if (result != SQLITE_OK) {
            s2d::logError("Archive commit failed, error code:%d", result);
            committed = false;
        }
    }
    // A failed COMMIT can leave the transaction open, so that case takes the rollback as well.
    if (!committed) {
        rollbackArchiveScope();
        return false;
    }
    // Lets the next scope begin a transaction of its own. The other state is already clean:
    // scopeFailed_ is false on this path and the pending values have been cleared.
    scopeBegun_ = false;
    return true;
}

// Moves the gathered values into the archive inside a transaction but leaves the COMMIT to
// closeArchiveScope. With nothing pending it begins none.
bool GameDatabase::flushPendingWrites() {
    if (pendingWrites_.empty()) return true;
    // A transaction may be open already if part of the scope was written one by one; a second
    // BEGIN would fail.
    if (!scopeBegun_) {
        const int result = executeOnArchive("BEGIN IMMEDIATE");
        if (result != SQLITE_OK) {
            s2d::logError("Archive transaction not begun, error code:%d", result);
            return false;
        }
        scopeBegun_ = true;
    }
    // On failure the values stay pending; closeArchiveScope then calls rollbackArchiveScope, which
    // discards them.
    if (!writeNow(pendingWrites_)) return false;
    pendingWrites_.clear();
    return true;
}

// Ends a failed scope and clears its state so that a new one can start. ROLLBACK goes through
// execute directly, so the fault hook cannot keep the transaction open.
void GameDatabase::rollbackArchiveScope() {
    // SQLite may have ended the transaction itself (disk full, I/O error).
    if (gameA_ != nullptr && sqlite3_get_autocommit(gameA_) == 0) execute(gameA_, "ROLLBACK");
    // Without this the discarded values would still be returned by reads and written by the next
    // scope.
    pendingWrites_.clear();
    scopeFailed_ = false;
    scopeBegun_ = false;
    ++rollbackCount_;
    // Columns added inside the scope are gone again.
    loadArchiveColumns();
    s2d::logError("Archive scope rolled back: none of its writes is stored");
}

// Passes the time to ArchiveFile and also sets it on a connection that is already open. It looks
// at instance_ instead of calling getInstance, so setting a timeout never opens the databases.
void GameDatabase::setArchiveBusyTimeoutMs(int milliseconds) {
    ArchiveFile::setBusyTimeoutMs(milliseconds);
    if (instance_ && instance_->gameA_ != nullptr) sqlite3_busy_timeout(instance_->gameA_, milliseconds);
}

// Looked up at each write, so a change takes effect from the next setGameAValueForKey, even inside
// an open scope.
void GameDatabase::setArchiveWritesOneByOne(bool oneByOne) { s_writesOneByOne = oneByOne; }

bool GameDatabase::archiveWritesOneByOne() { return s_writesOneByOne; }

// Replaces the previous hook. An empty function removes it, since the hook is tested before it is
// called.
void GameDatabase::setArchiveFaultHook(std::function<bool(const std::string& sql)> failsStatement) {
    s_faultHook = std::move(failsStatement);
}

// Reads one cell as text. An unacceptable name, a failed prepare, a missing row and a NULL all
// give an empty string, so the result alone does not tell them apart; the first two are logged.
std::string GameDatabase::getValueForKeyFromGamePlay(std::string column, std::string table, int id) {
    // Built before the names are checked only so that the log can show it; it is not run unless
    // both names pass.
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

// Accepts an ASCII letter or underscore followed by letters, digits and underscores: "level_2"
// passes, while "2nd", "a b" and the empty name do not. Reserved words pass too and then fail when
// SQLite prepares the statement.
bool GameDatabase::isBareSqlName(const std::string& name) {
    if (name.empty()) return false;
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (!isLetter(name.front())) return false;
    for (const char c : name) {
        if (!isLetter(c) && !(c >= '0' && c <= '9')) return false;
    }
    return true;
}

// Takes the code as an argument instead of asking the connection, so it also serves refusals that
// never reached SQLite, such as SQLITE_MISUSE for a bad name.
void GameDatabase::logStatementError(const char* operation, int line, const std::string& sql, int result) {
    s2d::logError("Error in %s, %d. SQL: %s", operation, line, sql.c_str());
    s2d::logError("res=%d", result);
}

// ---- Game-data loaders ----

template <class Fill>
void GameDatabase::forEachRow(const char* operation, int line, const std::string& sql, Fill fill) {
    // The operation name and line serve only the log. A missing table fails in the prepare, so the
    // caller sees an error in the log and no rows.
    Statement statement;
    const int result = sqlite3_prepare_v2(gamePlay_, sql.c_str(), -1, &statement.handle, nullptr);
    if (result != SQLITE_OK) {
        logStatementError(operation, line, sql, result);
        return;
    }
    // One reader serves the whole loop and always shows the row the statement stands on, so fill
    // must take its values out during the call and not keep the reader.
    const ColumnReader row(statement.handle);
    while (sqlite3_step(statement.handle) == SQLITE_ROW) fill(row);
}

// Turns each row into one record, in the order the rows arrive. The fill functions address the
// columns of SELECT * by position, so their numbers must follow the table's column order; a column
// inserted in the middle shifts those after it.
template <class Record, class Fill>
std::vector<Record> GameDatabase::loadRows(const char* operation, int line, const std::string& sql, Fill fill) {
    std::vector<Record> records;
    forEachRow(operation, line, sql, [&](const ColumnReader& row) {
        // A fresh record for each row, so fields that fill leaves out hold their defaults and not
        // the previous row's values.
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
    // T{} is 0 for numbers and an empty string for text: piece 2 of the list 3, 5 is 0.
    return i < pieces.size() ? pieces[i] : T{};
}

// Columns `range` ("prefix-first-last") and `point` ("x-y") of a kowtow figure.
KowtowAniImage readKowtowAni(const ColumnReader& row, int range, int point) {
    // "run-1-8" gives the prefix "run" and frames 1 to 8, and a point "0.5-0.25" gives x 0.5 and y
    // 0.25. Because "-" separates the pieces, the prefix itself cannot contain one.
    const std::vector<std::string> pieces = row.texts(range);
    const std::vector<double> xy = row.reals(point);
    KowtowAniImage ani;
    ani.prefix = pieceAt(pieces, 0);
    ani.firstFrame = ColumnReader::toInteger(pieceAt(pieces, 1));
    ani.lastFrame = ColumnReader::toInteger(pieceAt(pieces, 2));
    ani.position = s2d::Vec2(static_cast<float>(pieceAt(xy, 0)), static_cast<float>(pieceAt(xy, 1)));
    return ani;
}

// The enum has a fixed underlying type, so any int id is a valid value of it and needs no range
// check.
std::vector<MinisterAddtion> toAddtions(const std::vector<int>& ids) {
    std::vector<MinisterAddtion> addtions;
    for (const int id : ids) addtions.push_back(static_cast<MinisterAddtion>(id));
    return addtions;
}

// Lane general id and level pairs from columns 1 to 6.
void readLanes(const ColumnReader& row, LevelInfo& level) {
    // Lane 0 takes columns 1 and 2, lane 1 takes 3 and 4, and lane 2 takes 5 and 6.
    for (int lane = 0; lane < kLaneCount; ++lane) {
        level.enemyGeneralIds[lane] = row.integer(1 + 2 * lane);
        level.enemyGeneralLevels[lane] = row.integer(2 + 2 * lane);
    }
}

}  // namespace

// Returns one record, not a list; when the table is missing or empty its fields keep their zero
// defaults.
BattleData GameDatabase::getBattleData() {
    BattleData data;
    bool first = true;
    forEachRow("getBattleData", __LINE__, "SELECT * FROM T_Battle", [&](const ColumnReader& row) {
        // The loop cannot be stopped from inside, so rows after the first are passed over without
        // overwriting the data.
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

// Finds the id by description. No match and a failed query both give kNoAnimationId; if several
// rows match, the first one SQLite delivers is taken.
int GameDatabase::queryBattleAnimationID(std::string description) {
    const std::string sql = "SELECT id FROM T_SoldierAnimations WHERE description = ?";
    Statement statement;
    const int result = sqlite3_prepare_v2(gamePlay_, sql.c_str(), -1, &statement.handle, nullptr);
    if (result != SQLITE_OK) {
        logStatementError("queryBattleAnimationID", __LINE__, sql, result);
        return kNoAnimationId;
    }
    // The text is bound as a value and not pasted into the SQL, so it may contain quotes or any
    // other character.
    sqlite3_bind_text(statement.handle, 1, description.data(), static_cast<int>(description.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(statement.handle) != SQLITE_ROW) return kNoAnimationId;
    return sqlite3_column_int(statement.handle, 0);
}

// Loaded once and kept, unlike the other loaders here, which query on each call. The reference
// leads to the kept list itself, so a caller's changes are seen by later callers until the
// instance is reset. An empty result is not remembered and is queried again.
std::vector<MinisterData>& GameDatabase::getMinisterDatas() {
    if (!ministerDatas_.empty()) return ministerDatas_;
    ministerDatas_ = loadRows<MinisterData>(
        "getMinisterDatas", __LINE__, "SELECT * FROM Minister", [](const ColumnReader& row, MinisterData& m) {
            m.ministerId = row.integer(0);
            m.name = row.text(1);
            m.secondText = row.text(2);
            // The portrait stands behind the two animation columns in the table, hence the jump to
            // 10.
            m.portrait = row.text(10);
            m.bigValue1 = row.big(3);
            m.realValue1 = static_cast<float>(row.real(4));
            m.bigValue2 = row.big(5);
            m.realValue2 = static_cast<float>(row.real(6));
            // "3+7" gives 3 and 7; "3" alone leaves the second value 0.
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

// Turns the table round: a row holds one level for every ladder, while the result is indexed by
// ladder first, then by row.
std::vector<std::vector<MinisterConsumeData>> GameDatabase::getMinisterConsumeData() {
    // Sized in advance, so each ladder index exists, with an empty list, even when the query
    // fails.
    std::vector<std::vector<MinisterConsumeData>> ladders(kMinisterLadderCount);
    forEachRow("getMinisterConsumeData", __LINE__, "SELECT * FROM MinisterData", [&](const ColumnReader& row) {
        for (int j = 0; j < kMinisterLadderCount; ++j) {
            // Ladder 0 reads columns 1 and 2, ladder 1 reads 4 and 5, ladder 2 reads 7 and 8; the
            // column between two pairs is not read.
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
                                     // Columns 7 to 10 are laid out as in the Minister table, with
                                     // the picture after the two animation columns.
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

// The rows come in the table's own order; nothing here sorts them by the number of cities.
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

// A row's position in the result has a meaning: rage star 2 at intensify level 3 is row 2 + 3 * 6
// = 20. Rows must therefore neither be skipped nor sorted here.
std::vector<DrumsDatas> GameDatabase::getSodrunDrumsDatas() {
    return loadRows<DrumsDatas>("getSodrunDrumsDatas", __LINE__, "SELECT * FROM DrumsDatas",
                                [](const ColumnReader& row, DrumsDatas& d) {
                                    d.drumsId = row.integer(0);
                                    d.rageNeeded = row.integerFromText(1);
                                    d.soldiersPerType = row.integerFromText(2);
                                    d.generalChance = static_cast<float>(row.realFromText(3));
                                    // Split at "+": "100+200" gives two costs.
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
        // The fields are set by name, so the record's order, state id first, does not matter;
        // column 0 is the city's id.
        c.cityId = row.integer(0);
        c.stateId = row.integer(1);
        c.name = row.text(2);
        c.picture = row.text(3);
        c.mapX = static_cast<float>(row.realFromText(4));
        c.mapY = static_cast<float>(row.realFromText(5));
        c.normalLevelIds = row.integers(6);
        // This list uses "+", while the normal levels one column before use "-"; with the wrong
        // separator the list would not be split into its ids.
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
        // The cast does not check that the number is a known team.
        t.teamId = static_cast<TeamType>(row.integer(0));
        t.name = row.text(1);
        t.initialCityIds = row.integers(2);
        t.colour = row.integers(3);
    });
}

// cityId is left at 0 for the level catalogue to fill, and battleMode and firstClearDiamonds keep
// 0, as this table has no columns for them.
std::vector<LevelInfo> GameDatabase::getAllLevelInfos() {
    return loadRows<LevelInfo>("getAllLevelInfos", __LINE__, "SELECT * FROM NormalLevels",
                               [](const ColumnReader& row, LevelInfo& l) {
                                   l.levelId = row.integer(0);
                                   readLanes(row, l);
                                   // Columns 1 to 6 were taken by readLanes, so reading goes on at
                                   // 7.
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

// Close to NormalLevels but not the same layout: the battle mode at 9 and the diamonds at 12 move
// the rest, so experience goes from 9 to 10 and the soldiers from 11 to 13. The reinforcement
// lists stay empty.
std::vector<LevelInfo> GameDatabase::getEliteLevelInfos() {
    return loadRows<LevelInfo>("getEliteLevelInfos", __LINE__, "SELECT * FROM EliteLevels",
                               [](const ColumnReader& row, LevelInfo& l) {
                                   l.levelId = row.integer(0);
                                   readLanes(row, l);
                                   // The amount is read as a real number and becomes a BigInteger
                                   // by multiplying 1 by it, whereas the normal levels read theirs
                                   // with big.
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

// Reading starts at column 2; the first two columns are not kept, so a record can be told only by
// its place in the list.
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

// Each soldier class has a table of its own: n = 3 reads SoldierBaseData_3. An int can add only
// digits or a minus sign, so the name needs no check; a number without a table gives an empty list
// and a log entry.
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

// The lists are split at "-", so a single name or description in these columns cannot contain a
// hyphen.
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
            // The table has no column for its kind, so the argument is captured and written into
            // each record.
            t.technologyType = kind;
            t.level = row.integer(0);
            t.requiredCourtLevel = row.integerFromText(1);
            t.bonus = static_cast<float>(row.realFromText(2));
            t.cost = row.big(3);
        });
}

// Columns 0 to 27 follow the order of the record's fields. The separators are not uniform: the
// number lists at 14 and 21 to 23 use "+", while the skill ladder at 10 and the text lists use
// "-".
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

// Has the signature loadRows expects and is passed to it directly as the fill function.
void readGeneralLevel(const ColumnReader& row, EnemyGeneralPropertyData& g) {
    g.level = row.integer(0);
    g.attack = row.big(1);
    g.defence = row.big(2);
    g.hp = row.big(3);
}

}  // namespace

// The general's enum value is the table's suffix, so renumbering GENERAL_TYPES would make generals
// read each other's tables.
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
    // The check below covers the whole table name, not the suffix: "3" alone would not pass as a
    // bare name, but "EnemyGeneral_3" does.
    const std::string table = "EnemyGeneral_" + name;
    const std::string sql = "SELECT * FROM " + table;
    if (!isBareSqlName(table)) {
        // The name comes from the data and becomes an identifier: refuse anything but a bare name.
        logStatementError("getEnemyGeneralPropertyDatas", __LINE__, sql, SQLITE_MISUSE);
        return {};
    }
    // The records follow the table's row order; the level is also stored in each record.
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
                                           // Split at "-": "2-5-9" makes the rule name three
                                           // generals.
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

// Works for any record with the four fields of DefBuildingData, which the building types inherit.
// The table name goes into the SQL unchecked, so it must be a fixed name from the code, as in the
// getters below.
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

// This and the next three getters differ only in record type and table. The separate types keep
// one building's list from being passed where another's is expected.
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

// The only loader that sorts: the store's order comes from the orderid column and not from the
// ids. Its lists split at "_", which leaves "-" and "+" free for use in titles and descriptions.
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

// Reads three columns; the record's text field stays empty.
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
                                         // Kept as text, so a target of any length comes through
                                         // unchanged.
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

// Returns the lines by dialogue number, so the outer index is the dialogue and gaps are empty
// lists. Within a dialogue the lines keep the order in which the table delivers them.
std::vector<std::vector<MsgBoxData>> GameDatabase::getMsgBoxData() {
    constexpr int kLinesPerDialogue = 100;
    // Starts with one empty group, so index 0 exists even when the table cannot be read.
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
        // Grows the list only when needed: line id 305 belongs to dialogue 3, so a list of one
        // becomes four, with 1 and 2 empty until lines for them arrive. Negative ids were put into
        // dialogue 0 above, which keeps the index valid.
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
        // "0.5-0.7" gives x 0.5 and y 0.7; if a number is missing, pieceAt supplies 0 for it.
        const std::vector<double> xy = row.reals(7);
        h.position = s2d::Vec2(static_cast<float>(pieceAt(xy, 0)), static_cast<float>(pieceAt(xy, 1)));
        // Stored unsplit; the reader of this field takes the prefix, frames and delay apart.
        h.animation = row.text(8);
    });
}

std::map<int, std::string> GameDatabase::getHaremDialogContentDataMap() {
    std::map<int, std::string> texts;
    // If an id occurs twice, the later row replaces the earlier text. When the query fails the map
    // is empty.
    forEachRow("getHaremDialogContentDataMap", __LINE__, "SELECT * FROM T_HaremDialogContent",
               [&](const ColumnReader& row) { texts[row.integer(0)] = row.text(1); });
    return texts;
}

// Groups the rows by the lady in column 0. That number is the outer index and is not repeated in
// the entries.
std::vector<std::vector<HaremDialogData>> GameDatabase::getHaremDialogDataVec() {
    // One list for each lady from the start, so every index below kHaremCount is valid even for a
    // lady without dialogues.
    std::vector<std::vector<HaremDialogData>> groups(kHaremCount);
    forEachRow("getHaremDialogDataVec", __LINE__, "SELECT * FROM T_HaremDialogInfo", [&](const ColumnReader& row) {
        const int lady = row.integer(0);
        // The number comes from the data and is used as an index below, so a row outside the range
        // is logged and skipped while the remaining rows are still read.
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
