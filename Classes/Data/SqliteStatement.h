#pragma once
#include <sqlcipher/sqlite3.h>

// What the database code shares around SQLite's calls: a prepared statement finalized whichever
// way its scope is left, and a statement run whole with its error text released.
struct SqliteStatement {
    sqlite3_stmt* handle = nullptr;
    SqliteStatement() = default;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement() { sqlite3_finalize(handle); }

    // The result code is the caller's to judge.
    static int execute(sqlite3* db, const char* sql) {
        char* error = nullptr;
        const int result = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        sqlite3_free(error);
        return result;
    }
};
