/*
 * Holds the archive's typed getters and setters, with the game rules that hang on some of them. A
 * call goes through read/write, or their cached twins, to the key table for a column name and on
 * to GameDatabase as text; readText() holds a stored text to its range on the way back. Cached
 * paths first compare the database's rollback count, so memory does not outlive a rolled back
 * scope. save() copies live figures from other managers into the row within one
 * ArchiveTransaction. Completing a city sets off the longest chain: frontier, rewards, observers,
 * ownership, then the level index.
 */
#include "GameArchiveManager/GameArchiveManager.h"

#include <algorithm>
#include <functional>
#include <optional>

#include <rapidjson/document.h>


#include "Common/DateHelper.h"
#include "Common/JsonText.h"
#include "Common/SceneManager.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/ArchiveTransaction.h"
#include "GamePlayData/AssetsAwakenDan.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/AssetsPeople.h"
#include "GamePlayData/AssetsPrestige.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/AssetsToken.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "GeneralData/GeneralDataHelper.h"
#include "MainScreen/HaremManager.h"
#include "MainScreen/OnHookCoinFlight.h"
#include "Map/ForcesWarManager.h"
#include "Task/AchievementManager/AchievementManager.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "Services/BackEndDataHelper.h"
#include "Store/SpecialNoteData.h"
#include "s2d/Assert.h"
#include "s2d/Log.h"
#include "s2d/NotificationCenter.h"

namespace {

GameArchiveManager* s_instance = nullptr;

constexpr const char* kAssetsTable = "T_Assets";
constexpr int kAssetsRow = 1;

// The analytics event of every tutorial step and the step names it is labelled with.
constexpr const char* kTutorialEvent = "新手引导";
// Entry i belongs to step i + 1. The count below is taken from the array, so a step added at the
// end gets its label without further change, while an entry put in the middle shifts the label of
// each later step.
constexpr const char* kTutorialStepLabels[] = {
    "即将攻打徐州",
    "攻打徐州胜利即将弹出对话",
    "即将派遣小Sodrun关张第一次攻打徐州",
    "即将派遣武将张苞上场",
    "即将派遣武将关平上场",
    "即将开始战斗",
    "即将弹出升级士兵金币不足对话",
    "即将弹出磕头50次",
    "即将升级步兵",
    "即将升级弓兵",
    "即将点击战略",
    "即将第二次攻打徐州",
    "攻打徐州胜利弹出对话",
    "此时不强制引导",
    "即将提示攻打BOSS提示",
    "即将升级武将",
    "弹出BOSS对话",
    "开始BOSS战斗",
    "即将升阶朝廷",
    "开始升阶朝廷",
    "即将弹出召唤大臣对话",
    "即将召唤大臣",
    "成功召唤大臣",
    "弹出获得武器对话并获得第一件装备",
    "即将获得第二件装备",
    "教程结束",
};
constexpr const char* kOtherTutorialStep = "其他";
constexpr int kTutorialStepCount = static_cast<int>(sizeof kTutorialStepLabels / sizeof kTutorialStepLabels[0]);

// Steps count from 1 and the array from 0: step 1 gives entry 0 and step 26 the last of the 26
// entries. Step 0, a negative step and step 27 get the common label instead of reading outside the
// array.
const char* tutorialStepLabel(int step) {
    if (step < 1 || step > kTutorialStepCount) return kOtherTutorialStep;
    return kTutorialStepLabels[step - 1];
}

// While the tutorial shows its first battle, these generals fight at level 60.
constexpr int kTutorialShowcaseStep = 1;
constexpr int kTutorialShowcaseLevel = 60;
bool isTutorialShowcaseGeneral(GENERAL_TYPES general) {
    return general == 15 || general == 17 || general == 20;
}

constexpr int kDateDigits = 8;  // year, month and day of a fourteen-digit date

constexpr int kArmCount = 3;
// The soldier getters and setters subtract eSoldierType_Infantry to get an array index, so this
// check must come first. It relies on the arms being consecutive enum values.
bool isArm(SOLDIER_TYPES arm) { return arm >= eSoldierType_Infantry && arm <= eSoldierType_Cavalry; }

}  // namespace

// Builds the single object on first use. s_instance is set before loadGameDatabase() runs, so code
// reached from loading that asks for the manager gets this object instead of starting a second
// one.
GameArchiveManager* GameArchiveManager::getInstance() {
    if (s_instance == nullptr) {
        s_instance = new GameArchiveManager();
        s_instance->loadGameDatabase();
    }
    return s_instance;
}

void GameArchiveManager::destroyInstance() {
    // The war's lists and reports are loaded from this archive once; they go with it.
    ForcesWarManager::destroyInstance();
    // A pointer kept from an earlier getInstance() dangles after this; callers must ask for the
    // instance again, which then loads a new one.
    delete s_instance;
    s_instance = nullptr;
}

// The starting balances are read before the first getter runs: defaultTextFor() answers with them
// for the balance keys, so a getter that ran earlier would be given empty texts.
void GameArchiveManager::loadGameDatabase() {
    m_database = GameDatabase::getInstance();
    m_initialCoins = m_database->getValueForKeyFromGamePlay("InitialCoins", kAssetsTable, kAssetsRow);
    m_initialDiamond = m_database->getValueForKeyFromGamePlay("InitialDiamond", kAssetsTable, kAssetsRow);
    m_initialPrestige = m_database->getValueForKeyFromGamePlay("InitialPrestige", kAssetsTable, kAssetsRow);
    m_initialToken = m_database->getValueForKeyFromGamePlay("InitialToken", kAssetsTable, kAssetsRow);
    // The per-id caches are sized from the key table when the instance is made.
    if (getFirstInGame()) setGameCalendarTimes(DateHelper::GetDateNow());
}

std::string GameArchiveManager::getValueForKeyFromGameA(const std::string& key, const std::string& defaultValue) {
    return m_database->getValueForKeyFromGameA(key.c_str(), defaultValue);
}

// ---------------------------------------------------------------------------------------------
// The one read and write path

std::string GameArchiveManager::defaultTextFor(ArchiveKey key, int id) {
    // The default depends on the key and, for FirstIdsOne, on the id as well. FullDrums reads
    // another key through getMaxDrumsValue(), so MaxDrumsValue itself must not have that kind of
    // default, or the two calls would never end.
    const ArchiveKeyDef& def = ArchiveKeyTable::get(key);
    switch (def.defaultKind) {
        case ArchiveDefault::Fixed:
            return def.defaultText;
        case ArchiveDefault::FirstIdsOne:
            // With ids 1 to 10 and idsDefaultingToOne at 3, ids 1, 2 and 3 give "1" because they
            // are below 1 + 3 = 4, and id 4 gives the fixed text. contains() keeps an id below the
            // range, such as 0, from passing the second test.
            return def.ids.contains(id) && id < def.ids.first + def.idsDefaultingToOne ? "1" : def.defaultText;
        case ArchiveDefault::InitialCoins:
            return m_initialCoins;
        case ArchiveDefault::InitialDiamond:
            return m_initialDiamond;
        case ArchiveDefault::InitialPrestige:
            return m_initialPrestige;
        case ArchiveDefault::InitialToken:
            return m_initialToken;
        case ArchiveDefault::FullDrums:
            return ArchiveValue::fromReal(getMaxDrumsValue());
    }
    return def.defaultText;
}

namespace {

// A stored text as a log line shows it: a damaged value may be a megabyte long.
std::string shownInLog(const std::string& text) {
    constexpr size_t kShown = 40;
    if (text.size() <= kShown) return text;
    return text.substr(0, kShown) + "... (" + std::to_string(text.size()) + " characters)";
}

}  // namespace

