/*
 * Prepares a scratch folder named after the process, with a package part to read from and a
 * writable part, and opens GameDatabase on it. The game data is either a copy of the file named by
 * the environment or SQL text, the schema followed by generated rows, run into a new encrypted
 * SQLite file. The order matters: files first, then the search paths, then the database. The
 * destructor undoes it in reverse, resetting the database before deleting the folder.
 */
#include "BenchGameData.h"

#include <sqlcipher/sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Data/DatabaseKey.h"
#include "Data/GameDatabase.h"
#include "s2d/FileUtils.h"
#include "s2d/Log.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string. For the schema that means the inserts find
// no tables, the SQL fails and ready() stays false.
std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Rows of `count` copies of the values, with %d replaced by the row number.
void rows(std::string& sql, const char* table, int count, const std::string& values) {
    for (int i = 1; i <= count; ++i) {
        std::string row = values;
        // The search restarts from the front after each replacement and ends because digits never
        // form a new %d. Other marks such as %s or %.0f stay in the text as they are. The values
        // are pasted in as SQL, so "1000 + %d" is worked out by SQLite: 1001 for the first row.
        for (size_t at = row.find("%d"); at != std::string::npos; at = row.find("%d")) {
            row.replace(at, 2, std::to_string(i));
        }
        sql += "INSERT INTO " + std::string(table) + " VALUES (" + row + ");\n";
    }
}

std::string generatedSql() {
    std::string sql = readText(fs::path(QUINDAR_SOURCE_DIR) / "data" / "schema.sql");
    // One transaction around all the inserts; otherwise SQLite would commit each row on its own,
    // which is far slower.
    sql += "BEGIN;\n";
    rows(sql, "T_Assets", 1, "%d, '100', '50', '0', '10'");
    rows(sql, "T_Battle", 1, "%d, 90, 90, 1.0, 0");
    rows(sql, "T_SoldierAnimations", 40,
         "1000 + %d, 'look%d', 'a1_-1-8', 'a2_-1-8', 'c_-1-8', 'd_-1-8', 'h_-1-8', 'i_-1-8', 'p_-1-8'");
    rows(sql, "Minister", 28,
         "%d, 'minister', 'second', '1', 1.0, '2', 2.0, '1+1', 'kowtow_m%d_-1-12', '0.5-0.5', 'portrait', '1-2', "
         "'a-b', 'c-d', 'text', 1, '25', '0', '1000000000000000'");
    // One level column, then three columns for each of the 28 ministers inserted above: 85 in all.
    // Row 12 gives '12345678901234567812'; from row 10 on these numbers no longer fit a signed
    // 64-bit integer, so they are quoted as text.
    std::string ladder = "%d";
    for (int j = 0; j < 28; ++j) ladder += ", '123456789012345678%d', '98765432109876%d', ''";
    rows(sql, "MinisterData", 200, ladder);
    rows(sql, "MinisterSkill", 7, "%d, '皇帝技能冷却减少%.0f分钟'");
    rows(sql, "T_Runners", 6, "%d, 'runner', 'desc', 0.4, 0.1, '40', 1.5, '1+1', 'kowtow_r_-1-7', '0.1-0.2', 'pic'");
    rows(sql, "Office", 10, "%d, %d, 'title'");
    rows(sql, "CourtLevelData", 100, "%d, '1000%d', '%d'");
    rows(sql, "CourtStepData", 5, "%d, '%d', '1000', '1.5'");
    rows(sql, "DrumsDatas", 6, "%d, '100', '2', '0.25', '10+20+30'");
    rows(sql, "State", 13, "%d, 'state', '1-2-3-4-5-6-7'");
    rows(sql, "City", 92,
         "%d, 1, 'city', 'plate', '0.5', '0.25', '1-2-3-4-5-6', '1+2+3', '5', '2-3-4', '%d-200-7', 3, 2, 1");
    rows(sql, "Team", 12, "%d, 'force', '1-2-3-4-5-6-7-8', '200-0-0'");
    rows(sql, "NormalLevels", 552,
         "%d, 1001, 5, 1002, 6, 1003, 7, '100%d', '20', '30', 'S1-S1-1004', '6+6+4', '1+2+3', '0', 'S1', '0'");
    rows(sql, "EliteLevels", 276, "%d, 1101, 8, 1102, 9, 1103, 10, '2.5e3', '40', '2', '50', 'S1-1003-S1', 15, '5+5+5', '2+2+2'");
    for (int t = 0; t < 4; ++t) {
        // The temporary string holding the table name lives until the call returns, so its c_str()
        // stays valid inside rows.
        rows(sql, ("SoldierBaseData_" + std::to_string(t)).c_str(), 300, "%d, '10%d', '5%d', '100%d', '50%d', 6");
        rows(sql, ("StateTechnology_" + std::to_string(t)).c_str(), 21, "%d, '%d', '0.02', '500%d'");
    }
    rows(sql, "SoldierTrainData", 3, "%d, 'a-b-c-d', 'b1-b2-b3-b4', 'd1-d2-d3-d4', '10-20-30-0'");
    rows(sql, "MyGeneralsOverview", 21,
         "%d, 'general', 2, 1, 3, '1', 'portrait', 'p7', 'p8', 'n1-n2-n3', '11-1-5-3-11-7-8-9-2-19', "
         "'1.5-500-100-50-2.0-0.1-0.05-20-0.1-0.1', '1000', '2000', '10+20', '1', '300', '4', 'w1-w2-w3', "
         "'t1-t2-t3', 'locked', '0+1+2', '0.1+0.2+0.3', '10+20+30', 'f1-f2-f3', '1.25', 30, 40");
    // One table per row of MyGeneralsOverview, but numbered from 0 to 20 while the rows count from
    // 1 to 21.
    for (int g = 0; g < 21; ++g) {
        rows(sql, ("MyGeneral_" + std::to_string(g)).c_str(), 600, "%d, '1%d', '2%d', '3%d', '4%d', 'note'");
    }
    rows(sql, "EnemyGeneralsOverview", 40, "1000 + %d, 'enemy', 1, 2, 'text', 'portrait', 1001");
    // The suffixes S1, 1003 and 1004 also appear in the level rows above, so a new name used there
    // needs its table here.
    for (const char* table : {"EnemyGeneral_S1", "EnemyGeneral_1003", "EnemyGeneral_1004"}) {
        rows(sql, table, 600, "%d, '5%d', '6%d', '7%d'");
    }
    rows(sql, "GeneralSkill", 19, "%d, 0, '攻击+%s'");
    rows(sql, "AwakeningData", 6, "%d, '12'");
    rows(sql, "GeneralSkillUpgData", 12, "%d, '34'");
    rows(sql, "BuffLevelData", 10, "%d, %d, 6, '16-20'");
    for (const char* table : {"T_Def_LiuXingNu", "T_Def_YuNiChi", "T_Def_GongJianTa", "T_Def_DiCiTai"}) {
        rows(sql, table, 101, "%d, '100%d', '10%d', 50%d");
    }
    rows(sql, "T_Store", 19, "%d, 'icon', 'title_a', '%s铜钱', 2, '20', '5_2', %d");
    rows(sql, "T_Cards", 7, "%d - 1, 0.1, 'card', 'icon', '1', '2'");
    rows(sql, "T_AchievementType", 7, "%d, %d, 5");
    rows(sql, "T_AchievementData", 35, "%d, 1, 'a-b-c', 1, '1000%d', 20");
    rows(sql, "ActiveEventData", 12, "%d, '磕头%s次', '100', '5', '1.5', '10', 'icon'");
    // Integer division groups the ids by five: row 1 gives 1, row 5 gives 0, and row 7 gives 6 / 5
    // * 100 + 2 = 102.
    rows(sql, "T_MsgBox", 115, "(%d - 1) / 5 * 100 + %d % 5, 'speaker', 'page1 page2', 'portrait', 0");
    rows(sql, "T_Harem", 12, "%d - 1, 'lady', %d, '100-300-600-1000-1500', '1-2-3-4-5', '0.5-1-1.5-2-2.5', 0.75, '0.25-0.5', 'mini_-1-6-0.15'");
    rows(sql, "T_HaremDialogContent", 36, "%d, 'text'");
    // Three rows share each first value, from 0 to 11, and the second runs from 1 to 36 like the
    // ids of T_HaremDialogContent.
    rows(sql, "T_HaremDialogInfo", 36, "(%d - 1) / 3, '%d', 0, '0.5-0.3-0.2-0.5-0.5'");
    sql += "COMMIT;\n";
    return sql;
}

