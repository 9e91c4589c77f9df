/*
 * Cross-checks a built game-data database, its optional archive template, the story text and an
 * optional territory picture, and returns the faults as readable strings instead of stopping at
 * the first one. A single entry point creates a checker, which reads tables through a cache and
 * runs one check per subject, each adding to a shared problem list. Table presence and column
 * counts come first, and any problem there ends the run, because the later checks read cells by
 * position. The enemy roster must be checked before the levels, since that step collects the ids
 * the level rows are compared with. Small expect helpers test the shape of a cell, while the check
 * methods compare rows and tables with each other and replay a few game calculations.
 */
#include "gamedata/GameDataValidator.h"

#include <rapidjson/document.h>

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <queue>
#include <set>

namespace gamedata {
namespace {

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

// Cities are numbered from 1 to this count. Changing it also moves the level count, the story name
// range and the coverage test over the forces, but some messages and kTopCampStrength have 92
// worked into them by hand.
constexpr int kCities = 92;
constexpr int kLevelsPerCity = 6;
// Comes to 92 × 6 = 552. Besides the size of NormalLevels, it is the least number of level rows
// accepted in each MyGeneral table and in the three scaled enemy tables, so adding a city or a
// level lengthens those tables too.
constexpr int kNormalLevels = kCities * kLevelsPerCity;
// Generals are numbered from 0, so valid ids are 0 to 20 and a MyGeneral table is expected for
// each of them.
constexpr int kGenerals = 21;
// The battle kind an elite level must have by its position in its city's list: the panel's tips
// go by position (0 a duel, 1 a timed battle, 2 a defence).
constexpr int kEliteKindByPosition[] = {3, 1, 2};
// Force 1 is the player and holds no city at the start; forces 2 to 12 share out the map and each
// need generals of their own.
constexpr int kTeams = 12;
// Dialogue d owns the line ids 100 × d to 100 × d + 99, so with 23 dialogues the highest id
// allowed is 2299.
constexpr int kDialogues = 23;
constexpr int kLadies = 12;
// Level ids the code names, the tutorial preset's general level and general 0's tutorial level.
constexpr int kTutorialPresetLevel = 60;
// Feeds the choice of needed level rows in checkGenerals, where it applies to general 0 alone; the
// preset level applies to generals 15, 17 and 20.
constexpr int kTutorialGeneralZeroLevel = 9;
// The tutorial's court step: from level 4 it advances to 5 with the prestige of a few battles.
constexpr int kTutorialCourtPrestigeStep = 30;
// What a player surely holds at tutorial step 22, where the tutorial summons minister 1: nothing,
// since step 16 pays general 0's levels for as long as the coins last and the battle after it
// may be lost.
constexpr int kTutorialCoinBudget = 0;
// The forces war's defence rule at 92 cities: a top building must beat 6 × 92 × 1.7 + 5.
constexpr int kTopCampStrength = 944;
// Doubled-letter money units start at 10^15.
const mpz_class kDoubledLetterUnit("1000000000000000");

// Force of an enemy id's hundred (ids 1000 to 2099).
constexpr int kForceOfHundred[] = {4, 2, 7, 5, 6, 9, 11, 10, 8, 12, 3};

// Expected minimum column count of every fixed table (the loaders read by position).
const std::map<std::string, int> kColumns = {
    {"T_Assets", 5}, {"T_Battle", 5}, {"T_SoldierAnimations", 9}, {"Minister", 19}, {"MinisterData", 85},
    {"T_MinisterAddtion", 2}, {"MinisterSkill", 2}, {"T_Runners", 11}, {"Office", 3}, {"CourtLevelData", 3},
    {"CourtStepData", 4}, {"DrumsDatas", 5}, {"State", 3}, {"City", 14}, {"Team", 4}, {"NormalLevels", 16},
    {"EliteLevels", 15}, {"T_SoldierEnemy", 10}, {"SoldierTrainData", 5}, {"MyGeneralsOverview", 28},
    {"EnemyGeneralsOverview", 7}, {"GeneralSkill", 3}, {"MyEquipDescribe", 3}, {"EquipData", 3},
    {"AwakeningData", 2}, {"GeneralSkillUpgData", 2}, {"BuffLevelData", 4}, {"T_Def_LiuXingNu", 4},
    {"T_Def_YuNiChi", 4}, {"T_Def_GongJianTa", 4}, {"T_Def_DiCiTai", 4}, {"T_Store", 8}, {"T_Cards", 6},
    {"T_AchievementType", 3}, {"T_AchievementData", 6}, {"ActiveEventData", 7}, {"T_MsgBox", 5},
    {"T_Harem", 9}, {"T_HaremDialogContent", 2}, {"T_HaremDialogInfo", 4},
};

// The loaders' list reading: split at the separator, empty pieces dropped.
std::vector<std::string> split(const std::string& text, char separator) {
    // Because empty pieces vanish, "1--2" and "1-2-" both give two pieces, and an empty text gives
    // none. A piece count therefore doesn't prove that the separators are well placed, and callers
    // that care about this look at the raw text as well.
    std::vector<std::string> pieces;
    std::string current;
    for (char c : text) {
        if (c == separator) {
            if (!current.empty()) {
                pieces.push_back(current);
            }
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) {
        pieces.push_back(current);
    }
    return pieces;
}

// Accepts plain digits of any length, with no sign, point, space or exponent. Amounts in this data
// outgrow the built-in integers, so the test works on the text and leaves the value to toBig.
bool isBig(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// Allows one leading minus before the digits. The length test refuses a lone "-", and a plus sign
// is refused because isBig sees it as a non-digit.
bool isInt(const std::string& text) {
    return isBig(text) || (text.size() > 1 && text[0] == '-' && isBig(text.substr(1)));
}

// Reads the text as the C library would and demands that nothing is left over: "0.5" ends at the
// terminator, while "0.5s" stops at the "s" and is refused. The empty text needs its own test,
// because there the end pointer would sit on the terminator as if a number had been read.
bool isReal(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return *end == '\0';
}

// Takes leading digits and gives 0 when there are none, so "12x" reads as 12 and "x" as 0. Where
// the exact shape matters the caller pairs it with isInt, as expectIds does.
int toInt(const std::string& text) { return std::atoi(text.c_str()); }
double toReal(const std::string& text) { return std::strtod(text.c_str(), nullptr); }
// Text that isn't all digits counts as 0 instead of reaching the GMP constructor, which throws on
// a malformed number. Comparisons can then go on after expectBig has reported the cell, though
// such a cell may cause a second message about order.
mpz_class toBig(const std::string& text) { return isBig(text) ? mpz_class(text) : mpz_class(0); }

// Guards names that come out of level rows and end up in a SELECT statement put together by
// rows(). Letters, digits and "_" keep the result one table name; a space, quote or hyphen would
// change the statement.
bool isIdentifier(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) {
            return false;
        }
    }
    return true;
}

// The length comparison must come first: with a text shorter than the tail, the unsigned
// subtraction would wrap round to a huge position and compare() would throw.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Holds the inputs, the table cache and the problem list for one validation. The check methods
// share state through these members, so an instance is meant for a single run(); a second call
// would append its findings to the earlier ones.
class Checker {
public:
    Checker(SqlDb& db, SqlDb* archive, const std::string& story, const TerritoryPicture* picture)
        : db_(db), archive_(archive), story_(story), picture_(picture) {}

    // Returns an empty list when nothing was found. The order has two fixed points: checkTables
    // goes first, and checkEnemyGenerals precedes checkLevels because it fills enemyRows_. The
    // other checks load what they need through rows() and don't depend on one another's results.
    std::vector<std::string> run() {
        // The names are collected before any check, since hasTable answers from this set and
        // checkTables would otherwise report each expected table as missing.
        for (const auto& name : db_.tables()) {
            tableNames_.insert(name);
        }
        checkTables();
        if (!problems_.empty()) {
            return problems_;  // later checks index columns the missing tables would lack
        }
        checkBattleTables();
        checkAnimations();
        checkMinisters();
        checkCourt();
        checkMap();
        checkForces();
        checkEnemyGenerals();
        checkLevels();
        checkGenerals();
        checkSoldiers();
        checkDefences();
        checkStore();
        checkRewards();
        checkDialogues();
        checkHarem();
        checkEconomy();
        checkArchive();
        checkStory();
        checkPicture();
        return problems_;
    }

private:
    SqlDb& db_;
    // Null when there is no archive to look at; checkArchive then returns without a finding.
    SqlDb* archive_;
    // A reference, like db_, so the caller's string has to live as long as the checker. validate()
    // meets this by using the checker within its own call.
    const std::string& story_;
    // Null when no picture was supplied; checkPicture then returns without a finding, just as
    // checkArchive does.
    const TerritoryPicture* picture_;
    std::set<std::string> tableNames_;
    // Each table is read once and kept until the checker ends. Check methods hold references to
    // several tables at a time while loading others, and this works because a std::map doesn't
    // move its elements when new ones are inserted. A container that relocates its values would
    // leave those references dangling.
    std::map<std::string, Rows> cache_;
    std::vector<std::string> problems_;

    // Loads the table on first use and returns the cached rows afterwards. Columns arrive in their
    // declared order and no ORDER BY is given, so position tests judge the order the query
    // delivers. The name is joined into the SQL as it stands, so tables that may be absent are
    // tested with hasTable first.
    const Rows& rows(const std::string& table) {
        auto it = cache_.find(table);
        if (it == cache_.end()) {
            it = cache_.emplace(table, db_.rows("SELECT * FROM " + table)).first;
        }
        return it->second;
    }

    // Takes a row index counted from 0 and prints it counted from 1: index 4 of City appears as
    // "City row 5". Callers that hold a city or level id therefore pass id - 1.
    void fail(const std::string& table, size_t row, const std::string& message) {
        problems_.push_back(table + " row " + std::to_string(row + 1) + ": " + message);
    }
    // For faults that belong to no single row, such as a wrong row count or a missing table.
    void failTable(const std::string& table, const std::string& message) {
        problems_.push_back(table + ": " + message);
    }

    // Rows whose column 0 counts first, first + 1, ... in stored order.
    void expectIds(const std::string& table, int first, size_t count, bool exactCount) {
        // A wrong count is reported but doesn't stop the id test, and nothing tells the caller
        // that the count was wrong. Methods that afterwards read a fixed row check the size
        // themselves.
        const Rows& r = rows(table);
        if (exactCount ? r.size() != count : r.size() < count) {
            failTable(table, "holds " + std::to_string(r.size()) + " rows, expected " +
                                 (exactCount ? "" : "at least ") + std::to_string(count));
        }
        for (size_t i = 0; i < r.size(); ++i) {
            // Both tests are needed: toInt reads "3x" as 3, so the value alone would let it pass,
            // and isInt alone says nothing about the place in the sequence.
            if (toInt(r[i][0]) != first + static_cast<int>(i) || !isInt(r[i][0])) {
                fail(table, i, "id " + r[i][0] + " where " + std::to_string(first + static_cast<int>(i)) +
                                   " is expected (ids count up in stored order)");
                // One missing or extra row shifts every id behind it, so the first mismatch ends
                // the test instead of filling the list with repeats of one fault.
                return;
            }
        }
    }

    // Reports and carries on. The caller's later arithmetic sees a refused cell as 0 through
    // toBig.
    void expectBig(const std::string& table, size_t row, const std::string& what, const std::string& text) {
        if (!isBig(text)) {
            fail(table, row, what + " '" + text + "' is not a decimal amount");
        }
    }

