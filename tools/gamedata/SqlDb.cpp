/*
 * Wraps a SQLite connection and a reusable INSERT statement, turning failures of opening, querying
 * and inserting into SqlError. Query results travel as rows of text, and the schema helpers are
 * built on the same rows() call. RowInserter reads a table's declared types once, then uses them
 * to convert each text value back to a typed binding. It borrows the connection of the SqlDb it is
 * given, so it must be destroyed before that SqlDb.
 */
#include "gamedata/SqlDb.h"

#include <cstdlib>

namespace gamedata {

SqlDb::SqlDb(const std::string& path, const std::string& key) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
        // The message is copied before the close because its text belongs to the handle. Closing
        // by hand is needed since the destructor does not run when a constructor throws.
        std::string message = "cannot open " + path + ": " + sqlite3_errmsg(db_);
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqlError(message);
    }
    // Keying has to precede any read or write of the database. Success here does not prove the key
    // right, as no page is decrypted yet; readable() forces that first read.
    if (!key.empty() && sqlite3_key(db_, key.data(), static_cast<int>(key.size())) != SQLITE_OK) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqlError("cannot key " + path);
    }
}

SqlDb::~SqlDb() {
    if (db_ != nullptr) {
        sqlite3_close(db_);
    }
}

void SqlDb::exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error != nullptr ? error : "unknown error";
        // SQLite allocated this text, so it is freed here, after the copy into message and before
        // the throw.
        sqlite3_free(error);
        std::string head = sql.substr(0, 120);
        throw SqlError("SQL failed (" + message + "): " + head);
    }
}

bool SqlDb::readable() {
    return sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::vector<std::vector<std::string>> SqlDb::rows(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        throw SqlError(std::string("cannot prepare (") + sqlite3_errmsg(db_) + "): " + sql);
    }
    std::vector<std::vector<std::string>> result;
    const int count = sqlite3_column_count(stmt);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<std::string> row;
        row.reserve(count);
        for (int c = 0; c < count; ++c) {
            const unsigned char* text = sqlite3_column_text(stmt, c);
            // The pointer is valid only until the next step, so the text is copied now. NULL and
            // empty text look the same to the caller.
            row.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
        }
        result.push_back(std::move(row));
    }
    // Finalized before the check so that the statement is released on the error path too.
    sqlite3_finalize(stmt);
    if (step != SQLITE_DONE) {
        throw SqlError(std::string("query failed (") + sqlite3_errmsg(db_) + "): " + sql);
    }
    return result;
}

std::vector<std::string> SqlDb::columns(const std::string& table) {
    std::vector<std::string> names;
    // Field 1 of each table_info row is the column's name and field 2 its declared type. An
    // unknown table yields no rows, hence an empty list.
    for (const auto& row : rows("PRAGMA table_info(" + table + ")")) {
        names.push_back(row.at(1));
    }
    return names;
}

std::vector<std::string> SqlDb::tables() {
    std::vector<std::string> names;
    for (const auto& row : rows("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")) {
        names.push_back(row.at(0));
    }
    return names;
}

RowInserter::RowInserter(SqlDb& db, const std::string& table) : table_(table) {
    for (const auto& info : db.rows("PRAGMA table_info(" + table + ")")) {
        const std::string& type = info.at(2);
        // The match is exact: a column declared "INT" or "integer" is bound as text. Columns
        // INTEGER, TEXT, REAL give 'i', 't', 'r' and the SQL "VALUES (?,?,?)".
        kinds_.push_back(type == "INTEGER" ? 'i' : type == "REAL" ? 'r' : 't');
    }
    if (kinds_.empty()) {
        throw SqlError("no table " + table);
    }
    std::string sql = "INSERT INTO " + table + " VALUES (";
    for (size_t i = 0; i < kinds_.size(); ++i) {
        sql += i == 0 ? "?" : ",?";
    }
    sql += ")";
    if (sqlite3_prepare_v2(db.handle(), sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) {
        throw SqlError(std::string("cannot prepare insert into ") + table + ": " + sqlite3_errmsg(db.handle()));
    }
}

RowInserter::~RowInserter() {
    sqlite3_finalize(stmt_);
}

void RowInserter::insert(const std::vector<std::string>& values) {
    if (values.size() != kinds_.size()) {
        throw SqlError(table_ + ": row of " + std::to_string(values.size()) + " values for " +
                       std::to_string(kinds_.size()) + " columns");
    }
    // A statement that has been stepped refuses new bindings until it is reset. Old bindings
    // survive the reset, but the count check above ensures that every slot is overwritten.
    sqlite3_reset(stmt_);
    for (size_t i = 0; i < values.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        switch (kinds_[i]) {
        case 'i':
            // Text without leading digits converts to 0, so an empty value is stored as 0 and not
            // as NULL.
            sqlite3_bind_int64(stmt_, slot, std::strtoll(values[i].c_str(), nullptr, 10));
            break;
        case 'r':
            sqlite3_bind_double(stmt_, slot, std::strtod(values[i].c_str(), nullptr));
            break;
        default:
            // SQLITE_TRANSIENT makes SQLite take its own copy, so the statement never points into
            // the caller's strings after insert returns.
            sqlite3_bind_text(stmt_, slot, values[i].c_str(), static_cast<int>(values[i].size()), SQLITE_TRANSIENT);
            break;
        }
    }
    if (sqlite3_step(stmt_) != SQLITE_DONE) {
        throw SqlError("insert into " + table_ + " failed: " + sqlite3_errmsg(sqlite3_db_handle(stmt_)));
    }
}

}  // namespace gamedata
