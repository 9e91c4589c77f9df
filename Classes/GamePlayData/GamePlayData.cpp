/*
 * Loads the game's data tables from GameDatabase into memory and answers lookups on them, joined
 * where needed with the progress kept in GameArchiveManager. loadDataFromGamePlay fills the tables
 * in an order that matters, because its later steps read tables filled by the earlier ones;
 * lookups made before it find no rows. Several lookups take an id as a row position, others search
 * for it, so row order in the data counts. A failed lookup answers null, a default or the first
 * row, depending on the method.
 */
#include "GamePlayData/GamePlayData.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Common/JsonText.h"
#include "Data/GameDatabase.h"
#include "GamePlayData/AssetsCoin.h"
#include "GameArchiveManager/ArchiveTransaction.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GeneralData/GeneralDataHelper.h"
#include "MainScreen/HaremManager.h"
#include "s2d/Assert.h"
#include "s2d/FileUtils.h"
#include "s2d/Log.h"
#include "s2d/Random.h"

// Owned here until resetInstance; pointers and references taken from the old instance dangle after
// that.
std::unique_ptr<GamePlayData> GamePlayData::instance_;

namespace {

constexpr const char* kStorylineFile = "Storyline.json";
constexpr int kMinStar = 1;
constexpr int kMaxStar = 5;
// Ministers that never join the unlocked list and have no place in the position list.
constexpr int kSpecialMinisterA = 21;
constexpr int kSpecialMinisterB = 22;
// The forces' wait between attacks: 1200 s, 60 s less per city held, never below 0.
constexpr long long kTeamBaseWaitSeconds = 1200;
constexpr long long kTeamWaitPerCitySeconds = 60;

// A record that a lookup answers when its table is empty; reset before each use so that a
// caller's edits through the reference never leak into the next answer.
template <class Record>
Record& emptyRecord() {
    // One static record exists per type, so two references taken for the same type are the same
    // object, and the later call wipes what was written through the earlier one.
    static Record record;
    record = Record{};
    return record;
}

// Fallback for lookups that return a reference: callers may edit the row they get, and with an
// empty table those edits land in the shared record of emptyRecord.
template <class Record>
Record& firstOrEmpty(std::vector<Record>& rows) {
    if (rows.empty()) {
        s2d::logWarning("Game-data table is empty: answering a default record");
        return emptyRecord<Record>();
    }
    return rows.front();
}

// Overload for const lookups. It returns a copy, so it needs no shared static record and a
// caller's edits never reach the table.
template <class Record>
Record firstOrEmpty(const std::vector<Record>& rows) {
    if (rows.empty()) {
        s2d::logWarning("Game-data table is empty: answering a default record");
        return Record{};
    }
    return rows.front();
}

// Row level - 1 read as an unsigned index: level 0 and levels beyond the table give the last row.
template <class Record>
Record levelRow(const std::vector<Record>& rows, int level) {
    if (rows.empty()) {
        s2d::logWarning("Game-data table is empty: answering a default record");
        return Record{};
    }
    // Level 1 gives index 0. Level 0 wraps to the largest size_t, fails the range test and so ends
    // at the last row, as does level 11 in a table of 10.
    const size_t index = static_cast<size_t>(level) - 1;
    return index < rows.size() ? rows[index] : rows.back();
}

// A short list in a data row counts as filled up with zero values, so a missing entry reads as 0
// rather than past the end.
template <class T>
T pieceAt(const std::vector<T>& values, size_t i) {
    return i < values.size() ? values[i] : T{};
}

// A position read from stored or data values that has no row: logged, and the caller answers a
// default instead of reading past its table.
bool hasRow(size_t position, size_t rows, const char* table) {
    if (position < rows) return true;
    // The cast back to signed makes a wrapped position readable: id 0 in a table counted from 1 is
    // logged as -1.
    s2d::logWarning("No row %lld in the catalogue's %s", static_cast<long long>(position), table);
    return false;
}

bool contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

std::string animationKey(const char* prefix, int id) {
    // The longest prefix used here has 22 characters; with up to 11 for an int and the terminator
    // it stays well within 64.
    char key[64];
    std::snprintf(key, sizeof key, "%s%d", prefix, id);
    return key;
}

}  // namespace

GamePlayData* GamePlayData::getInstance() {
    // Creation does not call loadDataFromGamePlay; the caller has to do that before relying on the
    // tables.
    if (!instance_) instance_.reset(new GamePlayData());
    return instance_.get();
}

void GamePlayData::resetInstance() { instance_.reset(); }

