/*
 * Turns the text of the player's archive into typed game values and back, through one shared
 * instance. A value is addressed by an ArchiveKey plus up to two ids; those read often sit in an
 * ArchiveCache member, and the rest have no copy here and go through the private read and write
 * templates. save() is the layer above: it puts the figures held in memory into the archive in one
 * scope and then sees to the backup. Unlocks, city captures and defence upgrades are announced to
 * observers registered on the instance, while the held-city lists may be derived from progress
 * instead of read.
 */
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "Common/GameDefUpgProtocol.h"
#include "Common/GameTypes.h"
#include "Common/ListenerList.h"
#include "Common/OccupyACityProtocol.h"
#include "Common/UnlockStateProtocol.h"
#include "GameArchiveManager/ArchiveCache.h"
#include "GamePlayData/BigInteger.h"

// A forward declaration is enough because only a pointer is held. ArchiveCache and BigInteger are
// held or returned by value, so their full headers are included above.
class GameDatabase;
namespace s2d {
class Node;
}
struct CityInfo;

// The typed facade over the player's archive row: one get/set pair per key family, the caches
// of the values read from many places, and the full save of the ledgers and managers.
class GameArchiveManager {
public:
    // The pointer is only good until destroyInstance(): code that keeps it in a field must fetch
    // it again afterwards. Observers are registered on the instance too, so they go with it and
    // have to be added again to the next one.
    static GameArchiveManager* getInstance();
    // Drops the instance and its caches, and the territory war loaded from it; the next
    // getInstance() loads afresh. For tests and tools that switch archives.
    static void destroyInstance();

    void loadGameDatabase();
    // Reads by key name and returns plain text for the caller to parse. The fallback comes from
    // the caller here, whereas the typed getters take theirs from the key table.
    std::string getValueForKeyFromGameA(const std::string& key, const std::string& defaultValue);
    // Writes every in-memory figure of the ledgers and managers in one archive scope (see
    // ArchiveTransaction), tried twice; true only when it was committed. A committed save also
    // refreshes the backup "gameA.bak": at once with `backUp` (entering the background), and
    // otherwise at most once every 10 minutes of play, a few pages a frame in the frames after.
    bool save(bool backUp = false);

    // Ledger figures, times and the clock flag
    BigInteger getCurrentCoins();
    // Ledger figures travel as BigInteger in both directions. Narrowing one to int or long long on
    // the way would cut off large balances before they are stored.
    void setCurrentCoins(const BigInteger& coins);
    BigInteger getCurrentDiamond();
    void setCurrentDiamond(const BigInteger& diamonds);
    BigInteger getCurrentPeople();
    void setCurrentPeople(const BigInteger& people);
    BigInteger getCurrentPrestige();
    void setCurrentPrestige(const BigInteger& prestige);
    BigInteger getCurrentAwakenDan();
    void setCurrentAwakenDan(const BigInteger& pills);
    BigInteger getCurrentAvailableToken();
    void setCurrentAvailableToken(const BigInteger& tokens);
    BigInteger getTokenTotals();
    void setTokenTotals(const BigInteger& tokens);
    int getCurrentBuyBinQuanValue();
    void setCurrentBuyBinQuanValue(int value);
    int getCurrentCourtLevel();
    void setCurrentCourtLevel(int level);
    int getCurrentCourtStep();
    void setCurrentCourtStep(int step);
    BigInteger getLastCourtExperienceData();
    void setLastCourtExperienceData(const BigInteger& prestige);
    BigInteger getOnHookCoinTotal();
    void setOnHookCoinTotal(const BigInteger& coins);
    std::string getLastAppEnterBackgroundTime();
    // Takes a count of seconds written as text, not a formatted date. setActiveDays(),
    // setGameDays() and setGameCalendarTimes() take a date string instead, and since all are
    // std::string the compiler will not catch a mix-up.
    void setLastAppEnterBackgroundTime(const std::string& epochSeconds);
    std::string getNetworkAndLocalDifftime();
    void setNetworkAndLocalDifftime(const std::string& seconds);
    bool getIsCheating();
    void setIsCheating(bool cheating);

