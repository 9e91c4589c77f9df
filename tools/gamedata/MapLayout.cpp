/*
 * Lays out the map from states.tsv, cities.tsv and teams.tsv and writes the State, City and Team
 * tables. generateMap loads the states first, because each city registers itself with its state
 * while it is read. It then places each state's cities on a ring and links them, joins
 * neighbouring states by their closest cities, and writes the rows last. Positions must be
 * complete before states are joined, and all links must exist before the City rows list them.
 * generateLevels later reads the State and Team rows.
 */
#include "gamedata/Generators.h"
#include "gamedata/Numbers.h"
#include "gamedata/Tsv.h"

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

namespace gamedata {
namespace {

// Cities stand on a circle of this radius (map fractions) round their state's centre.
constexpr double kStateRadius = 0.06;
constexpr double kPi = 3.14159265358979323846;

// neighbours is a set, so a link made twice is stored once and the ids come out sorted.
struct City {
    int id = 0;
    int state = 0;
    int indexInState = 0;  // 0 for the state's first city, its seat
    std::string name;
    double x = 0;
    double y = 0;
    std::set<int> neighbours;
};

// cities keeps the order of cities.tsv: the first entry is the seat, and generateLevels gives the
// state boss to the last.
struct State {
    int id = 0;
    std::string name;
    double x = 0;
    double y = 0;
    std::vector<int> neighbours;
    std::vector<int> cities;
};

std::vector<int> parseIds(const std::string& text) {
    std::vector<int> ids;
    for (const auto& piece : splitKeepingEmpty(text, ',')) {
        if (!piece.empty()) {
            ids.push_back(std::stoi(piece));
        }
    }
    return ids;
}

// The squared distance is enough for comparing, so no root is taken.
double distance2(const City& a, const City& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// Records the link on both sides. Both ids must already be loaded, because operator[] would add a
// blank city for an unknown one.
void link(std::map<int, City>& cities, int a, int b) {
    cities[a].neighbours.insert(b);
    cities[b].neighbours.insert(a);
}

}  // namespace

void generateMap(SqlDb& db, const std::string& dataDir) {
    std::map<int, State> states;
    for (const auto& f : readTsv(dataDir + "/states.tsv", 5)) {
        State s;
        s.id = std::stoi(f[0]);
        s.name = f[1];
        s.x = std::stod(f[2]);
        s.y = std::stod(f[3]);
        s.neighbours = parseIds(f[4]);
        states[s.id] = s;
    }
    std::map<int, City> cities;
    for (const auto& f : readTsv(dataDir + "/cities.tsv", 3)) {
        City c;
        c.id = std::stoi(f[0]);
        c.state = std::stoi(f[1]);
        c.name = f[2];
        // Tested before states is indexed, as operator[] would otherwise create the missing state.
        if (states.count(c.state) == 0) {
            throw std::runtime_error("cities.tsv: city " + f[0] + " names an unknown state");
        }
        // Taken before the push, so the state's first city gets 0.
        c.indexInState = static_cast<int>(states[c.state].cities.size());
        states[c.state].cities.push_back(c.id);
        cities[c.id] = c;
    }

    for (auto& [id, s] : states) {
        const int k = static_cast<int>(s.cities.size());
        for (int i = 0; i < k; ++i) {
            City& c = cities[s.cities[i]];
            // 2 * kPi * i is already a double, so dividing by k loses nothing. The second term
            // turns each state's ring by its id: in state 2 with four cities, the first stands at
            // 0.7 radians and the second at about 2.27.
            const double angle = 2 * kPi * i / k + 0.35 * s.id;
            c.x = s.x + kStateRadius * std::cos(angle);
            c.y = s.y + kStateRadius * std::sin(angle);
            // A lone city would otherwise become its own neighbour, since (0 + 1) % 1 is 0.
            if (k > 1) {
                link(cities, s.cities[i], s.cities[(i + 1) % k]);
            }
        }
    }
    // Neighbouring states meet at their two closest cities.
    for (const auto& [id, s] : states) {
        for (int other : s.neighbours) {
            // Each pair is handled once, from the lower id, so that state's list has to name the
            // higher one.
            if (other <= id) {
                continue;
            }
            int bestA = 0;
            int bestB = 0;
            double best = 1e9;
            for (int a : s.cities) {
                for (int b : states.at(other).cities) {
                    const double d = distance2(cities[a], cities[b]);
                    // The strict comparison keeps the first pair found when distances are equal.
                    if (d < best) {
                        best = d;
                        bestA = a;
                        bestB = b;
                    }
                }
            }
            link(cities, bestA, bestB);
        }
    }

    RowInserter stateRows(db, "State");
    for (const auto& [id, s] : states) {
        stateRows.insert({std::to_string(id), s.name, joinInts(s.cities, "-")});
    }

    RowInserter cityRows(db, "City");
    for (const auto& [id, c] : cities) {
        std::vector<int> normal;
        for (int i = balance::kLevelsPerCity - 1; i >= 0; --i) {
            // Gives city 2 the levels 7 to 12, the inverse of how generateLevels finds the city of
            // a stage; the elite ids below are 4 to 6 for that city.
            normal.push_back(balance::kLevelsPerCity * id - i);
        }
        std::vector<int> elite;
        for (int i = balance::kEliteLevelsPerCity - 1; i >= 0; --i) {
            elite.push_back(balance::kEliteLevelsPerCity * id - i);
        }
        // The state's first city is its seat (kind 4); the others cycle through kinds 1 to 3.
        const int kind = c.indexInState == 0 ? 4 : 1 + (c.indexInState - 1) % 3;
        const int pills = kind - 1;
        // Fragments of the 18 generals not owned from the start (3 to 20), round the map.
        const int fragmentGeneral = 3 + (id - 1) % 18;
        // City 18 has general 20 and city 19 starts again at 3. Generals 3 to 11 come with 4
        // fragments, 12 to 20 with 6.
        const int fragmentCount = fragmentGeneral < 12 ? 4 : 6;
        // Green and blue depend on the city id, so no two cities share a colour. City 92 gives 214
        // and 66, and red stays within 255 up to state 15.
        const std::vector<int> rgb = {8 + 16 * c.state, 30 + 2 * id, 250 - 2 * id};
        cityRows.insert({std::to_string(id), std::to_string(c.state), c.name,
                         "ui_map_cityname_" + std::to_string(id) + ".png", fixed(c.x, 3), fixed(c.y, 3),
                         joinInts(normal, "-"), joinInts(elite, "+"), std::to_string(pills),
                         joinInts(std::vector<int>(c.neighbours.begin(), c.neighbours.end()), "-"),
                         joinInts(rgb, "-"), std::to_string(fragmentGeneral), std::to_string(fragmentCount),
                         std::to_string(kind)});
    }

    RowInserter teamRows(db, "Team");
    for (const auto& f : readTsv(dataDir + "/teams.tsv", 4)) {
        std::vector<int> initial;
        // A force is given whole states, written out here as their cities in state order; a force
        // without states gets an empty list.
        for (int state : parseIds(f[3])) {
            if (states.count(state) == 0) {
                throw std::runtime_error("teams.tsv: force " + f[0] + " names an unknown state");
            }
            const auto& ids = states[state].cities;
            initial.insert(initial.end(), ids.begin(), ids.end());
        }
        teamRows.insert({f[0], f[1], joinInts(initial, "-"), f[2]});
    }
}

}  // namespace gamedata
