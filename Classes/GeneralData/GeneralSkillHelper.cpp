/*
 * Turns a general's skill ladder into bonuses, battle effects and display text. The constructor
 * joins each general's ladder with the artifact skill rows; getMyGeneralAddtionData sums the
 * entries up to the archived artifact level, and generalSkill uses that sum to heal, hit or start
 * a timed buff. The general's own trigger and the drums both end in generalSkill, which posts the
 * effect notification first and tells the listeners the amount later. ladders_ is indexed by
 * position, so it relies on the overview rows standing in general order. The text functions read
 * the same ladders and change nothing.
 */
#include "GeneralData/GeneralSkillHelper.h"

#include <cstdlib>

#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsTimer.h"
#include "GeneralData/GeneralDataHelper.h"
#include "SoldierData/SoldierDataHelper.h"
#include "Common/TextFormatter.h"
#include "s2d/Log.h"
#include "s2d/NotificationCenter.h"

namespace {

GeneralSkillHelper* g_instance = nullptr;

// The active skill types, the first entry of a general's skill ladder.
enum ActiveSkill : int {
    // These numbers are compared with the raw ladder entry, the same number the constructor uses
    // as a row of the artifact skills counted from 1.
    eActiveSkill_Heal = 10,
    eActiveSkill_HitOneSquad = 11,
    eActiveSkill_HitAllSquads = 12,
    eActiveSkill_AddMyAttack = 13,
    eActiveSkill_ReduceEnemyAttack = 14,
    eActiveSkill_ReduceEnemyDefence = 15,
    eActiveSkill_AddMyDefence = 16,
    // No case handles this type, so generalSkill does nothing for it beyond the effect
    // notification.
    eActiveSkill_None = 17,
    eActiveSkill_HitAllThenReduceAttack = 18,
};

float addReal(float field, const std::string& text) {
    // The sum is formed in double and rounded once to float. Text without a number reads as 0 and
    // leaves the field as it was.
    return static_cast<float>(static_cast<double>(field) + std::strtod(text.c_str(), nullptr));
}

float readReal(const std::string& text) { return static_cast<float>(std::strtod(text.c_str(), nullptr)); }

// A running countdown is neither restarted nor extended.
void startBuff(long long* remaining, void (AssetsTimer::*start)(long long), long long duration) {
    // remaining points at the clock's counter and is read at the moment of the call. With 12 left
    // and a duration of 30, the countdown stays at 12.
    if (*remaining <= 0) (AssetsTimer::getInstance()->*start)(duration);
}

}  // namespace

GeneralSkillHelper* GeneralSkillHelper::getInstance() {
    if (g_instance == nullptr) g_instance = new GeneralSkillHelper();
    return g_instance;
}

void GeneralSkillHelper::resetInstance() {
    if (g_instance == nullptr) return;
    GeneralSkillHelper* helper = g_instance;
    // Cleared first, so a getInstance call during the release builds a new helper instead of
    // returning this one.
    g_instance = nullptr;
    helper->release();
}

GeneralSkillHelper::GeneralSkillHelper() {
    init();
    // Asking for the data helper builds it if needed, so this class can be the first of the two to
    // be used.
    const std::vector<MyGeneralOverviewData>& generals = GeneralDataHelper::getInstance()->getAllMyGeneralOverviewData();
    const std::vector<ArtifactSkillData> skills = GameDatabase::getInstance()->getArtifactDatas();
    for (size_t i = 0; i < generals.size(); ++i) {
        const MyGeneralOverviewData& general = generals[i];
        ArtifactData ladder;
        ladder.position = static_cast<int>(i);
        ladder.values = general.skillValues;
        // The values set the length, so kinds, numbers and texts end up as long as values and one
        // index fits all four.
        for (size_t j = 0; j < general.skillValues.size(); ++j) {
            // A level whose skill row is missing keeps its place with no effect.
            const int row = j < general.skillLadder.size() ? general.skillLadder[j] : 0;
            // Rows count from 1: ladder entry 11 reads skills[10]. Zero, negative numbers and
            // numbers past the table are unknown.
            const bool known = row >= 1 && static_cast<size_t>(row) <= skills.size();
            const ArtifactSkillData skill = known ? skills[static_cast<size_t>(row - 1)] : ArtifactSkillData{};
            // Kind 0 has no case in dealAddtionData, so an unknown row adds nothing while the
            // levels after it keep their index.
            ladder.kinds.push_back(known ? skill.skillId : 0);
            ladder.numbers.push_back(skill.value);
            ladder.texts.push_back(skill.text);
        }
        ladders_.push_back(std::move(ladder));
    }
}

