/*
 * Gives a test its own package and writable folders under the system's temporary directory and
 * points the shared file utilities at them, so that GameDatabase works on files the test has
 * written. Packaged files have to be written before start(), which drops the current instance and
 * makes a new one. Destruction drops the instance first, then restores the earlier paths and
 * deletes the folders.
 */
#include "Data/DatabaseFixture.h"

#include <sqlcipher/sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>

#include "Data/DatabaseKey.h"
#include "Data/GameDatabase.h"
#include "s2d/FileUtils.h"

namespace fs = std::filesystem;

DatabaseFixture::DatabaseFixture() {
    static std::atomic<int> counter{0};
    // Process id and counter together keep the folders apart: in process 812 the first two
    // fixtures get quindar-db-812-0 and quindar-db-812-1.
    root_ = fs::temp_directory_path() /
            ("quindar-db-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(root_);
    fs::create_directories(packageDir());
    fs::create_directories(writableDir());
    s2d::FileUtils* files = s2d::FileUtils::getInstance();
    previousWritable_ = files->getWritablePath();
    previousSearchPaths_ = files->getSearchPaths();
    files->setWritablePath(writablePath());
    files->setSearchPaths({packageDir().string() + "/"});
}

DatabaseFixture::~DatabaseFixture() {
    GameDatabase::resetInstance();
    s2d::FileUtils* files = s2d::FileUtils::getInstance();
    files->setWritablePath(previousWritable_);
    files->setSearchPaths(previousSearchPaths_);
    // The overload with an error code reports a failure without throwing; an exception leaving a
    // destructor would end the process.
    std::error_code ec;
    fs::remove_all(root_, ec);
}

void DatabaseFixture::packageGamePlay(const std::string& sql) const {
    writeEncryptedDatabase(packageDir() / GameDatabase::kGamePlayFileName, sql, testKey());
}

void DatabaseFixture::packageArchiveTemplate(const std::string& sql) const {
    writeEncryptedDatabase(packageDir() / GameDatabase::kArchiveFileName, sql, testKey());
}

void DatabaseFixture::start() const {
    GameDatabase::resetInstance();
    GameDatabase::getInstance();
}

std::string DatabaseFixture::testKey() { return DatabaseKey::key(); }

std::string DatabaseFixture::firstBytes(const std::filesystem::path& path, size_t count) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    // Asking for 16 bytes of a 10-byte file gives 10, and a file that cannot be opened gives an
    // empty string.
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

sqlite3* DatabaseFixture::openSecondArchiveConnection() const {
    sqlite3* db = nullptr;
    const std::string path = writablePath() + GameDatabase::kArchiveFileName;
    sqlite3_open(path.c_str(), &db);
    const std::string key = testKey();
    sqlite3_key(db, key.data(), static_cast<int>(key.size()));
    return db;
}

bool DatabaseFixture::writeEncryptedDatabase(const fs::path& path, const std::string& sql, const std::string& key) {
    fs::remove(path);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
              sqlite3_key(db, key.data(), static_cast<int>(key.size())) == SQLITE_OK;
    char* error = nullptr;
    // One transaction: a commit per statement would re-encrypt the pages every time.
    const std::string script = "BEGIN;" + sql + ";COMMIT;";
    // sqlite3_exec stops at the first failing statement, so COMMIT is not reached and closing the
    // connection rolls the whole script back.
    if (ok && sqlite3_exec(db, script.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "fixture SQL failed: %s\n", error ? error : "?");
        ok = false;
    }
    sqlite3_free(error);
    sqlite3_close(db);
    return ok;
}
