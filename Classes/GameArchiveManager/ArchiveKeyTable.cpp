/*
 * Defines the archive's keys in one constant table: the name pattern, encoding, default, id ranges
 * and value range of each. The table is indexed directly by the ArchiveKey value, and compile-time
 * checks hold it to the enum's order, to a column limit and to bounded numbers. keyName turns a
 * key and its ids into a column name, and findName goes the other way by matching a name against
 * the patterns. slotOf maps the same ids to a position in an ArchiveCache. All of this is
 * read-only, so the lookups share no changing state and need no order of calls.
 */
#include "GameArchiveManager/ArchiveKeyTable.h"

#include <cstdio>

#include "s2d/Log.h"

namespace {

using E = ArchiveEncoding;
using K = ArchiveKey;
using D = ArchiveDefault;

// Marks a key without that id: its pattern has no "%d" for it, and lookups ignore whatever id is
// passed.
constexpr ArchiveIdRange kNoId{};
// The 13 is written again in kStateCount, which bounds the unlocked state. The two must agree, or
// an unlocked state could have no city column of its own.
constexpr ArchiveIdRange kStates{1, 13};
constexpr ArchiveIdRange kMinisters{0, 27};
// A part of kMinisters with its own numbering of slots: id 24 is slot 0 and id 27 is slot 3.
constexpr ArchiveIdRange kPaidMinisters{24, 27};
constexpr ArchiveIdRange kRunners{0, 5};
// Both ends belong to the range, so this is 21 ids. A further general adds eleven columns to the
// row, three of them for the weapon slots.
constexpr ArchiveIdRange kGenerals{0, 20};
constexpr ArchiveIdRange kTechnologies{0, 3};
constexpr ArchiveIdRange kAchievementKinds{1, 7};
constexpr ArchiveIdRange kRewardMarks{0, 1};
constexpr ArchiveIdRange kDailyTasks{1, 12};
constexpr ArchiveIdRange kActivityBoxes{0, 2};
constexpr ArchiveIdRange kGiftBags{201, 206};
constexpr ArchiveIdRange kWeaponSlots{0, 2};
constexpr ArchiveIdRange kLanes{0, 2};
constexpr ArchiveIdRange kRulerSkills{0, 4};
constexpr ArchiveIdRange kLadies{0, 11};
constexpr ArchiveIdRange kDiamondPacks{101, 106};
constexpr ArchiveIdRange kPurchaseItems{0, 11};
constexpr ArchiveIdRange kTeams{1, 12};
constexpr ArchiveIdRange kReportSlots{0, 19};
constexpr ArchiveIdRange kDefTypes{0, 3};

// The sizes of the packaged game data that bound the stored values (PackagedGameDataTest holds
// the data to them).
constexpr long long kStateCount = 13;
// Also the end of kCities, so a further city adds nine columns: two level indexes, three elite
// battle marks and four defence levels. The 92 cities take 828 columns.
constexpr long long kCityCount = 92;
// The stored level index runs from 0 to this number inclusive, which makes seven possible values
// for six levels.
constexpr long long kLevelsPerCity = 6;
constexpr long long kEliteLevelsPerCity = 3;
constexpr long long kCourtLevels = 100;
constexpr long long kCourtSteps = 5;
constexpr long long kMinisterLevels = 200;
constexpr long long kMinisterCount = 28;
constexpr long long kSoldierLevels = 300;
constexpr long long kSoldierClasses = 4;
constexpr long long kGeneralLevels = 600;
// Bounds General_%d_ArtifactLevel, which runs from 1 to 10.
constexpr long long kGeneralSkillLevels = 10;
constexpr long long kAwakeningLevels = 5;
constexpr long long kTechnologyLevels = 20;
constexpr long long kAchievementLevels = 5;
// Bounds the points in KIntimacy%d. The key K::HaremFullIntimacy has the same name but is held to
// a range of seconds, not to this number.
constexpr long long kHaremFullIntimacy = 1500;
constexpr long long kDefenceLevels = 101;
constexpr long long kDrumLevels = 2;
// Bounds AddQuindarLevel, where 0 is allowed as well as the three tiers.
constexpr long long kKowtowManualTiers = 3;
constexpr long long kForceCount = 12;
// The stage number once the last city's levels are all passed; stage numbers mark purchases.
constexpr long long kLastStage = (kCityCount + 1) * kLevelsPerCity + kLevelsPerCity - 5;

// Ids the game data numbers: every column of the row is one of these, so the row stays far
// below SQLite's 2000 columns (ArchiveColumnsTest counts them).
constexpr ArchiveIdRange kCities{1, static_cast<int>(kCityCount)};
// The battle kinds of the elite levels (a duel, a timed battle, a defence).
constexpr ArchiveIdRange kEliteBattleKinds{1, 3};
// The second id of kGotAchievement_%d_type_%d_level: seven kinds with five levels each make 35
// columns.
constexpr ArchiveIdRange kAchievementLevelIds{1, static_cast<int>(kAchievementLevels)};
// The clock keeps every minister's countdowns of a ruler skill in one list, stored in row 0.
constexpr ArchiveIdRange kSkillTimeRows{0, 0};

// Value ranges. Counts the game only raises step by step stay far below the int limits, so
// that sums over them cannot overflow; times are seconds, a thousand years at most.
constexpr long long kCountCeiling = 1000000000;
// The product is 31622400000, beyond a 32-bit int, so the first factor has to be long long. For
// the same reason the keys held to it are encoded as Int64 or Int64List, not Int.
constexpr long long kSecondsCeiling = 1000LL * 366 * 24 * 3600;
constexpr long long kRealCeiling = 1000000000;
// Big numbers are held by the encoding itself: never negative, at most kBigDigits digits.
constexpr ArchiveValueRange kBalance{};
// Serves the Flag keys and also the Int keys that hold only 0 or 1.
constexpr ArchiveValueRange kMark{0, 1};
// Two values at the ceiling add up to 2000000000, still under the int limit of 2147483647; a third
// would pass it.
constexpr ArchiveValueRange kCount{0, kCountCeiling};
// The top is 93 * 6 + 6 - 5 = 559. Keys with this range hold more than a yes or no, so narrowing
// one to kMark would lose the stage number.
constexpr ArchiveValueRange kStageMark{0, kLastStage};
constexpr ArchiveValueRange kSeconds{0, kSecondsCeiling};
// Not limited to 1 despite its name: it also bounds maxDrumsValue, whose default is 100.0, and
// payMoney.
constexpr ArchiveValueRange kFraction{0, kRealCeiling};
// The third number is given for list keys only. Here it is 93, one more than the highest city id.
constexpr ArchiveValueRange kCityList{0, kCityCount, static_cast<int>(kCityCount + 1)};
constexpr ArchiveValueRange kForceTimes{0, kSecondsCeiling, static_cast<int>(kForceCount)};
// A lane's general: the formation manager reads any id but a general's as an empty lane, never
// as the nearest general (who might not be the player's).
constexpr ArchiveValueRange kLaneGeneral{INT_MIN, INT_MAX};
// Uses 28, the number of ids in kMinisters, which is written separately there; a new minister
// means changing both.
constexpr ArchiveValueRange kMinisterTimes{0, kSecondsCeiling, static_cast<int>(kMinisterCount)};

// Names for the table's cached column. A kCached key has slots in an ArchiveCache, while for a
// kRead key slotOf gives -1.
constexpr bool kCached = true;
constexpr bool kRead = false;

// Builds one row of the table. The id ranges come before the default kind here because more rows
// need them; a row without ids that needs another default kind has to pass kNoId twice. No value
// range is set here: within() adds it, and a text key goes without.
constexpr ArchiveKeyDef def(K key, const char* pattern, E encoding, const char* defaultText, bool cached,
                            ArchiveIdRange ids = kNoId, ArchiveIdRange subIds = kNoId,
                            D defaultKind = D::Fixed, int idsDefaultingToOne = 0) {
    // The struct takes the default kind and its count before the id ranges, unlike the parameters
    // above, so the order here matters.
    return ArchiveKeyDef{key, pattern, encoding, defaultText, defaultKind, idsDefaultingToOne, ids, subIds, cached};
}

// The default text of each of the twenty report slots. The raw string keeps the JSON quotes
// unescaped.
constexpr const char* kEmptyReport = R"({"atkTime":"2016","atkTeamID":0,"atkCityID":0,"isWin":0,"isRead":0})";

// clang-format off
constexpr ArchiveKeyDef kKeys[] = {
    def(K::CurrentCoins,                  "kCurrentCoins",                  E::Big,   "",  kRead, kNoId, kNoId, D::InitialCoins).within(kBalance),
    def(K::CurrentDiamond,                "kCurrentDiamond",                E::Big,   "",  kRead, kNoId, kNoId, D::InitialDiamond).within(kBalance),
    def(K::CurrentPeople,                 "kCurrentPeople",                 E::Big,   "0", kRead).within(kBalance),
    def(K::CurrentPrestige,               "kCurrentPrestige",               E::Big,   "",  kRead, kNoId, kNoId, D::InitialPrestige).within(kBalance),
    def(K::CurrentAwakenDan,              "kCurrentAwakenDan",              E::Big,   "0", kCached).within(kBalance),
    def(K::CurrentAvailableToken,         "kCurrentAvailableToken",         E::Big,   "",  kRead, kNoId, kNoId, D::InitialToken).within(kBalance),
    def(K::TokenTotals,                   "kTokenTotals",                   E::Big,   "",  kRead, kNoId, kNoId, D::InitialToken).within(kBalance),
    def(K::BuyBinQuanValue,               "kBuyBinQuanValue",               E::Int,   "5", kRead).within(kCount),
    def(K::CurrentCourtLevel,             "CurrentCourtLevel",              E::Int,   "1", kCached).within({1, kCourtLevels}),
    def(K::CurrentCourtStep,              "CurrentCourtStep",               E::Int,   "1", kCached).within({1, kCourtSteps}),
    def(K::LastCourtExperience,           "LastCourtExperience",            E::Big,   "0", kCached).within(kBalance),
    def(K::OnHookCoinTotal,               "KOnHookCoinTotal",               E::Big,   "0", kRead).within(kBalance),
    def(K::LastAppEnterBackgroundTime,    "kLastAppEnterBackgroundTime",    E::Text,  "0", kRead),
    def(K::NetworkAndLocalDifftime,       "kNetworkAndLocalDifftime",       E::Text,  "0", kRead),
    def(K::IsCheating,                    "kIsCheating",                    E::Flag,  "0", kRead).within(kMark),

    def(K::CurrentUnlockedStateID,        "kCurrentUnlockedStateID",        E::Int,   "1", kCached).within({1, kStateCount}),
    def(K::CurrentUnlockedCityID,         "kCurrentUnlocked_%d_CityID",     E::Int,   "1", kCached, kStates).within({1, kCityCount + 1}),
    def(K::CurrentUnlockedLevelIndex,     "kCurrentUnlocked_%d_LevelIndex", E::Int,   "0", kRead, kCities).within({0, kLevelsPerCity}),
    def(K::CurrentUnlockedEliteLevelIndex, "kCurrentUnlocked_%d_EliteLevelIndex", E::Int, "0", kRead, kCities).within({0, kEliteLevelsPerCity}),

    def(K::SoldierLevelInfantry,          "kSoldierLevelInfantry",          E::Int,   "1", kCached).within({1, kSoldierLevels}),
    def(K::SoldierLevelArcher,            "kSoldierLevelArcher",            E::Int,   "1", kCached).within({1, kSoldierLevels}),
    def(K::SoldierLevelCavalry,           "kSoldierLevelCavalry",           E::Int,   "1", kCached).within({1, kSoldierLevels}),
    def(K::SoldierTrainLevelInfantry,     "kSoldierTrainLevelInfantry",     E::Int,   "1", kCached).within({1, kSoldierClasses}),
    def(K::SoldierTrainLevelArcher,       "kSoldierTrainLevelArcher",       E::Int,   "1", kCached).within({1, kSoldierClasses}),
    def(K::SoldierTrainLevelCavalry,      "kSoldierTrainLevelCavalry",      E::Int,   "1", kCached).within({1, kSoldierClasses}),
    def(K::MinisterLevel,                 "kMinister_%d_Level",             E::Int,   "0", kCached, kMinisters, kNoId, D::FirstIdsOne, 1).within({0, kMinisterLevels}),
    def(K::PayMinisterLevelID,            "PayMinister_%d_LevelID",         E::Int,   "0", kCached, kPaidMinisters).within(kStageMark),
    def(K::RunnersLevel,                  "kRunners_%d_Level",              E::Int,   "0", kCached, kRunners).within(kStageMark),
    def(K::GeneralLevel,                  "kGeneral_%d_Level",              E::Int,   "0", kRead,   kGenerals, kNoId, D::FirstIdsOne, 3).within({0, kGeneralLevels}),
    def(K::GeneralBuy,                    "isGeneral_%d_Buy",               E::Int,   "0", kCached, kGenerals, kNoId, D::FirstIdsOne, 3).within(kStageMark),
    def(K::HasUnlockedGeneralSkill,       "kHasUnlockedGeneral_%d_Skill",   E::Flag,  "0", kRead,   kGenerals).within(kMark),
    def(K::StateTechnologyLevel,          "StateTechnology_%d",             E::Int,   "0", kCached, kTechnologies).within({0, kTechnologyLevels}),

    def(K::AchievementLevel,              "kAchievement_%d_type",           E::Int,   "1", kRead,   kAchievementKinds).within({1, kAchievementLevels}),
    def(K::AchievementData,               "kAchieveComplete_%d_type",       E::Big,   "0", kRead,   kAchievementKinds).within(kBalance),
    def(K::GotAchievementReward,          "kGotAchievement_%d_type_%d_level", E::Flag, "0", kRead,  kAchievementKinds, kAchievementLevelIds).within(kMark),
    def(K::HaveAchieveOrActiveToGet,      "kIsHaveRewardToGet_%d",          E::Int,   "0", kCached, kRewardMarks).within(kMark),
    def(K::ActiveEventData,               "kActiveComplete_%d_type",        E::Big,   "0", kCached, kDailyTasks).within(kBalance),
    def(K::GotActiveEventReward,          "kGotActiveEvent_%d_type",        E::Int,   "0", kCached, kDailyTasks).within(kMark),
    def(K::CurrentHasActiveValue,         "CurrentHasActiveValue",          E::Int,   "0", kCached).within(kCount),
    def(K::GotActiveEventBox,             "GotActiveEventBox_%d_type",      E::Int,   "0", kCached, kActivityBoxes).within(kMark),
    def(K::ActiveDays,                    "ActiveDays",                     E::Text,  "20150120", kRead),
    def(K::EnableShareWeiXin,             "EnableShareWeiXin",              E::Int,   "0", kCached).within(kMark),
    def(K::TodayShareDay,                 "TodayShareDay",                  E::Text,  "20150120", kRead),
    def(K::TodayShareCount,               "TodayShareCount",                E::Int,   "0", kRead).within(kCount),
    def(K::EnableMusic,                   "KEnableMusic",                   E::Flag,  "1", kRead).within(kMark),
    def(K::EnableEffect,                  "KEnableEffect",                  E::Flag,  "1", kRead).within(kMark),
    def(K::BoughtPackage,                 "hasBought_%d_Package",           E::Int,   "0", kCached, kGiftBags).within(kStageMark),
    def(K::IsFirstPurchase,               "IsFirstPurchase",                E::Flag,  "1", kRead).within(kMark),

    def(K::GeneralArtifactValue,          "General_%d_ArtifactValue",       E::Big,   "0", kCached, kGenerals).within(kBalance),
    def(K::GeneralArtifactLevel,          "General_%d_ArtifactLevel",       E::Int,   "1", kCached, kGenerals).within({1, kGeneralSkillLevels}),
    def(K::GeneralWeaponHave,             "General_%d_EquipHave_%d",        E::Int,   "0", kCached, kGenerals, kWeaponSlots).within(kStageMark),
    def(K::GeneralAwakeningLevel,         "General_%d_AwakeningLevel",      E::Int,   "0", kCached, kGenerals).within({0, kAwakeningLevels}),
    def(K::GeneralHasDebris,              "GeneralHasDebris_%d_type",       E::Int,   "0", kCached, kGenerals).within(kCount),
    def(K::GotDebrisCityID,               "GotDebrisCityID_%d_type",        E::IntList, "0", kRead, kGenerals).within(kCityList),
    def(K::HistorySquad,                  "HistorySquad_%d_Data",           E::Int,   "-1", kRead,  kLanes).within(kLaneGeneral),
    def(K::EliteFirstClear,               "City_%d_BattleType_%d",          E::Int,   "0", kRead,   kCities, kEliteBattleKinds).within(kMark),

    def(K::MinistersCooldownRemainTimes,  "MinisterID_%d_SKILL_%d_RemainTimes", E::Int64List, "", kRead, kSkillTimeRows, kRulerSkills).within(kMinisterTimes),
    def(K::MinistersSkillRemainTimes,     "MinisterID_%d_Skill_%d_ContinueRemainTimes", E::Int64List, "", kRead, kSkillTimeRows, kRulerSkills).within(kMinisterTimes),
    def(K::SodrunSkillCDTimes,            "sodrunSkill_%d_Type",            E::Int64, "1800", kCached, kRulerSkills).within(kSeconds),
    def(K::AddQuindarCoinsPercent,        "addQuindarCoinsPercent",         E::Real,  "0.000000", kCached).within(kFraction),
    def(K::QuindarCritPercent,            "quindarCritPercent",             E::Real,  "0.000000", kCached).within(kFraction),
    def(K::QuindarCritValue,              "quindarCritValue",               E::Real,  "0.000000", kCached).within(kFraction),
    def(K::AddQuindarLevel,               "AddQuindarLevel",                E::Int,   "0", kCached).within({0, kKowtowManualTiers}),
    def(K::SodrunGoldUpg,                 "SodrunGoldUpg",                  E::Int,   "0", kCached).within(kCount),
    def(K::DrumsLevel,                    "DrumsLevel",                     E::Int,   "0", kCached).within({0, kDrumLevels}),
    def(K::IntensifyDrumsLevel,           "IntensifyDrumsLevel",            E::Int,   "0", kCached).within(kCount),
    def(K::MaxDrumsValue,                 "maxDrumsValue",                  E::Real,  "100.0", kCached).within(kFraction),
    def(K::DrumsLifeValue,                "DrumsLifeValue",                 E::Real,  "",  kCached, kNoId, kNoId, D::FullDrums).within(kFraction),
    def(K::DrumsLifeCooldownRemainTimes,  "DrumsLifeCooldownRemainTimes",   E::Int64, "300", kCached).within(kSeconds),
    def(K::HaremIntimacy,                 "KIntimacy%d",                    E::Int,   "0", kRead,   kLadies).within({0, kHaremFullIntimacy}),
    def(K::HaremFullIntimacy,             "KFullIntimacy%d",                E::Int64, "0", kRead,   kLadies).within(kSeconds),
    def(K::HaremGirlGoOutReward,          "IsHaremGirl_%d_GetReward",       E::Int,   "0", kCached, kLadies).within(kMark),

    def(K::IsBuyDiamond,                  "isBuyDiamond_%d",                E::Int,   "0", kCached, kDiamondPacks).within(kMark),
    def(K::IsBuyKingStyle,                "isBuyKingStyle",                 E::Int,   "0", kCached).within(kMark),
    def(K::PreferentialCDTimes,           "PreferentialCDTimes",            E::Int64, "0", kCached).within(kSeconds),
    def(K::IsBuyPreferential,             "isBuyPreferential",              E::Int,   "0", kCached).within(kMark),
    def(K::SurpriseGiftLevel,             "SurpriseGiftLevel",              E::Int,   "0", kCached).within(kCount),
    def(K::TotalPayMoney,                 "payMoney",                       E::Real,  "0", kCached).within(kFraction),
    def(K::CurrentExchangeCoins,          "CurrentExchangeCoins",           E::Int,   "0", kCached).within(kCount),
    def(K::HistoryExchangeCoins,          "HistoryExchangeCoins",           E::Int,   "0", kCached).within(kCount),
    def(K::CurrentExchangeAwakenDan,      "CurrentExchangeAwakenDan",       E::Int,   "0", kCached).within(kCount),
    def(K::HistoryExchangeAwakenDan,      "HistoryExchangeAwakenDan",       E::Int,   "0", kCached).within(kCount),
    def(K::CurrentExchangeBinQuan,        "CurrentExchangeBinQuan",         E::Int,   "0", kCached).within(kCount),
    def(K::CurrentBuyDiamond,             "CurrentBuyDiamond_%d_type",      E::Int,   "0", kCached, kDiamondPacks).within(kCount),
    def(K::BuyPurchaseItem,               "BuyPurchaseItem_%d_type",        E::Int,   "0", kCached, kPurchaseItems).within(kCount),

    def(K::TutorialCount,                 "kTutorialCount",                 E::Int,   "0", kCached).within(kCount),
    def(K::PassStageUseTime,              "PassStageUseTime",               E::Int,   "1", kCached).within(kCount),
    def(K::AllGetCoins,                   "AllGetCoins",                    E::Big,   "0", kCached).within(kBalance),
    def(K::GameTimes,                     "GameTimes",                      E::Int64, "0", kCached).within(kSeconds),
    def(K::GameCalendarTimes,             "GameCalendarTimes",              E::Text,  "20150110011111", kCached),
    def(K::GameDays,                      "GameDays",                       E::Text,  "20150120", kRead),
    def(K::FirstInGame,                   "firstInGame",                    E::Flag,  "1", kCached).within(kMark),

    def(K::TeamOccupiedCities,            "Team_%d_OccupiedCities",         E::IntList, "NONE", kRead, kTeams).within(kCityList),
    def(K::TeamFightCitys,                "TeamFightCitys",                 E::IntList, "0-0-0-0-0-0-0-0-0-0-0-0", kRead).within({0, kCityCount, static_cast<int>(kForceCount)}),
    def(K::TeamFightCooldownRemainTimes,  "TeamFightCooldownRemainTimes",   E::Int64List, "", kRead).within(kForceTimes),
    def(K::CurrentTeamFightingCooldownTimes, "CurrentTeamFightingCooldownTimes", E::Int64List, "", kRead).within(kForceTimes),
    def(K::GrandData,                     "GrandData_%d_type",              E::Text,  kEmptyReport, kRead, kReportSlots),

    def(K::DefLevel,                      "KDef%d_%d",                      E::Int,   "1", kCached, kCities, kDefTypes).within({1, kDefenceLevels}),
};
// clang-format on

constexpr bool keysInEnumOrder() {
    // A missing or extra row is caught here first, so the loop below compares rows with real keys
    // only.
    if (sizeof kKeys / sizeof kKeys[0] != static_cast<size_t>(ArchiveKey::Count)) return false;
    for (size_t i = 0; i < sizeof kKeys / sizeof kKeys[0]; ++i) {
        // Two swapped rows compile without this check, and get() would then give each key the
        // other's name, encoding and default.
        if (static_cast<size_t>(kKeys[i].key) != i) return false;
    }
    return true;
}
// A new key therefore needs its enum value and its row at the same position in both lists.
static_assert(keysInEnumOrder(), "the key definitions follow the ArchiveKey order");

// Every key of every id is a column of the one archive row, and the id column besides.
constexpr int countColumns() {
    // Starts at 1 for the id column, which has no row in the table.
    int columns = 1;
    // A key with two ids counts each pair: KDef%d_%d brings 92 * 4 = 368 columns.
    for (const ArchiveKeyDef& key : kKeys) columns += key.slotCount();
    return columns;
}
// SQLite refuses a table of more than 2000 columns: a save needing one more would fail at every
// try, so the ranges keep well below it.
constexpr int kMostColumns = 1500;
// Stops the build when a longer id range or a new key takes the row past 1500 columns, long before
// SQLite itself would refuse the table.
static_assert(countColumns() <= kMostColumns, "the archive row keeps well below SQLite's column limit");

// Every key but a text has the range its reads are held to.
constexpr bool numbersBounded() {
    for (const ArchiveKeyDef& key : kKeys) {
        // Big keys pass without a range as well, because their encoding holds the limits and
        // kBalance is left empty. An Int, Flag, Real or list key without within() fails here.
        if (key.encoding != ArchiveEncoding::Text && !key.values.isUsed() && key.encoding != ArchiveEncoding::Big) return false;
    }
    return true;
}
static_assert(numbersBounded(), "every number key has its value range");

// Reads the id a "%d" of the pattern stands for at `at`: plain decimal digits, no sign, no
// leading zero, as snprintf writes a non-negative id.
std::optional<int> readId(const std::string& name, size_t& at) {
    // Keeps the start, both to count the digits and to look at the first one afterwards.
    const size_t begin = at;
    long long value = 0;
    // Ten digits are enough for INT_MAX and cannot overflow the long long. An eleventh digit stays
    // unread, and the caller then fails on it as text that does not fit the pattern.
    while (at < name.size() && name[at] >= '0' && name[at] <= '9' && at - begin < 10) {
        value = value * 10 + (name[at] - '0');
        ++at;
    }
    // Refuses no digits at all, "007" and 2147483648, but takes a plain "0". Each id thus has one
    // spelling, and a name that is accepted is the one keyName would write. The position may have
    // moved on a refusal, so the caller has to give up the match.
    if (at == begin || (name[begin] == '0' && at - begin > 1) || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

// Matches the name against one pattern, collecting the ids of its "%d"s.
bool matchPattern(const char* pattern, const std::string& name, int ids[2]) {
    // The position in the name moves separately from the pattern, as an id can be longer or
    // shorter than its "%d".
    size_t at = 0;
    int found = 0;
    for (const char* p = pattern; *p != '\0'; ++p) {
        if (p[0] == '%' && p[1] == 'd') {
            const std::optional<int> id = readId(name, at);
            // The count is checked before the write below, so a third "%d" cannot write past the
            // two ids.
            if (!id || found == 2) return false;
            ids[found++] = *id;
            // Skips the "d"; the loop's own step then moves on to the character after it.
            ++p;
        } else if (at >= name.size() || name[at++] != *p) {
            // Reached when the name ends too early or a character differs. Upper and lower case
            // count as different.
            return false;
        }
    }
    // The whole name must be used up: "kMinister_3_Level2" fits the pattern up to its last
    // character and is refused here.
    return at == name.size();
}

}  // namespace

// A plain array access without a range check, so the key must be a real one, below
// ArchiveKey::Count.
const ArchiveKeyDef& ArchiveKeyTable::get(ArchiveKey key) { return kKeys[static_cast<int>(key)]; }

int ArchiveKeyTable::columnCount() { return countColumns(); }

// Gives the column name for a key and its ids, or nothing when an id is out of range. The level of
// general 3 is "kGeneral_3_Level"; general 21 is logged and gives no name.
std::optional<std::string> ArchiveKeyTable::keyName(ArchiveKey key, int id, int subId) {
    const ArchiveKeyDef& def = get(key);
    // An id the key does not use is not judged: kCurrentCoins with ids 7 and 9 still gives
    // "kCurrentCoins".
    const bool idOk = !def.ids.isUsed() || def.ids.contains(id);
    const bool subIdOk = !def.subIds.isUsed() || def.subIds.contains(subId);
    if (!idOk || !subIdOk) {
        s2d::logWarning("GameArchiveManager: %s has no entry for %d, %d", def.pattern, id, subId);
        return std::nullopt;
    }
    // Room enough for the table as it is: the longest pattern has under 50 characters and the ids
    // have at most three digits. A much longer pattern would be cut off by snprintf without an
    // error.
    char name[96];
    if (def.subIds.isUsed()) {
        // The first "%d" takes the id and the second the subId, the same order in which findName
        // reads them back.
        std::snprintf(name, sizeof name, def.pattern, id, subId);
    } else if (def.ids.isUsed()) {
        std::snprintf(name, sizeof name, def.pattern, id);
    } else {
        return std::string(def.pattern);
    }
    return std::string(name);
}

// Gives the position in the key's ArchiveCache, or -1 for an uncached key or an id out of range.
// The cache indexes its vector without a check, so the caller must test for -1 first. Unlike
// keyName, nothing is logged.
int ArchiveKeyTable::slotOf(ArchiveKey key, int id, int subId) {
    const ArchiveKeyDef& def = get(key);
    if (!def.cached) return -1;  // only cached keys have slots; their ranges are bounded
    if (def.ids.isUsed() && !def.ids.contains(id)) return -1;
    if (def.subIds.isUsed() && !def.subIds.contains(subId)) return -1;
    // Ranges need not start at 0, so the first id is taken off: gift bag 203 is row 2.
    const int row = def.ids.isUsed() ? id - def.ids.first : 0;
    const int column = def.subIds.isUsed() ? subId - def.subIds.first : 0;
    // Pairs are laid out id by id. For KDef%d_%d, city 5 with type 2 is (5 - 1) * 4 + 2 = 18. A
    // key without a second id needs size() to be 1 here, or all its ids would share slot 0.
    return row * def.subIds.size() + column;
}

// Tries the patterns in table order and gives the key and ids of the first that fits, or nothing
// for an unknown name. The search covers cached and uncached keys alike.
std::optional<ArchiveKeyRef> ArchiveKeyTable::findName(const std::string& name) {
    for (const ArchiveKeyDef& def : kKeys) {
        // Set anew for each pattern, so a failed match leaves nothing behind and an id the key
        // does not use comes back as 0.
        int ids[2] = {0, 0};
        if (!matchPattern(def.pattern, name, ids)) continue;
        // A fitting pattern is not enough: "kMinister_28_Level" matches with id 28, but ministers
        // end at 27. The search goes on, as another pattern may still fit.
        if (def.ids.isUsed() && !def.ids.contains(ids[0])) continue;
        if (def.subIds.isUsed() && !def.subIds.contains(ids[1])) continue;
        return ArchiveKeyRef{def.key, ids[0], ids[1]};
    }
    return std::nullopt;
}