    // A "prefix-first-last" frame range whose prefix holds no "-".
    void expectRange(const std::string& table, size_t row, const std::string& what, const std::string& text,
                     size_t pieces) {
        // The piece count is compared first, which keeps the reads of p[1] and p[2] within the
        // list. "walk-0-7" passes with prefix "walk" and frames 0 to 7, and "walk-7-0" fails
        // because the range runs backwards. The search for "--" catches texts such as "walk--0-7",
        // which also split into three pieces because the empty one is dropped.
        const auto p = split(text, '-');
        if (p.size() != pieces || text.find("--") != std::string::npos || !isInt(p[1]) || !isInt(p[2]) ||
            toInt(p[1]) > toInt(p[2]) || toInt(p[1]) < 0) {
            fail(table, row, what + " '" + text + "' is not \"prefix-first-last\"" + (pieces == 4 ? "-delay" : "") +
                                 " with a prefix free of \"-\"");
        } else if (pieces == 4 && !(isReal(p[3]) && toReal(p[3]) > 0)) {
            fail(table, row, what + " '" + text + "' has no positive frame delay");
        }
    }

    void expectPoint(const std::string& table, size_t row, const std::string& what, const std::string& text,
                     bool positiveY) {
        // Reads "0.5-0.25" as x 0.5 and y 0.25, both as fractions of the stage from 0 to 1 with
        // the ends allowed. With positiveY set, a y of exactly 0 is refused too.
        const auto p = split(text, '-');
        if (p.size() != 2 || !isReal(p[0]) || !isReal(p[1]) || toReal(p[0]) < 0 || toReal(p[0]) > 1 ||
            toReal(p[1]) < 0 || toReal(p[1]) > 1 || (positiveY && toReal(p[1]) <= 0)) {
            fail(table, row, what + " '" + text + "' is not \"x-y\" inside the stage");
        }
    }

    // A list of picture frames: each piece names a whole ".png" frame, so no frame name holds the
    // list's separator.
    void expectFrames(const std::string& table, size_t row, const std::string& what, const std::string& text,
                      char separator, size_t count) {
        // A count of 0 means any number of frames, including none. A separator inside a name shows
        // up through the ".png" test: with "_" as separator, "big_bag.png" splits into "big" and
        // "bag.png", and "big" fails.
        const auto p = split(text, separator);
        if (count != 0 && p.size() != count) {
            fail(table, row, what + " holds " + std::to_string(p.size()) + " frames, expected " + std::to_string(count));
            return;
        }
        for (const auto& frame : p) {
            if (!endsWith(frame, ".png")) {
                fail(table, row, what + " piece '" + frame + "' is not a frame name (does a name hold the separator \"" +
                                     std::string(1, separator) + "\"?)");
                // Stops at the first bad piece, because one stray separator usually spoils its
                // neighbours as well.
                return;
            }
        }
    }

    void expectFormat(const std::string& table, size_t row, const std::string& text, const std::string& kinds,
                      const std::string& fills) {
        // The comparison covers the number, type and order of the values at once: "si" and "is"
        // differ, as do "s" and "ss". A printf-style call that fills the pattern with other types
        // would read its arguments wrongly. The fills text is used in the message alone.
        const std::string found = GameDataValidator::placeholderKinds(text);
        if (found != kinds) {
            fail(table, row, "format '" + text + "' asks for " + describeKinds(found) + "; the game fills " + fills);
        }
    }

    // Turns the kind letters into words for a message, so "si" becomes "2 values (text, integer)".
    // A letter other than i, r or s, such as the "?" from placeholderKinds, is shown as "refused".
    static std::string describeKinds(const std::string& kinds) {
        if (kinds.empty()) {
            return "no value";
        }
        std::string text = std::to_string(kinds.size()) + (kinds.size() == 1 ? " value (" : " values (");
        for (size_t i = 0; i < kinds.size(); ++i) {
            text += i > 0 ? ", " : "";
            text += kinds[i] == 'i' ? "integer" : kinds[i] == 'r' ? "real" : kinds[i] == 's' ? "text" : "refused";
        }
        return text + ")";
    }

    // Answers from the names gathered at the start of run(), without a query. A table that this
    // doesn't know must not be passed to rows().
    bool hasTable(const std::string& name) const { return tableNames_.count(name) != 0; }

    // ---------------------------------------------------------------------------------------

    void checkTables() {
        // Starts from the fixed tables and adds the numbered families: four SoldierBaseData, four
        // StateTechnology and 21 MyGeneral tables. EnemyGeneral tables are left out because their
        // names come from the level rows; expectEnemyTable looks at those.
        std::vector<std::pair<std::string, int>> expected(kColumns.begin(), kColumns.end());
        for (int i = 0; i < 4; ++i) {
            expected.emplace_back("SoldierBaseData_" + std::to_string(i), 6);
            expected.emplace_back("StateTechnology_" + std::to_string(i), 4);
        }
        for (int g = 0; g < kGenerals; ++g) {
            expected.emplace_back("MyGeneral_" + std::to_string(g), 6);
        }
        for (const auto& [name, columns] : expected) {
            if (!hasTable(name)) {
                failTable(name, "table missing");
                continue;
            }
            const size_t have = db_.columns(name).size();
            // The column count is a minimum, so extra columns at the end are accepted. Rows are
            // requested only when the columns suffice, and a table without rows is a fault as
            // well, which is why later checks can read the first or last row of these tables.
            if (have < static_cast<size_t>(columns)) {
                failTable(name, "has " + std::to_string(have) + " columns, the loader reads " + std::to_string(columns));
            } else if (rows(name).empty()) {
                failTable(name, "holds no row");
            }
        }
    }

    void checkBattleTables() {
        const Rows& assets = rows("T_Assets");
        // Reading row 0 is possible here because checkTables has already refused an empty table.
        if (assets.size() != 1 || assets[0][0] != "1") {
            failTable("T_Assets", "must hold exactly one row, id 1");
        }
        for (size_t i = 0; i < assets.size(); ++i) {
            for (size_t c = 1; c < 5; ++c) {
                expectBig("T_Assets", i, "column " + std::to_string(c), assets[i][c]);
            }
        }
        const Rows& battle = rows("T_Battle");
        if (battle.size() != 1) {
            failTable("T_Battle", "must hold exactly one row");
        } else if (toInt(battle[0][1]) < 58) {
            fail("T_Battle", 0, "battle time " + battle[0][1] + " s ends before the reinforcements come at 58 s");
        }
    }

    // Collects the ids and descriptions first, then uses them to resolve references from three
    // sides: fixed soldier names, the player's generals by name and the enemy generals by
    // animation id.
    void checkAnimations() {
        const Rows& r = rows("T_SoldierAnimations");
        std::set<std::string> descriptions;
        std::set<int> ids;
        for (size_t i = 0; i < r.size(); ++i) {
            if (!ids.insert(toInt(r[i][0])).second) {
                fail("T_SoldierAnimations", i, "id " + r[i][0] + " appears twice");
            }
            // Descriptions serve as lookup keys, so a repeat would hide the later row from whoever
            // searches by that text.
            if (!descriptions.insert(r[i][1]).second) {
                fail("T_SoldierAnimations", i, "description '" + r[i][1] + "' appears twice (the first row wins)");
            }
            const char* kinds[] = {"attack one", "attack two", "charge", "dead", "hurt", "idle", "pose"};
            // The labels start with column 2, hence the offset: column 2 is "attack one" and
            // column 8 is "pose".
            for (size_t c = 2; c < 9; ++c) {
                expectRange("T_SoldierAnimations", i, std::string(kinds[c - 2]) + " range", r[i][c], 3);
            }
        }
        if (ids.count(1001) == 0) {
            failTable("T_SoldierAnimations", "the fallback set 1001 is missing");
        }
        // Own and enemy infantry, archers and cavalry are looked up by these exact texts, so a
        // description that differs in a single character counts as absent.
        for (const char* arm : {"我方普通步兵", "敌方普通步兵", "我方普通弓兵", "敌方普通弓兵", "我方普通骑兵", "敌方普通骑兵"}) {
            if (descriptions.count(arm) == 0) {
                failTable("T_SoldierAnimations", std::string("no row describes '") + arm + "'");
            }
        }
        const Rows& generals = rows("MyGeneralsOverview");
        for (size_t i = 0; i < generals.size(); ++i) {
            // The player's generals are tied to their animations by name, whereas the enemy
            // generals below use the number in column 6. Renaming a general therefore means
            // renaming the animation description too.
            if (descriptions.count(generals[i][1]) == 0) {
                fail("MyGeneralsOverview", i, "no T_SoldierAnimations row describes the general '" + generals[i][1] + "'");
            }
        }
        const Rows& enemies = rows("EnemyGeneralsOverview");
        for (size_t i = 0; i < enemies.size(); ++i) {
            if (ids.count(toInt(enemies[i][6])) == 0) {
                fail("EnemyGeneralsOverview", i, "animation set " + enemies[i][6] + " is not in T_SoldierAnimations");
            }
        }
    }

    // Shared by Minister and T_Runners, which keep the same figure data in columns 7 to 9. A
    // change of these positions in one table has to be made in the other, or this helper must be
    // split.
    void checkFigure(const std::string& table, size_t i, const Row& row) {
        if (split(row[7], '+').size() < 2) {
            fail(table, i, "column 7 '" + row[7] + "' needs two integers joined by \"+\"");
        }
        expectRange(table, i, "kowtow animation", row[8], 3);
        expectPoint(table, i, "position", row[9], false);
    }