std::string GameArchiveManager::readText(ArchiveKey key, int id, int subId) {
    // The default is worked out first because it serves twice: it is the answer for ids outside
    // the key's ranges, and the database call below takes it as its default value.
    std::string fallback = defaultTextFor(key, id);
    const std::optional<std::string> name = ArchiveKeyTable::keyName(key, id, subId);
    if (!name) return fallback;
    std::string text = m_database->getValueForKeyFromGameA(name->c_str(), fallback);
    // A default skips the range check. This lets a key use a marker that its encoding could not
    // hold: heldToRange() would turn the "NONE" that getTeamOccupiedCities() looks for into a
    // number.
    if (text == fallback) return text;
    // A damaged or hand-edited value never reaches the game outside the key's range.
    const ArchiveKeyDef& def = ArchiveKeyTable::get(key);
    std::optional<std::string> held = ArchiveValue::heldToRange(def.encoding, def.values, text);
    if (!held) return text;
    // insert() reports true only for a name not yet in the set, so a damaged column is logged once
    // and not at each read, however often an uncached getter asks for it.
    if (m_keysReadOutOfRange.insert(*name).second) {
        s2d::logWarning("GameArchiveManager: %s holds %s, outside its range; read as %s", name->c_str(),
                 shownInLog(text).c_str(), shownInLog(*held).c_str());
    }
    return std::move(*held);
}

template <class T>
T GameArchiveManager::read(ArchiveKey key, int id, int subId) {
    // The value type picks the codec and the key table the encoding. This catches a getter whose
    // two do not agree, such as read<int> on an Int64 key.
    S2D_ASSERT(ArchiveKeyTable::get(key).encoding == ArchiveCodec<T>::encoding);
    return ArchiveCodec<T>::decode(readText(key, id, subId));
}

// Passes the value to the database as text under its column name; ids outside the ranges have no
// name, so nothing is written for them. The value is not held to the key's range here: that
// happens in readText() when it is read back.
template <class T>
void GameArchiveManager::write(ArchiveKey key, const T& value, int id, int subId) {
    S2D_ASSERT(ArchiveKeyTable::get(key).encoding == ArchiveCodec<T>::encoding);
    const std::optional<std::string> name = ArchiveKeyTable::keyName(key, id, subId);
    if (!name) return;
    m_database->setGameAValueForKey(*name, ArchiveCodec<T>::encode(value));
}

template <class T>
T GameArchiveManager::readCached(ArchiveCache<T>& cache, int id, int subId) {
    // A rollback leaves the cache with values the archive does not have. Comparing the count
    // before looking at a slot lets the cache drop them, and the read below then fetches the
    // stored text again.
    cache.followRollbacks(m_database->archiveRollbackCount());
    const int slot = ArchiveKeyTable::slotOf(cache.key(), id, subId);
    if (slot < 0) return read<T>(cache.key(), id, subId);  // logs, answers the default
    if (!cache.isRead(slot)) cache.set(slot, read<T>(cache.key(), id, subId));
    return cache.at(slot);
}

// The value enters the cache as well as the archive, so cached getters see it at once. If the
// surrounding scope rolls back later, the rollback count changes and the next cached call drops
// it. Catching up with earlier rollbacks comes first, so that this value is not thrown out on
// account of one that happened before it.
template <class T>
void GameArchiveManager::writeCached(ArchiveCache<T>& cache, const T& value, int id, int subId) {
    cache.followRollbacks(m_database->archiveRollbackCount());
    const int slot = ArchiveKeyTable::slotOf(cache.key(), id, subId);
    if (slot >= 0) cache.set(slot, value);
    write<T>(cache.key(), value, id, subId);  // refuses (and logs) an id outside the ranges
}

// ---------------------------------------------------------------------------------------------
// Full save

bool GameArchiveManager::save(bool backUp) {
    // All or nothing; a failure (busy, disk full, I/O error) is tried once more, after which the
    // next save tries again.
    constexpr int kAttempts = 2;
    // Each attempt needs its own ArchiveTransaction, because a second commit() on the same scope
    // only repeats the first answer. writeFigures() runs again too, since the failed attempt's
    // writes were rolled back.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        ArchiveTransaction scope;
        writeFigures();
        const bool outermost = scope.isOutermost();
        if (scope.commit()) {
            // When an inner scope's commit() answers true, nothing is stored yet, so a copy made
            // then would miss these writes.
            if (outermost) backUpAfterSave(backUp);
            return true;
        }
        // Inside a failed enclosing scope another attempt cannot commit either.
        if (!outermost) break;
    }
    s2d::logError("GameArchiveManager: the full save was not committed; the next save tries again");
    return false;
}

// Copies at once when asked to; otherwise starts a copy when the mark is still negative or 600
// seconds of play have passed since it. After a copy at 1000, a save at 1599 starts none and one
// at 1600 does. The mark moves only when the database call answers true, so after a failure the
// next save tries again.
void GameArchiveManager::backUpAfterSave(bool backUp) {
    constexpr long long kBackupIntervalSeconds = 600;
    const long long played = AssetsTimer::getInstance()->getGameTimes();
    const bool due = m_lastBackupPlaySeconds < 0 || played - m_lastBackupPlaySeconds >= kBackupIntervalSeconds;
    // Entering the background the copy is made at once: the frames that would carry it stop.
    if (backUp ? m_database->backupArchive() : due && m_database->startArchiveBackup()) m_lastBackupPlaySeconds = played;
}

// Runs inside the scope opened by save(), which makes these many writes one change. The figures
// come from the managers that hold them during play, so a balance left out here could fall back to
// an older stored figure at the next start.
void GameArchiveManager::writeFigures() {
    // Offline coins still flying are credited first: no save holds half a collection.
    OnHookCoinFlight::getInstance()->settle();
    setCurrentCoins(AssetsCoin::getInstance()->getCurrentCoinNumber());
    setCurrentDiamond(AssetsDiamond::getInstance()->getCurrentDiamondNumber());
    setCurrentPeople(AssetsPeople::getInstance()->getCurrentPeopleNumber());
    setCurrentPrestige(AssetsPrestige::getInstance()->getCurrentPrestigeNumber());
    setCurrentAvailableToken(AssetsToken::getInstance()->getCurrentAvailableToken());
    setTokenTotals(AssetsToken::getInstance()->getTokenTotals());
    setCurrentBuyBinQuanValue(GamePlayData::getInstance()->getCurrentBuyBinQuanValue());
    setCurrentCourtLevel(CourtManager::getInstance()->getCurrentCourtLevel());
    setCurrentCourtStep(CourtManager::getInstance()->getCurrentCourtStep());
    setCurrentAwakenDan(AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber());
    setAllGetCoins(AssetsCoin::getInstance()->getAllCoinNumber());
    setGameTimes(AssetsTimer::getInstance()->getGameTimes());
    AssetsTimer::getInstance()->saveCountdowns();
    setDrumsLifeValue(MinisterDataHelper::getInstance()->getDrumsLifeValue());
    AchievementManager::getInstance()->save();
    ActiveEventManager::getInstance()->save();
    ForcesWarManager::getInstance()->save();
    HaremManager::getInstance()->save();
}

// ---------------------------------------------------------------------------------------------
// Ledger figures, times and the clock flag

