#pragma once
#include "gamedata/SqlDb.h"

#include <gmpxx.h>

#include <string>

// The generated tables of the game data. Each reads its parameters from the readable sources in
// data/ (or from tables the hand-written SQL already filled) and writes its rows; the formulas
// are described beside the data in data/BALANCE.md.
namespace gamedata {

// "State", "City" and "Team" from states.tsv, cities.tsv and teams.tsv.
void generateMap(SqlDb& db, const std::string& dataDir);

// "MyGeneralsOverview" and "MyGeneral_0".."MyGeneral_20" from generals.tsv.
void generateGenerals(SqlDb& db, const std::string& dataDir);

// "MinisterData", "CourtLevelData", "SoldierBaseData_0".."_3", "StateTechnology_0".."_3" and the
// four defence tables.
void generateEconomy(SqlDb& db);

// "NormalLevels", "EliteLevels", "BuffLevelData" and the enemy general level tables; needs the
// map and "EnemyGeneralsOverview".
void generateLevels(SqlDb& db);

// Balance constants shared by the generators.
namespace balance {
constexpr int kCityCount = 92;
constexpr int kLevelsPerCity = 6;
constexpr int kEliteLevelsPerCity = 3;
constexpr int kNormalLevelCount = kCityCount * kLevelsPerCity;  // 552
constexpr int kGeneralCount = 21;
constexpr int kGeneralLevelRows = 600;
constexpr int kEnemyLevelRows = 600;
constexpr int kSoldierLevelRows = 300;
constexpr int kMinisterCount = 28;
constexpr int kMinisterLevelRows = 200;
constexpr int kCourtLevelRows = 100;
constexpr int kTechnologyRows = 21;
constexpr int kDefenceLevelRows = 101;

// Coins and prestige of winning normal level n (the stage number, 1 to 552): +10 % and +8 % a
// level. The court thresholds follow the prestige curve.
mpz_class levelCoins(int stage);
mpz_class levelPrestige(int stage);
// Cost base of coin minister j (1 to 23): 20 coins for the first, ten times more each; the
// summon price of every coin minister but the first, who joins for nothing (tutorial).
mpz_class ministerSummonPrice(int minister);
}  // namespace balance

}  // namespace gamedata