    // Covers the ministers, their cost and yield ladders, the skill texts and the runners.
    // Minister numbers fall into groups with their own rules: 1 to 23 are bought with coins at
    // rising prices, and 24 to 27 with diamonds.
    void checkMinisters() {
        expectIds("Minister", 0, 28, true);
        const Rows& m = rows("Minister");
        std::set<int> bonusKinds;
        for (const auto& row : rows("T_MinisterAddtion")) {
            bonusKinds.insert(toInt(row[0]));
        }
        // Carries the last coin price through the loop for ministers 1 to 23. It is updated even
        // after a failed comparison, so each price is judged against its direct predecessor.
        mpz_class previousPrice = 0;
        for (size_t i = 0; i < m.size(); ++i) {
            const Row& row = m[i];
            checkFigure("Minister", i, row);
            // An empty bonus list has no pieces and passes, so a minister may come without a
            // bonus.
            for (const auto& kind : split(row[11], '-')) {
                if (bonusKinds.count(toInt(kind)) == 0) {
                    fail("Minister", i, "bonus kind " + kind + " is not in T_MinisterAddtion");
                }
            }
            const int type = toInt(row[15]);
            // Skill type 7 takes two values and types 1 to 6 take one. These are lower limits:
            // extra values pass here, but the loop below still requires each of them to be a
            // number.
            const auto values = split(row[16], '-');
            if (type < 1 || type > 7) {
                fail("Minister", i, "skill type " + row[15] + " is not 1 to 7");
            } else if (values.size() < (type == 7 ? 2u : 1u)) {
                fail("Minister", i, "skill type " + row[15] + " needs " + (type == 7 ? "two values" : "a value"));
            }
            for (const auto& v : values) {
                if (!isReal(v)) {
                    fail("Minister", i, "skill value '" + v + "' is not a number");
                }
            }
            const bool paid = toInt(row[17]) != 0;
            if (i >= 24 && !paid) {
                fail("Minister", i, "ministers 24 to 27 are paid with diamonds (column 17 non-zero)");
            }
            if (i >= 1 && i <= 23) {
                if (paid) {
                    fail("Minister", i, "ministers 1 to 23 are summoned with coins (column 17 = 0)");
                }
                expectBig("Minister", i, "summon price", row[18]);
                // The comparison begins with minister 2, as minister 1 has no predecessor in this
                // group. His price is bounded by the tutorial rule further down instead.
                if (i >= 2 && toBig(row[18]) <= previousPrice) {
                    fail("Minister", i, "summon price " + row[18] + " does not rise over the previous minister's");
                }
                previousPrice = toBig(row[18]);
            }
        }
        // The tests inside read fixed rows up to 24, so they run only on a table of the full
        // length; expectIds has already reported any other count.
        if (m.size() == 28) {
            // With a budget of 0 this demands a price of 0 for minister 1, and since prices must
            // rise strictly, minister 2 then has to cost at least 1.
            if (toBig(m[1][18]) > kTutorialCoinBudget) {
                fail("Minister", 1, "the tutorial summons minister 1 at step 22; its price " + m[1][18] +
                                        " exceeds the " + std::to_string(kTutorialCoinBudget) +
                                        " coins a player surely holds then");
            }
            // The stage scales a figure by the tier of its place's y: the tier rows need distinct y.
            std::set<std::string> tierY;
            for (int tierRow : {1, 5, 8, 12, 15, 19, 24}) {
                const auto p = split(m[tierRow][9], '-');
                // A malformed position was reported by checkFigure already, so it is passed over
                // here. The insertion into the set fails when an earlier tier row had the same y.
                if (p.size() == 2 && !tierY.insert(p[1]).second) {
                    fail("Minister", tierRow, "position y " + p[1] + " repeats another scale tier's y");
                }
            }
        }

        const Rows& ladders = rows("MinisterData");
        for (size_t r = 0; r < ladders.size(); ++r) {
            // Column 0 is followed by three columns per minister, which gives 1 + 3 × 28 = 85
            // columns. Cost sits at 3j + 1 and yield at 3j + 2, so minister 27 uses columns 82 and
            // 83.
            for (int j = 0; j < 28; ++j) {
                expectBig("MinisterData", r, "cost of minister " + std::to_string(j), ladders[r][3 * j + 1]);
                expectBig("MinisterData", r, "yield of minister " + std::to_string(j), ladders[r][3 * j + 2]);
                // Costs must rise strictly from row to row, while a yield may stay level but not
                // fall. Minister 0 is exempt from both rules, and the first row has nothing to be
                // compared with.
                if (r > 0 && j > 0 && toBig(ladders[r][3 * j + 1]) <= toBig(ladders[r - 1][3 * j + 1])) {
                    fail("MinisterData", r, "cost of minister " + std::to_string(j) + " does not rise with the level");
                }
                if (r > 0 && j > 0 && toBig(ladders[r][3 * j + 2]) < toBig(ladders[r - 1][3 * j + 2])) {
                    fail("MinisterData", r, "yield of minister " + std::to_string(j) + " falls with the level");
                }
            }
        }

        expectIds("MinisterSkill", 1, 7, true);
        const Rows& skills = rows("MinisterSkill");
        for (size_t i = 0; i < skills.size(); ++i) {
            // Matches the rule for the skill values above: type 7 shows two numbers, so its text
            // needs two real placeholders where the other types need one.
            const bool two = toInt(skills[i][0]) == 7;
            expectFormat("MinisterSkill", i, skills[i][1], two ? "rr" : "r", two ? "2 reals" : "1 real");
        }

        expectIds("T_Runners", 0, 6, true);
        const Rows& runners = rows("T_Runners");
        for (size_t i = 0; i < runners.size(); ++i) {
            checkFigure("T_Runners", i, runners[i]);
        }
    }

    void checkCourt() {
        // Thirteen is a minimum here, so further court levels are welcome. Later checks use the
        // number of rows as the highest level, which works because the ids count up from 1.
        expectIds("CourtLevelData", 1, 13, false);
        const Rows& levels = rows("CourtLevelData");
        for (size_t i = 0; i < levels.size(); ++i) {
            expectBig("CourtLevelData", i, "prestige threshold", levels[i][1]);
            expectBig("CourtLevelData", i, "kowtow coins", levels[i][2]);
            if (toBig(levels[i][2]) <= 0) {
                fail("CourtLevelData", i, "a kowtow pays no coins");
            }
            if (i > 0 && toBig(levels[i][1]) <= toBig(levels[i - 1][1])) {
                fail("CourtLevelData", i, "prestige threshold does not rise");
            }
            // The court level-up notice shows one kowtow's coins before and after the rise.
            if (i > 0 && toBig(levels[i][2]) <= toBig(levels[i - 1][2])) {
                fail("CourtLevelData", i, "kowtow coins do not rise");
            }
        }
        // Row index 3 is level 4 and index 4 is level 5. With thresholds 100 and 130 the step of
        // 30 just passes, and with 131 it fails.
        if (levels.size() >= 5 && toBig(levels[4][1]) - toBig(levels[3][1]) > kTutorialCourtPrestigeStep) {
            fail("CourtLevelData", 4, "the tutorial's advancement needs level 5's threshold within " +
                                          std::to_string(kTutorialCourtPrestigeStep) + " prestige of level 4's");
        }

        expectIds("CourtStepData", 1, 5, true);
        const Rows& steps = rows("CourtStepData");
        for (size_t i = 0; i < steps.size(); ++i) {
            const int required = toInt(steps[i][1]);
            // The isInt test catches text that toInt would quietly read as a number. For the first
            // step any integer will do, since there is no earlier one to rise above.
            if (!isInt(steps[i][1]) || (i > 0 && required <= toInt(steps[i - 1][1]))) {
                fail("CourtStepData", i, "required court level " + steps[i][1] + " does not rise");
            }
            if (required > static_cast<int>(levels.size())) {
                fail("CourtStepData", i, "required court level " + steps[i][1] + " is beyond the court levels");
            }
            expectBig("CourtStepData", i, "price", steps[i][2]);
            if (!isReal(steps[i][3])) {
                fail("CourtStepData", i, "awakening cap '" + steps[i][3] + "' is not a number");
            }
        }
        // Index 1 is step 2. The tutorial arrives at court level 5, so a step that asked for level
        // 6 would not be due when the tutorial expects it.
        if (steps.size() >= 2 && toInt(steps[1][1]) > 5) {
            fail("CourtStepData", 1, "the tutorial advances from court level 4: step 2 must be due by level 5");
        }

        const Rows& drums = rows("DrumsDatas");
        // The row count must be a multiple of six: 12 rows make two full intensify levels, while
        // 13 would leave the third one incomplete.
        if (drums.size() < 6 || drums.size() % 6 != 0) {
            failTable("DrumsDatas", "needs six rows per intensify level (rage stars 0 to 5)");
        }
        for (size_t i = 0; i < drums.size(); ++i) {
            if (toInt(drums[i][0]) != static_cast<int>(i)) {
                fail("DrumsDatas", i, "id " + drums[i][0] + " out of order");
            }
            if (toInt(drums[i][1]) <= 0) {
                fail("DrumsDatas", i, "rage needed must be above 0");
            }
            if (toInt(drums[i][2]) <= 0) {
                fail("DrumsDatas", i, "no soldiers added");
            }
            const double chance = toReal(drums[i][3]);
            // Text that isn't a number gives a chance of 0, which is inside the range, so isReal
            // has to be asked as well.
            if (!isReal(drums[i][3]) || chance < 0 || chance > 1) {
                fail("DrumsDatas", i, "general chance '" + drums[i][3] + "' is not within 0 to 1");
            }
            // An upgrade may cost several amounts joined by "+", and each one is judged
            // separately. An empty cell has no pieces and passes.
            for (const auto& cost : split(drums[i][4], '+')) {
                expectBig("DrumsDatas", i, "upgrade cost", cost);
            }
        }

        // The city thresholds must start at 1 or lower, rise strictly and end at 90 or higher, so
        // that a title exists from the first city on and keeps pace with conquest nearly to the
        // full 92.
        const Rows& offices = rows("Office");
        for (size_t i = 0; i < offices.size(); ++i) {
            if (i == 0 && toInt(offices[i][1]) > 1) {
                fail("Office", i, "the first title must need at most one city");
            }
            if (i > 0 && toInt(offices[i][1]) <= toInt(offices[i - 1][1])) {
                fail("Office", i, "city threshold does not rise");
            }
        }
        if (!offices.empty() && toInt(offices.back()[1]) < 90) {
            failTable("Office", "the titles stop below 90 cities");
        }
    }

    // Combines split and toInt, so empty pieces are dropped and a piece that isn't a number
    // becomes 0. Range tests on ids that start at 1 then catch such a piece. An empty cell gives
    // an empty list, which callers use for "none".
    std::vector<int> ints(const std::string& text, char separator) {
        std::vector<int> values;
        for (const auto& p : split(text, separator)) {
            values.push_back(toInt(p));
        }
        return values;
    }