BigInteger GameArchiveManager::getCurrentCoins() { return read<BigInteger>(ArchiveKey::CurrentCoins); }
// These balances have no cache here: AssetsCoin and its fellows hold the running figures and
// writeFigures() copies them in, so between saves the row may be behind the balance in play.
void GameArchiveManager::setCurrentCoins(const BigInteger& coins) { write(ArchiveKey::CurrentCoins, coins); }
BigInteger GameArchiveManager::getCurrentDiamond() { return read<BigInteger>(ArchiveKey::CurrentDiamond); }
void GameArchiveManager::setCurrentDiamond(const BigInteger& diamonds) { write(ArchiveKey::CurrentDiamond, diamonds); }
BigInteger GameArchiveManager::getCurrentPeople() { return read<BigInteger>(ArchiveKey::CurrentPeople); }
void GameArchiveManager::setCurrentPeople(const BigInteger& people) { write(ArchiveKey::CurrentPeople, people); }
BigInteger GameArchiveManager::getCurrentPrestige() { return read<BigInteger>(ArchiveKey::CurrentPrestige); }
void GameArchiveManager::setCurrentPrestige(const BigInteger& prestige) { write(ArchiveKey::CurrentPrestige, prestige); }
BigInteger GameArchiveManager::getCurrentAwakenDan() { return readCached(m_awakenDan); }
void GameArchiveManager::setCurrentAwakenDan(const BigInteger& pills) { writeCached(m_awakenDan, pills); }
BigInteger GameArchiveManager::getCurrentAvailableToken() { return read<BigInteger>(ArchiveKey::CurrentAvailableToken); }
void GameArchiveManager::setCurrentAvailableToken(const BigInteger& tokens) { write(ArchiveKey::CurrentAvailableToken, tokens); }
BigInteger GameArchiveManager::getTokenTotals() { return read<BigInteger>(ArchiveKey::TokenTotals); }
void GameArchiveManager::setTokenTotals(const BigInteger& tokens) { write(ArchiveKey::TokenTotals, tokens); }
int GameArchiveManager::getCurrentBuyBinQuanValue() { return read<int>(ArchiveKey::BuyBinQuanValue); }
void GameArchiveManager::setCurrentBuyBinQuanValue(int value) { write(ArchiveKey::BuyBinQuanValue, value); }
int GameArchiveManager::getCurrentCourtLevel() { return readCached(m_courtLevel); }
void GameArchiveManager::setCurrentCourtLevel(int level) { writeCached(m_courtLevel, level); }
int GameArchiveManager::getCurrentCourtStep() { return readCached(m_courtStep); }
void GameArchiveManager::setCurrentCourtStep(int step) { writeCached(m_courtStep, step); }
BigInteger GameArchiveManager::getLastCourtExperienceData() { return readCached(m_lastCourtExperience); }
void GameArchiveManager::setLastCourtExperienceData(const BigInteger& prestige) { writeCached(m_lastCourtExperience, prestige); }
BigInteger GameArchiveManager::getOnHookCoinTotal() { return read<BigInteger>(ArchiveKey::OnHookCoinTotal); }
void GameArchiveManager::setOnHookCoinTotal(const BigInteger& coins) { write(ArchiveKey::OnHookCoinTotal, coins); }
std::string GameArchiveManager::getLastAppEnterBackgroundTime() { return read<std::string>(ArchiveKey::LastAppEnterBackgroundTime); }
void GameArchiveManager::setLastAppEnterBackgroundTime(const std::string& epochSeconds) {
    write(ArchiveKey::LastAppEnterBackgroundTime, epochSeconds);
}
std::string GameArchiveManager::getNetworkAndLocalDifftime() { return read<std::string>(ArchiveKey::NetworkAndLocalDifftime); }
void GameArchiveManager::setNetworkAndLocalDifftime(const std::string& seconds) { write(ArchiveKey::NetworkAndLocalDifftime, seconds); }
bool GameArchiveManager::getIsCheating() { return read<bool>(ArchiveKey::IsCheating); }
void GameArchiveManager::setIsCheating(bool cheating) { write(ArchiveKey::IsCheating, cheating); }

// ---------------------------------------------------------------------------------------------
// Army, court and general levels

int GameArchiveManager::getSoldierLevel(SOLDIER_TYPES arm) {
    // Here the arm picks the cache itself and not a slot in it, so an arm outside the three would
    // index outside m_soldierLevels before the key table had a chance to refuse it.
    if (!isArm(arm)) {
        s2d::logWarning("GameArchiveManager: no soldier arm %d", static_cast<int>(arm));
        return 0;
    }
    return readCached(m_soldierLevels[arm - eSoldierType_Infantry]);
}

void GameArchiveManager::setSoldierLevel(SOLDIER_TYPES arm, int level) {
    if (!isArm(arm)) {
        s2d::logWarning("GameArchiveManager: no soldier arm %d", static_cast<int>(arm));
        return;
    }
    writeCached(m_soldierLevels[arm - eSoldierType_Infantry], level);
}

int GameArchiveManager::getSoldierTrainLevel(SOLDIER_TYPES arm) {
    if (!isArm(arm)) {
        s2d::logWarning("GameArchiveManager: no soldier arm %d", static_cast<int>(arm));
        return 0;
    }
    return readCached(m_soldierTrainLevels[arm - eSoldierType_Infantry]);
}

void GameArchiveManager::setSoldierTrainLevel(SOLDIER_TYPES arm, int level) {
    if (!isArm(arm)) {
        s2d::logWarning("GameArchiveManager: no soldier arm %d", static_cast<int>(arm));
        return;
    }
    writeCached(m_soldierTrainLevels[arm - eSoldierType_Infantry], level);
}

int GameArchiveManager::getMinisterLevel(int id) {
    // An id outside the cache trips the assertion and answers 0; the setter below leaves such ids
    // to writeCached(), which refuses them.
    if (!S2D_ASSERT(id >= 0 && id < m_ministerLevels.size())) return 0;
    return readCached(m_ministerLevels, id);
}

// Mind the order: writeCached() takes the value before the id, the reverse of this method's
// arguments. Both are int, so a swap would compile and store the level under the wrong minister.
void GameArchiveManager::setMinisterLevel(int id, int level) { writeCached(m_ministerLevels, level, id); }

// The second argument is ignored. What is stored is the stage number at the time of the call, as
// in setRunnersLevel() and setBoughtPackage(), so the stored value also tells how far the player
// had come.
void GameArchiveManager::setPayMinisterLevelID(int id, int) { writeCached(m_payMinisters, getCurrentStageID(), id); }

int GameArchiveManager::getRunnersLevel(int id) {
    if (!S2D_ASSERT(id >= 0 && id < m_runnersLevels.size())) return 0;
    return readCached(m_runnersLevels, id);
}

void GameArchiveManager::setRunnersLevel(int id, int) { writeCached(m_runnersLevels, getCurrentStageID(), id); }

int GameArchiveManager::getGeneralLevel(GENERAL_TYPES general) {
    if (general == eGeneralType_None) return 0;  // an empty lane
    // Only the answer changes: at step 1 these generals read as 60 whatever the archive holds, and
    // at other steps their stored level shows again. Code that raises a level must not take this
    // answer as its starting point.
    if (getTutorialCount() == kTutorialShowcaseStep && isTutorialShowcaseGeneral(general)) return kTutorialShowcaseLevel;
    return read<int>(ArchiveKey::GeneralLevel, general);
}

void GameArchiveManager::setGeneralLevel(GENERAL_TYPES general, int level) { write(ArchiveKey::GeneralLevel, level, general); }

int GameArchiveManager::isGeneralBuy(GENERAL_TYPES general) { return readCached(m_generalsBought, general); }

void GameArchiveManager::setGeneralBuy(GENERAL_TYPES general, int value) {
    // The id is checked before the event manager is told. writeCached() would refuse it too, but
    // by then a general that does not exist would already have been counted.
    if (ArchiveKeyTable::slotOf(ArchiveKey::GeneralBuy, general) < 0) {
        s2d::logWarning("GameArchiveManager: no general %d to buy", static_cast<int>(general));
        return;
    }
    ActiveEventManager::getInstance()->setCurrentGotNewGeneralNum(BigInteger(1));
    writeCached(m_generalsBought, value, general);
}

bool GameArchiveManager::getHasUnlockedGeneralSkill(GENERAL_TYPES general) {
    return read<bool>(ArchiveKey::HasUnlockedGeneralSkill, general);
}

int GameArchiveManager::getStateTechnologyLevel(StateTechnologyType technology) {
    return readCached(m_stateTechnologyLevels, technology);
}

void GameArchiveManager::setStateTechnologyLevel(StateTechnologyType technology, int level) {
    writeCached(m_stateTechnologyLevels, level, technology);
}

// ---------------------------------------------------------------------------------------------
// Tasks, settings and purchases

int GameArchiveManager::getCurrentAchievementLevel(AchievementType kind) { return read<int>(ArchiveKey::AchievementLevel, kind); }
void GameArchiveManager::setCurrentAchievementLevel(AchievementType kind, int level) {
    write(ArchiveKey::AchievementLevel, level, kind);
}
BigInteger GameArchiveManager::getCurrentAchievementData(AchievementType kind) {
    return read<BigInteger>(ArchiveKey::AchievementData, kind);
}
void GameArchiveManager::setCurrentAchievementData(AchievementType kind, const BigInteger& progress) {
    write(ArchiveKey::AchievementData, progress, kind);
}