bool writeEncrypted(const fs::path& path, const std::string& sql) {
    // A leftover file would already hold the tables, or be encrypted under another key, so writing
    // starts from nothing.
    fs::remove(path);
    const std::string key = DatabaseKey::key();
    sqlite3* db = nullptr;
    // The key must be set before the first statement, or the new file would not be encrypted with
    // it. The chain stops at the first step that fails.
    bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
              sqlite3_key(db, key.data(), static_cast<int>(key.size())) == SQLITE_OK &&
              sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // Runs after a failure too, since sqlite3_open usually hands out a handle even then; closing a
    // null one does nothing.
    sqlite3_close(db);
    return ok;
}

}  // namespace

std::string BenchGameData::generatedGamePlaySql() { return generatedSql(); }

BenchGameData& BenchGameData::get() {
    static BenchGameData instance;
    return instance;
}

BenchGameData::BenchGameData() {
    const fs::path root = fs::temp_directory_path() / ("quindar-bench-" + std::to_string(::getpid()));
    root_ = root.string();
    fs::create_directories(root / "package");
    fs::create_directories(root / "writable");
    const char* real = std::getenv("QUINDAR_BENCH_GAMEPLAY");
    if (real != nullptr) {
        // copy_file throws if it fails, so ready_ becomes true only after a finished copy.
        fs::copy_file(real, root / "package" / "gameplay", fs::copy_options::overwrite_existing);
        ready_ = true;
    } else {
        ready_ = writeEncrypted(root / "package" / "gameplay", generatedSql());
    }
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anything reads it.
    std::ofstream(root / "package" / "Storyline.json") << "{}";
    s2d::setLogLevel(s2d::LogLevel::Off);
    s2d::FileUtils::getInstance()->setWritablePath((root / "writable").string() + "/");
    s2d::FileUtils::getInstance()->setSearchPaths({(root / "package").string() + "/"});
    // Called for its effect of creating the instance, and only now that both paths are set. This
    // happens even when ready_ is false, so callers need to check ready().
    GameDatabase::getInstance();
}

BenchGameData::~BenchGameData() {
    GameDatabase::resetInstance();
    // With an error code remove_all reports a failed deletion instead of throwing, which in a
    // destructor would end the process.
    std::error_code ec;
    fs::remove_all(root_, ec);
}