    // Checks the map as a graph and as a numbering scheme: states own consecutive runs of cities,
    // cities own fixed runs of levels, elite levels have one owner, and the neighbour lists form a
    // connected map with links in both directions.
    void checkMap() {
        expectIds("State", 1, 13, true);
        expectIds("City", 1, kCities, true);
        const Rows& states = rows("State");
        const Rows& cities = rows("City");
        // The next city id the states have to name, carried on from state to state. If state 1
        // lists 1-2-3, state 2 must begin with 4, and after the last state the counter must stand
        // at 93.
        int next = 1;
        std::map<int, int> stateOfCity;
        for (size_t s = 0; s < states.size(); ++s) {
            const auto ids = ints(states[s][2], '-');
            for (size_t k = 0; k < ids.size(); ++k) {
                if (ids[k] != next) {
                    fail("State", s, "city list must continue the previous state's at " + std::to_string(next));
                    // Leaves the counter at the id that was expected, so the following states are
                    // measured from there and the total below is reported as short too.
                    break;
                }
                stateOfCity[ids[k]] = toInt(states[s][0]);
                ++next;
            }
        }
        if (next != kCities + 1) {
            failTable("State", "the states list " + std::to_string(next - 1) + " cities, not 92");
        }

        std::set<long> colours;
        std::map<int, int> eliteOwner;
        std::map<int, size_t> elitePosition;
        std::map<int, std::vector<int>> neighbours;
        for (size_t i = 0; i < cities.size(); ++i) {
            const Row& c = cities[i];
            const int id = toInt(c[0]);
            // Cross-checks both directions: the state's list must contain the city, and the city's
            // column 1 must name that same state.
            if (stateOfCity.count(id) == 0 || stateOfCity[id] != toInt(c[1])) {
                fail("City", i, "state " + c[1] + " does not list this city");
            }
            for (int col : {4, 5}) {
                if (!isReal(c[col]) || toReal(c[col]) <= 0 || toReal(c[col]) >= 1) {
                    fail("City", i, "map position '" + c[col] + "' is not inside the map");
                }
            }
            const auto normal = ints(c[6], '-');
            // City 3 must list exactly 13-14-15-16-17-18, as 6 × 3 - 5 = 13. This fixed layout is
            // what lets other checks compute the city and the level within it from a row index of
            // NormalLevels. The flag ends the loop at the first mismatch.
            bool six = normal.size() == kLevelsPerCity;
            for (size_t k = 0; six && k < normal.size(); ++k) {
                six = normal[k] == kLevelsPerCity * id - 5 + static_cast<int>(k);
            }
            if (!six) {
                fail("City", i, "normal levels '" + c[6] + "' must be the six ids " + std::to_string(6 * id - 5) + " to " +
                                    std::to_string(6 * id));
            }
            const auto eliteIds = ints(c[7], '+');
            // Remembers the place of each elite level within its city's list, counted from 0, for
            // the battle kind test below. emplace keeps the first entry, so a level named twice
            // stays with the earlier place.
            for (size_t k = 0; k < eliteIds.size(); ++k) elitePosition.emplace(eliteIds[k], k);
            for (int e : eliteIds) {
                // When another city has already claimed the level, the insertion fails and the map
                // still holds the first owner, which the message then names.
                if (!eliteOwner.emplace(e, id).second) {
                    fail("City", i, "elite level " + std::to_string(e) + " is named by city " + std::to_string(eliteOwner[e]) + " too");
                }
            }
            expectBig("City", i, "awakening pills", c[8]);
            neighbours[id] = ints(c[9], '-');
            // The three parts are packed into one number as R × 1000000 + G × 1000 + B, so
            // 12-200-7 becomes 12200007. Parts of at most 255 can't spill into each other, which
            // makes equal numbers mean equal colours. checkPicture builds its keys the same way,
            // so both places must change together.
            const auto rgb = ints(c[10], '-');
            if (rgb.size() != 3 || rgb[0] < 0 || rgb[0] > 255 || rgb[1] < 0 || rgb[1] > 255 || rgb[2] < 0 || rgb[2] > 255) {
                fail("City", i, "mask colour '" + c[10] + "' is not R-G-B");
            } else if (!colours.insert(rgb[0] * 1000000L + rgb[1] * 1000L + rgb[2]).second) {
                fail("City", i, "mask colour '" + c[10] + "' is another city's too");
            }
            const int fragmentGeneral = toInt(c[11]);
            if (fragmentGeneral < 0 || fragmentGeneral >= kGenerals || toInt(c[12]) < 0) {
                fail("City", i, "fragments of general " + c[11] + " (count " + c[12] + ") name no general");
            }
            if (toInt(c[13]) < 1 || toInt(c[13]) > 4) {
                fail("City", i, "kind " + c[13] + " is not 1 to 4");
            }
        }
        const size_t elites = rows("EliteLevels").size();
        // Looks from the level side: an elite level that no city names could not be reached
        // through the city lists.
        for (size_t e = 1; e <= elites; ++e) {
            if (eliteOwner.count(static_cast<int>(e)) == 0) {
                fail("EliteLevels", e - 1, "no city names this elite level");
            }
        }
        for (const auto& [e, city] : eliteOwner) {
            // An id outside the table is reported here and skipped, because the lines below use e
            // - 1 as a row index.
            if (e < 1 || static_cast<size_t>(e) > elites) {
                fail("City", city - 1, "elite level " + std::to_string(e) + " does not exist");
                continue;
            }
            const size_t position = elitePosition[e];
            const std::string& kind = rows("EliteLevels")[static_cast<size_t>(e - 1)][9];
            const size_t kinds = sizeof(kEliteKindByPosition) / sizeof(kEliteKindByPosition[0]);
            // Applies to the first three positions; a fourth or later elite level may have any
            // kind. For a city listing 7+8+9, level 7 must be of kind 3, level 8 of kind 1 and
            // level 9 of kind 2.
            if (position < kinds && toInt(kind) != kEliteKindByPosition[position]) {
                fail("EliteLevels", static_cast<size_t>(e - 1),
                     "battle kind " + kind + " at position " + std::to_string(position) + " of city " + std::to_string(city) +
                         " must be " + std::to_string(kEliteKindByPosition[position]));
            }
        }
        for (const auto& [id, list] : neighbours) {
            for (int n : list) {
                // Refuses a city that lists itself as well as an id that isn't a city. The lookup
                // below is then made only for ids that have an entry.
                if (n == id || neighbours.count(n) == 0) {
                    fail("City", id - 1, "neighbour " + std::to_string(n) + " is not another city");
                } else {
                    const auto& back = neighbours[n];
                    // Links must work in both directions: if city 4 lists city 9, city 9 has to
                    // list city 4.
                    if (std::find(back.begin(), back.end(), id) == back.end()) {
                        fail("City", id - 1, "neighbour " + std::to_string(n) + " does not list this city back");
                    }
                }
            }
        }
        // A breadth-first walk from city 1 over the neighbour lists. The set marks visited cities,
        // and because a city is queued only when it is newly inserted, the walk ends even though
        // the links run in circles.
        std::set<int> reached = {1};
        std::queue<int> open;
        open.push(1);
        while (!open.empty()) {
            const int c = open.front();
            open.pop();
            for (int n : neighbours[c]) {
                // Ids without an entry of their own are kept out of the queue; they were reported
                // above, and looking them up with [] would add empty cities to the map.
                if (neighbours.count(n) != 0 && reached.insert(n).second) {
                    open.push(n);
                }
            }
        }
        for (const auto& [id, list] : neighbours) {
            if (reached.count(id) == 0) {
                fail("City", id - 1, "cannot be reached from city 1 through the neighbour lists");
                // One broken link can cut off a whole region, so the first unreachable city stands
                // for the rest.
                break;
            }
        }
    }

    // Makes sure the starting map is fully and uniquely divided: each of the 92 cities belongs to
    // exactly one of the forces 2 to 12, and the player's row is empty.
    void checkForces() {
        expectIds("Team", 1, kTeams, true);
        const Rows& teams = rows("Team");
        std::map<int, int> holder;
        std::set<std::string> colours;
        for (size_t t = 0; t < teams.size(); ++t) {
            const auto cities = ints(teams[t][2], '-');
            if (t == 0 && !cities.empty()) {
                fail("Team", t, "the player holds no city at the start");
            }
            for (int c : cities) {
                if (c < 1 || c > kCities) {
                    fail("Team", t, "initial city " + std::to_string(c) + " does not exist");
                } else if (!holder.emplace(c, toInt(teams[t][0])).second) {
                    // A failed insertion leaves the earlier force in the map, so the message names
                    // the force that listed the city first.
                    fail("Team", t, "initial city " + std::to_string(c) + " is force " + std::to_string(holder[c]) + "'s too");
                }
            }
            const auto rgb = ints(teams[t][3], '-');
            if (rgb.size() != 3) {
                fail("Team", t, "colour '" + teams[t][3] + "' is not R-G-B");
            } else if (!colours.insert(teams[t][3]).second) {
                fail("Team", t, "colour '" + teams[t][3] + "' is another force's too");
            }
        }
        // Together with the duplicate test above, this gives each city exactly one holder.
        for (int c = 1; c <= kCities; ++c) {
            if (holder.count(c) == 0) {
                fail("City", c - 1, "is in no force's initial cities (Team column 2)");
            }
        }
    }

    // Maps an enemy general's id to its row. It is filled by checkEnemyGenerals and queried by
    // expectEnemy during checkLevels; if the levels were checked first, every lane general would
    // be reported as unknown.
    std::map<int, size_t> enemyRows_;

    void checkEnemyGenerals() {
        const Rows& enemies = rows("EnemyGeneralsOverview");
        std::map<int, int> perForce;
        for (size_t i = 0; i < enemies.size(); ++i) {
            const int id = toInt(enemies[i][0]);
            if (id < 1000) {
                fail("EnemyGeneralsOverview", i, "id " + enemies[i][0] + " is below 1000");
            }
            if (!enemyRows_.emplace(id, i).second) {
                fail("EnemyGeneralsOverview", i, "id " + enemies[i][0] + " appears twice");
            }
            // The hundred of the id selects the force: 1234 gives index 2 and thus force 7. The
            // upper limit of 2100 keeps the index within the eleven entries, and higher ids are
            // allowed but count for no force.
            if (id >= 1000 && id < 2100) {
                ++perForce[kForceOfHundred[(id - 1000) / 100]];
            }
            if (enemies[i][1].empty() || enemies[i][5].empty()) {
                fail("EnemyGeneralsOverview", i, "needs a name and a portrait");
            }
            for (int col : {2, 3}) {
                if (toInt(enemies[i][col]) < 1 || toInt(enemies[i][col]) > 3) {
                    fail("EnemyGeneralsOverview", i, "arm " + enemies[i][col] + " is not 1 to 3");
                }
            }
        }
        // Starts at 2 because force 1 is the player, whose generals are in MyGeneralsOverview. A
        // force with no general at all reads as 0 and is reported like one with too few.
        for (int force = 2; force <= kTeams; ++force) {
            if (perForce[force] < 3) {
                failTable("EnemyGeneralsOverview", "force " + std::to_string(force) + " has " +
                                                       std::to_string(perForce[force]) + " generals; a line-up needs 3");
            }
        }
    }

    // An id of 0 stands for an empty slot. Reinforcement lists may contain it, but the three lanes
    // of a level may not, which is what zeroAllowed selects.
    void expectEnemy(const std::string& table, size_t row, int id, bool zeroAllowed) {
        if ((id == 0 && zeroAllowed) || enemyRows_.count(id) != 0) {
            return;
        }
        fail(table, row, "enemy general " + std::to_string(id) + " is not in EnemyGeneralsOverview");
    }

    // The tests are in a deliberate order: the name must be a plain identifier before it is used,
    // and the table must be known before rows() queries it.
    void expectEnemyTable(const std::string& table, size_t row, const std::string& name) {
        if (!isIdentifier(name)) {
            fail(table, row, "enemy table name '" + name + "' is not letters, digits and \"_\"");
        } else if (!hasTable("EnemyGeneral_" + name) || rows("EnemyGeneral_" + name).empty()) {
            fail(table, row, "table EnemyGeneral_" + name + " is missing or empty");
        }
    }

    // Serves NormalLevels and EliteLevels. Both keep the lane generals and their levels as pairs
    // in columns 1 to 6, so lane 2 uses columns 5 and 6. The lane tables and soldiers sit in
    // different columns and are passed in, with the soldier levels expected directly after
    // soldiersCol.
    void expectLanes(const std::string& table, size_t i, const Row& l, int tablesCol, int soldiersCol) {
        for (int lane = 0; lane < 3; ++lane) {
            expectEnemy(table, i, toInt(l[1 + 2 * lane]), false);
            if (toInt(l[2 + 2 * lane]) < 1) {
                fail(table, i, "lane " + std::to_string(lane) + " general level " + l[2 + 2 * lane] + " is below 1");
            }
        }
        const auto names = split(l[tablesCol], '-');
        if (names.size() != 3) {
            fail(table, i, "needs three lane table names, holds '" + l[tablesCol] + "'");
        }
        for (const auto& name : names) {
            expectEnemyTable(table, i, name);
        }
        // Soldier levels count from 1 in SoldierBaseData, so the number of rows is also the
        // highest level a lane may ask for.
        const int soldierRows = static_cast<int>(rows("SoldierBaseData_0").size());
        const auto soldiers = ints(l[soldiersCol], '+');
        const auto levels = ints(l[soldiersCol + 1], '+');
        if (soldiers.size() != 3 || levels.size() != 3) {
            fail(table, i, "soldiers and soldier levels need one entry per lane");
            // Without three entries in both lists, the loop below would read beyond their end.
            return;
        }
        for (int lane = 0; lane < 3; ++lane) {
            if (soldiers[lane] < 1 || soldiers[lane] > 12) {
                fail(table, i, "lane " + std::to_string(lane) + " fields " + std::to_string(soldiers[lane]) +
                                   " soldiers (1 to 12 grid slots)");
            }
            if (levels[lane] < 1 || levels[lane] > soldierRows) {
                fail(table, i, "soldier level " + std::to_string(levels[lane]) + " is not a SoldierBaseData row");
            }
        }
    }