// Each level of a kind has its own claim flag.
bool GameArchiveManager::getIsGotAchievementReward(AchievementType kind) {
    return read<bool>(ArchiveKey::GotAchievementReward, kind, getCurrentAchievementLevel(kind));
}
void GameArchiveManager::setIsGotAchievementReward(AchievementType kind, bool claimed) {
    // The flag belongs to the level the kind is at now, so a claim has to be marked before the
    // level is raised; afterwards the mark would land on the next level. At level 2 the second id
    // is 2.
    write(ArchiveKey::GotAchievementReward, claimed, kind, getCurrentAchievementLevel(kind));
}

// The task managers raise these on the tap road: served from memory, written only on a change.
bool GameArchiveManager::getIsHaveAchieveOrActiveToGet(int index) { return readCached(m_rewardsWaiting, index) != 0; }
void GameArchiveManager::setIsHaveAchieveOrActiveToGet(int index, bool waiting) {
    const int value = waiting ? 1 : 0;
    if (readCached(m_rewardsWaiting, index) == value) return;
    writeCached(m_rewardsWaiting, value, index);
}
BigInteger GameArchiveManager::getCurrentActiveEventData(ActiveEventType task) { return readCached(m_activeEventProgress, task); }
void GameArchiveManager::setCurrentActiveEventData(ActiveEventType task, const BigInteger& progress) {
    writeCached(m_activeEventProgress, progress, task);
}
int GameArchiveManager::getIsGotActiveEventReward(ActiveEventType task) { return readCached(m_activeEventRewards, task); }
void GameArchiveManager::setIsGotActiveEventReward(ActiveEventType task, int claimed) {
    writeCached(m_activeEventRewards, claimed, task);
}
int GameArchiveManager::getCurrentHasActiveValue() { return readCached(m_activeValue); }
void GameArchiveManager::setCurrentHasActiveValue(int points) { writeCached(m_activeValue, points); }
int GameArchiveManager::isGotActiveEventBox(int box) { return readCached(m_activeEventBoxes, box); }
void GameArchiveManager::setIsGotActiveEventBox(int box, int opened) { writeCached(m_activeEventBoxes, opened, box); }
std::string GameArchiveManager::getActiveDays() { return read<std::string>(ArchiveKey::ActiveDays); }
void GameArchiveManager::setActiveDays(const std::string& date) { write(ArchiveKey::ActiveDays, date); }
void GameArchiveManager::setEnableShareWeiXin(int enabled) { writeCached(m_enableShareWeiXin, enabled); }

// Counts shares per calendar day by comparing the first 8 characters of the two dates. On the same
// day a stored 2 becomes 3; on another day the count starts again at 1 and the stored day is
// replaced. An empty stored day counts as another day, since a shorter text cannot equal 8
// characters.
void GameArchiveManager::addTodayShareCount() {
    const std::string today = DateHelper::GetDateNow();
    const std::string shareDay = read<std::string>(ArchiveKey::TodayShareDay);
    const bool sameDay = shareDay.compare(0, kDateDigits, today, 0, kDateDigits) == 0;
    const int count = sameDay ? read<int>(ArchiveKey::TodayShareCount) + 1 : 1;
    if (!sameDay) write(ArchiveKey::TodayShareDay, today);
    write(ArchiveKey::TodayShareCount, count);
}

int GameArchiveManager::getTodayShareCount() {
    const std::string today = DateHelper::GetDateNow();
    const std::string shareDay = read<std::string>(ArchiveKey::TodayShareDay);
    // A count left from an earlier day is not reset here, only answered as 0; the next
    // addTodayShareCount() overwrites it.
    if (shareDay.compare(0, kDateDigits, today, 0, kDateDigits) != 0) return 0;
    return read<int>(ArchiveKey::TodayShareCount);
}

bool GameArchiveManager::getEnableMusic() { return read<bool>(ArchiveKey::EnableMusic); }
void GameArchiveManager::setEnableMusic(bool enabled) { write(ArchiveKey::EnableMusic, enabled); }
bool GameArchiveManager::getEnableEffect() { return read<bool>(ArchiveKey::EnableEffect); }
void GameArchiveManager::setEnableEffect(bool enabled) { write(ArchiveKey::EnableEffect, enabled); }
int GameArchiveManager::hasBoughtPackage(GiftBagType bag) { return readCached(m_giftBagsBought, bag); }
void GameArchiveManager::setBoughtPackage(GiftBagType bag, int) { writeCached(m_giftBagsBought, getCurrentStageID(), bag); }
bool GameArchiveManager::isFirstPurchase() { return read<bool>(ArchiveKey::IsFirstPurchase); }
void GameArchiveManager::setIsFirstPurchase(bool first) { write(ArchiveKey::IsFirstPurchase, first); }

// ---------------------------------------------------------------------------------------------
// Ruler skills, kowtow, drums and harem

std::vector<long long> GameArchiveManager::getMinistersCooldownRemainTimes(int minister, SODRUNSKILL_TYPES skill) {
    return readMinisterRowTimes(ArchiveKey::MinistersCooldownRemainTimes, minister, skill);
}
void GameArchiveManager::setMinistersCooldownRemainTimes(int minister, SODRUNSKILL_TYPES skill,
                                                         const std::vector<long long>& seconds) {
    write(ArchiveKey::MinistersCooldownRemainTimes, seconds, minister, skill);
}
std::vector<long long> GameArchiveManager::getMinistersSkillRemainTimes(int minister, SODRUNSKILL_TYPES skill) {
    return readMinisterRowTimes(ArchiveKey::MinistersSkillRemainTimes, minister, skill);
}
void GameArchiveManager::setMinistersSkillRemainTimes(int minister, SODRUNSKILL_TYPES skill,
                                                      const std::vector<long long>& seconds) {
    write(ArchiveKey::MinistersSkillRemainTimes, seconds, minister, skill);
}

// A text of at most one character counts as nothing stored: one 0 per minister row.
std::vector<long long> GameArchiveManager::readMinisterRowTimes(ArchiveKey key, int minister, SODRUNSKILL_TYPES skill) {
    const std::string text = readText(key, minister, skill);
    // The raw text is looked at before decoding because the decoded list cannot show the
    // difference: the empty text and "0" both give [0], which is one item and not one per row.
    if (text.size() > 1) return ArchiveValue::toInt64List(text);
    // max() guards the cast below, where a negative count would turn into a huge size.
    const int rows = std::max(0, GamePlayData::getInstance()->getMinisterDataCount());
    return std::vector<long long>(static_cast<size_t>(rows), 0);
}

long long GameArchiveManager::getSodrunSkillCDTimes(SODRUNSKILL_TYPES skill) { return readCached(m_sodrunSkillCooldowns, skill); }
void GameArchiveManager::setSodrunSkillCDTimes(SODRUNSKILL_TYPES skill, long long seconds) {
    writeCached(m_sodrunSkillCooldowns, seconds, skill);
}
float GameArchiveManager::getAddQuindarCoinsPercent() { return readCached(m_addQuindarCoinsPercent); }
void GameArchiveManager::setAddQuindarCoinsPercent(float percent) { writeCached(m_addQuindarCoinsPercent, percent); }
float GameArchiveManager::getQuindarCritPercent() { return readCached(m_quindarCritPercent); }
void GameArchiveManager::setQuindarCritPercent(float percent) { writeCached(m_quindarCritPercent, percent); }
float GameArchiveManager::getQuindarCritValue() { return readCached(m_quindarCritValue); }
void GameArchiveManager::setQuindarCritValue(float value) { writeCached(m_quindarCritValue, value); }
int GameArchiveManager::getAddQuindarLevel() { return readCached(m_addQuindarLevel); }
void GameArchiveManager::setAddQuindarLevel(int tier) { writeCached(m_addQuindarLevel, tier); }

