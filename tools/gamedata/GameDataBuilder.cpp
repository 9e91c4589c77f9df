/*
 * Builds the encrypted game database and the archive template, each in a staging file that takes
 * the target's name only after its database is closed. The game database is filled in one
 * transaction: schema, then the table scripts, then the generators. The template is created
 * through a connection to the finished game database, so buildGameplay has to run first, with the
 * same key. An error on the way leaves the previous target in place.
 */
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
        // A run that was killed may have left its .part file behind; without this the schema would
        // be applied to a half-filled database.
        fs::remove(staging_);
    }
    ~StagedFile() {
        std::error_code ignored;
        // After a commit the staging name is gone and this does nothing; after an exception it
        // discards the partial file. The error_code overload keeps the destructor from throwing
        // during unwinding.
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
    // directory_iterator promises no order, so sorting makes the scripts run in the same sequence
    // on every machine.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

void buildGameplay(const std::string& dataDir, const std::string& outPath, const std::string& key) {
    StagedFile staged(outPath);
    {
        SqlDb db(staged.path(), key);
        // These must precede BEGIN, since SQLite refuses to change synchronous inside a
        // transaction. Giving up crash durability costs nothing here, as a broken staging file is
        // simply rebuilt.
        db.exec("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF;");
        db.exec("BEGIN");
        db.exec(readFile(dataDir + "/schema.sql"));
        for (const auto& file : tableSources(dataDir)) {
            try {
                db.exec(readFile(file));
            } catch (const SqlError& error) {
                // Rethrown with the script's path in front, because the SQL error alone would not
                // tell which table file failed.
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
    // True for 13 to 18 and for 20; general 19 stays locked.
    return (general >= 13 && general <= 18) || general == 20;
}

void buildArchiveTemplate(const std::string& outPath, const std::string& key, const std::string& gameplayPath) {
    StagedFile staged(outPath);
    {
        // Attached without a key of its own, the template takes the game data's key and salt, so
        // a start derives one page key for the archive and the game data, not two.
        SqlDb db(gameplayPath, key);
        // SQLCipher derives the key at the first read; an attach before it would take no key.
        if (!db.readable()) throw SqlError("cannot read " + gameplayPath);
        std::string quoted;
        // Doubles each single quote, so a folder named it's becomes it''s and the path stays one
        // SQL literal.
        for (const char c : staged.path()) quoted += c == '\'' ? std::string("''") : std::string(1, c);
        db.exec("ATTACH DATABASE '" + quoted + "' AS archive");
        // The three strings grow together in the loop, which keeps each value under its column.
        // General 0 adds a text column kHasUnlockedGeneral_0_Skill with '0', general 13 one with
        // '1'. The result is a single row with id 1.
        std::string create = "CREATE TABLE archive.T_GameSave (id integer primary key autoincrement";
        std::string insert = "INSERT INTO archive.T_GameSave (id";
        std::string values = "VALUES (1";
        for (int general = 0; general < balance::kGeneralCount; ++general) {
            const std::string column = "kHasUnlockedGeneral_" + std::to_string(general) + "_Skill";
            create += ", " + column + " text";
            insert += ", " + column;
            values += templateUnlocksGeneralSkill(general) ? ", '1'" : ", '0'";
        }
        db.exec(create + ");");
        db.exec(insert + ") " + values + ");");
        db.exec("DETACH DATABASE archive");
    }
    staged.commit();
}

}  // namespace gamedata
