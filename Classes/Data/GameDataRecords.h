#pragma once
#include <array>
#include <string>
#include <vector>

#include "Common/GameTypes.h"
#include "GamePlayData/BigInteger.h"
#include "s2d/Types.h"

// The game-data records: one plain structure per table row, filled by the loaders of
// GameDatabase and copied by value. A field no column fills keeps its default. Lists come from
// text columns split at "-" unless a field says "+" or "_".

// ---- Battle tables ----

// The battle constants ("T_Battle", first row).
struct BattleData {
    int fightingTime = 0;       // seconds of a fight of FightingType 0
    int otherFightingTime = 0;  // seconds of a fight of any other kind
    float realValue = 0.0f;     // kept, unused
    int intValue = 0;           // kept, unused
};

// ---- Court, ministers, runners, drums ----

// The kowtow animation of a figure on the tapping stage.
struct KowtowAniImage {
    std::string prefix;  // the first sprite frame is prefix + "1.png"
    int firstFrame = 0;
    int lastFrame = 0;
    s2d::Vec2 position;  // fractions of the stage size, y from the top
};

// A bonus kind a minister grants: an id of "T_MinisterAddtion".
enum MinisterAddtion : int {};

// One minister ("Minister"); id 0 is the ruler's own row.
struct MinisterData {
    int ministerId = 0;
    std::string name;
    std::string secondText;
    std::string portrait;
    BigInteger bigValue1;
    float realValue1 = 0.0f;
    BigInteger bigValue2;
    float realValue2 = 0.0f;
    int pairValue1 = 0;  // pair at "+"
    int pairValue2 = 0;
    KowtowAniImage kowtowAni;
    std::vector<MinisterAddtion> addtions;
    std::vector<std::string> textList1;
    std::vector<std::string> textList2;
    std::string text;
    int skillType = 0;               // 1 to 7
    std::vector<float> skillValues;  // value 0, and value 1 for type 7
    int currency = 0;                // 0 coins, otherwise diamonds (a paid minister)
    BigInteger summonPrice;          // the cost of leaving level 0
};

struct MinisterAddtionDatas {
    int addtionId = 0;
    std::string text;
};

struct MinisterSkillInfoDatas {
    int skillId = 0;
    std::string text;  // a format filled with the skill values
};

// One level of one minister's ladder ("MinisterData").
struct MinisterConsumeData {
    BigInteger upgradeCost;  // coins from this level to the next
    BigInteger yield;        // coins per second at this level
};

// One runner ("T_Runners").
struct RunnersData {
    int runnerId = 0;
    std::string name;
    std::string secondText;
    std::string picture;
    float baseBonus = 0.0f;
    float bonusPerLevel = 0.0f;
    BigInteger basePrice;
    float priceGrowth = 0.0f;
    int pairValue1 = 0;  // pair at "+"
    int pairValue2 = 0;
    KowtowAniImage kowtowAni;
};

// One office title of the ruler ("Office").
struct SodrunOfficeData {
    int officeId = 0;
    int value = 0;  // the fewest held cities for the title
    std::string title;
};

struct CourtLevelData {
    int level = 0;
    BigInteger prestigeThreshold;
    BigInteger kowtowCoins;  // coins of one kowtow at this level
};

struct CourtStepData {
    int step = 0;
    int requiredCourtLevel = 0;
    BigInteger coinCost;
    float awakenCap = 0.0f;
};

// One war-drum row; row index = rage star + intensify level * 6.
struct DrumsDatas {
    int drumsId = 0;
    int rageNeeded = 0;
    int soldiersPerType = 0;
    float generalChance = 0.0f;           // 0 to 1
    std::vector<BigInteger> upgradeCosts;  // list at "+"
};

// ---- Map, forces, levels ----

struct StateInfo {
    int stateId = 0;
    std::string name;
    std::vector<int> cityIds;
};

// One row of "T_SoldierEnemy" (kept; no rule reads it).
struct EnemySoldierData {
    BigInteger bigValue1;
    float realValue1 = 0.0f;
    BigInteger bigValue2;
    BigInteger bigValue3;
    BigInteger bigValue4;
    BigInteger bigValue5;
    float realValue2 = 0.0f;
    float realValue3 = 0.0f;
};