    // Validates the normal levels, the elite levels, the buff levels and the enemy tables scaled
    // by level. It relies on enemyRows_ being filled and uses the row position to tell which city
    // a normal level belongs to.
    void checkLevels() {
        expectIds("NormalLevels", 1, kNormalLevels, true);
        const Rows& normal = rows("NormalLevels");
        // Pairs of city and level within the city, collected up front so that each normal level
        // with a "1004" lane can be looked up directly.
        std::set<std::pair<int, int>> buffLevels;
        for (const auto& b : rows("BuffLevelData")) {
            buffLevels.emplace(toInt(b[1]), toInt(b[2]));
        }
        for (size_t i = 0; i < normal.size(); ++i) {
            const Row& l = normal[i];
            expectLanes("NormalLevels", i, l, 10, 11);
            expectBig("NormalLevels", i, "coins", l[7]);
            expectBig("NormalLevels", i, "prestige", l[8]);
            expectBig("NormalLevels", i, "experience", l[9]);
            if (toBig(l[7]) <= 0) {
                fail("NormalLevels", i, "a win pays no coins");
            }
            // Three parallel lists describe the reinforcements: general ids, enemy table names and
            // levels, matched by position.
            const auto ids = ints(l[13], '+');
            const auto names = split(l[14], '+');
            const auto levels = ints(l[15], '+');
            for (size_t k = 0; k < ids.size(); ++k) {
                expectEnemy("NormalLevels", i, ids[k], true);
                // A list of levels that is shorter than the list of ids counts as 0 for the rest.
                // A reinforcement needs a table name only when both its id and its level are above
                // 0, so ids "1001+0" with levels "5+0" get by with one name.
                const int level = k < levels.size() ? levels[k] : 0;
                if (ids[k] > 0 && level > 0) {
                    if (k >= names.size()) {
                        fail("NormalLevels", i, "reinforcement " + std::to_string(ids[k]) + " has no table name");
                    }
                }
            }
            for (const auto& name : names) {
                expectEnemyTable("NormalLevels", i, name);
            }
            const auto laneTables = split(l[10], '-');
            if (std::find(laneTables.begin(), laneTables.end(), "1004") != laneTables.end()) {
                // Turns the row index into city and level: index 8 gives city 8 / 6 + 1 = 2 and
                // level 8 % 6 + 1 = 3. That agrees with level id 9 being the third of city 2's ids
                // 7 to 12.
                const int city = static_cast<int>(i) / kLevelsPerCity + 1;
                const int index = static_cast<int>(i) % kLevelsPerCity + 1;
                if (buffLevels.count({city, index}) == 0) {
                    fail("NormalLevels", i, "a \"1004\" lane needs a BuffLevelData row for city " + std::to_string(city) +
                                                " level " + std::to_string(index));
                }
            }
        }
        const Rows& elite = rows("EliteLevels");
        // Passing the table's own size accepts any number of elite levels and leaves the id
        // sequence as the real test.
        expectIds("EliteLevels", 1, elite.size(), true);
        for (size_t i = 0; i < elite.size(); ++i) {
            const Row& l = elite[i];
            expectLanes("EliteLevels", i, l, 11, 13);
            // Elite coins are read as a real number and may have decimals, unlike the coins of a
            // normal level, which must be whole.
            if (!isReal(l[7]) || toReal(l[7]) <= 0) {
                fail("EliteLevels", i, "coins '" + l[7] + "' is not a positive number");
            }
            expectBig("EliteLevels", i, "prestige", l[8]);
            // This tests the shape alone; which kind is right depends on the place in the city's
            // list and is tested by checkMap.
            if (!isInt(l[9])) {
                fail("EliteLevels", i, "battle kind '" + l[9] + "' is not an integer");
            }
            expectBig("EliteLevels", i, "experience", l[10]);
        }
        const Rows& buffs = rows("BuffLevelData");
        for (size_t i = 0; i < buffs.size(); ++i) {
            if (toInt(buffs[i][1]) < 1 || toInt(buffs[i][1]) > kCities || toInt(buffs[i][2]) < 1 ||
                toInt(buffs[i][2]) > kLevelsPerCity) {
                fail("BuffLevelData", i, "city " + buffs[i][1] + " level " + buffs[i][2] + " names no level");
            }
            const auto generals = ints(buffs[i][3], '-');
            if (generals.empty()) {
                fail("BuffLevelData", i, "lists no general");
            }
            for (int g : generals) {
                if (g < 0 || g >= kGenerals) {
                    fail("BuffLevelData", i, "general " + std::to_string(g) + " does not exist");
                }
            }
        }
        for (const char* name : {"S1", "1003", "1004"}) {
            const std::string table = std::string("EnemyGeneral_") + name;
            if (!hasTable(table)) {
                // A missing table is no fault by itself. If a level names it, expectEnemyTable has
                // already reported it.
                continue;
            }
            const Rows& r = rows(table);
            if (r.size() < static_cast<size_t>(kNormalLevels)) {
                failTable(table, "holds " + std::to_string(r.size()) + " levels; the levels ask up to " +
                                     std::to_string(kNormalLevels));
            }
            for (size_t i = 0; i < r.size(); ++i) {
                if (toInt(r[i][0]) != static_cast<int>(i) + 1) {
                    fail(table, i, "level " + r[i][0] + " out of order");
                    break;
                }
                for (int c = 1; c <= 3; ++c) {
                    expectBig(table, i, "value", r[i][c]);
                }
            }
        }
    }

    // Checks the skill texts first, because the ladder test for each general refers to them, then
    // the generals one by one with their level tables, and last the few rules tied to particular
    // generals.
    void checkGenerals() {
        expectIds("MyGeneralsOverview", 0, kGenerals, true);
        const Rows& generals = rows("MyGeneralsOverview");
        const Rows& skills = rows("GeneralSkill");
        expectIds("GeneralSkill", 1, 19, true);
        for (size_t i = 0; i < skills.size(); ++i) {
            const int kind = toInt(skills[i][0]);
            const bool battle = kind >= 10 && kind <= 18;
            // Works both ways: a battle skill without the flag fails, and so does another skill
            // that carries it.
            if ((toInt(skills[i][1]) == 1) != battle) {
                fail("GeneralSkill", i, "flag 1 marks exactly the battle skills, kinds 10 to 18");
            }
            // The expected placeholders depend on the kind: 13 to 16 take a text and a whole
            // number, 17 and 18 take two texts and a whole number, and the remaining kinds take
            // one text.
            if (kind >= 13 && kind <= 16) {
                expectFormat("GeneralSkill", i, skills[i][2], "si", "a text and the seconds (an integer)");
            } else if (kind == 17 || kind == 18) {
                expectFormat("GeneralSkill", i, skills[i][2], "ssi", "two texts and the seconds (an integer)");
            } else {
                expectFormat("GeneralSkill", i, skills[i][2], "s", "one text");
            }
            if (skills[i][2].find('-') != std::string::npos) {
                fail("GeneralSkill", i, "pattern holds \"-\", where the skill list splits its lines");
            }
        }
        // Grows to the length of the longest ladder of any general; GeneralSkillUpgData needs at
        // least that many rows, one for each skill level.
        size_t longestLadder = 0;
        std::set<std::string> names;
        std::set<int> fragmentGenerals;
        for (const auto& c : rows("City")) {
            // A city with a fragment count of 0 gives nothing, so the general it names doesn't
            // count as obtainable there.
            if (toInt(c[12]) > 0) {
                fragmentGenerals.insert(toInt(c[11]));
            }
        }
        for (size_t i = 0; i < generals.size(); ++i) {
            const Row& g = generals[i];
            const int id = toInt(g[0]);
            if (!names.insert(g[1]).second) {
                fail("MyGeneralsOverview", i, "name '" + g[1] + "' is another general's too");
            }
            for (int col : {3, 4}) {
                if (toInt(g[col]) < 1 || toInt(g[col]) > 3) {
                    fail("MyGeneralsOverview", i, "arm " + g[col] + " is not 1 to 3");
                }
            }
            if (toInt(g[5]) < 1 || toInt(g[5]) > kCities) {
                fail("MyGeneralsOverview", i, "unlock city '" + g[5] + "' does not exist");
            }
            if (g[6].empty()) {
                fail("MyGeneralsOverview", i, "has no portrait");
            }
            const auto skillNames = split(g[9], '-');
            const auto ladder = ints(g[10], '-');
            const auto values = split(g[11], '-');
            longestLadder = std::max(longestLadder, ladder.size());
            // The ladder may be longer than the list of values, but a value without a ladder entry
            // would have no skill to belong to.
            if (ladder.size() < values.size() || ladder.empty()) {
                fail("MyGeneralsOverview", i, "needs at least as many ladder entries as effect values");
            }
            if (skillNames.size() != ladder.size()) {
                fail("MyGeneralsOverview", i, "holds " + std::to_string(skillNames.size()) + " skill names for " +
                                                  std::to_string(ladder.size()) + " skill levels (does a name hold \"-\"?)");
            }
            for (size_t k = 0; k < ladder.size(); ++k) {
                // The entry is used as a row number counted from 1, so its range is tested before
                // the row is read. The branches form one chain, which limits each ladder entry to
                // a single message.
                if (ladder[k] < 1 || ladder[k] > static_cast<int>(skills.size())) {
                    fail("MyGeneralsOverview", i, "ladder entry " + std::to_string(ladder[k]) + " is not a GeneralSkill row");
                } else if (toInt(skills[ladder[k] - 1][0]) != ladder[k]) {
                    fail("MyGeneralsOverview", i, "GeneralSkill row " + std::to_string(ladder[k]) + " has another kind");
                } else if (skillNames.size() == ladder.size() && !skillNames[k].empty() &&
                           skills[ladder[k] - 1][2].find(skillNames[k]) != std::string::npos) {
                    // The skill lists show "name: description".
                    fail("MyGeneralsOverview", i, "skill level " + std::to_string(k + 1) + "'s name '" + skillNames[k] +
                                                      "' is repeated in its description");
                } else if (k < values.size()) {
                    const int kind = ladder[k];
                    // Kinds 1, 3 and 5 take whole amounts of any size, while the other kinds take
                    // a real number. "1.5" thus suits kind 2 but not kind 3.
                    const bool big = kind == 1 || kind == 3 || kind == 5;
                    if (big ? !isBig(values[k]) : !isReal(values[k])) {
                        fail("MyGeneralsOverview", i, "effect value '" + values[k] + "' does not suit kind " + std::to_string(kind));
                    }
                }
            }
            if (!ladder.empty() && (ladder[0] < 10 || ladder[0] > 18)) {
                fail("MyGeneralsOverview", i, "the first ladder entry " + std::to_string(ladder[0]) +
                                                  " must be a battle skill kind (10 to 18)");
            }
            expectBig("MyGeneralsOverview", i, "skill base", g[12]);
            expectBig("MyGeneralsOverview", i, "upgraded skill base", g[13]);
            if (split(g[14], '+').size() != 2) {
                fail("MyGeneralsOverview", i, "skill durations '" + g[14] + "' need two entries joined by \"+\"");
            }
            expectBig("MyGeneralsOverview", i, "price", g[16]);
            for (int col : {18, 19}) {
                if (split(g[col], '-').size() != 3) {
                    fail("MyGeneralsOverview", i, "column " + std::to_string(col) + " needs three weapon texts");
                }
            }
            const auto kinds = ints(g[21], '+');
            const auto weaponValues = split(g[22], '+');
            if (kinds.size() != 3 || weaponValues.size() != 3 || split(g[23], '+').size() != 3) {
                fail("MyGeneralsOverview", i, "weapon kinds, values and prices need three entries each");
            }
            for (int k : kinds) {
                if (k < 0 || k > 5) {
                    fail("MyGeneralsOverview", i, "weapon kind " + std::to_string(k) + " is not 0 to 5");
                }
            }
            // The names are joined by "-", so a weapon frame name must not contain a hyphen
            // itself.
            expectFrames("MyGeneralsOverview", i, "weapon frames", g[24], '-', 3);
            if (!isReal(g[25]) || toReal(g[25]) <= 0) {
                fail("MyGeneralsOverview", i, "power factor '" + g[25] + "' is not positive");
            }
            // Generals 0 to 2 are exempt, in line with checkEconomy, which treats ids up to 2 as
            // owned from the start. The others depend on fragments from a city.
            if (id >= 3 && fragmentGenerals.count(id) == 0) {
                fail("MyGeneralsOverview", i, "no city gives this general's fragments");
            }
            const std::string table = "MyGeneral_" + std::to_string(id);
            // checkTables vouches for generals 0 to 20. An id outside that range has no such
            // table, and the guard keeps rows() from asking for it.
            if (!hasTable(table)) {
                continue;
            }
            const Rows& levels = rows(table);
            const size_t needed = (id == 15 || id == 17 || id == 20) ? kTutorialPresetLevel
                                  : id == 0                         ? kTutorialGeneralZeroLevel
                                                                    : 1;
            // The larger of the two demands wins. With 552 normal levels that is 552 for each
            // general, as the tutorial levels 60 and 9 lie well below it.
            if (levels.size() < std::max<size_t>(needed, kNormalLevels)) {
                failTable(table, "holds " + std::to_string(levels.size()) + " levels; recruits join at the stage number, up to " +
                                     std::to_string(kNormalLevels));
            }
            for (size_t r = 0; r < levels.size(); ++r) {
                if (toInt(levels[r][0]) != static_cast<int>(r) + 1) {
                    fail(table, r, "level " + levels[r][0] + " out of order");
                    break;
                }
                for (int c = 1; c <= 4; ++c) {
                    expectBig(table, r, "value", levels[r][c]);
                }
            }
        }
        // The rules below read rows 5 and 20 directly, so they wait for a table of the full
        // length.
        if (generals.size() == kGenerals) {
            if (toInt(generals[20][15]) != 0) {
                fail("MyGeneralsOverview", 20, "the ruler is recruited with coins (column 15 = 0)");
            }
            if (toInt(generals[5][15]) == 0) {
                fail("MyGeneralsOverview", 5, "general 5 is recruited with diamonds (column 15 non-zero)");
            }
        }
        if (rows("GeneralSkillUpgData").size() < longestLadder) {
            failTable("GeneralSkillUpgData", "holds fewer rows than the longest skill ladder");
        }
        // Asks for at least one row, with ids that start at 0.
        expectIds("AwakeningData", 0, 1, false);
        for (size_t i = 0; i < rows("AwakeningData").size(); ++i) {
            expectBig("AwakeningData", i, "pill cost", rows("AwakeningData")[i][1]);
        }
    }

