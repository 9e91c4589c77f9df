/*
 * Generates a small game database as SQL text and gives each test a clean run over it. The
 * database is packaged once per suite; before each test the singletons are dropped, the archive
 * file is deleted and the game data is loaded again. The order matters throughout: singletons go
 * before the files they work on, and the files are started before anything reads them. The archive
 * helpers listen in on the statements a step runs and judge whether they form a single
 * transaction.
 */
#include "GamePlayData/EconomyFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Battle/BattleStage/FightingStage/BuffManager/BuffManager.h"
#include "Common/GameSingletons.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "MainScreen/HaremManager.h"
#include "MainScreen/OnHookCoinFlight.h"
#include "GamePlayData/GamePlayData.h"
#include "s2d/Ref.h"

// Static because it belongs to the suite, not to one test: set in SetUpTestSuite, released in
// TearDownTestSuite, and made anew for the next suite.
std::unique_ptr<DatabaseFixture> EconomyTest::files_;

namespace {

std::string readSchema() {
    // Two levels up from the fixtures directory, so the tests use the project's own schema and not
    // a copy. If the file cannot be opened the result is an empty string, with no error here.
    const std::filesystem::path path = std::filesystem::path(QUINDAR_TEST_FIXTURES) / ".." / ".." / "data" / "schema.sql";
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}


// The army: generals 0 to 6 (position = id), their level tables, enemy generals, the skill rows
// (row k - 1 has effect kind k), awakening, skill upgrades, soldiers and technologies.
std::string armySql() {
    std::ostringstream sql;
    // The fields hold packed lists. ladder and values have the same number of entries in each row,
    // as do weaponKinds and weaponValues, so a change to one needs the same change in the other.
    struct General {
        const char* ladder;
        const char* values;
        const char* numbers;
        const char* weaponKinds;
        const char* weaponValues;
    };
    // The place in this array becomes the id through the counter below, so a row put in the middle
    // renumbers the generals after it.
    const General generals[] = {
        {"11-5-5-11-13-16", "1.5-100-250-2.0-0.3-0.2", "10+20", "0+2+0", "0.1+0.2+0.05"},
        {"13-13-13-13-13", "0.25-0.5-0.5-0.5-0.5", "15+30", "", ""},
        {"10-1-3-4", "0.5-400-30-0.1", "5+5", "", ""},
        {"17", "0", "5+5", "", ""},
        {"18-14", "1.0-0.2", "12+24", "", ""},
        {"12", "1.5", "5+5", "2+2+2", "0.1+0.1+0.1"},
        {"5", "30", "5+5", "0+1+5", "0.1+0.0+0.0"},
    };
    int id = 0;
    for (const General& g : generals) {
        sql << "INSERT INTO MyGeneralsOverview VALUES (" << id << ", 'general" << id << "', 0, 1, 1, '', '', '', '', "
            << "'', '" << g.ladder << "', '" << g.values << "', '500', '800', '" << g.numbers << "', '0', '100', '1', "
            << "'', '', '', '" << g.weaponKinds << "', '" << g.weaponValues << "', '', '', '1.0', 10, 10);";
        // Level 2, for example, gets 1100, 20, 2000 and 100. The table name carries the general's
        // id, so the schema must have one such table for each row above.
        for (int level = 1; level <= 3; ++level) {
            sql << "INSERT INTO MyGeneral_" << id << " VALUES (" << level << ", '" << 900 + level * 100 << "', '"
                << level * 10 << "', '" << level * 1000 << "', '" << level * 50 << "', '');";
        }
        ++id;
    }
    // The storyline tests need 1005, 1012 and 1020 to be here and 1777 to be absent.
    const int enemies[] = {1005, 1300, 1012, 1020, 1099, 1234, 1301, 2005, 2150, 950};
    for (int enemy : enemies) {
        sql << "INSERT INTO EnemyGeneralsOverview VALUES (" << enemy << ", 'enemy" << enemy << "', 1, 1, '', '', 1001);";
    }
    for (int level = 1; level <= 3; ++level) {
        // Multiples of 11 here and of 22 in the next table, so at the same level the value tells
        // which table was read.
        sql << "INSERT INTO EnemyGeneral_S1 VALUES (" << level << ", '" << level * 11 << "', '1', '1');";
        sql << "INSERT INTO EnemyGeneral_1003 VALUES (" << level << ", '" << level * 22 << "', '1', '1');";
    }
    for (int kind = 1; kind <= 19; ++kind) sql << "INSERT INTO GeneralSkill VALUES (" << kind << ", 0, 'skill');";
    for (int step = 0; step < 4; ++step) sql << "INSERT INTO AwakeningData VALUES (" << step << ", '" << step * 10 << "');";
    for (int level = 1; level <= 3; ++level) {
        sql << "INSERT INTO GeneralSkillUpgData VALUES (" << level << ", '" << level * 100 << "');";
    }
    sql << "INSERT INTO BuffLevelData VALUES (1, 7, 2, '1-2');";
    // Soldier types have different numbers of levels, so a limit taken from another type can show.
    // The first value names its row: 2003 is type 1 at level 3.
    const int soldierRows[] = {3, 5, 2, 2};
    for (int t = 0; t < 4; ++t) {
        for (int level = 1; level <= soldierRows[t]; ++level) {
            sql << "INSERT INTO SoldierBaseData_" << t << " VALUES (" << level << ", '" << (t + 1) * 1000 + level
                << "', '" << level << "', '" << level * 10 << "', '" << level * 5 << "', 6);";
        }
    }
    for (int arm = 1; arm <= 3; ++arm) {
        sql << "INSERT INTO SoldierTrainData VALUES (" << arm << ", 'a-b-c-d', 'b-b-b-b', 'd-d-d-d', '10-20-30-0');";
    }
    for (int kind = 0; kind < 4; ++kind) {
        // Technology levels count from 0, unlike the level tables above, which start at 1.
        for (int level = 0; level < 3; ++level) {
            sql << "INSERT INTO StateTechnology_" << kind << " VALUES (" << level << ", '1', '" << level * 0.1 << "', '"
                << level * 100 << "');";
        }
    }
    return sql.str();
}

}  // namespace

