/*
 * Builds the normal and elite battles from tables already in the database, and the strength tables
 * of the enemies fought in them. generateLevels first groups the enemy generals by force, then
 * learns from Team and State which force and state each city belongs to, and only then walks the
 * stages, picking lanes from the owner's pool. Team, State and EnemyGeneralsOverview must
 * therefore be filled beforehand. The elite levels use the same pools and rely on the checks made
 * in the normal loop. Picks are plain modular arithmetic on the stage or level id.
 */
#include "gamedata/Generators.h"
#include "gamedata/Numbers.h"

#include <map>
#include <stdexcept>

namespace gamedata {
namespace {

using namespace balance;

// The force that owns an enemy general id, by its hundred (ids 1000 to 2099); bosses (2100 and
// up) belong to no force.
constexpr int kForceOfHundred[] = {4, 2, 7, 5, 6, 9, 11, 10, 8, 12, 3};
// The first eleven bosses, 2100 to 2110, are still tied to forces, in the same order as the
// hundreds: 2102 leads force 7, whose generals are 1200 to 1299.
constexpr int kFirstBossId = 2100;

// Generals whose ownership breaks a state's final boss ("1004" lane), one list per state.
const char* const kBuffGenerals[] = {"13-16", "14-17", "15-18", "16-19", "17-12", "18-13", "19-14",
                                     "12-15", "13-17", "14-18", "15-19", "16-12", "17-18-20"};

// Filled in two passes: force comes from Team, state and lastOfState from State.
struct CityForce {
    int force = 0;
    bool lastOfState = false;
    int state = 0;
};

// Empty pieces are skipped because std::stoi throws on them, so an empty text gives an empty list.
std::vector<int> parseDashList(const std::string& text) {
    std::vector<int> ids;
    for (const auto& piece : splitKeepingEmpty(text, '-')) {
        if (!piece.empty()) {
            ids.push_back(std::stoi(piece));
        }
    }
    return ids;
}

// Gives the three lanes the same value, for example "5+5+5".
std::string triple(const std::string& value, const std::string& separator) {
    return value + separator + value + separator + value;
}

void enemyLevelTables(SqlDb& db) {
    // Normal lanes ("S1"), city bosses ("1003", shown at 1.5 times the level) and state bosses
    // ("1004", shown at twice the level) are as strong as their shown level suggests.
    const struct { const char* name; int strength; } tables[] = {{"S1", 2}, {"1003", 3}, {"1004", 4}};
    for (const auto& t : tables) {
        RowInserter rows(db, std::string("EnemyGeneral_") + t.name);
        for (int level = 1; level <= kEnemyLevelRows; ++level) {
            // Strengths 2, 3 and 4 stand in the ratio 1 : 1.5 : 2 of the shown levels. Level 1 of
            // "S1" has attack 40, defence 12 and 400 hit points; level 1 of "1004" has attack 80.
            const mpz_class attack = geometric(20 * t.strength, 104, 100, level - 1);
            rows.insert({std::to_string(level), attack.get_str(), mpz_class(attack * 3 / 10).get_str(),
                         mpz_class(attack * 10).get_str()});
        }
    }
}

}  // namespace

void generateLevels(SqlDb& db) {
    std::map<int, std::vector<int>> forceGenerals;
    std::map<int, int> forceBoss;
    // The sort fixes the order inside each pool, and with it which general a stage picks.
    for (const auto& row : db.rows("SELECT id FROM EnemyGeneralsOverview ORDER BY id")) {
        const int id = std::stoi(row[0]);
        if (id >= kFirstBossId) {
            const int q = id - kFirstBossId;
            if (q < 11) {
                forceBoss[kForceOfHundred[q]] = id;
            }
        } else if (id >= 1000) {
            forceGenerals[kForceOfHundred[(id - 1000) / 100]].push_back(id);
        }
    }

    std::map<int, CityForce> cities;
    for (const auto& row : db.rows("SELECT id, initial_cities FROM Team")) {
        for (int city : parseDashList(row[1])) {
            cities[city].force = std::stoi(row[0]);
        }
    }
    for (const auto& row : db.rows("SELECT id, cities FROM State")) {
        const auto ids = parseDashList(row[1]);
        for (int city : ids) {
            cities[city].state = std::stoi(row[0]);
        }
        // The last city in the list's own order, not the highest id, gets the state boss.
        if (!ids.empty()) {
            cities[ids.back()].lastOfState = true;
        }
    }
    // Counts the cities named by either table. The lookups with at() below also need their ids to
    // be exactly 1 to 92.
    if (static_cast<int>(cities.size()) != kCityCount) {
        throw std::runtime_error("levels: the forces do not hold the 92 cities");
    }

    RowInserter normal(db, "NormalLevels");
    RowInserter buff(db, "BuffLevelData");
    int buffId = 0;
    for (int stage = 1; stage <= kNormalLevelCount; ++stage) {
        // Stage 12 is level 6 of city 2, and stage 13 is level 1 of city 3.
        const int city = (stage - 1) / kLevelsPerCity + 1;
        const int index = (stage - 1) % kLevelsPerCity + 1;
        const CityForce& owner = cities.at(city);
        const auto& pool = forceGenerals.at(owner.force);
        // With at least three generals the three consecutive picks below are distinct. A force
        // without a single general already fails in at() above.
        if (pool.size() < 3 || forceBoss.count(owner.force) == 0) {
            throw std::runtime_error("levels: force " + std::to_string(owner.force) +
                                     " needs three generals and a boss");
        }
        const size_t n = pool.size();
        // The window moves on by one each stage: with five generals, stage 7 takes entries 2, 3
        // and 4, and stage 8 takes 3, 4 and 0.
        int lanes[3] = {pool[stage % n], pool[(stage + 1) % n], pool[(stage + 2) % n]};
        std::string tables = "S1-S1-S1";
        if (index == kLevelsPerCity) {
            lanes[1] = forceBoss.at(owner.force);
            tables = owner.lastOfState ? "S1-1004-S1" : "S1-1003-S1";
            if (owner.lastOfState) {
                // lastOfState is set only together with a state id, which picks the list here, so
                // state ids have to lie within 1 to 13.
                buff.insert({std::to_string(++buffId), std::to_string(city), std::to_string(index),
                             kBuffGenerals[owner.state - 1]});
            }
        }
        const std::string level = std::to_string(stage);
        // One more soldier every 40 stages: 4 at stage 1, 5 at stage 41, and the cap of 12 from
        // stage 321 on.
        const std::string soldiers = std::to_string(std::min(12, 4 + (stage - 1) / 40));
        const std::string soldierLevel = std::to_string((stage + 1) / 2);
        // City bosses call one reinforcement of their force near the end of the battle.
        const bool boss = index == kLevelsPerCity;
        // The reinforcement is the pool entry after the three picked ones; in a pool of exactly
        // three it wraps round to the general of the first lane.
        normal.insert({level, std::to_string(lanes[0]), level, std::to_string(lanes[1]), level,
                       std::to_string(lanes[2]), level, levelCoins(stage).get_str(),
                       levelPrestige(stage).get_str(), std::to_string(10 + 2 * stage), tables,
                       triple(soldiers, "+"), triple(soldierLevel, "+"),
                       boss ? std::to_string(pool[(stage + 3) % n]) : "0", "S1", boss ? level : "0"});
    }

    // Three elite levels per city, harder than its last normal level: a battle of generals only,
    // a timed battle and a defence (battle kinds 3, 1, 2, as the elite panel's tips go), with
    // first-clear diamonds.
    RowInserter elite(db, "EliteLevels");
    const int firstClear[] = {5, 10, 20};
    const int battleKind[] = {3, 1, 2};
    for (int city = 1; city <= kCityCount; ++city) {
        // No size check is needed here, since the normal loop has already tested the force of each
        // of these cities.
        const auto& pool = forceGenerals.at(cities.at(city).force);
        const size_t n = pool.size();
        for (int k = 1; k <= kEliteLevelsPerCity; ++k) {
            const int id = kEliteLevelsPerCity * (city - 1) + k;
            const int stage = kLevelsPerCity * city;
            // City 1 has levels 8, 10 and 12. The highest is 558, for city 92, within the 600 rows
            // of the enemy tables.
            const std::string level = std::to_string(stage + 2 * k);
            const std::string soldiers = std::to_string(std::min(12, 6 + (stage - 1) / 40));
            elite.insert({std::to_string(id), std::to_string(pool[id % n]), level, std::to_string(pool[(id + 1) % n]),
                          level, std::to_string(pool[(id + 2) % n]), level,
                          mpz_class(levelCoins(stage) * (1 + k)).get_str(),
                          mpz_class(levelPrestige(stage) * 2).get_str(), std::to_string(battleKind[k - 1]),
                          std::to_string(20 + 3 * stage), "1003-1003-1003", std::to_string(firstClear[k - 1]),
                          triple(soldiers, "+"), triple(std::to_string((stage + 2 * k + 1) / 2), "+")});
        }
    }

    enemyLevelTables(db);
}

}  // namespace gamedata
