#include "gamedata/Generators.h"
#include "gamedata/Numbers.h"

namespace gamedata {
namespace balance {

mpz_class levelCoins(int stage) {
    return geometric(30, 110, 100, stage - 1);
}

mpz_class levelPrestige(int stage) {
    return geometric(10, 108, 100, stage - 1);
}

mpz_class ministerSummonPrice(int minister) {
    mpz_class price = 20;
    for (int j = 1; j < minister; ++j) {
        price *= 10;
    }
    return price;
}

}  // namespace balance

namespace {

using namespace balance;

// The four paid ministers (24 to 27) earn like coin ministers of these ranks, twice over.
constexpr int kPaidMinisterRank[] = {10, 14, 18, 22};

// Court levels 1 to 5 are the tutorial's: level 4 is reached in the first battles and the step
// to level 5 costs little prestige (the forced advancement of tutorial step 20).
const char* const kEarlyCourtThresholds[] = {"0", "5", "15", "30", "50"};
// From level 6 on, level L is reached with the prestige of the first 5.5 × (L − 1) stages.
constexpr int kStagesPerCourtLevelTimes2 = 11;

// Technology kinds unlock at these court levels (row 0); each further level needs 3 more.
constexpr int kTechnologyUnlock[] = {5, 10, 16, 24};
constexpr int kTechnologyLevelStep = 3;

// Soldier classes 1 to 4 are 1, 1.5, 2.2 and 3.2 times as strong (tenths).
constexpr int kClassStrength[] = {10, 15, 22, 32};

void ministerLadders(SqlDb& db) {
    RowInserter rows(db, "MinisterData");
    for (int level = 1; level <= kMinisterLevelRows; ++level) {
        std::vector<std::string> row = {std::to_string(level)};
        for (int j = 0; j < kMinisterCount; ++j) {
            mpz_class costBase = 0;
            mpz_class yieldBase = 0;
            if (j >= 1 && j <= 23) {
                costBase = ministerSummonPrice(j);
                yieldBase = costBase / 20;
            } else if (j >= 24) {
                const int rank = kPaidMinisterRank[j - 24];
                costBase = ministerSummonPrice(rank);
                yieldBase = costBase / 10;
            }
            // Each level costs 10 % more; the yield grows with the level and 3 % a level on top,
            // so every minister pays back ever more slowly and the next one takes over.
            row.push_back(geometricText(costBase, 110, 100, level));
            row.push_back(geometricText(yieldBase * level, 103, 100, level - 1));
            row.push_back("");
        }
        rows.insert(row);
    }
}

void courtLevels(SqlDb& db) {
    RowInserter rows(db, "CourtLevelData");
    mpz_class cumulative = 0;
    int stagesCounted = 0;
    mpz_class previous = 0;
    mpz_class previousKowtow = 0;
    for (int level = 1; level <= kCourtLevelRows; ++level) {
        mpz_class threshold;
        if (level <= 5) {
            threshold = mpz_class(kEarlyCourtThresholds[level - 1]);
        } else {
            const int stages = (kStagesPerCourtLevelTimes2 * (level - 1) + 1) / 2;
            while (stagesCounted < stages) {
                ++stagesCounted;
                cumulative += levelPrestige(stagesCounted);
            }
            threshold = cumulative > previous ? cumulative : previous + 1;
        }
        previous = threshold;
        // One kowtow pays 2 coins at level 1, 30 % more each level, and at least one coin more
        // than the level below: every rise of the court pays.
        mpz_class kowtow(geometricText(2, 13, 10, level - 1));
        if (kowtow <= previousKowtow) kowtow = previousKowtow + 1;
        previousKowtow = kowtow;
        rows.insert({std::to_string(level), threshold.get_str(), kowtow.get_str()});
    }
}

void soldierLevels(SqlDb& db) {
    for (int table = 0; table < 4; ++table) {
        RowInserter rows(db, "SoldierBaseData_" + std::to_string(table));
        for (int level = 1; level <= kSoldierLevelRows; ++level) {
            const mpz_class attack = geometric(8 * kClassStrength[table], 106, 100, level - 1) / 10;
            const mpz_class defence = geometric(2 * kClassStrength[table], 106, 100, level - 1) / 10;
            const mpz_class hp = attack * 12;
            // Levels cost the same in every class (classes are bought with diamonds): 5 coins,
            // 20 % more a level, so the tutorial's first three levels of two arms cost 36.
            const int perLane = std::min(12, 4 + (level - 1) / 25);
            rows.insert({std::to_string(level), attack.get_str(), defence.get_str(), hp.get_str(),
                         geometricText(5, 12, 10, level - 1), std::to_string(perLane)});
        }
    }
}

void technologies(SqlDb& db) {
    for (int kind = 0; kind < 4; ++kind) {
        RowInserter rows(db, "StateTechnology_" + std::to_string(kind));
        for (int level = 0; level < kTechnologyRows; ++level) {
            const int required = kTechnologyUnlock[kind] + kTechnologyLevelStep * level;
            const std::string cost = level == 0 ? "0" : geometricText(200, 135, 100, required - 1);
            rows.insert({std::to_string(level), std::to_string(required), fixed(0.02 * level, 2), cost});
        }
    }
}

void defences(SqlDb& db) {
    // Camp strength is a general level, the others a number of soldiers a hundred times larger:
    // at the top (950 and 95000) a city stays safe even with all 92 cities held.
    const char* const tables[] = {"T_Def_LiuXingNu", "T_Def_YuNiChi", "T_Def_GongJianTa", "T_Def_DiCiTai"};
    for (int t = 0; t < 4; ++t) {
        RowInserter rows(db, tables[t]);
        for (int level = 1; level <= kDefenceLevelRows; ++level) {
            const int camp = 5 + 945 * (level - 1) / (kDefenceLevelRows - 1);
            const int strength = t == 0 ? camp : 100 * camp;
            rows.insert({std::to_string(level), geometricText(100, 125, 100, level - 1),
                         geometricText(10, 120, 100, level - 1), std::to_string(strength)});
        }
    }
}

}  // namespace

void generateEconomy(SqlDb& db) {
    ministerLadders(db);
    courtLevels(db);
    soldierLevels(db);
    technologies(db);
    defences(db);
}

}  // namespace gamedata