// A tier outside 1 to 3, 0 included, gives 1, so multiplying by the answer then changes nothing.
int GameArchiveManager::getAddQuindarMultiple(int tier) {
    switch (tier) {
        case 1: return 10;
        case 2: return 250;
        case 3: return 4000;
        default: return 1;
    }
}

void GameArchiveManager::setSodrunGoldUpg(int value) { writeCached(m_sodrunGoldUpg, value); }
int GameArchiveManager::getDrumsLevel() { return readCached(m_drumsLevel); }
void GameArchiveManager::setDrumsLevel(int level) { writeCached(m_drumsLevel, level); }
int GameArchiveManager::getIntensifyDrumsLevel() { return readCached(m_intensifyDrumsLevel); }
void GameArchiveManager::setIntensifyDrumsLevel(int level) { writeCached(m_intensifyDrumsLevel, level); }
float GameArchiveManager::getMaxDrumsValue() { return readCached(m_maxDrumsValue); }
void GameArchiveManager::setMaxDrumsValue(float value) { writeCached(m_maxDrumsValue, value); }
float GameArchiveManager::getDrumsLifeValue() { return readCached(m_drumsLifeValue); }
void GameArchiveManager::setDrumsLifeValue(float value) { writeCached(m_drumsLifeValue, value); }
long long GameArchiveManager::getDrumsLifeCooldownRemainTimes() { return readCached(m_drumsLifeCooldown); }
void GameArchiveManager::setDrumsLifeCooldownRemainTimes(long long seconds) { writeCached(m_drumsLifeCooldown, seconds); }
int GameArchiveManager::getHaremIntimacy(HaremType lady) { return read<int>(ArchiveKey::HaremIntimacy, lady); }
void GameArchiveManager::setHaremIntimacy(HaremType lady, int intimacy) { write(ArchiveKey::HaremIntimacy, intimacy, lady); }
long long GameArchiveManager::getHaremFullIntimacyTime(HaremType lady) { return read<long long>(ArchiveKey::HaremFullIntimacy, lady); }
void GameArchiveManager::setHaremFullIntimacyTime(HaremType lady, long long seconds) {
    write(ArchiveKey::HaremFullIntimacy, seconds, lady);
}
void GameArchiveManager::setHaremIsHave(HaremType, bool) {}
// The key's id is one less than n, so n = 1 reads id 0. For n = 0 the id would be -1, which has no
// slot, and the key's default decides.
bool GameArchiveManager::getIsHaveHaremGirlGoOutReward(int n) { return readCached(m_haremGirlRewards, n - 1) != 0; }

// ---------------------------------------------------------------------------------------------
// Store, offers and gifts

int GameArchiveManager::isBuyDiamond(StoreDiamondType pack) { return readCached(m_diamondPackFirstPurchase, pack); }
void GameArchiveManager::setIsBuyDiamond(StoreDiamondType pack, int paid) { writeCached(m_diamondPackFirstPurchase, paid, pack); }
int GameArchiveManager::isBuyKingStyle() { return readCached(m_kingStyle); }
void GameArchiveManager::setIsBuyKingStyle(int owned) { writeCached(m_kingStyle, owned); }
long long GameArchiveManager::getPreferentialCDTimes() { return readCached(m_preferentialCooldown); }
void GameArchiveManager::setPreferentialCDTimes(long long seconds) { writeCached(m_preferentialCooldown, seconds); }
int GameArchiveManager::isBuyPreferential() { return readCached(m_preferentialBought); }
void GameArchiveManager::setIsPreferential(int bought) { writeCached(m_preferentialBought, bought); }
int GameArchiveManager::getSurpriseGiftLevel() { return readCached(m_surpriseGiftLevel); }
void GameArchiveManager::setSurpriseGiftLevel(int level) { writeCached(m_surpriseGiftLevel, level); }
float GameArchiveManager::getTotalPayMoney() { return readCached(m_totalPayMoney); }
void GameArchiveManager::setTotalPayMoney(float total) { writeCached(m_totalPayMoney, total); }
int GameArchiveManager::getCurrentExchangeCoins() { return readCached(m_currentExchangeCoins); }

// The record before the latest is kept once there is one.
void GameArchiveManager::setCurrentExchangeCoins(int stage) {
    // The old record has to move to the history before it is overwritten. With 12 as the current
    // stage and 5 in the history, storing 20 leaves 20 and 12, and the 5 is gone. A current value
    // of 0 stands for no record and must not replace the history.
    const int previous = getCurrentExchangeCoins();
    if (previous != 0) setHistoryExchangeCoins(previous);
    writeCached(m_currentExchangeCoins, stage);
}

void GameArchiveManager::setHistoryExchangeCoins(int stage) { writeCached(m_historyExchangeCoins, stage); }
int GameArchiveManager::getCurrentExchangeAwakenDan() { return readCached(m_currentExchangeAwakenDan); }

void GameArchiveManager::setCurrentExchangeAwakenDan(int stage) {
    const int previous = getCurrentExchangeAwakenDan();
    if (previous != 0) setHistoryExchangeAwakenDan(previous);
    writeCached(m_currentExchangeAwakenDan, stage);
}

void GameArchiveManager::setHistoryExchangeAwakenDan(int stage) { writeCached(m_historyExchangeAwakenDan, stage); }
void GameArchiveManager::setCurrentExchangeBinQuan(int stage) { writeCached(m_currentExchangeBinQuan, stage); }
void GameArchiveManager::setCurrentBuyDiamond(StoreDiamondType pack, int stage) { writeCached(m_diamondPackPurchases, stage, pack); }
void GameArchiveManager::setCurrentBuyPurchaseItem(PurchaseItem item, int stage) { writeCached(m_purchaseItemGrants, stage, item); }

// ---------------------------------------------------------------------------------------------
// Tutorial counter, play records and story flags

int GameArchiveManager::getTutorialCount() { return readCached(m_tutorialCount); }

// Every call is reported and stored, also when the step does not change.
void GameArchiveManager::setTutorialCount(int step) {
    const char* label = tutorialStepLabel(step);
    const int slot = ArchiveKeyTable::slotOf(ArchiveKey::TutorialCount);
    m_tutorialCount.set(slot, step);
    // The cache takes the new step before the derived city lists are dropped.
    // getTeamOccupiedCities() chooses by this counter between starting cities and the player's
    // progress, so a list rebuilt from here on must see the new step.
    dropDerivedHeldCities();
    BackEndDataHelper* analytics = BackEndDataHelper::getInstance();
    analytics->onCustomEvent(kTutorialEvent, label);
    analytics->uploadDataNow();
    write(ArchiveKey::TutorialCount, step);
}

int GameArchiveManager::getPassStageUseTime() { return readCached(m_passStageUseTime); }
void GameArchiveManager::setPassStageUseTime(int count) { writeCached(m_passStageUseTime, count); }
BigInteger GameArchiveManager::getAllGetCoins() { return readCached(m_allGetCoins); }
void GameArchiveManager::setAllGetCoins(const BigInteger& coins) { writeCached(m_allGetCoins, coins); }
long long GameArchiveManager::getGameTimes() { return readCached(m_gameTimes); }
void GameArchiveManager::setGameTimes(long long seconds) { writeCached(m_gameTimes, seconds); }
std::string GameArchiveManager::getGameCalendarTimes() { return readCached(m_gameCalendarTimes); }
void GameArchiveManager::setGameCalendarTimes(const std::string& date) { writeCached(m_gameCalendarTimes, date); }
std::string GameArchiveManager::getGameDays() { return read<std::string>(ArchiveKey::GameDays); }
void GameArchiveManager::setGameDays(const std::string& date) { write(ArchiveKey::GameDays, date); }
bool GameArchiveManager::getFirstInGame() { return readCached(m_firstInGame); }
void GameArchiveManager::setFirstInGame(bool first) { writeCached(m_firstInGame, first); }

// Story dialogues show every time their moment comes; nothing is stored for them.
bool GameArchiveManager::getStorylineShowEnable(int, StorylineTiming) { return true; }
void GameArchiveManager::setStorylineShowEnableFalse(int, StorylineTiming) {}

// ---------------------------------------------------------------------------------------------
// Map progression