    // Map progression
    int getCurrentStageID();
    int getCurrentUnlockedStateID();
    // The unlocked state is one of the inputs of the derived held-city lists, so a change here has
    // to drop them as well; otherwise the territory would still reflect the earlier state.
    void setCurrentUnlockedStateID(int state);
    int getCurrentUnlockedCityID(int state);
    // Each state has its own unlocked city, so both numbers are needed and the state comes first.
    // Both are plain ints, and swapped arguments would still compile and address another entry.
    void setCurrentUnlcokedCityID(int state, int city);
    int getCurrentUnlockedLevelIndex(int city);
    void setCurrentUnlockedLevelIndex(int city, int index);
    int getCurrentUnlockedEliteLevelIndex(int city);
    // Elite progress is kept per city beside the normal progress, not instead of it: setting one
    // index for a city leaves the other to its own setter.
    void setCurrentUnlockedEliteLevelIndex(int city, int index);
    void addUnlockStateObserver(UnlockStateProtocol* observer) { m_unlockStateObservers.add(observer); }
    void removeUnlockStateObserver(UnlockStateProtocol* observer) { m_unlockStateObservers.remove(observer); }
    void messageAllUnlockStateObservers(int state);

    // City occupation broadcast
    void addOccupyACityObserver(OccupyACityProtocol* observer) { m_occupyCityObservers.add(observer); }
    void removeOccupyACityObserver(OccupyACityProtocol* observer) { m_occupyCityObservers.remove(observer); }
    void messageAllOccupyCityObservers(int state, int city, bool takenByPlayer);

    // Army, court and general levels
    int getSoldierLevel(SOLDIER_TYPES arm);
    void setSoldierLevel(SOLDIER_TYPES arm, int level);
    int getSoldierTrainLevel(SOLDIER_TYPES arm);
    void setSoldierTrainLevel(SOLDIER_TYPES arm, int level);
    int getMinisterLevel(int id);
    void setMinisterLevel(int id, int level);
    void setPayMinisterLevelID(int id, int value);
    int getRunnersLevel(int id);
    void setRunnersLevel(int id, int level);
    int getGeneralLevel(GENERAL_TYPES general);
    void setGeneralLevel(GENERAL_TYPES general, int level);
    // Returns an int, as do several purchase and claim flags below. Comparing such a result with
    // true tests for exactly 1, so a stored 2 would fail that test but pass a comparison with 0.
    int isGeneralBuy(GENERAL_TYPES general);
    void setGeneralBuy(GENERAL_TYPES general, int value);
    bool getHasUnlockedGeneralSkill(GENERAL_TYPES general);
    int getStateTechnologyLevel(StateTechnologyType technology);
    void setStateTechnologyLevel(StateTechnologyType technology, int level);

    // Tasks, settings and purchases
    int getCurrentAchievementLevel(AchievementType kind);
    void setCurrentAchievementLevel(AchievementType kind, int level);
    BigInteger getCurrentAchievementData(AchievementType kind);
    void setCurrentAchievementData(AchievementType kind, const BigInteger& progress);
    bool getIsGotAchievementReward(AchievementType kind);
    void setIsGotAchievementReward(AchievementType kind, bool claimed);
    // The index is a plain int and not an AchievementType. This flag says that a reward is
    // waiting, and has its own key apart from the flags of rewards already claimed.
    bool getIsHaveAchieveOrActiveToGet(int index);
    void setIsHaveAchieveOrActiveToGet(int index, bool waiting);
    BigInteger getCurrentActiveEventData(ActiveEventType task);
    void setCurrentActiveEventData(ActiveEventType task, const BigInteger& progress);
    int getIsGotActiveEventReward(ActiveEventType task);
    void setIsGotActiveEventReward(ActiveEventType task, int claimed);
    int getCurrentHasActiveValue();
    void setCurrentHasActiveValue(int points);
    int isGotActiveEventBox(int box);
    void setIsGotActiveEventBox(int box, int opened);
    std::string getActiveDays();
    void setActiveDays(const std::string& date);
    void setEnableShareWeiXin(int enabled);
    // Counts one share today; a new calendar day starts the count again at 1.
    void addTodayShareCount();
    // The count has no public setter; addTodayShareCount() is the way to raise it. With 3 shares
    // counted today the next gives 4, while the first share of tomorrow gives 1.
    int getTodayShareCount();
    bool getEnableMusic();
    void setEnableMusic(bool enabled);
    bool getEnableEffect();
    void setEnableEffect(bool enabled);
    int hasBoughtPackage(GiftBagType bag);
    void setBoughtPackage(GiftBagType bag, int value);
    bool isFirstPurchase();
    void setIsFirstPurchase(bool first);

