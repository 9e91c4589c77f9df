#include "gamedata/GameDataBuilder.h"

#include "gamedata/Generators.h"
#include "gamedata/SqlDb.h"
#include "gamedata/Tsv.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace gamedata {
namespace {

namespace fs = std::filesystem;

// Writes into a fresh temporary file beside the target; renamed once complete.
class StagedFile {
public:
    explicit StagedFile(const std::string& target) : target_(target), staging_(target + ".part") {
        fs::create_directories(fs::path(target).parent_path());
        fs::remove(staging_);
    }
    ~StagedFile() {
        std::error_code ignored;
        fs::remove(staging_, ignored);
    }
    const std::string& path() const { return staging_; }
    void commit() { fs::rename(staging_, target_); }

private:
    std::string target_;
    std::string staging_;
};

std::vector<std::string> tableSources(const std::string& dataDir) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(dataDir + "/tables")) {
        if (entry.is_regular_file() && entry.path().extension() == ".sql") {
            files.push_back(entry.path().string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

void buildGameplay(const std::string& dataDir, const std::string& outPath, const std::string& key) {
    StagedFile staged(outPath);
    {
        SqlDb db(staged.path(), key);
        db.exec("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF;");
        db.exec("BEGIN");
        db.exec(readFile(dataDir + "/schema.sql"));
        for (const auto& file : tableSources(dataDir)) {
            try {
                db.exec(readFile(file));
            } catch (const SqlError& error) {
                throw SqlError(file + ": " + error.what());
            }
        }
        generateMap(db, dataDir);
        generateGenerals(db, dataDir);
        generateEconomy(db);
        generateLevels(db);
        db.exec("COMMIT");
    }
    staged.commit();
}

bool templateUnlocksGeneralSkill(int general) {
    return (general >= 13 && general <= 18) || general == 20;
}

void buildArchiveTemplate(const std::string& outPath, const std::string& key) {
    StagedFile staged(outPath);
    {
        SqlDb db(staged.path(), key);
        std::string create = "CREATE TABLE T_GameSave (id integer primary key autoincrement";
        std::string insert = "INSERT INTO T_GameSave (id";
        std::string values = "VALUES (1";
        for (int general = 0; general < balance::kGeneralCount; ++general) {
            const std::string column = "kHasUnlockedGeneral_" + std::to_string(general) + "_Skill";
            create += ", " + column + " text";
            insert += ", " + column;
            values += templateUnlocksGeneralSkill(general) ? ", '1'" : ", '0'";
        }
        db.exec(create + ");");
        db.exec(insert + ") " + values + ");");
    }
    staged.commit();
}

}  // namespace gamedata
