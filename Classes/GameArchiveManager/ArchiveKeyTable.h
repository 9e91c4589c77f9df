#pragma once
#include <climits>
#include <optional>
#include <string>

#include "GameArchiveManager/ArchiveValue.h"

// Every key of the archive row. The order matches the definitions in ArchiveKeyTable.cpp.
enum class ArchiveKey : int {
    // Ledger figures, times and the clock flag
    CurrentCoins,
    CurrentDiamond,
    CurrentPeople,
    CurrentPrestige,
    CurrentAwakenDan,
    CurrentAvailableToken,
    TokenTotals,
    BuyBinQuanValue,
    CurrentCourtLevel,
    CurrentCourtStep,
    LastCourtExperience,
    OnHookCoinTotal,
    LastAppEnterBackgroundTime,
    NetworkAndLocalDifftime,
    IsCheating,
    // Map progression
    CurrentUnlockedStateID,
    CurrentUnlockedCityID,
    CurrentUnlockedLevelIndex,
    CurrentUnlockedEliteLevelIndex,
    // Army, court and general levels
    SoldierLevelInfantry,
    SoldierLevelArcher,
    SoldierLevelCavalry,
    SoldierTrainLevelInfantry,
    SoldierTrainLevelArcher,
    SoldierTrainLevelCavalry,
    MinisterLevel,
    PayMinisterLevelID,
    RunnersLevel,
    GeneralLevel,
    GeneralBuy,
    HasUnlockedGeneralSkill,
    StateTechnologyLevel,
    // Tasks, settings and purchases
    AchievementLevel,
    AchievementData,
    GotAchievementReward,
    HaveAchieveOrActiveToGet,
    ActiveEventData,
    GotActiveEventReward,
    CurrentHasActiveValue,
    GotActiveEventBox,
    ActiveDays,
    EnableShareWeiXin,
    TodayShareDay,
    TodayShareCount,
    EnableMusic,
    EnableEffect,
    BoughtPackage,
    IsFirstPurchase,
    // General progression and lanes
    GeneralArtifactValue,
    GeneralArtifactLevel,
    GeneralWeaponHave,
    GeneralAwakeningLevel,
    GeneralHasDebris,
    GotDebrisCityID,
    HistorySquad,
    EliteFirstClear,
    // Ruler skills, kowtow, drums and harem
    MinistersCooldownRemainTimes,
    MinistersSkillRemainTimes,
    SodrunSkillCDTimes,
    AddQuindarCoinsPercent,
    QuindarCritPercent,
    QuindarCritValue,
    AddQuindarLevel,
    SodrunGoldUpg,
    DrumsLevel,
    IntensifyDrumsLevel,
    MaxDrumsValue,
    DrumsLifeValue,
    DrumsLifeCooldownRemainTimes,
    HaremIntimacy,
    HaremFullIntimacy,
    HaremGirlGoOutReward,
    // Store, offers and gifts
    IsBuyDiamond,
    IsBuyKingStyle,
    PreferentialCDTimes,
    IsBuyPreferential,
    SurpriseGiftLevel,
    TotalPayMoney,
    CurrentExchangeCoins,
    HistoryExchangeCoins,
    CurrentExchangeAwakenDan,
    HistoryExchangeAwakenDan,
    CurrentExchangeBinQuan,
    CurrentBuyDiamond,
    BuyPurchaseItem,
    // Tutorial counter and play records
    TutorialCount,
    PassStageUseTime,
    AllGetCoins,
    GameTimes,
    GameCalendarTimes,
    GameDays,
    FirstInGame,
    // Territory, war state and war reports
    TeamOccupiedCities,
    TeamFightCitys,
    TeamFightCooldownRemainTimes,
    CurrentTeamFightingCooldownTimes,
    GrandData,
    // City defence
    DefLevel,

    Count
};

// Where a key's default comes from when it is not one fixed text.
enum class ArchiveDefault {
    Fixed,            // defaultText
    FirstIdsOne,      // "1" for the first `idsDefaultingToOne` ids of the range, else defaultText
    InitialCoins,     // the game data's starting figures ("T_Assets")
    InitialDiamond,
    InitialPrestige,
    InitialToken,
    FullDrums,        // "%f" of the drums' current maximum
};

// An inclusive id range; an empty one (last < first) marks a key without that id.
struct ArchiveIdRange {
    int first = 0;
    int last = -1;

    constexpr bool isUsed() const { return last >= first; }
    constexpr bool contains(int id) const { return id >= first && id <= last; }
    constexpr int size() const { return isUsed() ? last - first + 1 : 1; }
};

struct ArchiveKeyDef {
    ArchiveKey key;
    const char* pattern;  // the column name, with one "%d" per id
    ArchiveEncoding encoding;
    const char* defaultText;
    ArchiveDefault defaultKind;
    int idsDefaultingToOne;
    ArchiveIdRange ids;     // the first "%d"
    ArchiveIdRange subIds;  // the second "%d"
    bool cached;            // read once, then answered from memory
    ArchiveValueRange values = {};  // what a read gives back (see GameArchiveManager::readText)

    // Cache slots: one per id pair.
    constexpr int slotCount() const { return ids.size() * subIds.size(); }
    constexpr ArchiveKeyDef within(ArchiveValueRange range) const {
        ArchiveKeyDef held = *this;
        held.values = range;
        return held;
    }
};

// A column of the archive row: its key and ids.
struct ArchiveKeyRef {
    ArchiveKey key;
    int id = 0;
    int subId = 0;
};

class ArchiveKeyTable {
public:
    static const ArchiveKeyDef& get(ArchiveKey key);
    // The columns the row can have: every key at every id of its ranges, and the row's id.
    static int columnCount();

    // The column name for the ids; nothing (and a log line) when an id is outside its range,
    // so a negative or unknown id never reaches the table.
    static std::optional<std::string> keyName(ArchiveKey key, int id = 0, int subId = 0);
    // The cache slot of the ids of a cached key, -1 when outside the ranges or not cached.
    static int slotOf(ArchiveKey key, int id = 0, int subId = 0);
    // The key and ids a column name stands for; nothing for a name outside the table.
    static std::optional<ArchiveKeyRef> findName(const std::string& name);
};