namespace {

constexpr int kLevelsPerCity = 6;
constexpr int kStateCount = 13;

// The number of normal levels a city record lists; 0 for a record without levels.
int levelCountOf(const CityInfo& city) {
    if (city.normalLevelIds.empty()) return 0;
    // Counts from the first and last id only, so it relies on ids in ascending order without gaps:
    // 7 to 12 gives 12 - 7 + 1 = 6.
    return city.normalLevelIds.back() - city.normalLevelIds.front() + 1;
}

}  // namespace

// Numbers the levels of all cities in one row: city 1 at index 0 gives 6 + 0 - 5 = 1, and city 3
// at index 2 gives 18 + 2 - 5 = 15. Index 6 of one city gives the same number as index 0 of the
// next. Setters that record when something was got store this number.
int GameArchiveManager::getCurrentStageID() {
    const int city = getCurrentUnlockedCityID(getCurrentUnlockedStateID());
    return city * kLevelsPerCity + getCurrentUnlockedLevelIndex(city) - (kLevelsPerCity - 1);
}

int GameArchiveManager::getCurrentUnlockedStateID() { return readCached(m_unlockedState); }
void GameArchiveManager::setCurrentUnlockedStateID(int state) {
    // City lists derived from the player's progress go stale when the frontier moves; the next
    // read of them derives them anew.
    dropDerivedHeldCities();
    writeCached(m_unlockedState, state);
}
int GameArchiveManager::getCurrentUnlockedCityID(int state) { return readCached(m_unlockedCities, state); }

// One past the last city of a state opens the next state, which starts at that same city.
void GameArchiveManager::setCurrentUnlcokedCityID(int state, int city) {
    // Checked first because the steps below tell observers and change the next state, which could
    // not be taken back if writeCached() refused the id at the end.
    if (ArchiveKeyTable::slotOf(ArchiveKey::CurrentUnlockedCityID, state) < 0) {
        s2d::logWarning("GameArchiveManager: no state %d to move the frontier of", state);
        return;
    }
    const StateInfo info = GamePlayData::getInstance()->getStateInfo(state);
    // Suppose state 2 ends at city 9: storing city 10 for it opens state 3 with city 10 as its
    // frontier. The id is compared so that a record belonging to another state is not used. For
    // state 13 nothing further is opened and only the city is stored.
    const bool pastLastCity = info.stateId == state && !info.cityIds.empty() && city == info.cityIds.back() + 1;
    if (pastLastCity && state + 1 <= kStateCount) {
        setCurrentUnlockedStateID(state + 1);
        // At this moment the new state is already current, but its frontier city is set only by
        // the call below, so observers still read that state's earlier city.
        messageAllUnlockStateObservers(state + 1);
        setCurrentUnlcokedCityID(state + 1, city);
    }
    dropDerivedHeldCities();
    writeCached(m_unlockedCities, city, state);
}

int GameArchiveManager::getCurrentUnlockedLevelIndex(int city) { return read<int>(ArchiveKey::CurrentUnlockedLevelIndex, city); }

// Reaching the city's level count completes it. The index is written last, so the observers
// told of the completion still read the city's previous index.
void GameArchiveManager::setCurrentUnlockedLevelIndex(int city, int index) {
    const int clamped = std::min(index, kLevelsPerCity);
    if (!ArchiveKeyTable::keyName(ArchiveKey::CurrentUnlockedLevelIndex, city)) return;
    const CityInfo info = GamePlayData::getInstance()->getCityInfo(city);
    // A record with another id counts as having no levels, so a city the game data does not know
    // cannot set off a completion; its index is still stored.
    const int levelCount = info.cityId == city ? levelCountOf(info) : 0;
    // With 6 levels, index 6 means that all of them are done. The block runs on each call that
    // arrives at the count, also for a city won back, so the pills are granted again, while
    // grantCityFragments() looks for a first taking.
    if (levelCount > 0 && clamped == levelCount) {
        // A city won back from a computer force never moves the frontier back.
        if (city + 1 > getCurrentUnlockedCityID(info.stateId)) setCurrentUnlcokedCityID(info.stateId, city + 1);
        // Observers are called while the former holder still has the city in its list;
        // occupyCity() changes the lists only afterwards.
        messageAllOccupyCityObservers(info.stateId, city, true);
        occupyCity(eTeamType_Player, city);
        AchievementManager::getInstance()->setCurrentOccupyCityNum(BigInteger(1));
    }
    write(ArchiveKey::CurrentUnlockedLevelIndex, clamped, city);
}

int GameArchiveManager::getCurrentUnlockedEliteLevelIndex(int city) {
    return read<int>(ArchiveKey::CurrentUnlockedEliteLevelIndex, city);
}
void GameArchiveManager::setCurrentUnlockedEliteLevelIndex(int city, int index) {
    write(ArchiveKey::CurrentUnlockedEliteLevelIndex, index, city);
}

void GameArchiveManager::messageAllUnlockStateObservers(int state) {
    m_unlockStateObservers.broadcast(&UnlockStateProtocol::onUnlockStateUpdated, state);
}

// ---------------------------------------------------------------------------------------------
// City occupation broadcast

namespace {

constexpr int kPlayerReportTeam = 1;
constexpr const char* kNoticeTitle = "友情提示";
constexpr int kPillNoticeKind = 1;

// The won war report of a city the player took.
std::string wonReportJson(int city) {
    DebrisJsonData report = DebrisJsonData::none();
    report.atkTime = DateHelper::GetTimeNow();
    report.atkTeamID = kPlayerReportTeam;
    report.atkCityID = city;
    report.isWin = 1;
    return report.toJson();
}

}  // namespace

// Handles a city changing hands in either direction. The lady found in it is switched on or off
// with the city, but the notice and the rewards come only when the player takes it. Observers are
// told last, so they find pills and fragments already granted.
void GameArchiveManager::messageAllOccupyCityObservers(int state, int city, bool takenByPlayer) {
    HaremManager* harem = HaremManager::getInstance();
    const int lady = harem->getHaremTypeInCity(city);
    if (lady >= eHaremType_First && lady <= eHaremType_Last) {
        harem->setHaremHaveEnable(static_cast<HaremType>(lady), takenByPlayer);
        if (takenByPlayer) {
            const HaremData data = GamePlayData::getInstance()->getHaremData(static_cast<HaremType>(lady));
            showMessageNotice("获得后宫美女:" + data.name);
        }
    }
    if (takenByPlayer) grantCityRewards(city);
    m_occupyCityObservers.broadcast(&OccupyACityProtocol::onOccupyACityUpdated, state, city, takenByPlayer);
}

// Pills come with every taking; fragments and their report only with the first.
void GameArchiveManager::grantCityRewards(int city) {
    const CityInfo info = GamePlayData::getInstance()->getCityInfo(city);
    if (info.cityId != city) {
        s2d::logWarning("GameArchiveManager: no city %d to grant", city);
        return;
    }
    AssetsAwakenDan::getInstance()->addTotalAwakenDanNumber(info.awakenPills);
    if (info.debrisCount > 0) grantCityFragments(info);
    ActiveEventManager::getInstance()->setCurrentOccupyCityNum(BigInteger(1));
}

void GameArchiveManager::grantCityFragments(const CityInfo& info) {
    const auto general = static_cast<GENERAL_TYPES>(info.debrisGeneral);
    if (ArchiveKeyTable::slotOf(ArchiveKey::GeneralHasDebris, general) < 0) {
        s2d::logWarning("GameArchiveManager: city %d gives fragments of no general (%d)", info.cityId, info.debrisGeneral);
        return;
    }
    // The list of cities that already gave fragments of this general decides whether this is a
    // first taking. The city is added to it further down, together with the new count; without
    // that entry the same city would give its fragments again each time it was retaken.
    std::vector<int> grantingCities = getGotDebrisCityID(general);
    const bool first = std::find(grantingCities.begin(), grantingCities.end(), info.cityId) == grantingCities.end();
    // Set for both outcomes, before the early return, so that the answer for an earlier city does
    // not stay behind.
    GamePlayData::getInstance()->setIsFirstPlay(first);
    if (!first) return;

    ForcesWarManager::getInstance()->addNewDebrisData(wonReportJson(info.cityId));
    s2d::NotificationCenter::getInstance()->postNotification("NC_NEW_DEBRIS");
    if (info.awakenPills > 0) showPillNotice(info.awakenPills);
    setGeneralHasDebrisNumber(general, getGeneralHasDebrisNumber(general) + info.debrisCount);
    grantingCities.push_back(info.cityId);
    setGotDebrisCityID(general, grantingCities);
    AssetsBattle::getInstance()->messageGotDebrisGeneralObservers(general);
    const std::string name = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general).name;
    showMessageNotice("恭喜获得:" + std::to_string(info.debrisCount) + "张" + name + "碎片");
}

