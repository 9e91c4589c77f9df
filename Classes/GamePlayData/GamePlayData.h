#pragma once
#include <rapidjson/document.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Battle/BattleStage/FightingStage/ArcherData.h"
#include "Battle/BattleStage/FightingStage/CavalryData.h"
#include "Battle/BattleStage/FightingStage/InfantryData.h"
#include "Battle/BattleStage/FightingStage/SoldierBattleAnimationBundle.h"
#include "Common/GameTypes.h"
#include "Data/GameDataRecords.h"
#include "s2d/Types.h"

// One story line handed to the conversation screen.
struct StorylineConversationData {
    std::string name;
    std::string content;
    bool keyEvent = false;
};

// The in-memory catalogue of the game data that play needs all the time, loaded once at
// start-up, with the territory, force, defence and harem rules computed on its tables.
// A lookup by id that finds nothing is a failed hard check: it stops where stopping is on,
// otherwise it answers the first row (a default record when the table is empty).
class GamePlayData {
public:
    static GamePlayData* getInstance();
    // Forgets the catalogue so the next getInstance() starts empty. For tests and tools.
    static void resetInstance();
    virtual ~GamePlayData() = default;

    void loadDataFromGamePlay();

    // Values of the running game passed between the settlement and the dialogs.
    virtual LevelInfo getLevelInfo() const { return m_currentLevelInfo; }
    virtual void setLevelInfo(LevelInfo level) { m_currentLevelInfo = std::move(level); }
    virtual bool getIsFirstPlay() const { return m_isFirstPlay; }
    virtual void setIsFirstPlay(bool first) { m_isFirstPlay = first; }
    virtual std::vector<int> getSkillUpgGeneral() const { return m_skillUpgGenerals; }
    virtual void setSkillUpgGeneral(std::vector<int> generals) { m_skillUpgGenerals = std::move(generals); }
    virtual bool getIsShowPause() const { return m_isShowPause; }
    virtual void setIsShowPause(bool shown) { m_isShowPause = shown; }

    // Ministers and runners: positions are ids.
    MinisterData getMinisterData(int id) const;
    int getMinisterDataCount() const { return static_cast<int>(m_ministerDatas.size()); }
    std::string getMinisterSkillInfo(int id) const;
    std::vector<s2d::Vec2> getMinisterPosition() const { return m_ministerPositions; }
    std::vector<int> getCurrentUnlockMinister() const { return m_unlockMinisters; }
    void setCurrentUnlockMinister(int id) { m_unlockMinisters.push_back(id); }
    // Drops a minister from the summoned list (a tutorial step takes its summon back).
    void removeCurrentUnlockMinister(int id);
    RunnersData getRunnersData(int id) const;
    int getRunnersDataCount() const { return static_cast<int>(m_runnersDatas.size()); }

    // Map and levels.
    int getStateCount() const { return static_cast<int>(m_stateInfos.size()); }
    std::vector<StateInfo>& getStateInfo() { return m_stateInfos; }
    StateInfo& getStateInfo(int id);
    std::vector<CityInfo>& getAllCityInfos() { return m_cityInfos; }
    std::vector<CityInfo> getStateAllCityInfos(int state) const;
    CityInfo& getCityInfo(int id);
    // Null for an id no city has: for ids read from the archive or other outside input.
    const CityInfo* findCityInfo(int id) const;
    LevelInfo& getLevelInfo(int id);
    LevelInfo& getEliteLevelInfo(int id);
    // Null for an id the level table lacks.
    const LevelInfo* findLevelInfo(int id) const;
    const LevelInfo* findEliteLevelInfo(int id) const;

    BattleData getBattleData() const { return m_battleData; }
    int getCurrentBuyBinQuanValue() const { return m_buyBinQuanValue; }
    void setCurrentBuyBinQuanValue(int value) { m_buyBinQuanValue = value; }

    // Store, cards and dialogues.
    std::vector<StoreData>& getStoreData() { return m_storeDatas; }
    StoreData getStoreData(int id) const;
    // The row of the id; a row the table lacks is empty (no goods, price 0) but keeps the id.
    StoreData findStoreData(int id) const;
    // The row that sells the item (as its first item number); an empty row when none does.
    StoreData findStoreDataOfItem(PurchaseItem item) const;
    // Item number `index` of a row; ePurchaseItem_None when absent or not a number.
    static PurchaseItem getStoreItemNumber(const StoreData& row, size_t index);
    std::vector<CardAttributes>& getCardDatas() { return m_cardDatas; }
    CardAttributes* getCardDataByType(CARD_TYPES type);
    std::vector<MsgBoxData> getMsgBoxDatas(int n) const;
    int getMsgBoxDataCount() const { return static_cast<int>(m_msgBoxDatas.size()); }
    const rapidjson::Document& getStorylineDocument() const { return m_storyline; }
    // The story lines of a level and moment, in file order; empty when the file has none.
    std::vector<StorylineConversationData> getStorylineConversations(int level, StorylineTiming timing) const;