// One city ("City"). The state id comes first although the table stores the city id first.
struct CityInfo {
    int stateId = 0;
    int cityId = 0;
    std::string name;
    std::string picture;
    float mapX = 0.0f;  // 0 to 1
    float mapY = 0.0f;  // 0 to 1, from the top
    std::vector<int> normalLevelIds;
    std::vector<int> eliteLevelIds;  // list at "+"
    BigInteger awakenPills;          // granted when the city is taken
    std::vector<int> neighbourCityIds;
    std::vector<int> maskColour;  // red, green, blue, 0 to 255
    int debrisGeneral = 0;        // the general whose fragments the city gives
    int debrisCount = 0;
    int cityKind = 0;  // 1 to 4, the map icon
};

// One force ("Team").
struct TeamInfo {
    TeamType teamId = eTeamType_None;
    std::string name;
    std::vector<int> initialCityIds;
    std::vector<int> colour;  // red, green, blue, 0 to 255
};

constexpr int kLaneCount = 3;

// One battle level ("NormalLevels" or "EliteLevels"). The catalogue sets the city id.
struct LevelInfo {
    int levelId = 0;
    int cityId = 0;
    std::array<int, kLaneCount> enemyGeneralIds{};
    std::array<int, kLaneCount> enemyGeneralLevels{};
    BigInteger coins;
    BigInteger prestige;
    int battleMode = 0;  // always 0 for a normal level
    BigInteger experience;
    std::vector<std::string> enemyGeneralTables;  // suffixes of "EnemyGeneral_" per lane
    int firstClearDiamonds = 0;                   // always 0 for a normal level
    std::vector<int> enemySoldiers;               // per lane, list at "+"
    std::vector<int> enemySoldierLevels;          // per lane, list at "+"
    std::vector<int> reinforcementIds;            // list at "+"; empty for an elite level
    std::vector<std::string> reinforcementTables;  // list at "+"
    std::vector<int> reinforcementLevels;          // list at "+"
};

// ---- Soldiers, generals, equipment ----

// One soldier level of a soldier class ("SoldierBaseData_%d").
struct SoldierBaseData {
    int level = 0;
    BigInteger attack;
    BigInteger defence;
    BigInteger hp;
    BigInteger upgradeCost;
    int soldiersPerLane = 0;
};

// The training row of one arm ("SoldierTrainData"), rows in SOLDIER_TYPES order.
struct SoldierTrainData {
    int trainId = 0;
    std::vector<std::string> classNames;
    std::vector<std::string> bonusTexts;
    std::vector<std::string> descriptions;
    std::vector<BigInteger> advanceCosts;  // diamonds, one per class advance
};

// One state-technology level ("StateTechnology_%d"); the kind is the table's number.
struct StateTechnologyData {
    StateTechnologyType technologyType = eStateTechnology_SoldierAttack;
    int level = 0;
    int requiredCourtLevel = 0;
    float bonus = 0.0f;  // fraction: 0.1 is +10 %
    BigInteger cost;
};

// One of the player's generals ("MyGeneralsOverview", 28 columns in field order).
struct MyGeneralOverviewData {
    int generalId = 0;
    std::string name;
    int number = 0;
    int ownArm = 0;      // SOLDIER_TYPES of the general
    int soldierArm = 0;  // SOLDIER_TYPES of its soldiers
    std::string unlockCity;
    std::string portrait;
    std::string picture1;
    std::string picture2;
    std::vector<std::string> skillNames;
    std::vector<int> skillLadder;  // one "GeneralSkill" id per skill level
    std::vector<std::string> skillValues;
    BigInteger firstPrice;   // battle-skill base amount below skill level 5
    BigInteger secondPrice;  // battle-skill base amount from skill level 5
    std::vector<int> skillNumbers;  // list at "+"
    int buyCurrency = 0;            // 0 coins, otherwise diamonds
    BigInteger buyPrice;
    int aptitude = 0;
    std::vector<std::string> weaponNames;
    std::vector<std::string> weaponTexts;
    std::string lockedText;
    std::vector<int> weaponKinds;     // list at "+"
    std::vector<float> weaponValues;  // list at "+"
    std::vector<int> weaponPrices;    // list at "+"
    std::vector<std::string> weaponFrames;
    float powerFactor = 0.0f;
    int debrisNeeded = 0;
    int debrisPrice = 0;
};