// Can be run again: the colour map, the position list and the lists built by the helpers are
// cleared before they are refilled. The minister and city tables must be in place before
// assignLevelCities, loadUnlockedMinisters and unlockNextCityWhenCurrentIsDone, which walk them.
void GamePlayData::loadDataFromGamePlay() {
    GameDatabase* db = GameDatabase::getInstance();
    GameArchiveManager* archive = GameArchiveManager::getInstance();

    m_isFirstPlay = true;
    loadArmBundles();

    m_ministerDatas = db->getMinisterDatas();
    m_runnersDatas = db->getRunnersDatas();
    m_ministerSkillInfos = db->getMinisterSkillInfoDatas();
    m_stateInfos = db->getStateInfos();
    m_cityInfos = db->getAllCityInfos();
    m_cityColourMap.clear();
    for (const CityInfo& city : m_cityInfos) {
        // A city without all three colour parts is left out of the map, so getCityIDByRGB cannot
        // find it. If two cities share a colour, emplace keeps the first.
        if (city.maskColour.size() < 3) continue;
        m_cityColourMap.emplace(colourKey(city.maskColour[0], city.maskColour[1], city.maskColour[2]), city.cityId);
    }

    m_levelInfos = db->getAllLevelInfos();
    m_eliteLevelInfos = db->getEliteLevelInfos();
    // Needs the cities and both level tables; reloading a level table afterwards would lose the
    // city ids written here.
    assignLevelCities();

    m_battleData = db->getBattleData();
    m_buyBinQuanValue = archive->getCurrentBuyBinQuanValue();
    m_storeDatas = db->getStoreData();
    m_cardDatas = db->getCardDatas();
    m_msgBoxDatas = db->getMsgBoxData();

    loadUnlockedMinisters();
    m_ministerPositions.clear();
    // Walks from the last row down to row 1; row 0 is never used. The test compares before the
    // decrement, so tables of 0 or 1 rows skip the loop without wrapping. The list is therefore
    // reversed and has gaps closed: with 25 rows it starts with rows 24, 23 and 20, so an index
    // into it is not a minister id.
    for (size_t position = m_ministerDatas.size(); position-- > 1;) {
        if (position == kSpecialMinisterA || position == kSpecialMinisterB) continue;
        m_ministerPositions.push_back(m_ministerDatas[position].kowtowAni.position);
    }

    // Runs after the city table is loaded, since it takes the number of levels of the current city
    // from there.
    unlockNextCityWhenCurrentIsDone();
    loadStoryline();

    m_defCampDatas = db->getDefCampDataVec();
    m_defWallDatas = db->getDefWallDataVec();
    m_defMoatDatas = db->getDefMoatDataVec();
    m_defATDatas = db->getDefATDataVec();

    loadTeams();

    m_haremDatas = db->getHaremDataVec();
    m_haremDialogConetntMap = db->getHaremDialogContentDataMap();
    m_haremDialogDatas = db->getHaremDialogDataVec();

    // A ledger made before the catalogue counted no minister rows: its yield would stay 0.
    if (AssetsCoin::hasInstance()) AssetsCoin::getInstance()->updateCurrentCoinYieldSpeed();
}

void GamePlayData::loadArmBundles() {
    struct ArmLook {
        const char* description;
        SoldierBattleAnimationBundle* bundle;
    };
    // The descriptions are lookup keys for queryBattleAnimationID, not display text, so they must
    // match the database letter for letter. Each pointer aims at a member of this object, and the
    // loop below fills it in place.
    const ArmLook looks[] = {
        {"我方普通步兵", &m_infantryData.ownBundle}, {"敌方普通步兵", &m_infantryData.enemyBundle},
        {"我方普通弓兵", &m_archerData.ownBundle},   {"敌方普通弓兵", &m_archerData.enemyBundle},
        {"我方普通骑兵", &m_cavalryData.ownBundle},  {"敌方普通骑兵", &m_cavalryData.enemyBundle},
    };
    GameDatabase* db = GameDatabase::getInstance();
    for (const ArmLook& look : looks) {
        *look.bundle = createBattleAnimationBundle(db->queryBattleAnimationID(look.description));
    }
}

// Writes into each level the id of the city that lists it, because cities name their levels and
// not the reverse. If two cities name the same level, the later city wins.
void GamePlayData::assignLevelCities() {
    const auto assign = [](std::vector<LevelInfo>& levels, const std::vector<int>& ids, int city) {
        for (const int id : ids) {
            // Level ids count from 1 and are taken as row positions: id 7 is row 6. Id 0 wraps to
            // a huge position and is caught by the range test below.
            const size_t position = static_cast<size_t>(id) - 1;
            if (position >= levels.size()) {
                s2d::logWarning("City %d names level %d beyond the level table", city, id);
                continue;
            }
            levels[position].cityId = city;
        }
    };
    for (const CityInfo& city : m_cityInfos) {
        assign(m_levelInfos, city.normalLevelIds, city.cityId);
        assign(m_eliteLevelInfos, city.eliteLevelIds, city.cityId);
    }
}

