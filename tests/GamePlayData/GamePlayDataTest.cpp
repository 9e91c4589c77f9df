/*
 * Runs the game-play catalogue against real database files: a small map built from SQL text for
 * each fixture test, and the packaged data the build makes. Setup writes the files, starts the
 * databases and then drops the singletons, so the first getInstance() in a test gives an empty
 * catalogue and load() fills it. Progress reaches the catalogue through the archive, which load()
 * leaves alone, so whether a test writes to the archive before or after loading matters. Failed
 * lookups are checked in two assertion modes: a throwing handler shows that a lookup stops, and
 * stopping switched off shows which fallback record it answers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Data/DatabaseFixture.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/GamePlayData.h"
#include "GeneralData/GeneralDataHelper.h"
#include "s2d/Assert.h"
#include "s2d/Log.h"
#include "s2d/Random.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A file that cannot be opened gives an empty string and no error, so a wrong fixture path does
// not show up here but only once the SQL is used.
std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Thrown by the assertion handlers below, so that EXPECT_THROW can tell a stopped lookup from any
// other exception. what() carries the text of the failed condition.
struct AssertionStopped : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The catalogue over a small map: 2 states, 7 cities of 6 levels each, 3 forces, 28 ministers,
// two harem ladies. The archive starts blank.
class GamePlayDataTest : public ::testing::Test {
protected:
    // The order matters: the package files must exist before start(), and the singletons are
    // dropped after it, so that whatever a test creates next is created against this test's files.
    void SetUp() override {
        // The schema comes before the rows, because the inserts need their tables.
        files_.packageGamePlay(readText(std::string(QUINDAR_TEST_FIXTURES) + "/../../data/schema.sql") +
                               readText(std::string(QUINDAR_TEST_FIXTURES) + "/GamePlayData/catalogue_rows.sql"));
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before start() runs.
        std::ofstream(files_.packageDir() / "Storyline.json") << R"({"1-1": {"战前": []}})";
        files_.start();
        GameArchiveManager::destroyInstance();
        GeneralDataHelper::resetInstance();
        GamePlayData::resetInstance();
    }
    // Drops what the test created in the reverse of the setup's order. files_ is a member, so it
    // is destroyed only after this has returned.
    void TearDown() override {
        GamePlayData::resetInstance();
        GeneralDataHelper::resetInstance();
        GameArchiveManager::destroyInstance();
    }
    // Resets first, so a second call in one test reads the tables again. Use the returned pointer
    // rather than one kept from before the call. Archive values set earlier stay in place and are
    // there for the load to see.
    GamePlayData* load() {
        GamePlayData::resetInstance();
        GamePlayData* catalogue = GamePlayData::getInstance();
        catalogue->loadDataFromGamePlay();
        return catalogue;
    }
    GameArchiveManager* archive() const { return GameArchiveManager::getInstance(); }

    DatabaseFixture files_;
};

TEST_F(GamePlayDataTest, CreationIsEmptyAndLoadFillsEveryTable) {
    GamePlayData* catalogue = GamePlayData::getInstance();
    EXPECT_EQ(GamePlayData::getInstance(), catalogue);
    // Creating the instance reads no table; only loadDataFromGamePlay() does.
    EXPECT_EQ(catalogue->getMinisterDataCount(), 0);
    EXPECT_TRUE(catalogue->getAllCityInfos().empty());
    EXPECT_TRUE(catalogue->getStoreData().empty());

    catalogue->loadDataFromGamePlay();
    EXPECT_EQ(catalogue->getMinisterDataCount(), 28);
    EXPECT_EQ(catalogue->getRunnersDataCount(), 2);
    EXPECT_EQ(catalogue->getStateCount(), 2);
    EXPECT_EQ(catalogue->getAllCityInfos().size(), 7u);
    EXPECT_EQ(catalogue->getAllTeamInfo().size(), 3u);
    EXPECT_EQ(catalogue->getStoreData().size(), 3u);
    EXPECT_EQ(catalogue->getCardDatas().size(), 2u);
    EXPECT_EQ(catalogue->getMsgBoxDataCount(), 2);
    EXPECT_EQ(catalogue->getBattleData().fightingTime, 90);
    // The skill text comes back as a raw format pattern, with its placeholder unfilled.
    EXPECT_EQ(catalogue->getMinisterSkillInfo(2), "skill two %.0f");
    EXPECT_EQ(catalogue->getRunnersData(1).name, "runner1");
    // Minister ids start at 0, so 27 is the last of the 28 rows. Runners also count from 0, while
    // states count from 1.
    EXPECT_EQ(catalogue->getMinisterData(27).summonPrice, BigInteger(2700));
    EXPECT_EQ(catalogue->getStateInfo(2).name, "state2");
    EXPECT_TRUE(catalogue->getIsFirstPlay());
    EXPECT_TRUE(catalogue->getStorylineDocument().HasMember("1-1"));
}

TEST_F(GamePlayDataTest, LoadRecomputesTheYieldOfACoinLedgerMadeBeforeIt) {
    // Gives the ledger something to earn; with no minister above level 0 the yield could not show
    // whether it was recomputed.
    archive()->setMinisterLevel(3, 2);
    AssetsCoin::destroyInstance();
    EXPECT_EQ(AssetsCoin::getInstance()->getCoinYieldSpeed(), BigInteger(0));  // no minister rows yet
    load();
    // This is still the ledger made before the load, so a yield above 0 means that loading made it
    // compute again.
    const BigInteger afterLoad = AssetsCoin::getInstance()->getCoinYieldSpeed();
    EXPECT_GT(afterLoad, BigInteger(0));
    // A ledger created after the load must reach the same yield, which ties the two creation
    // orders together.
    AssetsCoin::destroyInstance();
    EXPECT_EQ(AssetsCoin::getInstance()->getCoinYieldSpeed(), afterLoad);
    // The fixture's teardown does not drop the coin ledger, so the test does it here; otherwise
    // its yield would carry over to the next test.
    AssetsCoin::destroyInstance();
}

TEST_F(GamePlayDataTest, EveryLevelKnowsItsCity) {
    GamePlayData* catalogue = load();
    for (int level = 1; level <= 42; ++level) {
        // Integer division rounds up to the city: level 6 gives 11 / 6 = 1, level 7 gives 12 / 6 =
        // 2 and level 42 gives 47 / 6 = 7.
        EXPECT_EQ(catalogue->getLevelInfo(level).cityId, (level + 5) / 6) << level;
    }
    // Elite levels come one to a city, so here the level number is the city id.
    for (int level = 1; level <= 7; ++level) EXPECT_EQ(catalogue->getEliteLevelInfo(level).cityId, level);
}

TEST_F(GamePlayDataTest, StateCitiesStoreAndCardLookups) {
    GamePlayData* catalogue = load();
    // State 2 holds cities 5 to 7. The size is asserted, not just expected, because the lines
    // after it index into the list.
    const auto cities = catalogue->getStateAllCityInfos(2);
    ASSERT_EQ(cities.size(), 3u);
    EXPECT_EQ(cities[0].cityId, 5);
    EXPECT_EQ(cities[2].cityId, 7);
    // An unknown state gives an empty list, unlike getStateInfo(), which asserts on one.
    EXPECT_THAT(catalogue->getStateAllCityInfos(9), IsEmpty());

    EXPECT_EQ(catalogue->getStoreData().front().storeId, 101);  // orderid order
    EXPECT_EQ(catalogue->getStoreData(201).icon, "icon201");
    // An unknown store id answers the first row in orderid order, here 101, so a caller cannot
    // tell a miss from a hit without comparing ids.
    EXPECT_EQ(catalogue->getStoreData(-7).storeId, 101);

    // Must stop the test on null, because the next line dereferences the pointer.
    ASSERT_NE(catalogue->getCardDataByType(eCardType_Prestige), nullptr);
    EXPECT_EQ(catalogue->getCardDataByType(eCardType_Prestige)->picture1, "prestige");
    s2d::ScopedLogCapture capture;
    // A type without a row logs its number, raises the assertion and then returns null. The
    // default mode lets execution go on, so callers have to check the pointer.
    EXPECT_EQ(catalogue->getCardDataByType(eCardType_Diamonds), nullptr);
    EXPECT_TRUE(capture.sink().contains("未能根据卡片类型找到卡片数据, 5"));
    EXPECT_TRUE(capture.sink().containsSubstring("Assert failed: "));

    EXPECT_EQ(catalogue->getTryUseGeneralData(static_cast<GENERAL_TYPES>(3)), -1);
    EXPECT_EQ(catalogue->getMsgBoxDatas(1).at(0).text, "second");
}

TEST_F(GamePlayDataTest, LookupsThatFindNothingStopWhereStoppingIsOn) {
    GamePlayData* catalogue = load();
    s2d::ScopedLogCapture capture;
    // The handler throws, which leaves the lookup before it can answer its fallback row.
    s2d::ScopedAssertionMode mode(true, [](const s2d::AssertionReport& r) { throw AssertionStopped(r.condition); });
    EXPECT_THROW(catalogue->getCityInfo(99), AssertionStopped);
    EXPECT_TRUE(capture.sink().contains("getCityInfoError: 99"));
    // 43 is one past the 42 levels and 0 is one below the first elite level, so both ends of the
    // range are covered.
    EXPECT_THROW(catalogue->getLevelInfo(43), AssertionStopped);
    EXPECT_THROW(catalogue->getEliteLevelInfo(0), AssertionStopped);
    // Ids run from 0 to 27, so 28 and -1 are the nearest misses on either side.
    EXPECT_THROW(catalogue->getMinisterData(28), AssertionStopped);
    EXPECT_THROW(catalogue->getMinisterData(-1), AssertionStopped);
    EXPECT_THROW(catalogue->getRunnersData(2), AssertionStopped);
    EXPECT_THROW(catalogue->getStateInfo(0), AssertionStopped);
    EXPECT_THROW(catalogue->getStateInfo(3), AssertionStopped);
    // The report is kept after the throw and describes the latest failure, here state 3. The text
    // is the source condition word for word, so renaming the member or the parameter breaks this
    // line.
    EXPECT_EQ(s2d::lastAssertionReport()->condition, "stateID >= 1 && stateID <= m_stateInfos.size()");
}

TEST_F(GamePlayDataTest, LookupsThatFindNothingAnswerTheFirstRowWhereStoppingIsOff) {
    GamePlayData* catalogue = load();
    s2d::ScopedLogCapture capture;
    // The same bad keys as in the test above, but now execution passes the assertion and reaches
    // the fallback: the first row, whose id is 1 for cities, levels and states and 0 for
    // ministers. The miss is still logged.
    s2d::ScopedAssertionMode mode(false);
    EXPECT_EQ(catalogue->getCityInfo(99).cityId, 1);
    EXPECT_EQ(catalogue->getLevelInfo(43).levelId, 1);
    EXPECT_EQ(catalogue->getEliteLevelInfo(0).levelId, 1);
    EXPECT_EQ(catalogue->getMinisterData(28).ministerId, 0);
    EXPECT_EQ(catalogue->getStateInfo(3).stateId, 1);
    EXPECT_TRUE(capture.sink().contains("getCityInfoError: 99"));
    EXPECT_NE(s2d::lastAssertionReport(), nullptr);
}

TEST_F(GamePlayDataTest, PositionsBeyondATableAreLoggedAndAnswerDefaults) {
    GamePlayData* catalogue = load();
    s2d::ScopedLogCapture capture;
    // Stopping is on to prove that these lookups raise no assertion at all: if one did, the
    // exception would fail the test. They only log and answer a default record.
    s2d::ScopedAssertionMode mode(true, [](const s2d::AssertionReport& r) { throw AssertionStopped(r.condition); });
    // Force ids start at 1 and rows at 0, so force 13 is logged as row 12. Harem types start at 0,
    // so type 11 is logged as row 11.
    EXPECT_EQ(catalogue->getInitTeamInfo(static_cast<TeamType>(13)).teamId, eTeamType_None);
    EXPECT_TRUE(catalogue->getMsgBoxDatas(5).empty());
    EXPECT_EQ(catalogue->getMinisterSkillInfo(8), "");
    EXPECT_EQ(catalogue->getHaremData(static_cast<HaremType>(11)).name, "");
    EXPECT_TRUE(catalogue->getHaremDialogData(static_cast<HaremType>(12)).contentIds.empty());
    EXPECT_TRUE(capture.sink().contains("No row 12 in the catalogue's forces"));
    EXPECT_TRUE(capture.sink().contains("No row 11 in the catalogue's harem ladies"));
}

TEST_F(GamePlayDataTest, LookupsOnAnEmptyCatalogueAnswerDefaultRecords) {
    // No load here: the tables are empty, so there is not even a first row to fall back on and a
    // default record with id 0 or an empty name is answered.
    GamePlayData* catalogue = GamePlayData::getInstance();
    s2d::ScopedLogCapture capture;
    s2d::ScopedAssertionMode mode(false);
    EXPECT_EQ(catalogue->getCityInfo(1).cityId, 0);
    EXPECT_EQ(catalogue->getStoreData(1).storeId, 0);
    EXPECT_EQ(catalogue->getDefCampData(1).strength, 0);
    EXPECT_EQ(catalogue->getHaremData(eHaremType_First).name, "");
    EXPECT_TRUE(capture.sink().contains("Game-data table is empty: answering a default record"));
}

TEST_F(GamePlayDataTest, AnimationBundlesFallBackToSet1001) {
    GamePlayData* catalogue = load();
    const InfantryData infantry = catalogue->getInfantryData();
    EXPECT_EQ(infantry.ownBundle.idle, "ANI_battle_ani_idle1001");
    // A name is the action followed by the set id, so this one reads as attack1 plus 2002: the
    // enemy side uses set 2002 and the own side 1001.
    EXPECT_EQ(infantry.enemyBundle.attack1, "ANI_battle_ani_attack12002");
    EXPECT_FLOAT_EQ(infantry.attackInterval, 0.7f);
    // No row carries the archers' descriptions.
    EXPECT_EQ(catalogue->getArcherData().ownBundle.charge, "ANI_battle_ani_charge1001");

    s2d::ScopedLogCapture capture;
    // 77 is not a known set. The id is logged and all seven names are built from 1001 instead, so
    // attack11001 is attack1 plus 1001.
    const SoldierBattleAnimationBundle bundle = catalogue->createBattleAnimationBundle(77);
    EXPECT_TRUE(capture.sink().contains("动画id异常处理确实动画编码：77"));
    EXPECT_EQ(bundle.attack1, "ANI_battle_ani_attack11001");
    EXPECT_EQ(bundle.attack2, "ANI_battle_ani_attack21001");
    EXPECT_EQ(bundle.charge, "ANI_battle_ani_charge1001");
    EXPECT_EQ(bundle.hurt, "ANI_battle_ani_hurt1001");
    EXPECT_EQ(bundle.dead, "ANI_battle_ani_dead1001");
    EXPECT_EQ(bundle.idle, "ANI_battle_ani_idle1001");
    EXPECT_EQ(bundle.pose, "ANI_battle_ani_pose1001");
    // A known id is used as it is, without the fallback.
    EXPECT_EQ(catalogue->createBattleAnimationBundle(4004).pose, "ANI_battle_ani_pose4004");
}

TEST_F(GamePlayDataTest, GeneralArmRecordsTakeNameAndLookBySide) {
    GamePlayData* catalogue = load();
    const CavalryData own = catalogue->getCavalryGeneralData(0, eSoldierSide_Player);
    EXPECT_EQ(own.name, "刘备");
    EXPECT_EQ(own.ownBundle.idle, "ANI_battle_ani_idle3003");
    // A general's record fills ownBundle alone; enemyBundle stays empty.
    EXPECT_EQ(own.enemyBundle.idle, "");
    EXPECT_EQ(catalogue->getArcherGeneralData(1, eSoldierSide_Player).ownBundle.idle, "ANI_battle_ani_idle1001");

    const InfantryData enemy = catalogue->getInfantryGeneralData(1001, eSoldierSide_Enemy);
    EXPECT_EQ(enemy.name, "张梁");
    // The enemy general's look is in ownBundle too: in these records "own" means the general
    // itself, not the player's side.
    EXPECT_EQ(enemy.ownBundle.idle, "ANI_battle_ani_idle4004");
    EXPECT_EQ(catalogue->getArcherGeneralData(1001, eSoldierSide_Enemy).ownBundle.idle, "ANI_battle_ani_idle4004");
    EXPECT_EQ(catalogue->getCavalryGeneralData(1002, eSoldierSide_Enemy).ownBundle.idle, "ANI_battle_ani_idle1001");
}

TEST_F(GamePlayDataTest, MinisterUnlockListAndPositions) {
    // The levels are stored before the load. All five ministers are at level 5, yet only 3 and 24
    // are listed below: 0, 21 and 22 are left out whatever their level.
    for (const int id : {0, 3, 21, 22, 24}) archive()->setMinisterLevel(id, 5);
    GamePlayData* catalogue = load();
    EXPECT_THAT(catalogue->getCurrentUnlockMinister(), ElementsAre(3, 24));
    catalogue->setCurrentUnlockMinister(5);
    // The setter appends and does not look for duplicates, so adding 5 twice lists it twice.
    catalogue->setCurrentUnlockMinister(5);
    EXPECT_THAT(catalogue->getCurrentUnlockMinister(), ElementsAre(3, 24, 5, 5));

    const std::vector<s2d::Vec2> positions = catalogue->getMinisterPosition();
    // 28 ministers less the three left out makes 25 positions.
    ASSERT_EQ(positions.size(), 25u);
    // The x values tell which rows were taken, from the highest down: 0.27 to 0.23 are five
    // entries and 0.20 to 0.01 are twenty, which makes 25.
    EXPECT_FLOAT_EQ(positions.front().x, 0.27f);
    EXPECT_FLOAT_EQ(positions[5].x, 0.20f);  // 27 to 23, then 20
    EXPECT_FLOAT_EQ(positions.back().x, 0.01f);
    // Looks at every entry, since a wrongly kept row could sit anywhere in the list.
    for (const s2d::Vec2& p : positions) {
        EXPECT_NE(p.x, 0.21f);
        EXPECT_NE(p.x, 0.22f);
    }
}

TEST_F(GamePlayDataTest, FinishedCurrentCityUnlocksTheNextAtLoad) {
    // Stored progress as an earlier run left it.
    GameDatabase::getInstance()->setGameAValueForKey("kCurrentUnlocked_1_LevelIndex", "5");
    // City 1 has six levels, so an index of 5 leaves it unfinished and the load keeps it as the
    // current city.
    load();
    EXPECT_EQ(archive()->getCurrentUnlockedCityID(1), 1);

    // An index of 6 equals the number of levels in the city, so the next load counts city 1 as
    // finished and moves the current city to 2.
    GameDatabase::getInstance()->setGameAValueForKey("kCurrentUnlocked_1_LevelIndex", "6");
    load();
    EXPECT_EQ(archive()->getCurrentUnlockedCityID(1), 2);
}

TEST_F(GamePlayDataTest, ColourMapFindsTheFirstCityOfAColour) {
    GamePlayData* catalogue = load();
    EXPECT_EQ(catalogue->getCityIDByRGB(s2d::Color3B(12, 200, 7)), 2);
    EXPECT_EQ(catalogue->getCityIDByRGB(s2d::Color3B(7, 0, 0)), 7);
    // A colour that no city carries gives -1, which callers must test for before using the answer
    // as a city id.
    EXPECT_EQ(catalogue->getCityIDByRGB(s2d::Color3B(9, 9, 9)), -1);
}

TEST_F(GamePlayDataTest, ForceColoursAndStartingHolders) {
    GamePlayData* catalogue = load();
    EXPECT_EQ(catalogue->getColorForTeam(1), s2d::Color4B(10, 20, 30, 128));
    EXPECT_EQ(catalogue->getColorForTeam(3), s2d::Color4B(0, 0, 200, 128));
    s2d::ScopedLogCapture capture;
    // An unknown force logs an assertion and answers opaque white, while known forces have an
    // alpha of 128.
    EXPECT_EQ(catalogue->getColorForTeam(9), s2d::Color4B(255, 255, 255, 255));
    EXPECT_TRUE(capture.sink().contains("Assert failed: 不存在该势力对应的颜色"));

    EXPECT_EQ(catalogue->getInitTeamTypeForCity(3), static_cast<TeamType>(2));
    EXPECT_EQ(catalogue->getInitTeamTypeForCity(6), static_cast<TeamType>(3));
    EXPECT_EQ(catalogue->getInitTeamInfo(static_cast<TeamType>(3)).name, "force3");
    // Switched on only now: the colour lookup for force 9 above raises an assertion as well and
    // would have thrown.
    s2d::ScopedAssertionMode mode(true, [](const s2d::AssertionReport& r) { throw AssertionStopped(r.condition); });
    EXPECT_THROW(catalogue->getInitTeamTypeForCity(8), AssertionStopped);
}

TEST_F(GamePlayDataTest, ForceHistoryLeavesOutThePlayersCities) {
    GamePlayData* catalogue = load();
    const TeamType force3 = static_cast<TeamType>(3);
    // Force 3 starts with cities 5, 6 and 7. With 6 in the player's hands, 5 and 7 remain.
    archive()->setTeamOccupiedCities(eTeamType_Player, {6});
    EXPECT_THAT(catalogue->getInitHistoryPlayerTeamInfo(force3), ElementsAre(5, 7));
    // The call does more than answer: it also stores the remaining cities in the archive.
    EXPECT_THAT(archive()->getTeamOccupiedCities(force3), ElementsAre(5, 7));

    const TeamType force2 = static_cast<TeamType>(2);
    archive()->setTeamOccupiedCities(eTeamType_Player, {1, 2, 3, 4});
    EXPECT_THAT(catalogue->getInitHistoryPlayerTeamInfo(force2), IsEmpty());
    // With all four starting cities lost, nothing is stored. Reading the raw key with a marker as
    // its default tells a key that was never written from one holding an empty list.
    EXPECT_EQ(GameDatabase::getInstance()->getValueForKeyFromGameA("Team_2_OccupiedCities", "<none>"), "<none>");
}

TEST_F(GamePlayDataTest, PlayerHistoryGrantsEachCitysFragmentsOnce) {
    GamePlayData* catalogue = load();
    // With city 4 as the current one, the cities before it, 1 to 3, count as the player's.
    archive()->setCurrentUnlcokedCityID(1, 4);
    EXPECT_THAT(catalogue->getInitHistoryPlayerTeamInfo(eTeamType_Player), ElementsAre(1, 2, 3));
    const GENERAL_TYPES three = static_cast<GENERAL_TYPES>(3);
    const GENERAL_TYPES four = static_cast<GENERAL_TYPES>(4);
    EXPECT_EQ(archive()->getGeneralHasDebrisNumber(three), 2);
    EXPECT_EQ(archive()->getGeneralHasDebrisNumber(four), 5);
    // The archive records for each general which cities have already given fragments. The matcher
    // lets further cities be in that list.
    EXPECT_THAT(archive()->getGotDebrisCityID(three), ::testing::IsSupersetOf({1, 2}));
    EXPECT_THAT(archive()->getTeamOccupiedCities(eTeamType_Player), ElementsAre(1, 2, 3));

    // A second call finds those cities recorded and grants nothing more, so the history can be
    // asked for repeatedly without the counts of 2 and 5 growing.
    catalogue->getInitHistoryPlayerTeamInfo(eTeamType_Player);
    EXPECT_EQ(archive()->getGeneralHasDebrisNumber(three), 2);
    EXPECT_EQ(archive()->getGeneralHasDebrisNumber(four), 5);
}

TEST_F(GamePlayDataTest, ForceWaitShrinksWithCitiesHeldAndAttacksLast25Seconds) {
    GamePlayData* catalogue = load();
    const TeamType force = static_cast<TeamType>(2);
    // The waits follow 1200 less 60 for each city held, never below 0: 10 cities give 600, 19 give
    // 60, 20 give 0, and 25 would give -300 but answer 0.
    const struct {
        int cities;
        long long wait;
    } cases[] = {{0, 1200}, {10, 600}, {19, 60}, {20, 0}, {25, 0}};
    for (const auto& c : cases) {
        std::vector<int> held;
        // The ids start at 101, outside the seven-city map, because only the number of cities held
        // matters here.
        for (int i = 1; i <= c.cities; ++i) held.push_back(100 + i);
        archive()->setTeamOccupiedCities(force, held);
        EXPECT_EQ(catalogue->TeamNextFightTime(force), c.wait) << c.cities;
    }
    EXPECT_EQ(catalogue->TeamFightingTime(force), 25);
    // The map has no force 9, yet the attack time is the same 25: it does not depend on the force.
    EXPECT_EQ(catalogue->TeamFightingTime(static_cast<TeamType>(9)), 25);
}

TEST_F(GamePlayDataTest, DefenceTablesSizesAndNextLevels) {
    GamePlayData* catalogue = load();
    EXPECT_EQ(catalogue->getDefDataSize(eDefType_Camp), 4);
    EXPECT_EQ(catalogue->getDefDataSize(eDefType_ArrowTower), 3);
    EXPECT_EQ(catalogue->getDefDataSize(eDefType_Moat), 5);
    // The arrow tower has 3 rows, so level 4 has nothing after it, while the moat's 5 rows still
    // leave level 5.
    EXPECT_FALSE(catalogue->checkIsHaveNextLeveData(4, eDefType_ArrowTower));
    EXPECT_TRUE(catalogue->checkIsHaveNextLeveData(4, eDefType_Moat));
    // Level 0 answers false although row 1 exists, and so does a type outside the known ones.
    EXPECT_FALSE(catalogue->checkIsHaveNextLeveData(0, eDefType_Moat));
    EXPECT_FALSE(catalogue->checkIsHaveNextLeveData(1, static_cast<DefType>(4)));
    EXPECT_EQ(catalogue->getDefWallData(2).strength, 3700);
    EXPECT_EQ(catalogue->getDefMoatData(5).coinCost, BigInteger(500));
    EXPECT_EQ(catalogue->getDefATData(9).strength, 10700);  // beyond the table: the top row
}

TEST_F(GamePlayDataTest, DefenceFailProbabilityIsTheWeakestBuildingClamped) {
    GamePlayData* catalogue = load();
    const int city = 2;
    archive()->setTeamOccupiedCities(eTeamType_Player, {});
    archive()->setDefLevelByType(city, eDefType_Moat, 1);
    EXPECT_FLOAT_EQ(catalogue->getDefenceFailProbability(city), 0.5f);  // no strength, no city

    // Ten held cities keep the rest of the calculation fixed, so that only the moat's level
    // changes between the cases.
    std::vector<int> ten;
    for (int i = 1; i <= 10; ++i) ten.push_back(i);
    archive()->setTeamOccupiedCities(eTeamType_Player, ten);
    // The rate does not move steadily with the level: 3 gives 1, while 2 and 4 on either side give
    // 0. Both ends are the clamp limits.
    const struct {
        int level;
        float rate;
    } cases[] = {{1, 0.0f}, {2, 0.0f}, {3, 1.0f}, {4, 0.0f}};
    for (const auto& c : cases) {
        archive()->setDefLevelByType(city, eDefType_Moat, c.level);
        EXPECT_FLOAT_EQ(catalogue->getDefenceFailProbability(city), c.rate) << c.level;
    }
}

TEST_F(GamePlayDataTest, HaremStarsSpeedsAndHolders) {
    GamePlayData* catalogue = load();
    const HaremType lady = eHaremType_First;
    // A bound still belongs to the lower star: 100 is star 1 and 100.5 is star 2; 1000 is star 4
    // and 1000.1 is star 5.
    const struct {
        double intimacy;
        int star;
    } cases[] = {{0, 1}, {100, 1}, {100.5, 2}, {1000, 4}, {1000.1, 5}};
    for (const auto& c : cases) EXPECT_EQ(catalogue->getHaremIntimacyStarNum(lady, c.intimacy), c.star) << c.intimacy;
    EXPECT_EQ(catalogue->getHaremReproductionSpeed(lady, 3), BigInteger(3));
    EXPECT_DOUBLE_EQ(catalogue->getHaremReduceSpeed(lady, 5), 2.5);
    EXPECT_FLOAT_EQ(catalogue->getHaremNormalizePos(lady).x, 0.25f);
    EXPECT_EQ(catalogue->getHaremData(static_cast<HaremType>(1)).name, "lady1");
    // Answers the harem type as a number, or -1 for a city without a lady. 0 is a valid type, so
    // test against -1 and not for zero.
    EXPECT_EQ(catalogue->getHaremTypeInCity(6), 1);
    EXPECT_EQ(catalogue->getHaremTypeInCity(7), -1);

    // The lady comes with city 5: holding 4 is not enough, adding 5 is.
    archive()->setTeamOccupiedCities(eTeamType_Player, {4});
    EXPECT_FALSE(catalogue->checkIsHaveHarem(lady));
    archive()->setTeamOccupiedCities(eTeamType_Player, {4, 5});
    EXPECT_TRUE(catalogue->checkIsHaveHarem(lady));

    s2d::ScopedAssertionMode mode(true, [](const s2d::AssertionReport& r) { throw AssertionStopped(r.condition); });
    // Five bounds make a sixth star, which no lady has.
    EXPECT_THROW(catalogue->getHaremIntimacyStarNum(static_cast<HaremType>(1), 60), AssertionStopped);
    // Stars run from 1 to 5, so 0 and 6 are the first values outside on either side.
    EXPECT_THROW(catalogue->getHaremReproductionSpeed(lady, 0), AssertionStopped);
    EXPECT_THROW(catalogue->getHaremReduceSpeed(lady, 6), AssertionStopped);
    EXPECT_THROW(catalogue->getHaremDialogContent(99), AssertionStopped);
    EXPECT_EQ(catalogue->getHaremDialogContent(4), "text4");
}

TEST_F(GamePlayDataTest, HaremDialogueIsDrawnByItsChanceAtTheLadysStar) {
    GamePlayData* catalogue = load();
    // Four scripted draws serve the four calls in order. The first three pick entries 1, 2 and 3
    // for the first lady; the last 0.95 goes to the other lady. An extra draw anywhere in between
    // would shift the later answers.
    auto draws = std::make_shared<s2d::ScriptedRandomSource>(std::vector<double>{0.4, 0.6, 0.95, 0.95});
    s2d::ScopedRandomSource random(draws);
    EXPECT_THAT(catalogue->getHaremDialogData(eHaremType_First).contentIds, ElementsAre(1));
    EXPECT_THAT(catalogue->getHaremDialogData(eHaremType_First).contentIds, ElementsAre(2));
    EXPECT_THAT(catalogue->getHaremDialogData(eHaremType_First).contentIds, ElementsAre(3));
    // Chances short of 1: the last entry with a chance at this star, not the one without.
    s2d::ScopedAssertionMode mode(true, [](const s2d::AssertionReport& r) { throw AssertionStopped(r.condition); });
    const HaremDialogData drawn = catalogue->getHaremDialogData(static_cast<HaremType>(1));
    EXPECT_THAT(drawn.contentIds, ElementsAre(6));
    EXPECT_DOUBLE_EQ(drawn.chances.at(0), 0.3);
}

}  // namespace

// The packaged game data the build makes: every table reads without a logged error and the
// catalogue holds the counts the rest of the game relies on.
TEST(PackagedCatalogueTest, FillsTheCatalogueWithTheGamesCounts) {
    const std::filesystem::path packaged = QUINDAR_GAMEDATA_DIR;
    // Stops with a readable message; without it, copy_file would throw on the missing file.
    ASSERT_TRUE(std::filesystem::exists(packaged / "gameplay")) << "the build makes the packaged data";
    DatabaseFixture files;
    // Works on copies in the fixture's own directory, so that the build's output is not what the
    // databases open.
    std::filesystem::copy_file(packaged / "gameplay", files.packageDir() / "gameplay");
    std::filesystem::copy_file(packaged / "Storyline.json", files.packageDir() / "Storyline.json");
    files.start();
    // This test does not use the fixture class above, so it repeats the same reset by hand.
    GameArchiveManager::destroyInstance();
    GeneralDataHelper::resetInstance();
    GamePlayData::resetInstance();

    // Must start before the load, as the errors of interest are logged while the tables are read.
    s2d::ScopedLogCapture capture;
    GamePlayData* catalogue = GamePlayData::getInstance();
    catalogue->loadDataFromGamePlay();
    EXPECT_FALSE(capture.sink().containsSubstring("Error in ")) << ::testing::PrintToString(capture.sink().lines());
    // The text is matched without its number, so a fallback for any animation id fails the test.
    EXPECT_FALSE(capture.sink().containsSubstring("动画id异常处理"));

    EXPECT_EQ(catalogue->getMinisterDataCount(), 28);
    EXPECT_EQ(catalogue->getRunnersDataCount(), 6);
    EXPECT_EQ(catalogue->getStateCount(), 13);
    EXPECT_EQ(catalogue->getAllCityInfos().size(), 92u);
    EXPECT_EQ(catalogue->getAllTeamInfo().size(), 12u);
    EXPECT_EQ(catalogue->getMsgBoxDataCount(), 23);
    EXPECT_EQ(catalogue->getDefDataSize(eDefType_Camp), catalogue->getDefDataSize(eDefType_Moat));
    EXPECT_GE(catalogue->getDefDataSize(eDefType_Moat), 101);
    // 92 cities of 6 levels each make 552, and (552 + 5) / 6 gives 92 again.
    for (int level = 1; level <= 552; ++level) {
        EXPECT_EQ(catalogue->getLevelInfo(level).cityId, (level + 5) / 6) << level;
    }
    // Ladies are looked up by position, so each row's haremId must equal its place in the table.
    for (int lady = 0; lady < kHaremCount; ++lady) {
        EXPECT_EQ(catalogue->getHaremData(static_cast<HaremType>(lady)).haremId, lady);
    }
    EXPECT_TRUE(catalogue->getStorylineDocument().IsObject());
    // Done by hand for want of a teardown. The only early exit, the ASSERT at the top, comes
    // before any of these are created.
    GamePlayData::resetInstance();
    GeneralDataHelper::resetInstance();
    GameArchiveManager::destroyInstance();
}
