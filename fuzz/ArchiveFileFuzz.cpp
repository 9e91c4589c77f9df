// A whole archive file as the start reads it: open, health check, restore, then every key of its
// row. Whatever the bytes, the start ends with a sound archive that the next start opens as it
// is, reading the same values; and it never refuses to play: only the device may stop a start,
// and this one never fails.
#include <sqlcipher/sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Data/DatabaseKey.h"
#include "Data/DerivedKeyCache.h"
#include "Data/GameDatabase.h"
#include "FuzzSupport.h"
#include "s2d/FileUtils.h"

namespace {

namespace fs = std::filesystem;

// The columns of the archive table, read through a connection of its own.
std::vector<std::string> columnsOf(const std::string& archive) {
    std::vector<std::string> columns;
    sqlite3* db = nullptr;
    // Keyed as the game keys it, so no input costs a derivation of its own.
    const std::optional<std::string> keySpec = DerivedKeyCache::keySpecForFile(archive, DatabaseKey::key());
    if (keySpec && sqlite3_open_v2(archive.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_key(db, keySpec->data(), static_cast<int>(keySpec->size()));
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA table_info(T_GameSave)", -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                const unsigned char* name = sqlite3_column_text(statement, 1);
                if (name != nullptr) columns.emplace_back(reinterpret_cast<const char*>(name));
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return columns;
}

// Every column of row 1 as the game's reads give it.
std::string rowText(GameDatabase* db, const std::vector<std::string>& columns) {
    std::string text;
    for (const std::string& column : columns) text += column + "=" + db->getValueForKeyFromGameA(column.c_str(), "-") + ";";
    return text;
}

size_t filesIn(const std::string& folder) {
    size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) count += entry.is_regular_file() ? 1 : 0;
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietEngine();
    fuzz::useScratchFolder();
    // A packaged template, as the game has: a start that cannot use the file starts from it (and
    // its salt's key is derived once, not for every input).
    const std::string package = fuzz::scratchFolder() + "package/";
    fs::create_directories(package);
    sqlite3* db = nullptr;
    sqlite3_open((package + GameDatabase::kArchiveFileName).c_str(), &db);
    const std::string key = DatabaseKey::key();
    sqlite3_key(db, key.data(), static_cast<int>(key.size()));
    sqlite3_exec(db, "CREATE TABLE T_GameSave (id integer primary key autoincrement); INSERT INTO T_GameSave VALUES (1)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    s2d::FileUtils::getInstance()->setSearchPaths({package});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameDatabase::resetInstance();
    for (const auto& entry : fs::directory_iterator(fuzz::scratchFolder())) {
        if (entry.is_regular_file()) fs::remove(entry.path());
    }
    const std::string archive = fuzz::scratchFolder() + GameDatabase::kArchiveFileName;
    std::ofstream(archive, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    GameDatabase* db = GameDatabase::getInstance();
    if (!db->archiveProblem().empty()) std::abort();
    const std::vector<std::string> columns = columnsOf(archive);
    const std::string first = rowText(db, columns);
    const size_t files = filesIn(fuzz::scratchFolder());
    // What the first start left is sound: the next one keeps no file aside and reads the same.
    GameDatabase::resetInstance();
    db = GameDatabase::getInstance();
    if (!db->archiveProblem().empty() || filesIn(fuzz::scratchFolder()) != files || rowText(db, columns) != first) {
        std::abort();
    }
    GameDatabase::resetInstance();
    return 0;
}
