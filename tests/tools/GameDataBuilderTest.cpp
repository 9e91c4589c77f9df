/*
 * Builds the game data from its text sources and compares the result with the packaged database,
 * inspects the packaged archive template, and checks that a failing build leaves no output behind.
 * Both builds write into a temporary directory named after the process id, cleared before use and
 * removed at the end. The comparison goes through a text dump of every table, so it is the rows
 * and their order that must agree, not the bytes of the files.
 */
#include "gamedata/GameDataBuilder.h"
#include "gamedata/SqlDb.h"

#include "Data/DatabaseKey.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Every row of every table, as text, in table-name order.
std::string dump(gamedata::SqlDb& db) {
    std::string text;
    for (const auto& table : db.tables()) {
        text += "#" + table + "\n";
        for (const auto& row : db.rows("SELECT * FROM " + table)) {
            for (const auto& value : row) {
                text += value + "|";
            }
            text += "\n";
        }
    }
    return text;
}

}  // namespace

TEST(GameDataBuilderTest, RebuildingFromTheSameSourcesGivesTheSameData) {
    const fs::path dir = fs::temp_directory_path() / ("quindar-gamedata-build-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    gamedata::buildGameplay(QUINDAR_GAMEDATA_SOURCES, (dir / "gameplay").string(), DatabaseKey::key());
    gamedata::SqlDb rebuilt((dir / "gameplay").string(), DatabaseKey::key());
    gamedata::SqlDb packaged(std::string(QUINDAR_GAMEDATA_DIR) + "/gameplay", DatabaseKey::key());
    const std::string once = dump(packaged);
    // Two empty dumps would compare equal, so the packaged one must first prove to hold real
    // content.
    EXPECT_GT(once.size(), 100000u);
    EXPECT_EQ(dump(rebuilt), once);
    EXPECT_FALSE(fs::exists(dir / "gameplay.part"));
    fs::remove_all(dir);
}

TEST(GameDataBuilderTest, ArchiveTemplateHoldsRowOneWithTheEntranceSkillsUnlocked) {
    gamedata::SqlDb archive(std::string(QUINDAR_GAMEDATA_DIR) + "/gameA", DatabaseKey::key());
    const auto rows = archive.rows("SELECT * FROM T_GameSave");
    ASSERT_EQ(rows.size(), 1u);
    const auto columns = archive.columns("T_GameSave");
    ASSERT_EQ(columns.size(), rows[0].size());
    EXPECT_EQ(rows[0][0], "1");
    for (int general = 0; general < 21; ++general) {
        const std::string key = "kHasUnlockedGeneral_" + std::to_string(general) + "_Skill";
        const auto it = std::find(columns.begin(), columns.end(), key);
        ASSERT_NE(it, columns.end()) << key;
        // Generals 13 to 18 and 20 start unlocked, seven of the 21; 19 lies between them and stays
        // "0".
        const bool entranceBuff = (general >= 13 && general <= 18) || general == 20;
        EXPECT_EQ(rows[0][it - columns.begin()], entranceBuff ? "1" : "0") << key;
    }
}

TEST(GameDataBuilderTest, BrokenSourcesFailTheBuildAndLeaveNoFile) {
    const fs::path dir = fs::temp_directory_path() / ("quindar-gamedata-broken-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "tables");
    // These sources are copied unchanged and the tables directory holds one bad statement, so that
    // statement is what the build has to fail on.
    for (const char* file : {"schema.sql", "states.tsv", "cities.tsv", "teams.tsv", "generals.tsv"}) {
        fs::copy_file(fs::path(QUINDAR_GAMEDATA_SOURCES) / file, dir / file);
    }
    {
        std::FILE* broken = std::fopen((dir / "tables" / "01_broken.sql").c_str(), "w");
        std::fputs("INSERT INTO NoSuchTable VALUES (1);\n", broken);
        std::fclose(broken);
    }
    const std::string out = (dir / "out" / "gameplay").string();
    try {
        gamedata::buildGameplay(dir.string(), out, DatabaseKey::key());
        ADD_FAILURE() << "the build accepted a statement on a missing table";
    } catch (const gamedata::SqlError& error) {
        // The error must name the source file, or whoever edits the tables could not tell which
        // one to mend.
        EXPECT_NE(std::string(error.what()).find("01_broken.sql"), std::string::npos) << error.what();
    }
    // Neither the final name nor the .part name may remain, or a half-built file could be taken
    // for a finished one.
    EXPECT_FALSE(fs::exists(out));
    EXPECT_FALSE(fs::exists(out + ".part"));
    fs::remove_all(dir);
}
