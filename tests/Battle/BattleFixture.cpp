/*
 * Supplies the battle tests with game data, a running scene, a level, a grid and a controlled
 * source of random draws. The database is packaged once per suite, while SetUp and TearDown build
 * and take down the scene around each test. A test usually fills a squad, passes level() to
 * makeGrid() and then calls startFight(). Managers and statistics are singletons that outlive a
 * test, so they are cleared here.
 */
#include "Battle/BattleFixture.h"

#include <sstream>

#include "Battle/BattleStage/FightingStage/FightingStageGrid/FightingStageGrid.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierArcher.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierCavalry.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierInfantry.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Data/DatabaseFixture.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/GameStatics.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scene.h"

// Many expected values in the tests follow from these rows, so changing a number here changes
// results there.
std::string BattleTest::battleSql() {
    std::ostringstream sql;
    struct General {
        int id;
        int ownArm;
        int soldierArm;
        const char* ladder;
        const char* values;
        const char* name;
    };
    // Generals 9 and 10 differ in their values, "1.0" and "0", which the strike tests use as a
    // critical chance of one and of zero. The last name is Chinese, so text that is not ASCII
    // passes through the data too.
    const General generals[] = {{7, 2, 2, "17", "0", "general7"},
                                {8, 3, 3, "17", "0", "general8"},
                                {9, 1, 1, "8", "1.0", "general9"},
                                {10, 1, 1, "8", "0", "general10"},
                                {11, 2, 2, "17", "0", "诸葛亮"}};
    for (const General& g : generals) {
        sql << "INSERT INTO MyGeneralsOverview VALUES (" << g.id << ", '" << g.name << "', 0, " << g.ownArm << ", "
            << g.soldierArm << ", '', 'portrait" << g.id << "', '', '', 'skill" << g.id << "', '" << g.ladder << "', '"
            << g.values << "', '500', '800', '5+5', '0', '100', '1', '', '', '', '', '', '', '', '1.0', 10, 10);";
        // The three levels are identical, so a general's own level does not alter the strength
        // read from this table.
        for (int level = 1; level <= 3; ++level) {
            sql << "INSERT INTO MyGeneral_" << g.id << " VALUES (" << level << ", '1000', '100', '100000', '50', '');";
        }
    }
    // The B in the name is the table that level() gives to each lane.
    sql << "CREATE TABLE EnemyGeneral_B (level INTEGER, attack TEXT, defence TEXT, hp TEXT);";
    // Against an attack of 1000 these defences lead to blows of 1000, 500 and 250.
    const int defences[] = {0, 100, 300};
    for (int level = 1; level <= 3; ++level) {
        sql << "INSERT INTO EnemyGeneral_B VALUES (" << level << ", '100', '" << defences[level - 1] << "', '100000');";
    }
    sql << "INSERT INTO EnemyGeneralsOverview VALUES (2001, 'enemyArcher', 2, 2, '', '', 1001);";
    sql << "INSERT INTO EnemyGeneralsOverview VALUES (2002, 'enemyRider', 3, 3, '', '', 1001);";
    sql << "INSERT INTO BuffLevelData VALUES (2, 2, 1, '3-4');";
    // Clears the rows the table already has, so that levels 1 to 3 do not appear twice.
    sql << "DELETE FROM SoldierBaseData_0;";
    const int perLane[] = {4, 12, 16};
    for (int level = 1; level <= 3; ++level) {
        sql << "INSERT INTO SoldierBaseData_0 VALUES (" << level << ", '100', '20', '600', '5', " << perLane[level - 1]
            << ");";
    }
    return sql.str();
}

// A derived suite with its own SetUpTestSuite hides this one and must package these rows itself,
// as the settlement tests do.
void BattleTest::SetUpTestSuite() {
    files_ = std::make_unique<DatabaseFixture>();
    files_->packageGamePlay(gamePlaySql() + battleSql());
}

void BattleTest::SetUp() {
    EconomyTest::SetUp();
    // The battle statistics outlive a test otherwise: kills counted here must start from zero.
    GameStatics::getInstance()->reset();
    harness_ = std::make_unique<s2d::testkit::Harness>(s2d::Size(512, 768));
    frames_ = std::make_unique<s2d::testkit::ScopedPlaceholderFrames>(std::map<std::string, s2d::Size>{
        {"battle_ani_archerofgreen_attack1.png", s2d::Size(64, 64)},
        {"battle_ani_riderofgreen_idle1.png", s2d::Size(64, 64)},
        {"battle_ani_footmanofidle1.png", s2d::Size(64, 64)},
        {"ui_zhugongneng_di.png", s2d::Size(640, 120)},
        {"battle_archer.png", s2d::Size(32, 8)},
    });
    harness_->runScene();
    // The speeds are held by the classes, not by a figure, so one test's value would otherwise
    // reach the next.
    SoldierArcher::forgetMovingSpeed();
    SoldierCavalry::forgetMovingSpeed();
    SoldierInfantry::forgetMovingSpeed();
    // A fixed seed repeats the same draws on each run; scriptDraws replaces it where a test needs
    // exact values.
    draws_ = std::make_unique<s2d::ScopedRandomSource>(std::make_shared<s2d::SeededRandomSource>(7));
}

void BattleTest::TearDown() {
    SquadBattleManager::getInstance()->clear();
    SoldierManager::getInstance()->clear();
    // A test may never have built a grid, hence the check. The managers are cleared before the
    // figures' grid goes, and one more frame runs while the harness still exists.
    if (grid_ != nullptr) grid_->removeFromParent();
    grid_ = nullptr;
    harness_->advanceFrames(1);
    // Draws and placeholder pictures are released before the harness, the reverse of the order in
    // which SetUp made them.
    draws_.reset();
    frames_.reset();
    harness_.reset();
    GameStatics::getInstance()->reset();  // the board outlives every test
    EconomyTest::TearDown();
}

// Describes level 7 of city 1 with one general, and the same number of soldiers, per lane. The
// tests pass -1 for a lane without a general; generalLevel applies to all three lanes.
LevelInfo BattleTest::level(int g0, int g1, int g2, int generalLevel, int soldiers) {
    LevelInfo info;
    info.levelId = 7;
    info.cityId = 1;
    info.enemyGeneralIds = {g0, g1, g2};
    info.enemyGeneralLevels = {generalLevel, generalLevel, generalLevel};
    info.enemyGeneralTables = {"B", "B", "B"};
    info.enemySoldiers = {soldiers, soldiers, soldiers};
    info.enemySoldierLevels = {1, 1, 1};
    return info;
}

FightingStageGrid* BattleTest::makeGrid(const LevelInfo& info) {
    // The manager learns the level before the grid is created, so both work from the same info.
    SquadBattleManager::getInstance()->setCurrentLevelInfo(info);
    grid_ = FightingStageGrid::create(s2d::Size(640, 576), info, eFightingType_Normal, 0);
    harness_->scene()->addChild(grid_);
    return grid_;
}

void BattleTest::startFight() {
    // The flag is set before the notification, so whoever reacts to it already finds a battle
    // running.
    AssetsBattle::getInstance()->setIsAnyFighting(true);
    s2d::NotificationCenter::getInstance()->postNotification("NC_START_FIGHTING");
}

void BattleTest::scriptDraws(std::vector<double> values, double fallback) {
    // Ends the old scope before the new one starts. Assigning directly would construct the new
    // source first and destroy the old one afterwards, out of order for nested scopes.
    draws_.reset();
    draws_ = std::make_unique<s2d::ScopedRandomSource>(
        std::make_shared<s2d::ScriptedRandomSource>(std::move(values), fallback));
}