    // Checks the four soldier classes against each other, then the training costs and the four
    // technology ladders, whose unlock levels are tied to the court levels.
    void checkSoldiers() {
        // The first class sets the length; the other three must match it so that a soldier level
        // exists in every class.
        const size_t count = rows("SoldierBaseData_0").size();
        if (count < 21) {
            failTable("SoldierBaseData_0", "needs at least 21 levels");
        }
        for (int t = 0; t < 4; ++t) {
            const std::string table = "SoldierBaseData_" + std::to_string(t);
            const Rows& r = rows(table);
            if (r.size() != count) {
                failTable(table, "holds " + std::to_string(r.size()) + " rows, SoldierBaseData_0 " + std::to_string(count));
                continue;
            }
            for (size_t i = 0; i < r.size(); ++i) {
                if (toInt(r[i][0]) != static_cast<int>(i) + 1) {
                    fail(table, i, "level " + r[i][0] + " out of order");
                    break;
                }
                for (int c = 1; c <= 4; ++c) {
                    expectBig(table, i, "value", r[i][c]);
                }
                if (toInt(r[i][5]) < 1 || toInt(r[i][5]) > 12) {
                    fail(table, i, "soldiers per lane " + r[i][5] + " is not 1 to 12");
                }
                // Compares column 1 with the same level of the class below, so a higher class has
                // to be strictly stronger at equal level, not merely at the top.
                if (t > 0 && toBig(r[i][1]) <= toBig(rows("SoldierBaseData_" + std::to_string(t - 1))[i][1])) {
                    fail(table, i, "class " + std::to_string(t + 1) + " is not stronger than class " + std::to_string(t));
                }
            }
        }
        expectIds("SoldierTrainData", 1, 3, true);
        const Rows& train = rows("SoldierTrainData");
        for (size_t i = 0; i < train.size(); ++i) {
            for (int c = 1; c <= 4; ++c) {
                // Each training row holds one entry per soldier class, joined by "-". Only the
                // costs in column 4 are tested for being amounts.
                if (split(train[i][c], '-').size() != 4) {
                    fail("SoldierTrainData", i, "column " + std::to_string(c) + " needs four entries, one per class");
                }
            }
            for (const auto& cost : split(train[i][4], '-')) {
                expectBig("SoldierTrainData", i, "advance cost", cost);
            }
        }
        // The court level at which each technology opens, by table number. As row 0 must ask for
        // exactly this level and no row may ask for more than the court offers, the fourth table
        // in effect demands at least 24 court levels.
        const int unlock[] = {5, 10, 16, 24};
        const int courtLevels = static_cast<int>(rows("CourtLevelData").size());
        for (int k = 0; k < 4; ++k) {
            const std::string table = "StateTechnology_" + std::to_string(k);
            const Rows& r = rows(table);
            for (size_t i = 0; i < r.size(); ++i) {
                if (toInt(r[i][0]) != static_cast<int>(i)) {
                    fail(table, i, "level " + r[i][0] + " out of order (row i is level i)");
                    break;
                }
                if (toInt(r[i][1]) > courtLevels) {
                    fail(table, i, "required court level " + r[i][1] + " is beyond the court levels");
                }
                if (!isReal(r[i][2])) {
                    fail(table, i, "bonus '" + r[i][2] + "' is not a number");
                }
                expectBig(table, i, "cost", r[i][3]);
            }
            // The price is compared as text, so the cell has to read exactly "0".
            if (!r.empty() && (toInt(r[0][1]) != unlock[k] || r[0][3] != "0")) {
                fail(table, 0, "row 0 unlocks at court level " + std::to_string(unlock[k]) + " for nothing");
            }
        }
    }

    void checkDefences() {
        const char* tables[] = {"T_Def_LiuXingNu", "T_Def_YuNiChi", "T_Def_GongJianTa", "T_Def_DiCiTai"};
        // The last of the four tables sets the common length. Raising a defence by 100 from level
        // 1 leads to level 101, which is why that many rows are needed at least.
        const size_t count = rows("T_Def_DiCiTai").size();
        if (count < 101) {
            failTable("T_Def_DiCiTai", "needs at least 101 levels (a step of 100 from level 1)");
        }
        for (int t = 0; t < 4; ++t) {
            const Rows& r = rows(tables[t]);
            if (r.size() != count) {
                failTable(tables[t], "holds " + std::to_string(r.size()) + " rows, the moat " + std::to_string(count));
                continue;
            }
            for (size_t i = 0; i < r.size(); ++i) {
                if (toInt(r[i][0]) != static_cast<int>(i) + 1) {
                    fail(tables[t], i, "level " + r[i][0] + " out of order");
                    break;
                }
                expectBig(tables[t], i, "coin cost", r[i][1]);
                expectBig(tables[t], i, "morale cost", r[i][2]);
                // Strength must rise strictly with each level, which also makes the last row the
                // strongest one, as used below.
                if (i > 0 && toInt(r[i][3]) <= toInt(r[i - 1][3])) {
                    fail(tables[t], i, "strength does not rise");
                }
            }
            const int top = r.empty() ? 0 : toInt(r.back()[3]);
            // The first table must top 944, from 6 × 92 × 1.7 + 5 = 943.4 rounded up. The other
            // three keep strength on a scale a hundred times larger and must top 94400. Reaching
            // the number exactly isn't enough.
            const int needed = t == 0 ? kTopCampStrength : 100 * kTopCampStrength;
            if (top <= needed) {
                fail(tables[t], r.size() - 1, "top strength " + std::to_string(top) + " cannot hold 92 cities (above " +
                                                 std::to_string(needed) + " needed)");
            }
        }
    }

    void checkStore() {
        const Rows& store = rows("T_Store");
        // The item number that has to come first in column 6 for each of these rows. Further items
        // in the same cell aren't restricted, so a pack may hold more than one.
        const std::map<int, std::string> items = {{102, "0"}, {103, "1"}, {104, "2"}, {105, "3"}, {106, "12"},
                                                  {201, "5"}, {202, "6"}, {203, "10"}, {204, "7"}, {205, "8"}, {206, "9"}};
        std::set<int> ids;
        std::set<int> orders;
        for (size_t i = 0; i < store.size(); ++i) {
            const Row& s = store[i];
            const int id = toInt(s[0]);
            ids.insert(id);
            if (!orders.insert(toInt(s[7])).second) {
                fail("T_Store", i, "orderid " + s[7] + " appears twice");
            }
            expectBig("T_Store", i, "price", s[5]);
            const auto itemNumbers = split(s[6], '_');
            // Rows 1 to 7 are exchanges with plain texts for title and description. The other rows
            // are packs and bags whose titles and descriptions are picture frames joined by "_".
            if (id >= 1 && id <= 7) {
                if (toInt(s[4]) != 2) {
                    fail("T_Store", i, "exchanges are paid in diamonds (currency 2)");
                }
                const auto descriptions = split(s[3], '_');
                if (split(s[2], '_').size() != 1 || descriptions.size() != 1) {
                    fail("T_Store", i, "an exchange's title and description are one text each (no \"_\")");
                }
                // The first two exchanges show a coin amount, so their description needs exactly
                // one text placeholder.
                if (id <= 2) {
                    expectFormat("T_Store", i, descriptions.empty() ? "" : descriptions[0], "s", "one text (the coin amount)");
                }
            } else {
                if (toInt(s[4]) != 3) {
                    fail("T_Store", i, "packs and gift bags are granted as store items (currency 3)");
                }
                // Any number of frames is accepted, but none of their names may contain "_", as
                // that is where the list is split.
                expectFrames("T_Store", i, "titles", s[2], '_', 0);
                expectFrames("T_Store", i, "descriptions", s[3], '_', 0);
            }
            const auto expected = items.find(id);
            if (expected != items.end() && (itemNumbers.empty() || itemNumbers[0] != expected->second)) {
                fail("T_Store", i, "row " + s[0] + " must sell item " + expected->second);
            }
            // Exchanges 3, 4 and 5 have the fixed prices 0, 30 and 100. The cells are compared as
            // text, so "030" would not pass for 30.
            if ((id == 4 && s[5] != "30") || (id == 5 && s[5] != "100") || (id == 3 && s[5] != "0")) {
                fail("T_Store", i, "price " + s[5] + " differs from the fixed price of exchange " + s[0]);
            }
        }
        for (int id : {1, 2, 3, 4, 5, 6, 7, 101, 102, 103, 104, 105, 106, 201, 202, 203, 204, 205, 206}) {
            if (ids.count(id) == 0) {
                failTable("T_Store", "row " + std::to_string(id) + " is missing");
            }
        }
        // The list above has 7 + 6 + 6 = 19 ids. When none of them is missing, a set of any other
        // size must contain a foreign id.
        if (ids.size() != 19) {
            failTable("T_Store", "holds rows other than 1-7, 101-106 and 201-206");
        }

        expectIds("T_Cards", 0, 7, true);
        const Rows& cards = rows("T_Cards");
        double sum = 0;
        for (size_t i = 0; i < cards.size(); ++i) {
            const double p = toReal(cards[i][1]);
            if (p < 0) {
                fail("T_Cards", i, "probability is negative");
            }
            sum += p;
        }
        // A small tolerance is needed because decimal fractions such as 0.1 have no exact binary
        // form, so a correct table may miss 1 by a tiny amount.
        if (!cards.empty() && std::fabs(sum - 1.0) > 1e-9) {
            char text[64];
            std::snprintf(text, sizeof text, "%f", sum);
            fail("T_Cards", cards.size() - 1, std::string("the probabilities sum to ") + text + ", not 1");
        }
        // The draw adds the probabilities up in single precision; a sum that stops short of 1
        // there leaves the draws above it without a card.
        float running = 0.0f;
        // Float rounding depends on the order of the additions, so the rows are added as stored.
        // Reordering the cards can tip the result over or under 1 although the probabilities stay
        // the same.
        for (const auto& card : cards) running += static_cast<float>(toReal(card[1]));
        if (!cards.empty() && running < 1.0f) {
            char text[64];
            // Nine significant digits tell any two floats apart, so a sum just below 1 is printed
            // as such. Six decimals would round it to 1.000000 and make the message puzzling.
            std::snprintf(text, sizeof text, "%.9g", running);
            fail("T_Cards", cards.size() - 1, std::string("the single-precision running sum ends at ") + text + ", below 1");
        }
    }