MyGeneralAddtionData GeneralSkillHelper::getMyGeneralAddtionData(GENERAL_TYPES general) {
    MyGeneralAddtionData sum;
    const int level = GameArchiveManager::getInstance()->getCurrentGeneralArtifactLevel(general);
    // Level 3 adds entries 0, 1 and 2, and level 0 leaves the default sums. The entries must run
    // upward, because for some kinds a later one replaces an earlier one.
    for (int j = 0; j < level; ++j) dealAddtionData(sum, general, j);
    return sum;
}

void GeneralSkillHelper::dealAddtionData(MyGeneralAddtionData& sum, GENERAL_TYPES general, int j) {
    if (general < 0 || static_cast<size_t>(general) >= ladders_.size() || j < 0) return;
    const ArtifactData& ladder = ladders_[static_cast<size_t>(general)];
    const size_t entry = static_cast<size_t>(j);
    // An artifact level above the ladder's length is absorbed here, so the calling loop need not
    // know the length.
    if (entry >= ladder.kinds.size() || entry >= ladder.values.size()) return;
    const std::string& text = ladder.values[entry];
    // Flat amounts are summed as big integers and rates as floats. Two entries of kind 4 with 0.05
    // and 0.1 give 0.15, while kind 11 with 1.5 and then 2.0 gives 2.0.
    switch (ladder.kinds[entry]) {
        case 1: sum.hpBonus += stringToBigInteger(text); break;
        case 2: sum.real2 = addReal(sum.real2, text); break;
        case 3: sum.defenceBonus += stringToBigInteger(text); break;
        case 4: sum.defenceRate = addReal(sum.defenceRate, text); break;
        case 5: sum.attackBonus += stringToBigInteger(text); break;
        case 6: sum.real6 = addReal(sum.real6, text); break;
        case 7: sum.critDamageBonus = addReal(sum.critDamageBonus, text); break;
        case 8: sum.critChance = addReal(sum.critChance, text); break;
        // atoi keeps the whole part only, so "12.5" adds 12.
        case 9: sum.startingAnger += std::atoi(text.c_str()); break;
        // Factors and buff values: the last level of a kind counts.
        case 10: sum.healFactor = readReal(text); break;
        case 11: sum.oneSquadFactor = readReal(text); break;
        case 12: sum.allEnemiesFactor = readReal(text); break;
        case 13: sum.addMyAtkValue = readReal(text); break;
        case 14: sum.reduceEnemyAtkValue = readReal(text); break;
        case 15: sum.reduceEnemyDefValue = readReal(text); break;
        case 16: sum.addMyDefValue = readReal(text); break;
        case 17: sum.real17 = readReal(text); break;
        case 18: sum.allEnemiesFactor2 = readReal(text); break;
        case 19: sum.skillDamageBonus = addReal(sum.skillDamageBonus, text); break;
        default: break;
    }
}

void GeneralSkillHelper::triggerGeneralSkill(SquadType squad) {
    const GENERAL_TYPES general = SquadFormationManager::getInstance()->getSquadGeneral(squad);
    // The level is the archived one here, while the drums pass a level of their own.
    generalSkill(squad, general, GameArchiveManager::getInstance()->getGeneralLevel(general));
}

void GeneralSkillHelper::doDrumsGeneralSkill(SquadType squad, GENERAL_TYPES general, int level) {
    // Only the attack row follows the given level; artifact bonuses, skill tier and technology are
    // still read from the archive.
    generalSkill(squad, general, level);
}