    // General progression and lanes
    BigInteger getGeneralArtifactValue(GENERAL_TYPES general);
    // The value is taken by copy, so whatever the setter does to it leaves the caller's own figure
    // alone.
    void setGeneralArtifactValue(GENERAL_TYPES general, BigInteger value);
    int getCurrentGeneralArtifactLevel(GENERAL_TYPES general);
    void setCurrentGeneralArtifactLevel(GENERAL_TYPES general, int level);
    int isGeneralWeaponHave(GENERAL_TYPES general, int slot);
    void setGeneralWeaponHave(GENERAL_TYPES general, int slot, int value);
    int getGeneralAwakeningLevel(GENERAL_TYPES general);
    void setGeneralAwakeningLevel(GENERAL_TYPES general, int level);
    int getGeneralHasDebrisNumber(GENERAL_TYPES general);
    void setGeneralHasDebrisNumber(GENERAL_TYPES general, int count);
    // Returns a copy of the list. Appending a city to it changes nothing in the archive until the
    // whole list goes back through setGotDebrisCityID().
    std::vector<int> getGotDebrisCityID(GENERAL_TYPES general);
    void setGotDebrisCityID(GENERAL_TYPES general, const std::vector<int>& cities);
    GENERAL_TYPES getHistorySquadData(SquadType lane);
    void setHistorySquadData(SquadType lane, GENERAL_TYPES general);
    int isEliteEveryCheckPointFirstIn(int city, BattleType kind);
    void setEliteEveryCheckPointFirstIn(int city, BattleType kind, int value);

    // Ruler skills, kowtow, drums and harem
    std::vector<long long> getMinistersCooldownRemainTimes(int minister, SODRUNSKILL_TYPES skill);
    // Replaces the whole list for one minister and skill, so pass all the entries and not just the
    // changed one. The times are seconds, and the getter hands out a copy: counting that copy down
    // does not touch the stored times.
    void setMinistersCooldownRemainTimes(int minister, SODRUNSKILL_TYPES skill, const std::vector<long long>& seconds);
    std::vector<long long> getMinistersSkillRemainTimes(int minister, SODRUNSKILL_TYPES skill);
    void setMinistersSkillRemainTimes(int minister, SODRUNSKILL_TYPES skill, const std::vector<long long>& seconds);
    long long getSodrunSkillCDTimes(SODRUNSKILL_TYPES skill);
    void setSodrunSkillCDTimes(SODRUNSKILL_TYPES skill, long long seconds);
    float getAddQuindarCoinsPercent();
    void setAddQuindarCoinsPercent(float percent);
    float getQuindarCritPercent();
    void setQuindarCritPercent(float percent);
    float getQuindarCritValue();
    void setQuindarCritValue(float value);
    int getAddQuindarLevel();
    void setAddQuindarLevel(int tier);
    // Static, so it has no stored tier to fall back on and works from the argument. To get the
    // multiple for the player's present tier, pass in the result of getAddQuindarLevel().
    static int getAddQuindarMultiple(int tier);
    void setSodrunGoldUpg(int value);
    int getDrumsLevel();
    void setDrumsLevel(int level);
    int getIntensifyDrumsLevel();
    void setIntensifyDrumsLevel(int level);
    float getMaxDrumsValue();
    void setMaxDrumsValue(float value);
    float getDrumsLifeValue();
    void setDrumsLifeValue(float value);
    long long getDrumsLifeCooldownRemainTimes();
    void setDrumsLifeCooldownRemainTimes(long long seconds);
    int getHaremIntimacy(HaremType lady);
    void setHaremIntimacy(HaremType lady, int intimacy);
    long long getHaremFullIntimacyTime(HaremType lady);
    void setHaremFullIntimacyTime(HaremType lady, long long seconds);
    // Ownership of a lady lives with the harem manager; nothing is stored here.
    void setHaremIsHave(HaremType lady, bool owned);
    // The reward flag of harem lady n - 1.
    bool getIsHaveHaremGirlGoOutReward(int n);