    // Checks the achievements in two passes, first row by row and then level by level for each
    // kind, so the rows may be stored in any order. The daily events follow.
    void checkRewards() {
        const Rows& types = rows("T_AchievementType");
        const Rows& data = rows("T_AchievementData");
        std::set<int> kinds;
        std::map<int, int> levelCount;
        for (size_t i = 0; i < types.size(); ++i) {
            const int kind = toInt(types[i][1]);
            // The insertion comes last in the chain, so only a valid kind enters the set, and its
            // failure means the kind has appeared before.
            if (kind < 1 || kind > 7 || types[i][0] != types[i][1] || !kinds.insert(kind).second) {
                fail("T_AchievementType", i, "kind " + types[i][1] + " must be one of 1 to 7, once, in columns 0 and 1");
            }
            const int levels = toInt(types[i][2]);
            if (levels < 1 || levels > 5) {
                fail("T_AchievementType", i, "level count " + types[i][2] + " is not 1 to 5");
            }
            levelCount[kind] = levels;
        }
        if (kinds.size() != 7) {
            failTable("T_AchievementType", "needs one row for each of the kinds 1 to 7");
        }
        // Finds the row of a kind and level for the ordered pass below. A duplicate is reported
        // and the first row is kept.
        std::map<std::pair<int, int>, size_t> seen;
        for (size_t i = 0; i < data.size(); ++i) {
            const int kind = toInt(data[i][3]);
            const int level = toInt(data[i][1]);
            if (!seen.emplace(std::make_pair(kind, level), i).second) {
                fail("T_AchievementData", i, "kind " + data[i][3] + " level " + data[i][1] + " appears twice");
            }
            // An unknown kind reads as 0 levels here, so any level given for it is refused.
            if (level < 1 || level > levelCount[kind]) {
                fail("T_AchievementData", i, "level " + data[i][1] + " is beyond kind " + data[i][3] + "'s levels");
            }
            // Three pieces alone don't prove the form, because split drops empty ones. The raw
            // text is therefore also refused for a doubled, leading or trailing "-". An empty text
            // has no pieces and fails on the count, before front() and back() are reached.
            if (split(data[i][2], '-').size() != 3 || data[i][2].find("--") != std::string::npos || data[i][2].front() == '-' ||
                data[i][2].back() == '-') {
                fail("T_AchievementData", i, "text '" + data[i][2] + "' must be three pieces joined by \"-\"");
            }
            expectBig("T_AchievementData", i, "target", data[i][4]);
            if (toInt(data[i][5]) <= 0) {
                fail("T_AchievementData", i, "no diamond reward");
            }
        }
        for (const auto& [kind, count] : levelCount) {
            // Starting from 0 makes the first target positive, and each later one must exceed the
            // one before it. A missing level is skipped and leaves the last known target as the
            // measure.
            mpz_class previous = 0;
            for (int level = 1; level <= count; ++level) {
                auto it = seen.find({kind, level});
                if (it == seen.end()) {
                    failTable("T_AchievementData", "kind " + std::to_string(kind) + " has no level " + std::to_string(level));
                    continue;
                }
                const mpz_class target = toBig(data[it->second][4]);
                if (target <= previous) {
                    fail("T_AchievementData", it->second, "target does not rise over the previous level's");
                }
                previous = target;
            }
        }

        expectIds("ActiveEventData", 1, 12, true);
        const Rows& events = rows("ActiveEventData");
        int activity = 0;
        for (size_t i = 0; i < events.size(); ++i) {
            expectFormat("ActiveEventData", i, events[i][1], "s", "one text (the target)");
            expectBig("ActiveEventData", i, "target", events[i][2]);
            expectBig("ActiveEventData", i, "coin multiplier", events[i][3]);
            if (!isReal(events[i][4])) {
                fail("ActiveEventData", i, "hours '" + events[i][4] + "' is not a number");
            }
            // Sums the activity points of the twelve events; a player who completes each of them
            // must be able to reach the last box at 90.
            activity += toInt(events[i][5]);
        }
        if (activity < 90) {
            failTable("ActiveEventData", "activity points sum to " + std::to_string(activity) + "; the last box opens at 90");
        }
    }

    void checkDialogues() {
        const Rows& lines = rows("T_MsgBox");
        std::map<int, int> perDialogue;
        for (size_t i = 0; i < lines.size(); ++i) {
            const int id = toInt(lines[i][0]);
            // Ids must rise strictly but may have gaps, so a dialogue can be extended without
            // renumbering the next one.
            if (i > 0 && id <= toInt(lines[i - 1][0])) {
                fail("T_MsgBox", i, "line id " + lines[i][0] + " does not ascend");
            }
            if (id < 0 || id >= 100 * kDialogues) {
                fail("T_MsgBox", i, "line id " + lines[i][0] + " is beyond dialogue 22");
            }
            ++perDialogue[id / 100];
            const std::string& text = lines[i][2];
            // Spaces act as page breaks, so a leading, trailing or doubled one would produce a
            // page without text. The test for an empty text has to stand before front() and
            // back().
            if (text.empty() || text.front() == ' ' || text.back() == ' ' || text.find("  ") != std::string::npos) {
                fail("T_MsgBox", i, "text has an empty page (spaces separate pages)");
            }
            if (lines[i][1].empty() || lines[i][3].empty()) {
                fail("T_MsgBox", i, "needs a speaker and a portrait");
            }
        }
        for (int d = 0; d < kDialogues; ++d) {
            if (perDialogue[d] == 0) {
                failTable("T_MsgBox", "dialogue " + std::to_string(d) + " (line ids " + std::to_string(100 * d) + " to " +
                                          std::to_string(100 * d + 99) + ") has no line");
            }
        }
    }

    // Checks the ladies themselves, then their dialogue texts and the chances of drawing them. The
    // chances are grouped by lady and tested separately for each of the five stars.
    void checkHarem() {
        expectIds("T_Harem", 0, kLadies, true);
        const Rows& ladies = rows("T_Harem");
        std::set<int> cities;
        for (size_t i = 0; i < ladies.size(); ++i) {
            const Row& h = ladies[i];
            const int city = toInt(h[2]);
            if (city < 1 || city > kCities) {
                fail("T_Harem", i, "city " + h[2] + " does not exist");
            } else if (!cities.insert(city).second) {
                fail("T_Harem", i, "city " + h[2] + " holds another lady");
            }
            const auto bounds = split(h[3], '-');
            bool rising = bounds.size() == 5;
            // The flag starts from the count of five and is cleared at the first bound that
            // doesn't exceed its predecessor.
            for (size_t k = 1; rising && k < bounds.size(); ++k) {
                rising = toReal(bounds[k]) > toReal(bounds[k - 1]);
            }
            if (!rising) {
                fail("T_Harem", i, "star bounds '" + h[3] + "' must be five rising numbers");
            }
            const auto outputs = split(h[4], '-');
            if (outputs.size() != 5) {
                fail("T_Harem", i, "needs five morale outputs");
            }
            for (const auto& o : outputs) {
                expectBig("T_Harem", i, "morale output", o);
            }
            if (split(h[5], '-').size() != 5) {
                fail("T_Harem", i, "needs five intimacy losses");
            }
            expectPoint("T_Harem", i, "position", h[7], true);
            // Four pieces are expected here, as the range is followed by the time per frame:
            // "girl-0-7-0.1" plays frames 0 to 7 with a delay of 0.1.
            expectRange("T_Harem", i, "mini figure", h[8], 4);
        }

        std::map<int, int> contentCount;
        for (const auto& c : rows("T_HaremDialogContent")) {
            ++contentCount[toInt(c[0])];
        }
        const Rows& info = rows("T_HaremDialogInfo");
        // For each lady a list of rows in stored order, each with five chances, one per star. The
        // order is kept because the replay of the draw depends on it.
        std::map<int, std::vector<std::vector<double>>> groups;
        for (size_t i = 0; i < info.size(); ++i) {
            const int lady = toInt(info[i][0]);
            if (lady < 0 || lady >= kLadies) {
                fail("T_HaremDialogInfo", i, "lady " + info[i][0] + " is not 0 to 11");
                continue;
            }
            for (int id : ints(info[i][1], '-')) {
                // A text id that doesn't exist counts as 0 and a repeated one as 2 or more, so
                // both cases fail the same test.
                if (contentCount[id] != 1) {
                    fail("T_HaremDialogInfo", i, "text " + std::to_string(id) + " is not in T_HaremDialogContent exactly once");
                }
            }
            std::vector<double> chances;
            for (const auto& c : split(info[i][3], '-')) {
                chances.push_back(toReal(c));
            }
            if (chances.size() != 5) {
                fail("T_HaremDialogInfo", i, "needs five chances, one per star");
                // Brings the row to exactly five chances, filled up with 0 or cut short, so that
                // the star loop below can index it after the fault has been reported.
                chances.resize(5, 0.0);
            }
            groups[lady].push_back(chances);
        }
        for (int lady = 0; lady < kLadies; ++lady) {
            for (int star = 0; star < 5; ++star) {
                // The draw takes r in [0, 1] and subtracts each chance until one covers the rest:
                // even r = 1 must end inside the group.
                double sum = 0;
                // A lady without any dialogue row has a sum of 0 and is reported for each star.
                for (const auto& chances : groups[lady]) {
                    sum += chances[star];
                }
                if (std::fabs(sum - 1.0) > 1e-9) {
                    failTable("T_HaremDialogInfo", "lady " + std::to_string(lady) + "'s chances at star " +
                                                       std::to_string(star + 1) + " sum to " + std::to_string(sum) + ", not 1");
                }
                // Replays the draw with its largest value. Chances 0.7 and 0.3 sum to 1 within the
                // tolerance, yet 1 - 0.7 comes out slightly above 0.3 in binary, so nothing is
                // drawn; stored as 0.3 and 0.7 they pass. This is why the sum test alone isn't
                // enough.
                double r = 1.0;
                bool drawn = false;
                for (const auto& chances : groups[lady]) {
                    if (r <= chances[star]) {
                        drawn = true;
                        break;
                    }
                    r -= chances[star];
                }
                if (!drawn) {
                    failTable("T_HaremDialogInfo", "lady " + std::to_string(lady) + "'s chances at star " +
                                                       std::to_string(star + 1) + " do not cover the whole draw (sum below 1)");
                }
            }
        }
    }