// Rebuilds the list from the stored levels: a minister is unlocked when its level is above 0. The
// list follows the order of the minister table.
void GamePlayData::loadUnlockedMinisters() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    m_unlockMinisters.clear();
    for (const MinisterData& minister : m_ministerDatas) {
        const int id = minister.ministerId;
        if (id == 0 || id == kSpecialMinisterA || id == kSpecialMinisterB) continue;
        if (archive->getMinisterLevel(id) > 0) m_unlockMinisters.push_back(id);
    }
}

// Changes only the list in memory. The next loadUnlockedMinisters brings the id back if its stored
// level is still above 0. An id that is not in the list changes nothing.
void GamePlayData::removeCurrentUnlockMinister(int id) {
    m_unlockMinisters.erase(std::remove(m_unlockMinisters.begin(), m_unlockMinisters.end(), id), m_unlockMinisters.end());
}

void GamePlayData::unlockNextCityWhenCurrentIsDone() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const int state = archive->getCurrentUnlockedStateID();
    const int city = archive->getCurrentUnlockedCityID(state);
    const int index = archive->getCurrentUnlockedLevelIndex(city);
    const auto row = std::find_if(m_cityInfos.begin(), m_cityInfos.end(),
                                  [city](const CityInfo& c) { return c.cityId == city; });
    // A stored city the data does not know changes nothing.
    if (row == m_cityInfos.end() || row->normalLevelIds.empty()) return;
    // Counts the levels from the first and last id, which relies on ids that rise without gaps: 13
    // to 18 gives 18 - 13 + 1 = 6.
    const int levelCount = row->normalLevelIds.back() - row->normalLevelIds.front() + 1;
    // Moves on only when the stored index equals the count exactly, here 6 of 6. The next city is
    // taken to be the id one higher and is stored under the state of the finished city.
    if (levelCount == index) archive->setCurrentUnlcokedCityID(row->stateId, city + 1);
}

void GamePlayData::loadStoryline() {
    const std::string text = s2d::FileUtils::getInstance()->getStringFromFile(kStorylineFile);
    if (!JsonText::parse(m_storyline, text) || !m_storyline.IsObject()) {
        // No story rather than a document the story lookups would have to second-guess.
        s2d::logWarning("Storyline.json is not a JSON object: no story lines");
        // Keeps the document an object even after a failed parse, so getStorylineConversations can
        // search it and simply finds no level.
        m_storyline.SetObject();
    }
}

void GamePlayData::loadTeams() {
    m_teamInfos = GameDatabase::getInstance()->getInitTeamInfos();
    m_teamColours.clear();
    for (const TeamInfo& team : m_teamInfos) {
        // A force without all three colour parts gets no entry, and getColorForTeam then answers
        // white for it.
        if (team.colour.size() < 3) continue;
        const s2d::Color4B colour(static_cast<uint8_t>(team.colour[0]), static_cast<uint8_t>(team.colour[1]),
                                  static_cast<uint8_t>(team.colour[2]), kTeamColourAlpha);
        m_teamColours.emplace(static_cast<int>(team.teamId), colour);
    }
}

// ---- Lookups ----

MinisterData GamePlayData::getMinisterData(int ministerId) const {
    // The id is the row itself, counted from 0, unlike the skill table below. A negative id
    // becomes a huge size_t and fails the same single test as one that is too large.
    const size_t id = static_cast<size_t>(ministerId);
    if (!S2D_ASSERT(id < m_ministerDatas.size())) return firstOrEmpty(m_ministerDatas);
    return m_ministerDatas[id];
}

std::string GamePlayData::getMinisterSkillInfo(int id) const {
    // Skill ids count from 1, so id 1 reads row 0; id 0 wraps and is refused by hasRow, which
    // gives an empty text.
    const size_t position = static_cast<size_t>(id) - 1;
    if (!hasRow(position, m_ministerSkillInfos.size(), "minister skills")) return {};
    return m_ministerSkillInfos[position].text;
}

RunnersData GamePlayData::getRunnersData(int runnerId) const {
    const size_t id = static_cast<size_t>(runnerId);
    if (!S2D_ASSERT(id < m_runnersDatas.size())) return firstOrEmpty(m_runnersDatas);
    return m_runnersDatas[id];
}

// Returns the table row itself, so edits through the reference last until the table is loaded
// again. Ids count from 1; any other id fails the check and, where that does not stop, gives the
// first state.
StateInfo& GamePlayData::getStateInfo(int id) {
    const size_t stateID = static_cast<size_t>(id);
    if (!S2D_ASSERT(stateID >= 1 && stateID <= m_stateInfos.size())) return firstOrEmpty(m_stateInfos);
    return m_stateInfos[stateID - 1];
}