// One level of a player's general ("MyGeneral_%d").
struct MyGeneralPropertyData {
    int level = 0;
    BigInteger attack;
    BigInteger defence;
    BigInteger hp;
    BigInteger upgradeCost;
    std::string text;
};

struct EnemyGeneralOverviewData {
    int generalId = 0;
    std::string name;
    int ownArm = 0;
    int soldierArm = 0;
    std::string text;
    std::string portrait;
    int animationId = 0;
};

// One level of an enemy general ("EnemyGeneral_%s").
struct EnemyGeneralPropertyData {
    int level = 0;
    BigInteger attack;
    BigInteger defence;
    BigInteger hp;
};

// One buff-level rule ("BuffLevelData").
struct MyGeneralBuffData {
    int buffId = 0;
    int cityId = 0;
    int levelIndex = 0;
    std::vector<int> generalIds;
};

// One general skill ("GeneralSkill").
struct ArtifactSkillData {
    int skillId = 0;
    int value = 0;  // 1 marks a battle-skill entry
    std::string text;
};

struct EquipDescribeData {
    int equipId = 0;
    std::string text1;
    std::string text2;
};

struct EquipData {
    int level = 0;
    float value = 0.0f;
    BigInteger coinCost;
};

struct AwakenData {
    int step = 0;
    BigInteger cost;
};

struct GeneralSkillUpgData {
    int level = 0;
    BigInteger cost;
};

// ---- Defence buildings ----

// One level of a defence building; the four buildings share the fields.
struct DefBuildingData {
    int level = 0;
    BigInteger coinCost;
    BigInteger moraleCost;
    int strength = 0;  // camp: a general level; the others: a number of soldiers
};
struct DefCampData : DefBuildingData {};
struct DefWallData : DefBuildingData {};
struct DefATData : DefBuildingData {};
struct DefMoatData : DefBuildingData {};

// ---- Store, rewards, tasks, dialogues, harem ----

struct StoreData {
    int storeId = 0;
    std::string icon;
    std::vector<std::string> titles;        // list at "_"
    std::vector<std::string> descriptions;  // list at "_"
    int currency = 0;
    BigInteger price;
    std::vector<std::string> itemNumbers;  // list at "_"

    // The texts a row shows; empty where the list is.
    std::string firstTitle() const { return titles.empty() ? std::string() : titles.front(); }
    std::string firstDescription() const { return descriptions.empty() ? std::string() : descriptions.front(); }
};

struct CardAttributes {
    int cardId = 0;
    float probability = 0.0f;
    std::string picture1;
    std::string picture2;
    BigInteger amount1;
    BigInteger amount2;
};

struct AchievementScrollList {
    int kindId = 0;
    int value1 = 0;
    int value2 = 0;
    std::string text;  // no column fills it
};

struct AchievementData {
    int achievementId = 0;
    int level = 0;
    std::string text;
    int kind = 0;        // an AchievementType
    std::string target;  // decimal text
    int diamonds = 0;
};

struct ActiveEventData {
    int kind = 0;  // an ActiveEventType, 1 to 12
    std::string text;
    BigInteger target;
    BigInteger amount;
    float realValue = 0.0f;
    int intValue = 0;
    std::string icon;
};

// One dialogue line ("T_MsgBox"); dialogue n holds the line ids 100n to 100n + 99.
struct MsgBoxData {
    int lineId = 0;
    std::string speaker;
    std::string text;  // spaces separate its pages
    std::string portrait;
    bool emphasis = false;
};

// One harem lady ("T_Harem").
struct HaremData {
    int haremId = 0;  // a HaremType
    std::string name;
    int cityId = 0;
    std::vector<double> starBounds;  // intimacy thresholds, ascending
    std::vector<BigInteger> moraleOutputs;  // stars 1 to 5
    std::vector<double> intimacyLosses;     // stars 1 to 5
    double intimacyPerTouch = 0.0;
    s2d::Vec2 position;  // fractions of the harem stage
    std::string animation;  // "prefix-first-last-delay"
};

// One dialogue entry of a lady ("T_HaremDialogInfo").
struct HaremDialogData {
    std::vector<int> contentIds;  // ids of "T_HaremDialogContent"
    int value = 0;
    std::vector<double> chances;  // per star 1 to 5
};