std::string EconomyTest::gamePlaySql() {
    std::ostringstream sql;
    // The schema goes first, as the inserts below need its tables.
    sql << readSchema();
    // The ledger tests count on the 50 diamonds and 7 prestige set here.
    sql << "INSERT INTO T_Assets VALUES (1, '100', '50', '7', '10');";
    for (int m = 0; m < kMinisters; ++m) {
        sql << "INSERT INTO Minister VALUES (" << m << ", 'minister" << m << "', 't', '0', 0.0, '0', 0.0, '1+1', "
            << "'kowtow_m" << m << "_-1-4', '0.5-0.5', 'portrait', '', '', '', '', 1, '0.05', '0', '" << m * 7 << "');";
    }
    for (int level = 1; level <= kLadderLevels; ++level) {
        sql << "INSERT INTO MinisterData VALUES (" << level;
        // One row holds a level for 28 ministers, three columns each. All are filled although only
        // four ministers exist, because an insert without column names must give every column.
        // Minister 3 at level 2 costs 3020 and yields 302.
        for (int m = 0; m < 28; ++m) sql << ", '" << m * 1000 + level * 10 << "', '" << m * 100 + level << "', ''";
        sql << ");";
    }
    for (int r = 0; r < kRunners; ++r) {
        sql << "INSERT INTO T_Runners VALUES (" << r << ", 'runner', 'd', 0.4, 0.1, '40', 1.5, '1+1', "
            << "'kowtow_r_-1-4', '0.1-0.2', 'pic');";
    }
    sql << "INSERT INTO Office VALUES (1, 0, 'first');INSERT INTO Office VALUES (2, 5, 'second');";
    for (int level = 1; level <= kCourtLevels; ++level) {
        sql << "INSERT INTO CourtLevelData VALUES (" << level << ", '" << level * 100 << "', '" << level * 5 << "');";
    }
    for (int step = 1; step <= kCourtSteps; ++step) {
        sql << "INSERT INTO CourtStepData VALUES (" << step << ", '" << step * 2 << "', '" << step * 1000 << "', '1.5');";
    }
    sql << "INSERT INTO DrumsDatas VALUES (0, '100', '2', '0.25', '10+20+30');";
    sql << armySql();
    return sql.str();
}

void EconomyTest::SetUpTestSuite() {
    files_ = std::make_unique<DatabaseFixture>();
    files_->packageGamePlay(gamePlaySql());
}

void EconomyTest::TearDownTestSuite() {
    resetSingletons();
    files_.reset();
}

// A singleton that neither these calls nor the general reset covers would carry its state into the
// next test.
void EconomyTest::resetSingletons() {
    OnHookCoinFlight::destroyInstance();
    HaremManager::destroyInstance();
    BuffManager::destroyInstance();
    GameSingletons::reset();
}

void EconomyTest::SetUp() {
    resetSingletons();
    // The database lets go of the archive before the file is deleted. Removing a file that does
    // not exist is no error, so the first test passes here too.
    GameDatabase::resetInstance();
    std::filesystem::remove(files_->writableDir() / GameDatabase::kArchiveFileName);
    restart();
}

void EconomyTest::TearDown() {
    resetSingletons();
    // What was handed to the release pool goes as it would at the end of a frame.
    s2d::AutoreleasePool::getInstance()->clear();
}

// Keeps the archive file, so what a test stored before the call is found again, as after closing
// and reopening the game. archive_ has to be fetched anew, because the reset ended the manager it
// pointed to.
void EconomyTest::restart() {
    resetSingletons();
    files_->start();
    archive_ = GameArchiveManager::getInstance();
    GamePlayData::getInstance()->loadDataFromGamePlay();
}

std::string EconomyTest::stored(const std::string& key) const {
    return GameDatabase::getInstance()->getValueForKeyFromGameA(key.c_str(), "<none>");
}

std::vector<std::string> EconomyTest::archiveStatementsOf(const std::function<void()>& step) {
    std::vector<std::string> statements;
    // Returning false lets the statement run, so the step has its real effect. The hook writes
    // into a local vector and is therefore cleared before the function returns.
    GameDatabase::setArchiveFaultHook([&statements](const std::string& sql) {
        statements.push_back(sql);
        return false;
    });
    step();
    GameDatabase::setArchiveFaultHook(nullptr);
    return statements;
}

bool EconomyTest::isOneCommit(const std::vector<std::string>& statements) {
    // Three is the least that counts: BEGIN IMMEDIATE, one write, COMMIT. An empty transaction or
    // a lone write outside one is refused.
    if (statements.size() < 3 || statements.front() != "BEGIN IMMEDIATE" || statements.back() != "COMMIT") return false;
    // Two transactions in a row also begin and end correctly, so the statements between are
    // searched for another boundary. rfind with position 0 matches only at the start of the text.
    for (size_t i = 1; i + 1 < statements.size(); ++i) {
        if (statements[i] == "COMMIT" || statements[i].rfind("BEGIN", 0) == 0) return false;
    }
    return true;
}