void GeneralSkillHelper::postSkillEffect(int general) {
    s2d::Node* effect = s2d::Node::create();
    // The tag is how the general travels with the notification; the node carries nothing else.
    effect->setTag(general);
    s2d::NotificationCenter* centre = s2d::NotificationCenter::getInstance();
    // The receiver takes over one reference and releases it; with no receiver the release pool
    // frees the node, so nothing leaks.
    if (centre->getObserverCount(kSkillEffectsNotification) > 0) effect->retain();
    centre->postNotification(kSkillEffectsNotification, effect);
}

void GeneralSkillHelper::generalSkill(SquadType squad, GENERAL_TYPES general, int level) {
    GeneralDataHelper* generals = GeneralDataHelper::getInstance();
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const BigInteger attack = generals->getMyGeneralPropertyData(general, level).attack;
    const MyGeneralOverviewData& overview = generals->getMyGeneralOverviewData(general);
    // The first ladder entry names the active skill. An empty ladder gives 0, which matches no
    // case below.
    const int type = overview.skillLadder.empty() ? 0 : overview.skillLadder.front();
    const MyGeneralAddtionData bonus = getMyGeneralAddtionData(general);

    // The tier switches two things together: the base amount and the entry of skillNumbers used as
    // duration.
    const bool secondTier = archive->getCurrentGeneralArtifactLevel(general) >= kSecondTierSkillLevel;
    const BigInteger base = secondTier ? overview.secondPrice : overview.firstPrice;
    const size_t tier = secondTier ? 1 : 0;
    // A general without a number for the tier gets a duration of 0.
    const long long duration = tier < overview.skillNumbers.size() ? overview.skillNumbers[tier] : 0;
    const double tech = SoldierDataHelper::getInstance()
                            ->getStateTechnologyData(eStateTechnology_GeneralSkillDamage,
                                                     archive->getStateTechnologyLevel(eStateTechnology_GeneralSkillDamage))
                            .bonus;
    // Posted before the type is looked at, so it also goes out for a general whose type has no
    // case.
    postSkillEffect(general);
    const double weaponRate = generals->getMyGeneralWeaponData(general).skillDamageRate;
    // The rates are added, not multiplied: 0.2, 0.3 and 0.5 give 2.0. With attack 1000, factor 1.5
    // and base 500 a hit makes 1000 x 3.0 + 500 = 3500, so the base itself is not boosted.
    const double damageBoost = 1.0 + tech + bonus.skillDamageBonus + weaponRate;

    AssetsTimer* clock = AssetsTimer::getInstance();
    // The amount reported to listeners for a buff: attack 1000 with value 0.25 gives 1250. The
    // buff itself is passed on as the plain value in each case.
    auto buffAmount = [&attack](float value) { return multiBigIntegerWithDouble(attack, value + 1.0f); };
    switch (type) {
        case eActiveSkill_Heal: {
            // Healing leaves damageBoost out: base 200 and attack 1000 with factor 0.5 heal 700.
            const BigInteger amount = base + multiBigIntegerWithDouble(attack, bonus.healFactor);
            SoldierManager::getInstance()->addOurSoldierHp(amount);
            messageGeneralSkillObserver(squad, general, amount, eSkillType_HealGenerals);
            break;
        }
        case eActiveSkill_HitOneSquad: {
            const BigInteger amount = multiBigIntegerWithDouble(attack, bonus.oneSquadFactor * damageBoost) + base;
            hitOneEnemy(squad, amount);
            messageGeneralSkillObserver(squad, general, amount, eSkillType_HitOneSquad);
            break;
        }
        case eActiveSkill_HitAllSquads: {
            const BigInteger amount = multiBigIntegerWithDouble(attack, bonus.allEnemiesFactor * damageBoost) + base;
            hitAllEnemy(amount);
            messageGeneralSkillObserver(squad, general, amount, eSkillType_HitAllSquads);
            break;
        }
        case eActiveSkill_AddMyAttack:
            // The value is set even while the countdown is still running, so a repeated cast can
            // change the value but not the time left. It comes before the start, so a countdown
            // never begins with the previous value. The three other buffs keep the same order.
            setAddMyAtkValue(bonus.addMyAtkValue);
            startBuff(clock->getAddMyAtkCDRemainTimes(), &AssetsTimer::doAddMyAtkCooldown, duration);
            messageGeneralSkillObserver(squad, general, buffAmount(bonus.addMyAtkValue), eSkillType_AddMyAttack);
            break;
        case eActiveSkill_ReduceEnemyAttack:
            setReduceEnemyAtkValue(bonus.reduceEnemyAtkValue);
            startBuff(clock->getReduceEnemyAtkCDRemainTimes(), &AssetsTimer::doReduceEnemyAtkCooldown, duration);
            messageGeneralSkillObserver(squad, general, buffAmount(bonus.reduceEnemyAtkValue),
                                        eSkillType_ReduceEnemyAttack);
            break;
        case eActiveSkill_ReduceEnemyDefence:
            setReduceEnemyDefValue(bonus.reduceEnemyDefValue);
            startBuff(clock->getReduceEnemyDefCDRemainTimes(), &AssetsTimer::doReduceEnemyDefCooldown, duration);
            messageGeneralSkillObserver(squad, general, buffAmount(bonus.reduceEnemyDefValue),
                                        eSkillType_ReduceEnemyDefence);
            break;
        case eActiveSkill_AddMyDefence:
            setAddMyDefValue(bonus.addMyDefValue);
            startBuff(clock->getAddMyDefCDRemainTimes(), &AssetsTimer::doAddMyDefCooldown, duration);
            messageGeneralSkillObserver(squad, general, buffAmount(bonus.addMyDefValue), eSkillType_AddMyDefence);
            break;
        case eActiveSkill_HitAllThenReduceAttack: {
            // The hit uses the factor from kind 18 entries, while the reduction below uses the
            // value from kind 14 entries.
            const BigInteger amount = multiBigIntegerWithDouble(attack, bonus.allEnemiesFactor2 * damageBoost) + base;
            hitAllEnemy(amount);
            // Listeners are told of the hit only; the attack reduction that follows sends no
            // message of its own.
            messageGeneralSkillObserver(squad, general, amount, eSkillType_HitAllSquads);
            setReduceEnemyAtkValue(bonus.reduceEnemyAtkValue);
            // This is the same countdown the plain attack reduction uses, so whichever of the two
            // skills started it first fixes the time left.
            startBuff(clock->getReduceEnemyAtkCDRemainTimes(), &AssetsTimer::doReduceEnemyAtkCooldown, duration);
            break;
        }
        default:
            break;
    }
}