    // Store, offers and gifts
    int isBuyDiamond(StoreDiamondType pack);
    // The paid flag of a pack and its purchase stage, set by setCurrentBuyDiamond(), are two
    // figures under two keys. Both setters take a StoreDiamondType and an int, so mixing them up
    // compiles without a warning.
    void setIsBuyDiamond(StoreDiamondType pack, int paid);
    int isBuyKingStyle();
    void setIsBuyKingStyle(int owned);
    long long getPreferentialCDTimes();
    void setPreferentialCDTimes(long long seconds);
    int isBuyPreferential();
    void setIsPreferential(int bought);
    int getSurpriseGiftLevel();
    void setSurpriseGiftLevel(int level);
    float getTotalPayMoney();
    void setTotalPayMoney(float total);
    int getCurrentExchangeCoins();
    void setCurrentExchangeCoins(int stage);
    void setHistoryExchangeCoins(int stage);
    int getCurrentExchangeAwakenDan();
    void setCurrentExchangeAwakenDan(int stage);
    void setHistoryExchangeAwakenDan(int stage);
    void setCurrentExchangeBinQuan(int stage);
    void setCurrentBuyDiamond(StoreDiamondType pack, int stage);
    void setCurrentBuyPurchaseItem(PurchaseItem item, int stage);

    // Tutorial counter, play records and story flags
    int getTutorialCount();
    // Another input of the derived held-city lists: moving the tutorial on must drop them, just as
    // a change of the unlocked state or city does.
    void setTutorialCount(int step);
    int getPassStageUseTime();
    // Takes a count, despite the time in the name. Play time in seconds goes through
    // setGameTimes(), which uses long long.
    void setPassStageUseTime(int count);
    BigInteger getAllGetCoins();
    void setAllGetCoins(const BigInteger& coins);
    long long getGameTimes();
    void setGameTimes(long long seconds);
    std::string getGameCalendarTimes();
    void setGameCalendarTimes(const std::string& date);
    std::string getGameDays();
    void setGameDays(const std::string& date);
    bool getFirstInGame();
    void setFirstInGame(bool first);
    bool getStorylineShowEnable(int level, StorylineTiming timing);
    void setStorylineShowEnableFalse(int level, StorylineTiming timing);

    // Territory, war state and war reports
    std::vector<int> getTeamOccupiedCities(TeamType team);
    // Sets the list of one force only. Moving a city by hand therefore takes two calls, one to
    // remove it from the loser's list and one to add it to the winner's; with one call missing,
    // the city is in two lists or in none.
    void setTeamOccupiedCities(TeamType team, const std::vector<int>& cities);
    // The inverse of getTeamOccupiedCities(). It can name only one force, so its answer has a
    // clear meaning only while a city stands in a single force's list.
    TeamType getTeamTypeForCity(int city);
    void occupyCity(TeamType team, int city);
    std::vector<int> getTeamFightCitys();
    void setTeamFightCitys(const std::vector<int>& cities);
    std::vector<long long> getNextTeamFightCooldownRemainTimes();
    void setNextTeamFightCooldownRemainTimes(const std::vector<long long>& seconds);
    std::vector<long long> getCurrentTeamFightingCooldownTimes();
    void setCurrentTeamFightingCooldownTimes(const std::vector<long long>& seconds);
    std::string getGrandData(int slot);
    void setGrandData(int slot, const std::string& report);