std::vector<CityInfo> GamePlayData::getStateAllCityInfos(int state) const {
    std::vector<CityInfo> cities;
    for (const CityInfo& city : m_cityInfos) {
        if (city.stateId == state) cities.push_back(city);
    }
    return cities;
}

// Searches by id, so it does not depend on row order. An unknown id is logged, fails the hard
// check and then falls back to the first city; where an unknown id is normal, findCityInfo answers
// null without a check.
CityInfo& GamePlayData::getCityInfo(int id) {
    for (CityInfo& city : m_cityInfos) {
        if (city.cityId == id) return city;
    }
    s2d::logWarning("getCityInfoError: %d", id);
    S2D_ASSERT(false);
    return firstOrEmpty(m_cityInfos);
}

const CityInfo* GamePlayData::findCityInfo(int id) const {
    for (const CityInfo& city : m_cityInfos) {
        if (city.cityId == id) return &city;
    }
    return nullptr;
}

LevelInfo& GamePlayData::getLevelInfo(int id) {
    for (LevelInfo& level : m_levelInfos) {
        if (level.levelId == id) return level;
    }
    S2D_ASSERT(false);
    return firstOrEmpty(m_levelInfos);
}

// Quiet counterpart of getLevelInfo. The pointer aims into m_levelInfos and is valid only until
// that table is loaded again.
const LevelInfo* GamePlayData::findLevelInfo(int id) const {
    for (const LevelInfo& level : m_levelInfos) {
        if (level.levelId == id) return &level;
    }
    return nullptr;
}

const LevelInfo* GamePlayData::findEliteLevelInfo(int id) const {
    for (const LevelInfo& level : m_eliteLevelInfos) {
        if (level.levelId == id) return &level;
    }
    return nullptr;
}

LevelInfo& GamePlayData::getEliteLevelInfo(int id) {
    for (LevelInfo& level : m_eliteLevelInfos) {
        if (level.levelId == id) return level;
    }
    S2D_ASSERT(false);
    return firstOrEmpty(m_eliteLevelInfos);
}

StoreData GamePlayData::getStoreData(int id) const {
    for (const StoreData& row : m_storeDatas) {
        if (row.storeId == id) return row;
    }
    // An unknown id gives the first store row, which looks like a real one to the caller;
    // findStoreData gives a blank row instead.
    return firstOrEmpty(m_storeDatas);
}

StoreData GamePlayData::findStoreData(int id) const {
    for (const StoreData& row : m_storeDatas) {
        if (row.storeId == id) return row;
    }
    StoreData empty;
    // The blank row carries the id that was asked for, so a matching storeId does not prove that
    // the row was found.
    empty.storeId = id;
    return empty;
}

StoreData GamePlayData::findStoreDataOfItem(PurchaseItem item) const {
    for (const StoreData& row : m_storeDatas) {
        // Only the first item number of a row is compared; a row that holds the item in a later
        // place is not found.
        if (getStoreItemNumber(row, 0) == item) return row;
    }
    return StoreData();
}

PurchaseItem GamePlayData::getStoreItemNumber(const StoreData& row, size_t index) {
    if (index >= row.itemNumbers.size()) return ePurchaseItem_None;
    const std::string& text = row.itemNumbers[index];
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one non-negative number: "12" gives 12, while "12a", " 12" and "-3"
    // give ePurchaseItem_None. A number too large for int sets the error and gives the same.
    // Whether the number is a known item is not checked.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return ePurchaseItem_None;
    return static_cast<PurchaseItem>(value);
}

// Callers must test for null, which is the answer for a type without a card. A pointer that is
// found allows edits of the card in the table and dangles once the cards are loaded again.
CardAttributes* GamePlayData::getCardDataByType(CARD_TYPES type) {
    for (CardAttributes& card : m_cardDatas) {
        if (card.cardId == type) return &card;
    }
    s2d::logWarning("未能根据卡片类型找到卡片数据, %d", static_cast<int>(type));
    S2D_SOFT_ASSERT(false, "getCardDataByType");
    return nullptr;
}

std::vector<MsgBoxData> GamePlayData::getMsgBoxDatas(int n) const {
    // Dialogue numbers count from 0 here, and a negative one wraps and is refused by hasRow.
    const size_t dialogue = static_cast<size_t>(n);
    if (!hasRow(dialogue, m_msgBoxDatas.size(), "dialogues")) return {};
    return m_msgBoxDatas[dialogue];
}

// ---- Battle looks ----