void GeneralSkillHelper::hitAllEnemy(const BigInteger& damage) {
    SquadBattleManager::getInstance()->attEnemyForAllSquad(damage);
}

void GeneralSkillHelper::hitOneEnemy(SquadType squad, const BigInteger& damage) {
    SquadBattleManager::getInstance()->attEnemyForOneSquad(squad, damage);
}

void GeneralSkillHelper::messageGeneralSkillObserver(SquadType squad, GENERAL_TYPES general, const BigInteger& amount,
                                                     SkillType kind) {
    // The cases call this after handing on their damage or healing, so listeners hear of an effect
    // already under way.
    listeners_.forEach([&](GeneralSkillProtocol* l) { l->onGeneralSkill(squad, general, amount, kind); });
}

namespace {

// An odd kind that is still a rate, so the even-kind rule in getArtifactLevelText has to name it.
constexpr int kCritDamageKind = 7;

template <class T>
const T* entryAt(const std::vector<T>& list, size_t i) {
    // Null for an index past the end. A negative int cast to size_t becomes huge and is refused
    // here too.
    return i < list.size() ? &list[i] : nullptr;
}

}  // namespace

std::optional<ArtifactLevelEntry> GeneralSkillHelper::getArtifactLevelEntry(GENERAL_TYPES general, int i) {
    // The overview row is found by id and the ladder by position, so the two match only in general
    // order. The general must be listed, since a missing id fails a hard check in that getter.
    const MyGeneralOverviewData& overview = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general);
    const auto position = static_cast<size_t>(general);
    const auto index = static_cast<size_t>(i);
    const ArtifactData* ladder = i < 0 || general < 0 ? nullptr : entryAt(ladders_, position);
    const std::string* name = entryAt(overview.skillNames, index);
    const int* kind = ladder ? entryAt(ladder->kinds, index) : nullptr;
    const int* flag = ladder ? entryAt(ladder->numbers, index) : nullptr;
    const std::string* pattern = ladder ? entryAt(ladder->texts, index) : nullptr;
    const std::string* value = ladder ? entryAt(ladder->values, index) : nullptr;
    // One missing part rejects the whole entry, so the pointers can be read below without further
    // tests.
    if (!ladder || !name || !kind || !flag || !pattern || !value) {
        s2d::logWarning("No skill level %d of general %d", i, static_cast<int>(general));
        return std::nullopt;
    }
    ArtifactLevelEntry entry;
    entry.name = *name;
    entry.kind = *kind;
    entry.flag = *flag;
    entry.pattern = *pattern;
    entry.value = *value;
    // "0.25" gives 25. It is worked out for flat values too, but the text function shows the raw
    // value for those.
    entry.percent = std::strtod(value->c_str(), nullptr) * 100.0;
    entry.first = i == kFirstBattleSkillEntry;
    entry.second = i == kSecondBattleSkillEntry;
    // The second battle entry takes the second price and the others the first, the same pairing
    // generalSkill uses for its tiers.
    entry.base = entry.second ? overview.secondPrice : overview.firstPrice;
    const int* number = entryAt(overview.skillNumbers, entry.second ? 1u : 0u);
    // A missing number is shown as 0 and does not reject the entry.
    entry.number = number ? *number : 0;
    return entry;
}