    // City defence
    int getDefLevelByType(int city, DefType type);
    void setDefLevelByType(int city, DefType type, int level);
    // Takes a number of steps relative to the present level, where setDefLevelByType() takes the
    // level itself. From level 4, adding 2 means level 6, while setting 2 means level 2.
    void addDefLevelByType(int city, DefType type, int steps);
    void addGameDefUpgObserver(GameDefUpgProtocol* observer);
    void removeGameDefUpgObserver(GameDefUpgProtocol* observer);

private:
    // Private, so instances come from getInstance(). Being defaulted, it loads nothing: it only
    // applies the member initialisers below, and the database pointer is still null when it ends.
    GameArchiveManager() = default;

    // The one read and write path: key name from the table, default resolved, value encoded.
    std::string defaultTextFor(ArchiveKey key, int id);
    // The stored text, or the key's default; the default alone for ids outside the ranges.
    std::string readText(ArchiveKey key, int id = 0, int subId = 0);
    // T appears only in the return type, so the call must name it, as in read<int>(key). Nothing
    // ties T to the key: it has to match the type the value was written with.
    template <class T>
    T read(ArchiveKey key, int id = 0, int subId = 0);
    // T is deduced from the argument here. A bare 0 is written as an int even when the key holds a
    // long long or a BigInteger, so give the value its exact type.
    template <class T>
    void write(ArchiveKey key, const T& value, int id = 0, int subId = 0);
    // No key is passed because the cache carries its own, which keeps the two from disagreeing.
    // The ids stay 0 for keys that hold a single value.
    template <class T>
    T readCached(ArchiveCache<T>& cache, int id = 0, int subId = 0);
    // T is deduced from both the cache and the value, and the two must agree: with a long long
    // cache, a plain 5 does not compile and 5LL does.
    template <class T>
    void writeCached(ArchiveCache<T>& cache, const T& value, int id = 0, int subId = 0);

    // Part of save(), which may try twice, so it must be repeatable: with 500 coins in memory, the
    // second try has to write 500 again.
    void writeFigures();
    // Belongs after the commit, so that a failed save leaves the earlier backup in place. The
    // argument is the one given to save() and decides between copying at once and the spaced copy.
    void backUpAfterSave(bool backUp);
    // Serves the cooldown and the remaining-time lists alike; the key chooses which of the two is
    // read for this minister and skill.
    std::vector<long long> readMinisterRowTimes(ArchiveKey key, int minister, SODRUNSKILL_TYPES skill);
    std::vector<long long> readWarTimes(ArchiveKey key);
    void grantCityRewards(int city);
    void grantCityFragments(const CityInfo& info);
    // The notices of a taken city open through the dispatcher's notice queue, one after another
    // in the order they came: lady, then pills, then fragments.
    void showMessageNotice(const std::string& text);
    void showPillNotice(const BigInteger& pills);
    // A list that was never stored derives from the tutorial counter and the unlocked state and
    // city (and the player's list); a change of any of them drops the derived lists.
    void dropDerivedHeldCities();
    // A rolled-back scope may have held written lists: all are read again.
    void followHeldCityRollbacks();

