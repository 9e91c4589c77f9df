/*
 * Builds a small map catalogue as SQL text and reloads the shared game data around each test so
 * that it is read from those tables. Cities, states, teams and generals refer to each other by id,
 * so the helper functions and the literal rows have to agree. SetUp and TearDown wrap the base
 * fixture's own steps in opposite order. The recorder at the end keeps the city updates it is told
 * about, together with the archive's level index at that moment.
 */
#include "GameArchiveManager/MapFixture.h"

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"
#include "GeneralData/GeneralDataHelper.h"

namespace {

// State 1 has cities 1 to 3, state 2 has 4 and 5, and from 6 on each city has its own state: 6
// gives 3, 16 gives 13. The State rows must list the same split.
int stateOfCity(int city) {
    if (city <= 3) return 1;
    if (city <= 5) return 2;
    return city - 3;
}

std::string levelList(int city) {
    std::string list;
    // Six consecutive levels per city, joined by hyphens: city 2 gives 7-8-9-10-11-12. The hyphen
    // is left out only before the first.
    for (int level = 6 * city - 5; level <= 6 * city; ++level) list += (list.empty() ? "" : "-") + std::to_string(level);
    return list;
}

// The values follow the column order of the City table, since the insert names no columns. Cities
// 2 and 3 carry fragments for generals 5 and 6, and cities 2 and 4 carry pills.
std::string cityRow(int city) {
    std::string pills = "0";
    int general = 0;
    int fragments = 0;
    if (city == 2) pills = "30", general = 5, fragments = 4;
    if (city == 3) general = 6, fragments = 2;
    if (city == 4) pills = "5";
    return "(" + std::to_string(city) + "," + std::to_string(stateOfCity(city)) + ",'city" + std::to_string(city) +
           "','pic','0.5','0.5','" + levelList(city) + "','','" + pills + "','','" + std::to_string(city) + "-0-0'," +
           std::to_string(general) + "," + std::to_string(fragments) + ",1)";
}

}  // namespace

