#pragma once
#include <sqlcipher/sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace gamedata {

// Thrown for any SQLite failure while building; the message names the statement, never the key.
class SqlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One keyed SQLite connection, closed when it goes out of scope.
class SqlDb {
public:
    // Opens (or creates) the file and keys it; an empty key leaves the file in plain text.
    SqlDb(const std::string& path, const std::string& key);
    ~SqlDb();
    SqlDb(const SqlDb&) = delete;
    SqlDb& operator=(const SqlDb&) = delete;

    sqlite3* handle() const { return db_; }

    // Runs one or more statements; throws on failure.
    void exec(const std::string& sql);
    // Whether the key opens the file (a wrong key or a plain file fails the first read).
    bool readable();

    // Every row of a query, each column as text (NULL as the empty text).
    std::vector<std::vector<std::string>> rows(const std::string& sql);
    // The column names of a table, in order.
    std::vector<std::string> columns(const std::string& table);
    // The names of every table, in name order.
    std::vector<std::string> tables();

private:
    sqlite3* db_ = nullptr;
};

// A prepared INSERT of one row at a time into a table of n columns; every value is bound as
// text, integer or real according to the column's declared type.
class RowInserter {
public:
    RowInserter(SqlDb& db, const std::string& table);
    ~RowInserter();
    RowInserter(const RowInserter&) = delete;
    RowInserter& operator=(const RowInserter&) = delete;

    // values.size() must equal the table's column count.
    void insert(const std::vector<std::string>& values);

private:
    sqlite3_stmt* stmt_ = nullptr;
    std::string table_;
    std::vector<char> kinds_;  // 'i' integer, 'r' real, 't' text, per column
};

}  // namespace gamedata
