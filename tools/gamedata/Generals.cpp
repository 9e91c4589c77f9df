/*
 * Turns generals.tsv into one MyGeneralsOverview row and one level table for each general.
 * generateGenerals reads the whole file first, then takes one general at a time: the skill ladder
 * and the three weapons become parallel lists joined with "-", and the base attack alone sets the
 * growth of attack, defence and hit points. Position carries the meaning in these lists, so the
 * names, kinds and values of a ladder have to be built in step, and a joined piece must not
 * contain the separator itself.
 */
#include "gamedata/Generators.h"
#include "gamedata/Numbers.h"
#include "gamedata/Tsv.h"

#include <stdexcept>

namespace gamedata {
namespace {

// Columns of generals.tsv.
enum Field {
    // Each name's position is its column index in a row, and kFieldCount, being last, is the
    // column count handed to readTsv. A new column therefore goes in file order and before
    // kFieldCount.
    kId, kName, kKey, kStars, kOwnArm, kSoldierArm, kUnlockCity, kSkillKind, kSkillName, kSkillNameUpg,
    kSkillValue, kSkillValueUpg, kSkillBase, kSkillBaseUpg, kDurations, kCurrency, kPrice, kAttack,
    kFragments, kFragmentPrice, kWeaponKinds, kWeaponValues, kWeaponPrices, kFieldCount
};

// The skill ladder every general climbs: entries 0 and 4 are its battle skill (its own kind),
// the others permanent bonuses of the "GeneralSkill" kinds listed here.
constexpr int kLadderKinds[] = {0, 1, 5, 3, 0, 7, 8, 9, 2, 19};
// Runs in step with kLadderKinds. Entries 0 and 4 stay empty because those two names come from the
// general's own row.
const char* const kLadderNames[] = {"", "士兵生命", "士兵攻击", "士兵防御", "", "暴击伤害", "暴击几率", "初始怒气", "生命加成", "技能伤害"};

const char* const kWeaponSlotNames[] = {"兵刃", "战甲", "战马"};

// What a weapon bonus of a kind does, as shown under the weapon (no "-" in any text).
std::string weaponText(int kind, const std::string& value) {
    // Kinds 0, 1, 2 and 5 hold fractions shown as percentages, so 0.15 of kind 0 reads "+15%";
    // kinds 3 and 4 show the number itself. Text that does not start with a number makes std::stod
    // throw.
    const double v = std::stod(value);
    switch (kind) {
    case 0: return "士兵攻击+" + fixed(v * 100, 0) + "%";
    case 1: return "士兵生命+" + fixed(v * 100, 0) + "%";
    case 2: return "技能伤害+" + fixed(v * 100, 0) + "%";
    case 3: return "初始怒气+" + fixed(v, 0);
    case 4: return "怒气速度x" + fixed(v, 1);
    case 5: return "士兵防御+" + fixed(v * 100, 0) + "%";
    default: throw std::runtime_error("generals.tsv: unknown weapon kind " + std::to_string(kind));
    }
}

}  // namespace

void generateGenerals(SqlDb& db, const std::string& dataDir) {
    const auto generals = readTsv(dataDir + "/generals.tsv", kFieldCount);
    // Checked before an inserter exists, so a file with the wrong number of generals writes no
    // rows.
    if (generals.size() != balance::kGeneralCount) {
        throw std::runtime_error("generals.tsv: expected 21 generals");
    }
    RowInserter overview(db, "MyGeneralsOverview");
    for (const auto& g : generals) {
        const int id = std::stoi(g[kId]);
        const mpz_class attack(g[kAttack]);

        std::vector<std::string> names;
        std::vector<std::string> kinds;
        std::vector<std::string> values;
        for (size_t i = 0; i < std::size(kLadderKinds); ++i) {
            // A 0 in the ladder takes the general's own skill kind: for kind 6 the joined list is
            // 6-1-5-3-6-7-8-9-2-19.
            const int kind = kLadderKinds[i] == 0 ? std::stoi(g[kSkillKind]) : kLadderKinds[i];
            kinds.push_back(std::to_string(kind));
            if (i == 0 || i == 4) {
                names.push_back(i == 0 ? g[kSkillName] : g[kSkillNameUpg]);
                values.push_back(i == 0 ? g[kSkillValue] : g[kSkillValueUpg]);
                continue;
            }
            names.push_back(kLadderNames[i]);
            // Flat bonuses scale with the general's strength; rates are the same for all.
            switch (kind) {
            // gmpxx arithmetic gives an expression object, so it is turned into an mpz_class
            // before get_str is called.
            case 1: values.push_back(mpz_class(attack * 10).get_str()); break;
            case 5: values.push_back(mpz_class(attack * 2).get_str()); break;
            case 3: values.push_back(attack.get_str()); break;
            case 7: values.push_back("0.1"); break;
            case 8: values.push_back("0.05"); break;
            case 9: values.push_back("20"); break;
            // Reached by kinds 2 and 19, the ladder kinds without a case of their own.
            default: values.push_back("0.1"); break;
            }
        }

        const auto weaponKinds = splitKeepingEmpty(g[kWeaponKinds], '+');
        const auto weaponValues = splitKeepingEmpty(g[kWeaponValues], '+');
        std::vector<std::string> weaponNames;
        std::vector<std::string> weaponTexts;
        std::vector<std::string> weaponFrames;
        for (size_t slot = 0; slot < 3; ++slot) {
            weaponNames.push_back(g[kName] + "之" + kWeaponSlotNames[slot]);
            // The slot number picks the matching piece of both lists; at() throws if a row has
            // fewer than three pieces.
            weaponTexts.push_back(weaponText(std::stoi(weaponKinds.at(slot)), weaponValues.at(slot)));
            weaponFrames.push_back("ui_weapon_" + g[kKey] + "_" + std::to_string(slot + 1) + ".png");
        }
        const int stars = std::stoi(g[kStars]);
        overview.insert({g[kId], g[kName], g[kStars], g[kOwnArm], g[kSoldierArm], g[kUnlockCity],
                         "ui_general_portrait_" + g[kKey] + ".png", "ui_general_card_" + g[kKey] + ".png",
                         "ui_general_name_" + g[kKey] + ".png", join(names, "-"), join(kinds, "-"),
                         join(values, "-"), g[kSkillBase], g[kSkillBaseUpg], g[kDurations], g[kCurrency],
                         g[kPrice], g[kStars], join(weaponNames, "-"), join(weaponTexts, "-"), "未招募",
                         g[kWeaponKinds], g[kWeaponValues], g[kWeaponPrices], join(weaponFrames, "-"),
                         fixed(1.0 + 0.1 * stars, 2), g[kFragments], g[kFragmentPrice]});

        // Attack grows 4 % a level; defence and hit points follow it; each level costs 10 % more.
        RowInserter levels(db, "MyGeneral_" + std::to_string(id));
        for (int level = 1; level <= balance::kGeneralLevelRows; ++level) {
            // The exponent is level - 1, so level 1 has exactly the attack from the file.
            // Multiplying before dividing keeps precision: an attack of 104 gives defence 312 / 10
            // = 31, truncated, and 1248 hit points.
            const mpz_class atk = geometric(attack, 104, 100, level - 1);
            const mpz_class def = atk * 3 / 10;
            const mpz_class hp = atk * 12;
            levels.insert({std::to_string(level), atk.get_str(), def.get_str(), hp.get_str(),
                           geometricText(20, 110, 100, level - 1), ""});
        }
    }
}

}  // namespace gamedata