std::string GeneralSkillHelper::getArtifactLevelText(GENERAL_TYPES general, int i) {
    const std::optional<ArtifactLevelEntry> entry = getArtifactLevelEntry(general, i);
    if (!entry) return {};
    using E = ArtifactLevelEntry;
    std::string description;
    if (entry->isBattleSkill()) {
        const std::string base = ConvertStringByUnit(entry->base);
        std::string bonus;
        // A base shown as 500 with 25 percent becomes "500+25.0%". Battle entries that are neither
        // first nor second keep an empty bonus.
        if (entry->first || entry->second) bonus = TextFormatter::format("%s+%.1f%%", base, entry->percent);
        // Each range of kinds passes its own arguments, so a pattern must have its placeholders in
        // the number and order used by its branch.
        if (entry->kind <= E::kLastPlainBattleKind) {
            description = TextFormatter::format(entry->pattern, bonus);
        } else if (entry->kind >= E::kFirstCountedBattleKind && entry->kind <= E::kLastCountedBattleKind) {
            // A timed skill without a rate shows its base amount alone.
            const std::string shown = entry->percent > 0.0 ? bonus : base;
            if (entry->first || entry->second) description = TextFormatter::format(entry->pattern, shown, entry->number);
        } else if (entry->kind == E::kTimedBattleKind) {
            // The pattern takes two amounts and a number. The entry's own amount is worked out,
            // and the other one is fixed text: the first entry passes bonus and 20, the second 30
            // and bonus. The fixed texts do not follow the tables, so a change of the values there
            // has to be repeated here.
            if (entry->first) description = TextFormatter::format(entry->pattern, bonus, "20", entry->number);
            if (entry->second) description = TextFormatter::format(entry->pattern, "30", bonus, entry->number);
        } else if (entry->kind == E::kSpreadBattleKind) {
            // The same layout as the branch above, with 30% as the fixed part for both entries.
            if (entry->first) description = TextFormatter::format(entry->pattern, bonus, "30%", entry->number);
            if (entry->second) description = TextFormatter::format(entry->pattern, "30%", bonus, entry->number);
        } else {
            // A battle kind outside the ranges returns an empty text, without even the name.
            return {};
        }
    } else {
        // Even kinds are rates and odd kinds flat amounts, apart from the two named ones. Kind 4
        // with "0.05" shows 5.0%, and kind 5 with "500" shows 500. The split has to match the way
        // dealAddtionData adds the kinds.
        const bool rate = entry->kind == E::kSkillDamageKind || entry->kind == kCritDamageKind || entry->kind % 2 == 0;
        const std::string shown = rate ? TextFormatter::format("%.1f%%", entry->percent) : entry->value;
        description = TextFormatter::format(entry->pattern, shown);
    }
    return TextFormatter::format("%s: %s", entry->name, description);
}