void GameArchiveManager::showMessageNotice(const std::string& text) {
    // The text is captured by value because the notice may be shown after this method has
    // returned, when a reference to the caller's string would no longer hold.
    SceneManager::getInstance()->queueNotice([text] {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, text, kNoticeTitle, false);
    });
}

void GameArchiveManager::showPillNotice(const BigInteger& pills) {
    SceneManager::getInstance()->queueNotice([pills] {
        SceneManager::getInstance()->pushSceneWithDispalySpecialNoteLayer(SpecialNoteData{kPillNoticeKind, pills});
    });
}

// ---------------------------------------------------------------------------------------------
// General progression and lanes

BigInteger GameArchiveManager::getGeneralArtifactValue(GENERAL_TYPES general) {
    return readCached(m_generalSkillExperience, general);
}

// One call raises at most one level; the surplus stays as experience for the next call.
void GameArchiveManager::setGeneralArtifactValue(GENERAL_TYPES general, BigInteger value) {
    if (ArchiveKeyTable::slotOf(ArchiveKey::GeneralArtifactValue, general) < 0) {
        s2d::logWarning("GameArchiveManager: no general %d to give skill experience", static_cast<int>(general));
        return;
    }
    GeneralDataHelper* generals = GeneralDataHelper::getInstance();
    const int level = getCurrentGeneralArtifactLevel(general);
    // At the last level the call ends here and the passed value is not stored. The check comes
    // before the cost lookup, which needs a level that still has a next step.
    if (level >= generals->getMyGeneralSkillUpgSize(general)) return;
    const BigInteger cost = generals->getMyGeneralSkillUpgData(level);
    // The value is the whole experience, not an addition to it. At a cost of 100, a value of 250
    // raises level 2 to 3 and stores 150, exactly 100 raises it and stores 0, and 99 is stored as
    // it is. The general is also added to the list of raised ones that GamePlayData holds.
    if (value >= cost) {
        setCurrentGeneralArtifactLevel(general, level + 1);
        value -= cost;
        GamePlayData* catalogue = GamePlayData::getInstance();
        std::vector<int> upgraded = catalogue->getSkillUpgGeneral();
        upgraded.push_back(general);
        catalogue->setSkillUpgGeneral(upgraded);
    }
    writeCached(m_generalSkillExperience, value, general);
}

int GameArchiveManager::getCurrentGeneralArtifactLevel(GENERAL_TYPES general) { return readCached(m_generalSkillLevels, general); }
void GameArchiveManager::setCurrentGeneralArtifactLevel(GENERAL_TYPES general, int level) {
    writeCached(m_generalSkillLevels, level, general);
}
int GameArchiveManager::isGeneralWeaponHave(GENERAL_TYPES general, int slot) { return readCached(m_generalWeapons, general, slot); }

// Owning a weapon is stored as the stage it was got at.
void GameArchiveManager::setGeneralWeaponHave(GENERAL_TYPES general, int slot, int value) {
    // A value of 1 asks for the present stage number to be stored; another value, such as 0, is
    // stored as given.
    writeCached(m_generalWeapons, value == 1 ? getCurrentStageID() : value, general, slot);
}

int GameArchiveManager::getGeneralAwakeningLevel(GENERAL_TYPES general) { return readCached(m_generalAwakeningLevels, general); }
void GameArchiveManager::setGeneralAwakeningLevel(GENERAL_TYPES general, int level) {
    writeCached(m_generalAwakeningLevels, level, general);
}
int GameArchiveManager::getGeneralHasDebrisNumber(GENERAL_TYPES general) { return readCached(m_generalFragments, general); }
void GameArchiveManager::setGeneralHasDebrisNumber(GENERAL_TYPES general, int count) {
    writeCached(m_generalFragments, count, general);
}
std::vector<int> GameArchiveManager::getGotDebrisCityID(GENERAL_TYPES general) {
    return read<std::vector<int>>(ArchiveKey::GotDebrisCityID, general);
}
void GameArchiveManager::setGotDebrisCityID(GENERAL_TYPES general, const std::vector<int>& cities) {
    write(ArchiveKey::GotDebrisCityID, cities, general);
}
GENERAL_TYPES GameArchiveManager::getHistorySquadData(SquadType lane) {
    return static_cast<GENERAL_TYPES>(read<int>(ArchiveKey::HistorySquad, lane));
}
void GameArchiveManager::setHistorySquadData(SquadType lane, GENERAL_TYPES general) {
    // The cast steers template deduction: given the enum itself, write() would look for a codec of
    // that enum type, and there is one for int but none for it.
    write(ArchiveKey::HistorySquad, static_cast<int>(general), lane);
}
int GameArchiveManager::isEliteEveryCheckPointFirstIn(int city, BattleType kind) {
    return read<int>(ArchiveKey::EliteFirstClear, city, kind);
}
void GameArchiveManager::setEliteEveryCheckPointFirstIn(int city, BattleType kind, int value) {
    write(ArchiveKey::EliteFirstClear, value, city, kind);
}

// ---------------------------------------------------------------------------------------------
// Territory, war state and war reports

namespace {

// The text that stands for a list not stored yet. No written list can equal it, since lists
// consist of digits and "-".
constexpr const char* kNeverStored = "NONE";
// The tutorial is over once the counter is greater than this: at 25 the starting cities still
// apply, at 26 the lists come from the player's progress.
constexpr int kTutorialLastStep = 25;

bool isTeam(int team) { return team >= eTeamType_Player && team <= eTeamType_Last; }

// 0 cannot be a city in these lists. The empty text decodes to [0], and removing the zero gives
// the empty list of a force without cities. It is applied both on reading and on writing.
std::vector<int> withoutZeros(std::vector<int> cities) {
    cities.erase(std::remove(cities.begin(), cities.end(), 0), cities.end());
    return cities;
}

}  // namespace

std::vector<int> GameArchiveManager::getTeamOccupiedCities(TeamType team) {
    if (!isTeam(team)) {
        s2d::logWarning("GameArchiveManager: no force %d", static_cast<int>(team));
        return {};
    }
    followHeldCityRollbacks();
    std::optional<HeldCities>& cached = m_heldCities[static_cast<size_t>(team)];
    if (cached) return cached->cities;
    const std::string text = readText(ArchiveKey::TeamOccupiedCities, team);
    if (text != kNeverStored) {
        cached = HeldCities{withoutZeros(ArchiveValue::toIntList(text)), true};
        return cached->cities;
    }
    // Never stored: after the tutorial the lists are rebuilt from the player's progress (which
    // stores them when not empty); during it the player holds nothing and the forces hold their
    // starting cities.
    GamePlayData* catalogue = GamePlayData::getInstance();
    std::vector<int> derived;
    if (getTutorialCount() > kTutorialLastStep) {
        derived = catalogue->getInitHistoryPlayerTeamInfo(team);
    } else if (team != eTeamType_Player) {
        derived = catalogue->getInitTeamInfo(team).initialCityIds;
    }
    // The rebuild above may itself store lists through setTeamOccupiedCities(), which fills this
    // same entry. Such a stored list must win over the derived one, so the entry is filled only
    // while it is still empty.
    if (!cached) cached = HeldCities{derived, false};
    return cached->cities;
}