std::string MapTest::extraGamePlaySql() const {
    std::string sql =
        "CREATE TABLE State (id INTEGER, name TEXT, cities TEXT);"
        "INSERT INTO State VALUES (1,'s1','1-2-3'),(2,'s2','4-5');";
    // The inverse of stateOfCity for the single-city states: state 3 lists city 6 and state 13
    // lists city 16.
    for (int state = 3; state <= 13; ++state) {
        sql += "INSERT INTO State VALUES (" + std::to_string(state) + ",'s','" + std::to_string(state + 3) + "');";
    }
    sql +=
        "CREATE TABLE City (id INTEGER, state_id INTEGER, name TEXT, picture TEXT, map_x TEXT, map_y TEXT, "
        "normal_levels TEXT, elite_levels TEXT, awaken_pills TEXT, neighbours TEXT, mask_rgb TEXT, "
        "debris_general INTEGER, debris_count INTEGER, kind INTEGER);";
    for (int city = 1; city <= 16; ++city) sql += "INSERT INTO City VALUES " + cityRow(city) + ";";
    // Teams 2, 3 and 4 share out the sixteen cities without overlap, and the player starts with
    // none.
    sql +=
        "CREATE TABLE Team (id INTEGER, name TEXT, initial_cities TEXT, rgb TEXT);"
        "INSERT INTO Team VALUES (1,'player','','0-0-255'),(2,'two','1-2-3-4-5-6','1-1-1'),"
        "(3,'three','9-10-11-12-13-14-15-16','2-2-2'),(4,'four','7-8','3-3-3');";
    for (int team = 5; team <= 12; ++team) {
        sql += "INSERT INTO Team VALUES (" + std::to_string(team) + ",'t','','4-4-4');";
    }
    sql +=
        "CREATE TABLE T_Harem (id INTEGER, name TEXT, city_id INTEGER, star_bounds TEXT, output_per_star TEXT, "
        "loss_per_star TEXT, gain_per_touch REAL, pos TEXT, mini_anim TEXT);"
        "INSERT INTO T_Harem VALUES (0,'貂蝉',2,'10-20-30-40','1-2-3-4-5','0.1-0.1-0.1-0.1-0.1',1.0,'0.5-0.5','d-1-6-0.15');"
        "CREATE TABLE MyGeneralsOverview (id INTEGER, name TEXT, num2 INTEGER, own_arm INTEGER, soldier_arm INTEGER, "
        "unlock_city TEXT, portrait TEXT, pic7 TEXT, pic8 TEXT, skill_names TEXT, skill_ladder TEXT, skill_values TEXT, "
        "skill_base TEXT, skill_base_upg TEXT, skill_numbers TEXT, buy_currency TEXT, buy_price TEXT, aptitude TEXT, "
        "weapon_names TEXT, weapon_texts TEXT, locked_text TEXT, weapon_kinds TEXT, weapon_values TEXT, "
        "weapon_prices TEXT, weapon_frames TEXT, power_factor TEXT, debris_needed INTEGER, debris_price INTEGER);";
    for (int general = 0; general <= 20; ++general) {
        const std::string name = general == 5 ? "张苞" : (general == 6 ? "关平" : "g" + std::to_string(general));
        // General 5 alone gets a ladder of three steps; the others have one.
        const std::string ladder = general == 5 ? "1-2-3" : "1";
        sql += "INSERT INTO MyGeneralsOverview VALUES (" + std::to_string(general) + ",'" + name +
               "',0,1,1,'','p','a','b','n','" + ladder + "','v','1','1','1+1','0','1','1','w','t','l','1+1+1',"
               "'1+1+1','1+1+1','f','1',10,1);";
    }
    sql +=
        "CREATE TABLE GeneralSkillUpgData (level INTEGER, exp_cost TEXT);"
        "INSERT INTO GeneralSkillUpgData VALUES (1,'100'),(2,'120'),(3,'500');";
    const char* defenceTables[] = {"T_Def_LiuXingNu", "T_Def_YuNiChi", "T_Def_GongJianTa", "T_Def_DiCiTai"};
    for (const char* table : defenceTables) {
        const bool camp = std::string(table) == "T_Def_LiuXingNu";
        const bool wall = std::string(table) == "T_Def_YuNiChi";
        // Level 2 of each defence has a positive strength and level 3 a negative one, so both
        // signs are covered.
        const std::string strong = camp ? "5" : (wall ? "499" : "1000");
        const std::string weak = camp ? "-5" : "-500";
        sql += std::string("CREATE TABLE ") + table + " (level INTEGER, coin_cost TEXT, morale_cost TEXT, strength INTEGER);" +
               "INSERT INTO " + table + " VALUES (1,'1','1',0),(2,'2','2'," + strong + "),(3,'3','3'," + weak + ");";
    }
    return sql;
}

void MapTest::SetUp() {
    ArchiveTest::SetUp();
    loadCatalogue();
}

void MapTest::TearDown() {
    // The instances are dropped so that the next test does not inherit this map.
    GamePlayData::resetInstance();
    GeneralDataHelper::resetInstance();
    ArchiveTest::TearDown();
}

// The game data is loaded before the general helper is created anew, so the helper never starts
// beside an old or empty catalogue.
void MapTest::loadCatalogue() {
    GamePlayData::resetInstance();
    GamePlayData::getInstance()->loadDataFromGamePlay();
    GeneralDataHelper::resetInstance();
    GeneralDataHelper::getInstance();
}

void OccupyRecorder::onOccupyACityUpdated(int state, int city, bool takenByPlayer) {
    // The level index is read during the callback, so a test can tell whether the archive had
    // already moved on when the update arrived.
    calls.push_back({state, city, takenByPlayer, GameArchiveManager::getInstance()->getCurrentUnlockedLevelIndex(city)});
}