SoldierBattleAnimationBundle GamePlayData::createBattleAnimationBundle(int animationId) {
    // The set of known ids is read from the database on the first call and kept, since
    // loadArmBundles and the general lookups come through here repeatedly.
    if (!m_animationIdsLoaded) {
        for (const auto& info : GameDatabase::getInstance()->getAllSoldierBattleAnimationInfos()) {
            m_animationIds.insert(info.animationId);
        }
        m_animationIdsLoaded = true;
    }
    int id = animationId;
    if (m_animationIds.count(id) == 0) {
        s2d::logWarning("动画id异常处理确实动画编码：%d", id);
        // An id without an animation is replaced before the keys are built, so the bundle never
        // names keys of an unknown id. The substitute itself is not looked up in the set.
        id = kFallbackAnimationId;
    }
    SoldierBattleAnimationBundle bundle;
    // The id is appended directly to the prefix: id 7 gives "ANI_battle_ani_attack17" for the
    // first attack and "ANI_battle_ani_attack27" for the second.
    bundle.attack1 = animationKey("ANI_battle_ani_attack1", id);
    bundle.attack2 = animationKey("ANI_battle_ani_attack2", id);
    bundle.charge = animationKey("ANI_battle_ani_charge", id);
    bundle.hurt = animationKey("ANI_battle_ani_hurt", id);
    bundle.dead = animationKey("ANI_battle_ani_dead", id);
    bundle.idle = animationKey("ANI_battle_ani_idle", id);
    bundle.pose = animationKey("ANI_battle_ani_pose", id);
    return bundle;
}

// Shared by the three arm lookups below; Arm needs only a name and an ownBundle. For the player's
// side the animation id is queried by the general's name, so that name must match a description in
// the database. An enemy's record carries its id directly.
template <class Arm>
Arm GamePlayData::makeGeneralArm(int general, SOLDIER_SIDE side) {
    Arm arm;
    int animationId = 0;
    if (side == eSoldierSide_Player) {
        arm.name = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(static_cast<GENERAL_TYPES>(general)).name;
        animationId = GameDatabase::getInstance()->queryBattleAnimationID(arm.name);
    } else {
        const EnemyGeneralOverviewData& enemy = GeneralDataHelper::getInstance()->getEnemyGeneralOverviewData(general);
        arm.name = enemy.name;
        animationId = enemy.animationId;
    }
    // The look goes into ownBundle for both sides, so code that draws an enemy general must read
    // it from there too; enemyBundle is left as Arm's default.
    arm.ownBundle = createBattleAnimationBundle(animationId);
    return arm;
}

InfantryData GamePlayData::getInfantryGeneralData(int general, SOLDIER_SIDE side) {
    return makeGeneralArm<InfantryData>(general, side);
}

ArcherData GamePlayData::getArcherGeneralData(int general, SOLDIER_SIDE side) {
    return makeGeneralArm<ArcherData>(general, side);
}

CavalryData GamePlayData::getCavalryGeneralData(int general, SOLDIER_SIDE side) {
    return makeGeneralArm<CavalryData>(general, side);
}

// ---- Territory, forces and defence ----

long long GamePlayData::colourKey(int red, int green, int blue) {
    // Gives each part three decimal digits: (255, 128, 0) becomes 255128000. Parts are at most
    // 255, so two different colours never share a key. The map is filled and searched with this
    // same formula.
    return static_cast<long long>(red) * 1000000 + static_cast<long long>(green) * 1000 + blue;
}

int GamePlayData::getCityIDByRGB(s2d::Color3B colour) const {
    const auto found = m_cityColourMap.find(colourKey(colour.r, colour.g, colour.b));
    // -1 means that the colour belongs to no city.
    return found == m_cityColourMap.end() ? -1 : found->second;
}

s2d::Color4B GamePlayData::getColorForTeam(int team) const {
    const auto found = m_teamColours.find(team);
    if (found != m_teamColours.end()) return found->second;
    S2D_SOFT_ASSERT(false, "不存在该势力对应的颜色");
    return s2d::Color4B(255, 255, 255, 255);
}

TeamInfo& GamePlayData::getInitTeamInfo(TeamType team) {
    const size_t position = static_cast<size_t>(team) - 1;
    // Forces are read by position, team id 1 at row 0, so the table must be sorted by id without
    // gaps. A miss gives the shared empty record, whose list of cities is empty.
    if (!hasRow(position, m_teamInfos.size(), "forces")) return emptyRecord<TeamInfo>();
    return m_teamInfos[position];
}

// Answers from the starting setup, not from who holds the city now. The first force that lists the
// city wins.
TeamType GamePlayData::getInitTeamTypeForCity(int city) const {
    for (const TeamInfo& team : m_teamInfos) {
        if (contains(team.initialCityIds, city)) return team.teamId;
    }
    S2D_ASSERT(false);
    return m_teamInfos.empty() ? eTeamType_None : m_teamInfos.front().teamId;
}