    // Battle looks.
    int getTryUseGeneralData(GENERAL_TYPES) const { return -1; }
    InfantryData getInfantryData() const { return m_infantryData; }
    ArcherData getArcherData() const { return m_archerData; }
    CavalryData getCavalryData() const { return m_cavalryData; }
    InfantryData getInfantryGeneralData(int general, SOLDIER_SIDE side);
    ArcherData getArcherGeneralData(int general, SOLDIER_SIDE side);
    CavalryData getCavalryGeneralData(int general, SOLDIER_SIDE side);
    SoldierBattleAnimationBundle createBattleAnimationBundle(int animationId);

    // Territory, forces and defence.
    int getCityIDByRGB(s2d::Color3B colour) const;
    s2d::Color4B getColorForTeam(int team) const;
    std::vector<TeamInfo>& getAllTeamInfo() { return m_teamInfos; }
    TeamInfo& getInitTeamInfo(TeamType team);
    TeamType getInitTeamTypeForCity(int city) const;
    std::vector<int> getInitHistoryPlayerTeamInfo(TeamType team);
    long long TeamNextFightTime(TeamType team) const;
    long long TeamFightingTime(TeamType team) const;
    DefCampData getDefCampData(int level) const;
    DefWallData getDefWallData(int level) const;
    DefMoatData getDefMoatData(int level) const;
    DefATData getDefATData(int level) const;
    int getDefDataSize(DefType type) const;
    // The top defence level: the camp table's rows (the four tables have as many).
    int getDefMaxLv() const { return getDefDataSize(eDefType_Camp); }
    bool checkIsHaveNextLeveData(int level, DefType type) const;
    float getDefenceFailProbability(int city) const;

    // Harem.
    HaremData getHaremData(HaremType lady) const;
    bool checkIsHaveHarem(HaremType lady) const;
    s2d::Vec2 getHaremNormalizePos(HaremType lady) const;
    int getHaremTypeInCity(int city) const;
    int getHaremIntimacyStarNum(HaremType lady, double intimacy) const;
    BigInteger getHaremReproductionSpeed(HaremType lady, int starNum) const;
    double getHaremReduceSpeed(HaremType lady, int starNum) const;
    std::string getHaremDialogContent(int id) const;
    HaremDialogData getHaremDialogData(HaremType lady) const;

    static constexpr int kFallbackAnimationId = 1001;
    static constexpr int kTeamFightingSeconds = 25;
    static constexpr unsigned char kTeamColourAlpha = 128;

private:
    GamePlayData() = default;
    static long long colourKey(int red, int green, int blue);
    const HaremData* findHarem(HaremType lady) const;
    int playerCityCount() const;
    void loadArmBundles();
    void assignLevelCities();
    void loadUnlockedMinisters();
    void unlockNextCityWhenCurrentIsDone();
    void loadStoryline();
    void loadTeams();
    template <class Arm>
    Arm makeGeneralArm(int general, SOLDIER_SIDE side);

    std::vector<MinisterData> m_ministerDatas;
    std::vector<RunnersData> m_runnersDatas;
    std::vector<MinisterSkillInfoDatas> m_ministerSkillInfos;
    std::vector<StateInfo> m_stateInfos;
    std::vector<CityInfo> m_cityInfos;
    std::map<long long, int> m_cityColourMap;
    std::vector<LevelInfo> m_levelInfos;
    std::vector<LevelInfo> m_eliteLevelInfos;
    BattleData m_battleData;
    std::vector<StoreData> m_storeDatas;
    std::vector<CardAttributes> m_cardDatas;
    std::vector<std::vector<MsgBoxData>> m_msgBoxDatas;
    std::vector<DefCampData> m_defCampDatas;
    std::vector<DefWallData> m_defWallDatas;
    std::vector<DefMoatData> m_defMoatDatas;
    std::vector<DefATData> m_defATDatas;
    std::vector<TeamInfo> m_teamInfos;
    std::map<int, s2d::Color4B> m_teamColours;
    std::vector<HaremData> m_haremDatas;
    std::map<int, std::string> m_haremDialogConetntMap;
    std::vector<std::vector<HaremDialogData>> m_haremDialogDatas;
    rapidjson::Document m_storyline;
    // The animation table never changes during a run: its ids are read once.
    std::set<int> m_animationIds;
    bool m_animationIdsLoaded = false;

    InfantryData m_infantryData;
    ArcherData m_archerData;
    CavalryData m_cavalryData;
    std::vector<int> m_unlockMinisters;
    std::vector<s2d::Vec2> m_ministerPositions;
    int m_buyBinQuanValue = 0;

    LevelInfo m_currentLevelInfo;
    bool m_isFirstPlay = true;
    std::vector<int> m_skillUpgGenerals;
    bool m_isShowPause = false;

    static std::unique_ptr<GamePlayData> instance_;
};