void GameArchiveManager::setTeamOccupiedCities(TeamType team, const std::vector<int>& cities) {
    if (!isTeam(team)) {
        write(ArchiveKey::TeamOccupiedCities, withoutZeros(cities), team);  // refused and logged
        return;
    }
    followHeldCityRollbacks();
    // Once one force's list is stored, lists derived for the others may no longer fit it, so they
    // are dropped and derived again when next read.
    dropDerivedHeldCities();
    m_heldCities[static_cast<size_t>(team)] = HeldCities{withoutZeros(cities), true};
    write(ArchiveKey::TeamOccupiedCities, m_heldCities[static_cast<size_t>(team)]->cities, team);
}

// The held lists are no ArchiveCache, so they follow rollbacks here. All of them go, stored or
// derived, because the rolled back scope may have touched a list or the progress it was derived
// from. Remembering the count makes sure that one rollback clears them once and not at every call.
void GameArchiveManager::followHeldCityRollbacks() {
    const int rollbacks = m_database->archiveRollbackCount();
    if (rollbacks == m_heldCitiesRollbacks) return;
    m_heldCitiesRollbacks = rollbacks;
    for (std::optional<HeldCities>& held : m_heldCities) held.reset();
}

// Clears only the lists worked out from progress and leaves stored ones in place. It is called
// when something they depend on changes: the tutorial step, the unlocked state or city, or a
// stored list.
void GameArchiveManager::dropDerivedHeldCities() {
    for (std::optional<HeldCities>& held : m_heldCities) {
        if (held && !held->stored) held.reset();
    }
}

// Asks each force in the order of the game data and returns the first that holds the city. Reading
// a list may derive and store it, as getTeamOccupiedCities() does after the tutorial, so this
// lookup can write to the archive. eTeamType_None, with a soft assertion, means that no list has
// the city.
TeamType GameArchiveManager::getTeamTypeForCity(int city) {
    for (const TeamInfo& force : GamePlayData::getInstance()->getAllTeamInfo()) {
        if (!isTeam(force.teamId)) continue;
        const std::vector<int> cities = getTeamOccupiedCities(force.teamId);
        if (std::find(cities.begin(), cities.end(), city) != cities.end()) return force.teamId;
    }
    S2D_SOFT_ASSERT(false, ("getTeamTypeForCity: no force holds city " + std::to_string(city)).c_str());
    return eTeamType_None;
}

// Every city is held by exactly one force: take it from its holder, then append it to the taker.
void GameArchiveManager::occupyCity(TeamType team, int city) {
    const TeamType holder = getTeamTypeForCity(city);
    if (isTeam(holder)) {
        // This is a copy, so the erase below has no effect until the list is stored again.
        std::vector<int> held = getTeamOccupiedCities(holder);
        const auto it = std::find(held.begin(), held.end(), city);
        if (it != held.end()) held.erase(it);
        setTeamOccupiedCities(holder, held);
    }
    if (!isTeam(team)) {
        s2d::logWarning("GameArchiveManager: no force %d to take city %d", static_cast<int>(team), city);
        return;
    }
    // The taker's list is read only now, after the holder's was stored. When both are the same
    // force this prevents a duplicate: 1, 2, 3 taking 2 becomes 1, 3 and then 1, 3, 2.
    std::vector<int> taken = getTeamOccupiedCities(team);
    taken.push_back(city);
    setTeamOccupiedCities(team, taken);
}

std::vector<int> GameArchiveManager::getTeamFightCitys() { return read<std::vector<int>>(ArchiveKey::TeamFightCitys); }
void GameArchiveManager::setTeamFightCitys(const std::vector<int>& cities) { write(ArchiveKey::TeamFightCitys, cities); }

// A text of at most one character counts as nothing stored.
std::vector<long long> GameArchiveManager::readWarTimes(ArchiveKey key) {
    const std::string text = readText(key);
    if (text.size() > 1) return ArchiveValue::toInt64List(text);
    std::vector<long long> times;
    // One entry per force from eTeamType_ZhangJiao on, so index 0 belongs to that force. Waiting
    // times for the next fight start from the game data, times of a running fight from 0.
    for (int team = eTeamType_ZhangJiao; team <= eTeamType_Last; ++team) {
        times.push_back(key == ArchiveKey::TeamFightCooldownRemainTimes
                            ? GamePlayData::getInstance()->TeamNextFightTime(static_cast<TeamType>(team))
                            : 0);
    }
    return times;
}

std::vector<long long> GameArchiveManager::getNextTeamFightCooldownRemainTimes() {
    return readWarTimes(ArchiveKey::TeamFightCooldownRemainTimes);
}
void GameArchiveManager::setNextTeamFightCooldownRemainTimes(const std::vector<long long>& seconds) {
    write(ArchiveKey::TeamFightCooldownRemainTimes, seconds);
}
std::vector<long long> GameArchiveManager::getCurrentTeamFightingCooldownTimes() {
    return readWarTimes(ArchiveKey::CurrentTeamFightingCooldownTimes);
}
void GameArchiveManager::setCurrentTeamFightingCooldownTimes(const std::vector<long long>& seconds) {
    write(ArchiveKey::CurrentTeamFightingCooldownTimes, seconds);
}

// A slot that does not hold a JSON object reads as an empty slot.
std::string GameArchiveManager::getGrandData(int slot) {
    const std::string text = read<std::string>(ArchiveKey::GrandData, slot);
    rapidjson::Document report;
    // The parse only tests the text, and the stored string itself is answered. IsObject() also
    // turns away valid JSON of another kind, such as a bare number or an array.
    if (JsonText::parse(report, text) && report.IsObject()) return text;
    s2d::logWarning("GameArchiveManager: war report slot %d is unreadable; reading it as empty", slot);
    return ArchiveKeyTable::get(ArchiveKey::GrandData).defaultText;
}

void GameArchiveManager::setGrandData(int slot, const std::string& report) { write(ArchiveKey::GrandData, report, slot); }

// ---------------------------------------------------------------------------------------------
// City defence

namespace {
constexpr int kCapitalCity = 1;
}  // namespace

// The capital always counts as fully built, whatever is stored.
int GameArchiveManager::getDefLevelByType(int city, DefType type) {
    if (city == kCapitalCity && type >= eDefType_Camp && type <= eDefType_Moat) {
        return GamePlayData::getInstance()->getDefDataSize(type);
    }
    return readCached(m_defLevels, city, type);
}

// The level is written first, so the rate the observers get already counts it.
void GameArchiveManager::setDefLevelByType(int city, DefType type, int level) {
    // Refuses ids outside the ranges before observers are told; writeCached() alone would skip the
    // write but would not stop the loop below.
    if (!ArchiveKeyTable::keyName(ArchiveKey::DefLevel, city, type)) return;
    writeCached(m_defLevels, level, city, type);
    // Observers may remove themselves (or others) when told; only those still held are called.
    const std::vector<GameDefUpgProtocol*> snapshot(m_defUpgObservers.begin(), m_defUpgObservers.end());
    for (GameDefUpgProtocol* observer : snapshot) {
        // An observer told earlier in this loop may have removed this one and even deleted it, so
        // the held pointers are asked before the call. One added during the loop is not in the
        // snapshot and hears only of the next change.
        if (m_defUpgObservers.count(observer) == 0) continue;
        const float failChance = GamePlayData::getInstance()->getDefenceFailProbability(city);
        // The chance is passed as a whole percentage with the fraction cut off: 0.255 gives 25.
        observer->onGameDefUpg(city, static_cast<int>(failChance * 100.0f));
    }
}

void GameArchiveManager::addDefLevelByType(int city, DefType type, int steps) {
    // Adding 2 steps to level 3 stores 5 and tells the observers once, not once per step.
    setDefLevelByType(city, type, getDefLevelByType(city, type) + steps);
}

void GameArchiveManager::addGameDefUpgObserver(GameDefUpgProtocol* observer) {
    // Only the pointer is kept, and setDefLevelByType() calls through it, so an observer has to be
    // removed before it is destroyed.
    if (observer != nullptr) m_defUpgObservers.insert(observer);
}

void GameArchiveManager::removeGameDefUpgObserver(GameDefUpgProtocol* observer) { m_defUpgObservers.erase(observer); }