// Works out the cities a force holds, stores the list and returns it. For the player it also pays
// out general fragments not yet granted, so the call has side effects beyond the list. For any
// other force the result depends on the player's stored list, which must be up to date first.
std::vector<int> GamePlayData::getInitHistoryPlayerTeamInfo(TeamType team) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    // A city's fragments, its mark and the held list together: fragments counted without the
    // mark would be counted again.
    ArchiveTransaction scope;
    std::vector<int> cities;
    if (team == eTeamType_Player) {
        const int state = archive->getCurrentUnlockedStateID();
        const int frontier = archive->getCurrentUnlockedCityID(state);
        // Every city below the frontier counts as conquered: a frontier of 4 gives cities 1, 2 and
        // 3. This relies on city ids that run on from 1.
        for (int i = 1; i < frontier; ++i) {
            cities.push_back(i);
            const CityInfo& city = getCityInfo(i);
            const GENERAL_TYPES general = static_cast<GENERAL_TYPES>(city.debrisGeneral);
            std::vector<int> granted = archive->getGotDebrisCityID(general);
            // The mark makes repeated calls harmless: a city already in the general's list adds no
            // fragments again, but still counts as held.
            if (contains(granted, i)) continue;
            archive->setGeneralHasDebrisNumber(general, archive->getGeneralHasDebrisNumber(general) + city.debrisCount);
            granted.push_back(i);
            archive->setGotDebrisCityID(general, granted);
        }
    } else {
        const std::vector<int> held = archive->getTeamOccupiedCities(eTeamType_Player);
        for (const int city : getInitTeamInfo(team).initialCityIds) {
            // A starting city that the player has since taken is left out, so no city is listed
            // for both.
            if (!contains(held, city)) cities.push_back(city);
        }
    }
    // An empty result is returned but not stored, so a list already in the archive stays as it
    // was.
    if (!cities.empty()) archive->setTeamOccupiedCities(team, cities);
    scope.commit();
    return cities;
}

long long GamePlayData::TeamNextFightTime(TeamType team) const {
    const long long held = static_cast<long long>(GameArchiveManager::getInstance()->getTeamOccupiedCities(team).size());
    // With 5 cities the wait is 1200 - 300 = 900 s; from 20 cities on it is 0. The clamp keeps the
    // result from going negative.
    return std::max(0LL, kTeamBaseWaitSeconds - kTeamWaitPerCitySeconds * held);
}

long long GamePlayData::TeamFightingTime(TeamType) const { return kTeamFightingSeconds; }

DefCampData GamePlayData::getDefCampData(int level) const { return levelRow(m_defCampDatas, level); }

DefWallData GamePlayData::getDefWallData(int level) const { return levelRow(m_defWallDatas, level); }

DefMoatData GamePlayData::getDefMoatData(int level) const { return levelRow(m_defMoatDatas, level); }

DefATData GamePlayData::getDefATData(int level) const { return levelRow(m_defATDatas, level); }

int GamePlayData::getDefDataSize(DefType type) const {
    switch (type) {
        case eDefType_Camp: return static_cast<int>(m_defCampDatas.size());
        case eDefType_Wall: return static_cast<int>(m_defWallDatas.size());
        case eDefType_ArrowTower: return static_cast<int>(m_defATDatas.size());
        case eDefType_Moat: return static_cast<int>(m_defMoatDatas.size());
    }
    // Reached only for a value outside the enum; a size of 0 makes checkIsHaveNextLeveData refuse
    // each level of it.
    return 0;
}

bool GamePlayData::checkIsHaveNextLeveData(int level, DefType type) const {
    // Tests the level passed in, not the one after it: in a table of 10 rows, 10 is accepted while
    // 0 and 11 are not. Needed because levelRow would answer the last row for those instead of
    // failing.
    return level >= 1 && level <= getDefDataSize(type);
}

int GamePlayData::playerCityCount() const {
    return static_cast<int>(GameArchiveManager::getInstance()->getTeamOccupiedCities(eTeamType_Player).size());
}

float GamePlayData::getDefenceFailProbability(int city) const {
    const int level = GameArchiveManager::getInstance()->getDefLevelByType(city, eDefType_Moat);
    const float camp = static_cast<float>(getDefCampData(level).strength);
    const float wall = static_cast<float>(getDefWallData(level).strength);
    const float moat = static_cast<float>(getDefMoatData(level).strength);
    const float tower = static_cast<float>(getDefATData(level).strength);

    const int n = playerCityCount();
    // The range grows with the number of cities held. For n = 10, low is 42 - 5 = 37 and high is
    // 102 + 5 = 107. The width is 6n + 10, so it is at least 10 even without cities and the
    // divisions below never meet a zero.
    const float low = static_cast<float>(6.0 * n * 0.7 - 5.0);
    const float high = static_cast<float>(6.0 * n * 1.7 + 5.0);
    // Wall, moat and tower strengths are measured on a scale 100 times that of the camp: 3700 to
    // 10700 for n = 10.
    const float soldierLow = 100.0f * low;
    const float soldierHigh = 100.0f * high;
    const float ratios[] = {
        (camp - low) / (high - low),
        (wall - soldierLow) / (soldierHigh - soldierLow),
        (moat - soldierLow) / (soldierHigh - soldierLow),
        (tower - soldierLow) / (soldierHigh - soldierLow),
    };
    // The lowest of the four ratios decides, so raising the others changes nothing. For n = 10 a
    // camp strength of 72 gives (72 - 37) / 70 = 0.5. Values outside the range are clamped to 0 or
    // 1.
    return std::clamp(*std::min_element(std::begin(ratios), std::end(ratios)), 0.0f, 1.0f);
}