    GameDatabase* m_database = nullptr;
    // Keys whose stored value was read outside its range: each is logged once a run.
    std::unordered_set<std::string> m_keysReadOutOfRange;
    // Counted in play seconds, with -1 standing for no backup yet, since 0 is a possible play
    // time. If the last one was at 1200, a save at 1500 comes too early for another spaced copy
    // and one at 1900 does not, as 600 seconds must lie between.
    long long m_lastBackupPlaySeconds = -1;
    // The four starting figures are kept as text, the same form defaultTextFor() returns, and are
    // empty until something fills them.
    std::string m_initialCoins;
    std::string m_initialDiamond;
    std::string m_initialPrestige;
    std::string m_initialToken;
    // Each cache is bound to its key here, and no key has two caches. Change a cached key through
    // writeCached(): with level 4 in the cache, a plain write() of 5 could leave later reads at 4.
    ArchiveCache<int> m_ministerLevels{ArchiveKey::MinisterLevel};
    ArchiveCache<int> m_runnersLevels{ArchiveKey::RunnersLevel};
    ArchiveCache<int> m_generalSkillLevels{ArchiveKey::GeneralArtifactLevel};
    ArchiveCache<BigInteger> m_generalSkillExperience{ArchiveKey::GeneralArtifactValue};
    ArchiveCache<int> m_generalAwakeningLevels{ArchiveKey::GeneralAwakeningLevel};
    ArchiveCache<int> m_stateTechnologyLevels{ArchiveKey::StateTechnologyLevel};
    ArchiveCache<long long> m_sodrunSkillCooldowns{ArchiveKey::SodrunSkillCDTimes};
    ListenerList<OccupyACityProtocol> m_occupyCityObservers;
    ListenerList<UnlockStateProtocol> m_unlockStateObservers;
    ArchiveCache<int> m_generalWeapons{ArchiveKey::GeneralWeaponHave};
    ArchiveCache<int> m_generalsBought{ArchiveKey::GeneralBuy};
    ArchiveCache<int> m_giftBagsBought{ArchiveKey::BoughtPackage};
    ArchiveCache<int> m_payMinisters{ArchiveKey::PayMinisterLevelID};
    ArchiveCache<BigInteger> m_activeEventProgress{ArchiveKey::ActiveEventData};
    ArchiveCache<int> m_activeEventRewards{ArchiveKey::GotActiveEventReward};
    ArchiveCache<int> m_activeEventBoxes{ArchiveKey::GotActiveEventBox};
    ArchiveCache<int> m_rewardsWaiting{ArchiveKey::HaveAchieveOrActiveToGet};
    ArchiveCache<int> m_diamondPackFirstPurchase{ArchiveKey::IsBuyDiamond};
    ArchiveCache<int> m_diamondPackPurchases{ArchiveKey::CurrentBuyDiamond};
    ArchiveCache<int> m_purchaseItemGrants{ArchiveKey::BuyPurchaseItem};
    ArchiveCache<int> m_generalFragments{ArchiveKey::GeneralHasDebris};
    // Raw pointers that are not owned, so an observer must be removed before it is destroyed.
    // Being a set, it takes a second registration of the same observer without effect, and it is
    // walked in order of address, not of registration.
    std::set<GameDefUpgProtocol*> m_defUpgObservers;
    // Written through: every map button reads its city's level at each change of hands.
    ArchiveCache<int> m_defLevels{ArchiveKey::DefLevel};
    // The held-city lists by force (index TeamType), written through; the war reads them often.
    struct HeldCities {
        // An empty list is a real answer: the force holds no city. A list not worked out yet is
        // shown by the empty optional in m_heldCities instead.
        std::vector<int> cities;
        // True for a list that comes from the archive, false for one derived from progress. Only
        // the derived ones may be dropped when their inputs change; dropping by this flag keeps
        // written lists in place.
        bool stored = false;
    };
    // The extra slot makes eTeamType_Last itself a valid index: if it were 3, the slots would be 0
    // to 3. Check has_value() before use, as each slot starts empty.
    std::array<std::optional<HeldCities>, eTeamType_Last + 1> m_heldCities;
    // These lists are ordinary members, which a rollback of the archive does not undo. The count
    // lets followHeldCityRollbacks() tell whether scopes were rolled back since the lists were
    // read.
    int m_heldCitiesRollbacks = 0;