    void checkEconomy() {
        // Idle play must pass "M", "B", "T" and reach the doubled letters (10^15 and up).
        const Rows& ladders = rows("MinisterData");
        mpz_class topYield = 0;
        // Takes the last row of the ladder and the best yield among ministers 1 to 27; minister 0
        // is left out, as he is from the ladder rules in checkMinisters.
        for (int j = 1; j < 28 && !ladders.empty(); ++j) {
            topYield = std::max(topYield, toBig(ladders.back()[3 * j + 2]));
        }
        if (topYield < kDoubledLetterUnit) {
            failTable("MinisterData", "the best yield " + topYield.get_str() + " per second never reaches 10^15");
        }
        const Rows& normal = rows("NormalLevels");
        for (size_t i = 1; i < normal.size(); ++i) {
            // Equal coins on neighbouring levels are fine; only a drop is reported.
            if (toBig(normal[i][7]) < toBig(normal[i - 1][7])) {
                fail("NormalLevels", i, "coins fall below the previous level's");
            }
        }
        if (!normal.empty() && toBig(normal.back()[7]) < kDoubledLetterUnit) {
            fail("NormalLevels", normal.size() - 1, "the last level's coins never reach 10^15");
        }
        // Battles stay winnable: at every normal level some general the player can have by then
        // (owned from the start, or unlocked by a city taken before), raised to the level's own
        // level, is at least as strong as the level's plain enemy lanes ("S1").
        if (hasTable("EnemyGeneral_S1")) {
            const Rows& plain = rows("EnemyGeneral_S1");
            const Rows& generals = rows("MyGeneralsOverview");
            for (size_t i = 0; i < normal.size(); ++i) {
                const int city = static_cast<int>(i) / kLevelsPerCity + 1;
                // The level of the first lane's general stands for the whole level. It is raised
                // to at least 1 because it is used below as a row number minus 1.
                const size_t level = static_cast<size_t>(std::max(1, toInt(normal[i][2])));
                mpz_class best = 0;
                for (const auto& g : generals) {
                    const int id = toInt(g[0]);
                    const std::string table = "MyGeneral_" + g[0];
                    // The comparison is strict about "before": a general unlocked by city 5 counts
                    // from city 6 on, since city 5 has to be taken first. Ids 0 to 2 count from
                    // the beginning.
                    if ((id > 2 && toInt(g[5]) >= city) || !hasTable(table) || rows(table).empty()) {
                        continue;
                    }
                    const Rows& levels = rows(table);
                    // A level beyond the end of a table falls back to its last row, here for the
                    // generals and below for the enemy, so both sides can always be compared.
                    best = std::max(best, toBig(levels[std::min(level, levels.size()) - 1][1]));
                }
                const mpz_class enemy = toBig(plain[std::min(level, plain.size()) - 1][1]);
                if (best < enemy) {
                    fail("NormalLevels", i, "no general the player can have by then is as strong as its plain lanes (" +
                                                best.get_str() + " against " + enemy.get_str() + " attack)");
                    // Stops at the first level that can't be won, since a ladder that is too weak
                    // would probably fail on the following levels too.
                    break;
                }
            }
        }
        // The tutorial's six soldier levels (two arms, levels 1 to 3 each) are paid from its taps.
        const Rows& soldiers = rows("SoldierBaseData_0");
        if (soldiers.size() >= 3) {
            // Two arms raised through three levels each must be covered by 50 kowtows at court
            // level 1. With 10 coins per kowtow the limit is 500, so level costs of 50, 80 and 120
            // fit exactly: 2 × 250 = 500.
            const mpz_class cost = 2 * (toBig(soldiers[0][4]) + toBig(soldiers[1][4]) + toBig(soldiers[2][4]));
            const mpz_class taps = 50 * toBig(rows("CourtLevelData")[0][2]);
            if (cost <= 0 || cost > taps) {
                fail("SoldierBaseData_0", 2, "the tutorial's six soldier levels cost " + cost.get_str() + "; its 50 taps pay " +
                                                 taps.get_str() + " (and each level must cost something)");
            }
        }
    }

    void checkArchive() {
        if (archive_ == nullptr) {
            return;
        }
        Rows save;
        // An unreadable table becomes an entry in the problem list, so an archive without the
        // table doesn't throw away the findings gathered so far.
        try {
            save = archive_->rows("SELECT * FROM T_GameSave");
        } catch (const SqlError&) {
            problems_.push_back("gameA: table T_GameSave missing or unreadable");
            return;
        }
        if (save.size() != 1 || save[0][0] != "1") {
            problems_.push_back("gameA T_GameSave: must hold exactly row 1");
            return;
        }
        const auto columns = archive_->columns("T_GameSave");
        // These are the generals whose unlock keys the archive template sets, 13 to 18 and 20. A
        // change to the builder's choice has to be repeated here.
        for (int g : {13, 14, 15, 16, 17, 18, 20}) {
            const std::string key = "kHasUnlockedGeneral_" + std::to_string(g) + "_Skill";
            auto it = std::find(columns.begin(), columns.end(), key);
            // The position of the key in the column list is also its position in the row, because
            // SELECT * returns the columns in declared order.
            if (it == columns.end() || save[0][it - columns.begin()] != "1") {
                problems_.push_back("gameA T_GameSave row 1: " + key + " must be 1 (the general's entrance buff)");
            }
        }
    }

    // Every city owns land in the territory picture, and every opaque pixel is some city's.
    void checkPicture() {
        if (picture_ == nullptr) {
            return;
        }
        // Maps the packed mask colour to its city, in the same packing as checkMap. Cities whose
        // colour isn't three numbers are left out, having been reported there.
        std::map<long, int> cityOfColour;
        for (const auto& c : rows("City")) {
            const auto rgb = ints(c[10], '-');
            if (rgb.size() == 3) {
                cityOfColour[rgb[0] * 1000000L + rgb[1] * 1000L + rgb[2]] = toInt(c[0]);
            }
        }
        std::map<int, long> pixels;
        long strangers = 0;
        // Walks the picture four bytes at a time as red, green, blue and alpha. The bound i + 3
        // keeps an incomplete last pixel from being read.
        for (size_t i = 0; i + 3 < picture_->rgba.size(); i += 4) {
            // Fully transparent pixels are ignored, and any other alpha counts as opaque.
            // Half-transparent border pixels with blended colours would therefore show up as
            // strangers.
            if (picture_->rgba[i + 3] == 0) {
                continue;
            }
            const long key = picture_->rgba[i] * 1000000L + picture_->rgba[i + 1] * 1000L + picture_->rgba[i + 2];
            const auto it = cityOfColour.find(key);
            if (it == cityOfColour.end()) {
                ++strangers;
            } else {
                ++pixels[it->second];
            }
        }
        for (const auto& [key, city] : cityOfColour) {
            // A city whose colour is nowhere in the picture has no entry yet and reads as 0.
            if (pixels[city] == 0) {
                fail("City", city - 1, "has no land in statemap2.png");
            }
        }
        if (strangers > 0) {
            problems_.push_back("statemap2.png: " + std::to_string(strangers) + " opaque pixels belong to no city");
        }
    }

    // The battle preparation offers a buff level's general for sale only once the level's story
    // before the battle has been told: without one the general is never offered.
    void checkStoriesBeforeBuffLevels(const rapidjson::Document& doc) {
        // Expects a document that is known to be a JSON object, as rapidjson's member lookup
        // requires one. checkStory makes sure of this before calling.
        const Rows& buffs = rows("BuffLevelData");
        for (size_t i = 0; i < buffs.size(); ++i) {
            // Builds the story's key from the city and the level within it, so city 5 level 3 is
            // looked up as "5-3".
            const std::string level = buffs[i][1] + "-" + buffs[i][2];
            const auto member = doc.FindMember(level.c_str());
            bool told = false;
            if (member != doc.MemberEnd() && member->value.IsObject()) {
                // The key is the moment before the battle. It must hold an array with at least one
                // line; an absent, empty or differently typed entry counts as no story.
                const auto before = member->value.FindMember("战前");
                told = before != member->value.MemberEnd() && before->value.IsArray() && !before->value.Empty();
            }
            if (!told) {
                fail("BuffLevelData", i, "level " + level + " tells no story before its battle (Storyline.json), so its general is never offered");
            }
        }
    }

    // Walks the story from level to moment to line and checks the type at each depth before going
    // deeper. A faulty element is reported and skipped, and the walk goes on with the next one.
    void checkStory() {
        rapidjson::Document doc;
        doc.Parse(story_.c_str(), story_.size());
        if (doc.HasParseError() || !doc.IsObject()) {
            problems_.push_back("Storyline.json: not a JSON object");
            return;
        }
        checkStoriesBeforeBuffLevels(doc);
        for (auto member = doc.MemberBegin(); member != doc.MemberEnd(); ++member) {
            const std::string name = member->name.GetString();
            int chapter = 0;
            int index = 0;
            char tail = 0;
            // The extra %c catches trailing text: "2-3x" fills three values and is refused.
            // Rebuilding the name from the numbers and comparing it also refuses spellings such as
            // "02-3" or " 2-3", which scan well but would not match the key used in a lookup.
            const bool formed = std::sscanf(name.c_str(), "%d-%d%c", &chapter, &index, &tail) == 2 &&
                                name == std::to_string(chapter) + "-" + std::to_string(index);
            const std::string where = "Storyline.json \"" + name + "\"";
            if (!formed || chapter < 1 || chapter > kCities || index < 1 || index > kLevelsPerCity) {
                problems_.push_back(where + ": not a level name \"city-index\" (1-1 to 92-6)");
                continue;
            }
            if (chapter == 1) {
                // City 1's six levels are the tutorial's own; its conversations and spotlights
                // would be interleaved with a story.
                problems_.push_back(where + ": the tutorial's levels (city 1) carry no story");
                continue;
            }
            if (!member->value.IsObject()) {
                problems_.push_back(where + ": not an object of moments");
                continue;
            }
            for (auto moment = member->value.MemberBegin(); moment != member->value.MemberEnd(); ++moment) {
                const std::string m = moment->name.GetString();
                // The three moments are before the battle, after a win and after a defeat. The key
                // must match one of them exactly.
                if (m != "战前" && m != "战胜" && m != "战败") {
                    problems_.push_back(where + ": unknown moment \"" + m + "\"");
                    continue;
                }
                if (!moment->value.IsArray()) {
                    problems_.push_back(where + " " + m + ": not an array of lines");
                    continue;
                }
                int line = 0;
                for (const auto& l : moment->value.GetArray()) {
                    // Counted before the tests, so the number in a message starts at 1 and stays
                    // right after a faulty line.
                    ++line;
                    const std::string at = where + " " + m + " line " + std::to_string(line);
                    // Presence is asked before the type, because rapidjson's [] on an absent
                    // member is an assertion failure and not a null value.
                    if (!l.IsObject() || !l.HasMember("Name") || !l["Name"].IsString() || !l.HasMember("Content") ||
                        !l["Content"].IsString() || !l.HasMember("KeyEvent") || !l["KeyEvent"].IsBool()) {
                        problems_.push_back(at + ": needs \"Name\" and \"Content\" texts and a \"KeyEvent\" boolean");
                        continue;
                    }
                    const std::string content = l["Content"].GetString();
                    // The same page rule as for the dialogue lines in T_MsgBox: spaces divide
                    // pages, so none may stand at the ends or be doubled.
                    if (content.empty() || content.front() == ' ' || content.back() == ' ' ||
                        content.find("  ") != std::string::npos) {
                        problems_.push_back(at + ": text has an empty page (spaces separate pages)");
                    }
                    if (std::string(l["Name"].GetString()).empty()) {
                        problems_.push_back(at + ": no speaker");
                    }
                }
            }
        }
    }
};

}  // namespace

// Reduces a printf-style pattern to one letter per value it consumes: i for integers, r for reals,
// s for texts and ? for anything else. "Lv %d: %.1f%%" gives "ir". The parser follows the printf
// order of flags, width, precision, length and conversion.
std::string GameDataValidator::placeholderKinds(const std::string& format) {
    std::string kinds;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            continue;
        }
        ++i;
        // "%%" prints a percent sign and takes no value. The index already stands on the second
        // sign, so the loop continues after it.
        if (i < format.size() && format[i] == '%') {
            continue;
        }
        while (i < format.size() && std::string("-+ #0").find(format[i]) != std::string::npos) {
            ++i;
        }
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
            ++i;
        }
        if (i < format.size() && format[i] == '.') {
            ++i;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
                ++i;
            }
        }
        // Length letters are skipped, so "%d" and "%lld" both count as an integer. The result
        // speaks about the type of value and not about its width.
        while (i < format.size() && std::string("hljztL").find(format[i]) != std::string::npos) {
            ++i;
        }
        // A pattern that ends in the middle of a placeholder gives the zero character here, which
        // falls through to "?".
        const char conversion = i < format.size() ? format[i] : '\0';
        if (std::string("diuxXo").find(conversion) != std::string::npos && conversion != '\0') {
            kinds += 'i';
        } else if (std::string("fFeEgG").find(conversion) != std::string::npos && conversion != '\0') {
            kinds += 'r';
        } else if (conversion == 's') {
            kinds += 's';
        } else {
            // Covers conversions outside the accepted ones, such as %c or a "*" width, and a stray
            // percent sign. As no caller expects a "?", such a pattern is always refused.
            kinds += '?';
        }
    }
    return kinds;
}

std::vector<std::string> GameDataValidator::validate(SqlDb& gameplay, SqlDb* archive, const std::string& story,
                                                    const TerritoryPicture* picture) {
    // A fresh checker for each call, so neither cached rows nor problems carry over from an
    // earlier database.
    Checker checker(gameplay, archive, story, picture);
    return checker.run();
}

}  // namespace gamedata