// ---- Harem ----

const HaremData* GamePlayData::findHarem(HaremType lady) const {
    const size_t position = static_cast<size_t>(lady);
    if (!hasRow(position, m_haremDatas.size(), "harem ladies")) return nullptr;
    return &m_haremDatas[position];
}

HaremData GamePlayData::getHaremData(HaremType lady) const {
    const HaremData* harem = findHarem(lady);
    return harem ? *harem : HaremData{};
}

bool GamePlayData::checkIsHaveHarem(HaremType lady) const {
    const HaremData* harem = findHarem(lady);
    if (!harem) return false;
    // Ownership is not stored for the lady herself: it follows from the player's stored cities, so
    // losing her city takes her away.
    return contains(GameArchiveManager::getInstance()->getTeamOccupiedCities(eTeamType_Player), harem->cityId);
}

s2d::Vec2 GamePlayData::getHaremNormalizePos(HaremType lady) const {
    const HaremData* harem = findHarem(lady);
    return harem ? harem->position : s2d::Vec2();
}

int GamePlayData::getHaremTypeInCity(int city) const {
    for (const HaremData& harem : m_haremDatas) {
        if (harem.cityId == city) return harem.haremId;
    }
    return eHaremType_None;
}

int GamePlayData::getHaremIntimacyStarNum(HaremType lady, double intimacy) const {
    const HaremData* harem = findHarem(lady);
    int num = kMinStar;
    if (harem) {
        for (const double bound : harem->starBounds) {
            // A bound still belongs to the lower star. With bounds 10, 30, 60 and 100, an intimacy
            // of 30 passes only the first and gives 2 stars, and 31 gives 3. The bounds must rise,
            // since the loop ends at the first one not exceeded.
            if (intimacy <= bound) break;
            ++num;
        }
    }
    // More than four bounds could count past 5; the clamp keeps the answer in range where the
    // check does not stop.
    if (!S2D_ASSERT(1 <= num && num <= 5)) return std::clamp(num, kMinStar, kMaxStar);
    return num;
}

BigInteger GamePlayData::getHaremReproductionSpeed(HaremType lady, int starNum) const {
    const HaremData* harem = findHarem(lady);
    if (!S2D_ASSERT(starNum >= 1 && starNum <=5) || !harem) return BigInteger();
    // Star 1 reads entry 0. A row with fewer than five entries gives 0 for the missing stars.
    return pieceAt(harem->moraleOutputs, static_cast<size_t>(starNum - 1));
}

double GamePlayData::getHaremReduceSpeed(HaremType lady, int starNum) const {
    const HaremData* harem = findHarem(lady);
    if (!S2D_ASSERT(starNum >= 1 && starNum <=5) || !harem) return 0.0;
    return pieceAt(harem->intimacyLosses, static_cast<size_t>(starNum - 1));
}

std::string GamePlayData::getHaremDialogContent(int ID) const {
    // at() would throw for an unknown id, so the check comes first and an empty text is the
    // answer.
    if (!S2D_ASSERT(m_haremDialogConetntMap.count(ID) == 1)) return {};
    return m_haremDialogConetntMap.at(ID);
}

HaremDialogData GamePlayData::getHaremDialogData(HaremType lady) const {
    const size_t group = static_cast<size_t>(lady);
    if (!hasRow(group, m_haremDialogDatas.size(), "harem dialogues")) return {};
    const std::vector<HaremDialogData>& dialogs = m_haremDialogDatas[group];
    // The lady's current star picks the column of chances; a star outside the list reads as chance
    // 0 through pieceAt.
    const size_t star = static_cast<size_t>(HaremManager::getInstance()->getHaremRunningData(lady).starNum - 1);

    // Draws one line by weight: each chance is taken off r until r falls within one. With chances
    // 0.2, 0.5 and 0.3 and r = 0.6, the first leaves 0.4, which is within 0.5, so the second line
    // is chosen.
    double r = s2d::Random::getInstance()->unitClosed();
    const HaremDialogData* lastDrawable = nullptr;
    for (const HaremDialogData& dialog : dialogs) {
        const double p = pieceAt(dialog.chances, star);
        if (r <= p) return dialog;
        r -= p;
        // Remembers the last line with a real chance, so the fallback after the loop cannot pick
        // one that is switched off for this star.
        if (p > 0.0) lastDrawable = &dialog;
    }
    // Chances that sum to 1 can still leave a sliver above the total after rounding.
    if (lastDrawable) return *lastDrawable;
    // Reached when no line has a chance above 0 for this star, or the group is empty.
    S2D_ASSERT(0);
    return {};
}