    // Single cached values
    ArchiveCache<BigInteger> m_awakenDan{ArchiveKey::CurrentAwakenDan};
    ArchiveCache<int> m_courtLevel{ArchiveKey::CurrentCourtLevel};
    ArchiveCache<int> m_courtStep{ArchiveKey::CurrentCourtStep};
    ArchiveCache<BigInteger> m_lastCourtExperience{ArchiveKey::LastCourtExperience};
    ArchiveCache<int> m_unlockedState{ArchiveKey::CurrentUnlockedStateID};
    // Holds one entry per state, unlike m_unlockedState above it, which is a single value.
    ArchiveCache<int> m_unlockedCities{ArchiveKey::CurrentUnlockedCityID};
    // Each arm has a key of its own, hence three caches instead of one with ids. The order is
    // infantry, archer, cavalry, and the training levels below repeat it, so both arrays can share
    // one index.
    ArchiveCache<int> m_soldierLevels[3] = {ArchiveCache<int>(ArchiveKey::SoldierLevelInfantry),
                                            ArchiveCache<int>(ArchiveKey::SoldierLevelArcher),
                                            ArchiveCache<int>(ArchiveKey::SoldierLevelCavalry)};
    ArchiveCache<int> m_soldierTrainLevels[3] = {ArchiveCache<int>(ArchiveKey::SoldierTrainLevelInfantry),
                                                 ArchiveCache<int>(ArchiveKey::SoldierTrainLevelArcher),
                                                 ArchiveCache<int>(ArchiveKey::SoldierTrainLevelCavalry)};
    ArchiveCache<int> m_activeValue{ArchiveKey::CurrentHasActiveValue};
    ArchiveCache<int> m_enableShareWeiXin{ArchiveKey::EnableShareWeiXin};
    ArchiveCache<float> m_addQuindarCoinsPercent{ArchiveKey::AddQuindarCoinsPercent};
    ArchiveCache<float> m_quindarCritPercent{ArchiveKey::QuindarCritPercent};
    ArchiveCache<float> m_quindarCritValue{ArchiveKey::QuindarCritValue};
    ArchiveCache<int> m_addQuindarLevel{ArchiveKey::AddQuindarLevel};
    ArchiveCache<int> m_sodrunGoldUpg{ArchiveKey::SodrunGoldUpg};
    ArchiveCache<int> m_drumsLevel{ArchiveKey::DrumsLevel};
    ArchiveCache<int> m_intensifyDrumsLevel{ArchiveKey::IntensifyDrumsLevel};
    ArchiveCache<float> m_maxDrumsValue{ArchiveKey::MaxDrumsValue};
    ArchiveCache<float> m_drumsLifeValue{ArchiveKey::DrumsLifeValue};
    ArchiveCache<long long> m_drumsLifeCooldown{ArchiveKey::DrumsLifeCooldownRemainTimes};
    ArchiveCache<int> m_haremGirlRewards{ArchiveKey::HaremGirlGoOutReward};
    ArchiveCache<int> m_kingStyle{ArchiveKey::IsBuyKingStyle};
    ArchiveCache<long long> m_preferentialCooldown{ArchiveKey::PreferentialCDTimes};
    ArchiveCache<int> m_preferentialBought{ArchiveKey::IsBuyPreferential};
    ArchiveCache<int> m_surpriseGiftLevel{ArchiveKey::SurpriseGiftLevel};
    ArchiveCache<float> m_totalPayMoney{ArchiveKey::TotalPayMoney};
    ArchiveCache<int> m_currentExchangeCoins{ArchiveKey::CurrentExchangeCoins};
    // Kept under a separate key from the current stage, so resetting the current stage need not
    // lose the history. The class offers a setter for it but no getter.
    ArchiveCache<int> m_historyExchangeCoins{ArchiveKey::HistoryExchangeCoins};
    ArchiveCache<int> m_currentExchangeAwakenDan{ArchiveKey::CurrentExchangeAwakenDan};
    ArchiveCache<int> m_historyExchangeAwakenDan{ArchiveKey::HistoryExchangeAwakenDan};
    ArchiveCache<int> m_currentExchangeBinQuan{ArchiveKey::CurrentExchangeBinQuan};
    ArchiveCache<int> m_tutorialCount{ArchiveKey::TutorialCount};
    ArchiveCache<int> m_passStageUseTime{ArchiveKey::PassStageUseTime};
    ArchiveCache<BigInteger> m_allGetCoins{ArchiveKey::AllGetCoins};
    ArchiveCache<long long> m_gameTimes{ArchiveKey::GameTimes};
    ArchiveCache<std::string> m_gameCalendarTimes{ArchiveKey::GameCalendarTimes};
    ArchiveCache<bool> m_firstInGame{ArchiveKey::FirstInGame};
};