// ---------------------------------------------------------------------------------------------
// Story lines

namespace {

// The texts are the member names in Storyline.json and must match it exactly. A timing outside the
// enum gives null, which the caller turns into no lines.
const char* momentName(StorylineTiming timing) {
    switch (timing) {
        case eStorylineTiming_BeforeBattle: return "战前";
        case eStorylineTiming_AfterWin: return "战胜";
        case eStorylineTiming_AfterLoss: return "战败";
    }
    return nullptr;
}

// The general who speaks for the enemy: lane 1's when it holds an enemy general, else lane 2's
// when lane 0 holds none, else lane 0's.
int enemySpeakerId(const LevelInfo& level) {
    // Ids from 1000 up count as enemy generals. Lanes 1003, 5, 1007 give 1003, because lane 1
    // holds none and lane 0 does; lanes 0, 0, 1007 give 1007. Lane 2's id is returned untested, so
    // the caller must cope with an id that is not an enemy's.
    constexpr int kFirstEnemyId = 1000;
    if (level.enemyGeneralIds[1] >= kFirstEnemyId) return level.enemyGeneralIds[1];
    if (level.enemyGeneralIds[0] < kFirstEnemyId) return level.enemyGeneralIds[2];
    return level.enemyGeneralIds[0];
}

}  // namespace

std::vector<StorylineConversationData> GamePlayData::getStorylineConversations(int level, StorylineTiming timing) const {
    std::vector<StorylineConversationData> lines;
    const char* moment = momentName(timing);
    if (moment == nullptr || !m_storyline.IsObject()) return lines;
    char member[32];
    // Levels are grouped by six: level 6 is "1-6", level 7 is "2-1" and level 8 is "2-2".
    std::snprintf(member, sizeof(member), "%d-%d", (level - 1) / 6 + 1, (level - 1) % 6 + 1);
    const auto levelIt = m_storyline.FindMember(member);
    // A level or moment without an entry is normal and gives an empty list without a log line;
    // only malformed lines are logged.
    if (levelIt == m_storyline.MemberEnd() || !levelIt->value.IsObject()) return lines;
    const auto momentIt = levelIt->value.FindMember(moment);
    if (momentIt == levelIt->value.MemberEnd() || !momentIt->value.IsArray()) return lines;

    const std::vector<MyGeneralOverviewData>& generals = GeneralDataHelper::getInstance()->getAllMyGeneralOverviewData();
    auto isPlayersGeneral = [&generals](const std::string& name) {
        return std::any_of(generals.begin(), generals.end(),
                           [&name](const MyGeneralOverviewData& g) { return g.name == name; });
    };
    for (const auto& element : momentIt->value.GetArray()) {
        if (!element.IsObject()) continue;
        const auto name = element.FindMember("Name");
        const auto content = element.FindMember("Content");
        const auto keyEvent = element.FindMember("KeyEvent");
        // Each member is checked for presence and type before it is read, because RapidJSON's
        // typed getters require the right type. One bad line is skipped and the rest are kept.
        if (name == element.MemberEnd() || !name->value.IsString() || content == element.MemberEnd() ||
            !content->value.IsString() || keyEvent == element.MemberEnd() || !keyEvent->value.IsBool()) {
            s2d::logWarning("Storyline.json: a line of %s %s is skipped: wrong members", member, moment);
            continue;
        }
        StorylineConversationData line;
        line.name = name->value.GetString();
        line.content = content->value.GetString();
        line.keyEvent = keyEvent->value.GetBool();
        // Anyone but the player's generals speaks as the enemy general of the level being fought;
        // an id the enemy table does not hold keeps the name the file gives.
        if (!isPlayersGeneral(line.name)) {
            // The speaker comes from the battle manager's current level, not from the level
            // argument, so the battle must be set up before the lines are asked for.
            const LevelInfo fought = SquadBattleManager::getInstance()->getCurrentLevelInfo();
            const EnemyGeneralOverviewData* enemy =
                GeneralDataHelper::getInstance()->findEnemyGeneralOverviewData(enemySpeakerId(fought));
            if (enemy != nullptr) line.name = enemy->name;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}
