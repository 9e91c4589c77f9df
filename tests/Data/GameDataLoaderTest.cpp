/*
 * Checks what GameDatabase's loaders make of the game-data tables: which column fills which field,
 * how lists are split, how very large numbers survive, which rows are cached, and what is logged
 * when a statement fails. The first suite shares one opened fixture, filled from the schema and a
 * file of known rows, and compares the loaded fields with fixed values. Two further tests build
 * fixtures of their own, one from a few rows written in the test and one with no packaged game
 * data. Log captures surround the calls under test, so an empty capture means that no failure was
 * logged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <fstream>
#include <sstream>

#include "Data/DatabaseFixture.h"
#include "Data/GameDatabase.h"
#include "s2d/Log.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A path that cannot be opened gives an empty string and no error here; it shows later, as loaders
// that find no tables or rows.
std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Goes up two folders from the fixtures folder to data/schema.sql, so a column renamed there can
// show up here as a failed insert or a wrong field.
std::string schemaSql() { return readText(std::string(QUINDAR_TEST_FIXTURES) + "/../../data/schema.sql"); }

BigInteger big(const char* text) { return stringToBigInteger(text); }

// One opened fixture per test process: the key derivation is the slow part of every open.
class GameDataLoaderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        fixture_ = new DatabaseFixture();
        // The schema comes first because the rows are inserted into its tables. Both run as one
        // script: if a statement fails, nothing is stored, the message goes to stderr, and the
        // tests then fail for want of tables.
        fixture_->packageGamePlay(schemaSql() + readText(std::string(QUINDAR_TEST_FIXTURES) + "/Data/loader_rows.sql"));
        fixture_->start();
    }
    static void TearDownTestSuite() {
        // Deleting the fixture also drops the GameDatabase instance and restores the file paths,
        // so the tests after this suite can build fixtures of their own from the original
        // settings.
        delete fixture_;
        fixture_ = nullptr;
    }
    GameDatabase* db() const { return GameDatabase::getInstance(); }
    static DatabaseFixture* fixture_;
};
DatabaseFixture* GameDataLoaderTest::fixture_ = nullptr;

TEST_F(GameDataLoaderTest, BattleTablesSingleValuesAndAnimationLookup) {
    // Opened before the first query, so that the emptiness check further down covers all the
    // successful lookups above it.
    s2d::ScopedLogCapture capture;
    const BattleData battle = db()->getBattleData();
    EXPECT_EQ(battle.fightingTime, 90);
    EXPECT_EQ(battle.otherFightingTime, 80);
    EXPECT_FLOAT_EQ(battle.realValue, 1.5f);
    EXPECT_EQ(battle.intValue, 7);

    const auto animations = db()->getAllSoldierBattleAnimationInfos();
    // ASSERT ends the test at once on a wrong size, which keeps the indexing below within bounds;
    // the EXPECT checks carry on and report each wrong field.
    ASSERT_EQ(animations.size(), 3u);
    EXPECT_EQ(animations[0].animationId, 1001);
    EXPECT_EQ(animations[0].description, "我方普通步兵");
    // The pieces of an animation text stay together: "-" is not treated as a list separator in
    // these columns.
    EXPECT_EQ(animations[0].attackOne, "atk1_-1-8");
    EXPECT_EQ(animations[0].attackTwo, "atk2_-1-6");
    EXPECT_EQ(animations[0].charge, "charge_-1-4");
    EXPECT_EQ(animations[0].hurt, "hurt_-1-3");
    EXPECT_EQ(animations[0].dead, "dead_-1-5");
    EXPECT_EQ(animations[0].idle, "idle_-1-2");
    EXPECT_EQ(animations[0].pose, "pose_-1-9");

    EXPECT_EQ(db()->queryBattleAnimationID("我方普通步兵"), 1001);
    // The quote would end a string literal early if the description were pasted into the SQL, so
    // finding 1002 shows that it is handled as data.
    EXPECT_EQ(db()->queryBattleAnimationID("O'Brien"), 1002);
    // Taken as SQL this text would match every row; taken as a description it matches none and
    // gives kNoAnimationId.
    EXPECT_EQ(db()->queryBattleAnimationID("' OR 1=1 --"), GameDatabase::kNoAnimationId);

    EXPECT_EQ(db()->getValueForKeyFromGamePlay("InitialCoins", "T_Assets", 1), "100");
    EXPECT_EQ(db()->getValueForKeyFromGamePlay("InitialToken", "T_Assets", 1), "10");
    // An empty result alone does not mean failure: this lookup logs nothing, as the next check
    // shows, while the unknown column below gives the same empty string along with two log lines.
    EXPECT_EQ(db()->getValueForKeyFromGamePlay("InitialToken", "T_Assets", 2), "");
    EXPECT_TRUE(capture.sink().lines().empty());

    EXPECT_EQ(db()->getValueForKeyFromGamePlay("NoSuchColumn", "T_Assets", 1), "");
    ASSERT_EQ(capture.sink().lines().size(), 2u);
    // A failure logs two lines: the operation with its SQL, then the result. MatchesRegex has to
    // match the whole line, so the number, which the test does not fix, is covered by [0-9]+ and
    // the literal dot is escaped.
    EXPECT_THAT(capture.sink().lines()[0],
                ::testing::MatchesRegex("Error in getValueForKeyFromGamePlay, [0-9]+\\. SQL: select NoSuchColumn "
                                        "from T_Assets where id=1"));
    // 1 is SQLITE_ERROR, SQLite's answer to an unknown column or table.
    EXPECT_EQ(capture.sink().lines()[1], "res=1");
    capture.sink().clear();
    // Pasted in as it stands, this column name would turn the rest of the statement into a comment
    // and read the coins. Expected instead is an empty result with a logged error.
    EXPECT_EQ(db()->getValueForKeyFromGamePlay("InitialCoins from T_Assets --", "T_Assets", 1), "");
    EXPECT_TRUE(capture.sink().containsSubstring("Error in getValueForKeyFromGamePlay"));
}

TEST_F(GameDataLoaderTest, MinisterRunnerCourtAndDrumTables) {
    // The loader returns a reference to a vector it keeps, unlike the others here whose results
    // are held by value. The caching test below relies on that.
    std::vector<MinisterData>& ministers = db()->getMinisterDatas();
    ASSERT_EQ(ministers.size(), 2u);
    const MinisterData& ruler = ministers[0];
    EXPECT_EQ(ruler.ministerId, 0);
    EXPECT_EQ(ruler.name, "皇帝");
    EXPECT_EQ(ruler.secondText, "ruler");
    EXPECT_EQ(ruler.portrait, "portrait_0");
    EXPECT_EQ(ruler.bigValue1, big("77"));
    EXPECT_FLOAT_EQ(ruler.realValue1, 1.5f);
    EXPECT_EQ(ruler.bigValue2, big("88"));
    EXPECT_FLOAT_EQ(ruler.realValue2, 2.5f);
    EXPECT_EQ(ruler.pairValue1, 3);
    EXPECT_EQ(ruler.pairValue2, 4);
    EXPECT_EQ(ruler.kowtowAni.prefix, "kowtow_ruler_");
    EXPECT_EQ(ruler.kowtowAni.firstFrame, 1);
    EXPECT_EQ(ruler.kowtowAni.lastFrame, 12);
    EXPECT_FLOAT_EQ(ruler.kowtowAni.position.x, 0.25f);
    EXPECT_FLOAT_EQ(ruler.kowtowAni.position.y, 0.75f);
    EXPECT_THAT(ruler.addtions, ElementsAre(MinisterAddtion(1), MinisterAddtion(2)));
    EXPECT_THAT(ruler.textList1, ElementsAre("a", "b"));
    EXPECT_THAT(ruler.textList2, IsEmpty());
    EXPECT_EQ(ruler.text, "text14");
    EXPECT_EQ(ruler.skillType, 6);
    // ElementsAre compares with ==, so the parsed number has to be exactly the float nearest to
    // 0.05, where EXPECT_FLOAT_EQ would allow a small difference.
    EXPECT_THAT(ruler.skillValues, ElementsAre(0.05f));
    EXPECT_EQ(ruler.currency, 0);

    const MinisterData& paid = ministers[1];
    EXPECT_THAT(paid.addtions, IsEmpty());
    EXPECT_THAT(paid.textList1, IsEmpty());  // NULL
    EXPECT_THAT(paid.skillValues, ElementsAre(0.05f, 2.5f));
    EXPECT_EQ(paid.currency, 1);
    // Thirty digits fit neither a 64-bit integer nor, exactly, a double, so this passes only if
    // the value keeps all its digits on the way from the table to BigInteger.
    EXPECT_EQ(paid.summonPrice, big("123456789012345678901234567890"));
    EXPECT_EQ(paid.kowtowAni.firstFrame, 2);

    const auto ladders = db()->getMinisterConsumeData();
    // The outer index is the ladder and the inner one the step on it. The costs 100 at [0][0] and
    // 127 at [27][0] differ, so swapped indices or a shifted column would be noticed.
    ASSERT_EQ(ladders.size(), 28u);
    for (const auto& ladder : ladders) ASSERT_EQ(ladder.size(), 2u);
    EXPECT_EQ(ladders[0][0].upgradeCost, big("100"));
    EXPECT_EQ(ladders[0][0].yield, big("200"));
    EXPECT_EQ(ladders[27][0].upgradeCost, big("127"));
    EXPECT_EQ(ladders[27][1].yield, big("2027"));

    // at() throws on a result that is too short, which fails the test, so no size check is needed
    // before it.
    EXPECT_EQ(db()->getMinisterSkillInfoDatas().at(1).skillId, 2);
    // The text comes back as a format string with its placeholder and doubled percent sign
    // untouched; filling it in is left to the caller.
    EXPECT_EQ(db()->getMinisterSkillInfoDatas().at(1).text, "磕头铜钱增加%.0f%%");
    const auto addtions = db()->getMinisterAddtionDatas();
    ASSERT_EQ(addtions.size(), 1u);
    EXPECT_EQ(addtions[0].addtionId, 3);
    EXPECT_EQ(addtions[0].text, "铜钱加成");

    const auto runners = db()->getRunnersDatas();
    ASSERT_EQ(runners.size(), 1u);
    EXPECT_EQ(runners[0].name, "runner");
    EXPECT_EQ(runners[0].secondText, "desc");
    EXPECT_EQ(runners[0].picture, "pic_r0");
    EXPECT_FLOAT_EQ(runners[0].baseBonus, 0.4f);
    EXPECT_FLOAT_EQ(runners[0].bonusPerLevel, 0.1f);
    EXPECT_EQ(runners[0].basePrice, big("40"));
    EXPECT_FLOAT_EQ(runners[0].priceGrowth, 1.5f);
    EXPECT_EQ(runners[0].pairValue1, 5);
    EXPECT_EQ(runners[0].pairValue2, 6);
    EXPECT_EQ(runners[0].kowtowAni.prefix, "kowtow_runners_");
    EXPECT_EQ(runners[0].kowtowAni.lastFrame, 7);
    EXPECT_FLOAT_EQ(runners[0].kowtowAni.position.y, 0.2f);

    const auto offices = db()->getSodrunOfficeData();
    ASSERT_EQ(offices.size(), 2u);
    EXPECT_EQ(offices[1].value, 5);
    EXPECT_EQ(offices[1].title, "太守");

    const auto levels = db()->getCourtLevelData();
    ASSERT_EQ(levels.size(), 2u);
    // Index 1 is the second row, so this also shows that rows keep their place in the result.
    EXPECT_EQ(levels[1].prestigeThreshold, big("25"));
    EXPECT_EQ(levels[1].kowtowCoins, big("2"));

    const auto steps = db()->getCourtStepData();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].requiredCourtLevel, 5);
    EXPECT_EQ(steps[0].coinCost, big("1000"));
    EXPECT_FLOAT_EQ(steps[0].awakenCap, 1.5f);

    const auto drums = db()->getSodrunDrumsDatas();
    ASSERT_EQ(drums.size(), 1u);
    EXPECT_EQ(drums[0].rageNeeded, 100);
    EXPECT_EQ(drums[0].soldiersPerType, 2);
    EXPECT_FLOAT_EQ(drums[0].generalChance, 0.25f);
    // Three list pieces become three BigInteger values, in stored order.
    EXPECT_THAT(drums[0].upgradeCosts, ElementsAre(big("10"), big("20"), big("30")));
}

TEST_F(GameDataLoaderTest, MinisterTableIsReadOnceAndCached) {
    // Fills the cache if no earlier test has done so. The address is kept because an equal address
    // later proves that it is the same vector and not an equal copy.
    std::vector<MinisterData>* first = &db()->getMinisterDatas();
    ASSERT_EQ(first->size(), 2u);
    // Drop the table behind the loader's back: a second query would now fail.
    sqlite3* raw = nullptr;
    // The packaged file was written to the package folder, but the database in use is the one in
    // the writable folder, so the table has to be dropped there.
    const std::string path = fixture_->writablePath() + "gameplay";
    sqlite3_open(path.c_str(), &raw);
    const std::string key = DatabaseFixture::testKey();
    // The key has to be set before the first statement; without it SQLite would take the encrypted
    // pages for something other than a database.
    sqlite3_key(raw, key.data(), static_cast<int>(key.size()));
    // The table stays dropped in the file this suite shares. A later getMinisterDatas() in the
    // same process still works only because the rows are cached.
    ASSERT_EQ(sqlite3_exec(raw, "DROP TABLE Minister", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);

    s2d::ScopedLogCapture capture;
    EXPECT_EQ(&db()->getMinisterDatas(), first);
    EXPECT_EQ(db()->getMinisterDatas().size(), 2u);
    // A new query would have logged a failure for the dropped table, so silence confirms that none
    // was made.
    EXPECT_TRUE(capture.sink().lines().empty());
}

TEST_F(GameDataLoaderTest, MapForceAndLevelTables) {
    const auto states = db()->getStateInfos();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].name, "幽州");
    // Lists are checked with ElementsAre, which fixes length, order and values together.
    EXPECT_THAT(states[0].cityIds, ElementsAre(1, 2, 3));
    EXPECT_THAT(states[1].cityIds, ElementsAre(4, 5));  // doubled separator gives no empty piece

    const auto cities = db()->getAllCityInfos();
    ASSERT_EQ(cities.size(), 2u);
    const CityInfo& city = cities[0];
    EXPECT_EQ(city.stateId, 2);
    EXPECT_EQ(city.cityId, 7);
    EXPECT_EQ(city.name, "蓟");
    EXPECT_EQ(city.picture, "plate_7");
    EXPECT_FLOAT_EQ(city.mapX, 0.5f);
    EXPECT_FLOAT_EQ(city.mapY, 0.25f);
    EXPECT_THAT(city.normalLevelIds, ElementsAre(37, 38, 39, 40, 41, 42));
    EXPECT_THAT(city.eliteLevelIds, ElementsAre(1, 2, 3));
    EXPECT_EQ(city.awakenPills, big("5"));
    EXPECT_THAT(city.neighbourCityIds, ElementsAre(6, 8));
    EXPECT_THAT(city.maskColour, ElementsAre(12, 200, 7));
    EXPECT_EQ(city.debrisGeneral, 3);
    EXPECT_EQ(city.debrisCount, 2);
    EXPECT_EQ(city.cityKind, 4);
    EXPECT_THAT(cities[1].eliteLevelIds, ElementsAre(4));  // joined with "-": only the leading number
    // A city without neighbours gives an empty list, not a list holding a zero.
    EXPECT_THAT(cities[1].neighbourCityIds, IsEmpty());

    const auto teams = db()->getInitTeamInfos();
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_EQ(teams[0].teamId, eTeamType_Player);
    // The player's team starts with no cities, while the second team's list shows that the column
    // is read.
    EXPECT_THAT(teams[0].initialCityIds, IsEmpty());
    EXPECT_THAT(teams[0].colour, ElementsAre(10, 20, 30));
    EXPECT_EQ(teams[1].name, "张角");
    EXPECT_THAT(teams[1].initialCityIds, ElementsAre(1, 2, 3));

    const auto normal = db()->getAllLevelInfos();
    ASSERT_EQ(normal.size(), 1u);
    const LevelInfo& level = normal[0];
    EXPECT_EQ(level.levelId, 1);
    EXPECT_EQ(level.cityId, 0);
    EXPECT_THAT(level.enemyGeneralIds, ElementsAre(1001, 1002, 1003));
    EXPECT_THAT(level.enemyGeneralLevels, ElementsAre(5, 6, 7));
    EXPECT_EQ(level.coins, big("100"));
    EXPECT_EQ(level.prestige, big("20"));
    EXPECT_EQ(level.battleMode, 0);
    EXPECT_EQ(level.experience, big("30"));
    // Kept as text because "S1" is no number. It has the form of the suffix that
    // getEnemyGeneralPropertyDatas() appends to EnemyGeneral_ to name a table.
    EXPECT_THAT(level.enemyGeneralTables, ElementsAre("S1", "S1", "1004"));
    EXPECT_EQ(level.firstClearDiamonds, 0);
    EXPECT_THAT(level.enemySoldiers, ElementsAre(6, 6, 4));
    EXPECT_THAT(level.enemySoldierLevels, ElementsAre(1, 2, 3));
    // A 0 in the list is kept as an entry, so the ids stay in step with the tables and levels:
    // entry 0 is 0, "S1", 0 and entry 1 is 1005, "1003", 9.
    EXPECT_THAT(level.reinforcementIds, ElementsAre(0, 1005));
    EXPECT_THAT(level.reinforcementTables, ElementsAre("S1", "1003"));
    EXPECT_THAT(level.reinforcementLevels, ElementsAre(0, 9));

    const auto elite = db()->getEliteLevelInfos();
    ASSERT_EQ(elite.size(), 2u);
    EXPECT_THAT(elite[0].enemyGeneralIds, ElementsAre(1101, 1102, 1103));
    EXPECT_EQ(elite[0].coins, big("2500"));  // a real with an exponent
    EXPECT_EQ(elite[0].prestige, big("40"));
    EXPECT_EQ(elite[0].battleMode, 2);
    EXPECT_EQ(elite[0].experience, big("50"));
    // Three general ids but two table names: the lists come back with lengths of their own, so
    // code using them must not index one by the size of another.
    EXPECT_THAT(elite[0].enemyGeneralTables, ElementsAre("S1", "1003"));
    EXPECT_EQ(elite[0].firstClearDiamonds, 15);
    EXPECT_THAT(elite[0].enemySoldiers, ElementsAre(5, 5));
    EXPECT_THAT(elite[0].enemySoldierLevels, ElementsAre(2, 2));
    // A level without reinforcements gives empty lists, in contrast to the normal level above,
    // whose first reinforcement id is 0.
    EXPECT_THAT(elite[0].reinforcementIds, IsEmpty());
    EXPECT_THAT(elite[0].reinforcementTables, IsEmpty());
    EXPECT_EQ(elite[1].coins, big("1"));  // 1.4 rounds to 1
    EXPECT_THAT(elite[1].enemyGeneralTables, IsEmpty());

    const auto enemies = db()->getEnemySoldierDatas();
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0].bigValue1, big("11"));
    EXPECT_FLOAT_EQ(enemies[0].realValue1, 1.25f);
    EXPECT_EQ(enemies[0].bigValue5, big("15"));
    EXPECT_FLOAT_EQ(enemies[0].realValue3, 3.75f);
}

TEST_F(GameDataLoaderTest, SoldierGeneralAndEquipmentTables) {
    // The argument ends the table name: 0 reads SoldierBaseData_0, as the last test shows from the
    // log.
    const auto soldiers = db()->getSoldierBaseDatas(0);
    ASSERT_EQ(soldiers.size(), 2u);
    EXPECT_EQ(soldiers[1].level, 2);
    EXPECT_EQ(soldiers[1].attack, big("12"));
    EXPECT_EQ(soldiers[1].defence, big("6"));
    EXPECT_EQ(soldiers[1].hp, big("120"));
    EXPECT_EQ(soldiers[1].upgradeCost, big("60"));
    EXPECT_EQ(soldiers[1].soldiersPerLane, 7);
    // Twenty nines exceed the unsigned 64-bit maximum of 18446744073709551615, and a double would
    // round them to 100000000000000000000.
    EXPECT_EQ(db()->getSoldierBaseDatas(3).at(0).attack, big("99999999999999999999"));

    const auto train = db()->getSoldierTrainDatas();
    ASSERT_EQ(train.size(), 1u);
    EXPECT_THAT(train[0].classNames, ElementsAre("步兵", "精兵", "锐士", "虎贲"));
    EXPECT_THAT(train[0].bonusTexts, ElementsAre("b1", "b2", "b3", "b4"));
    // The fourth cost is a stored 0 and is kept, so the list stays as long as the four class
    // names.
    EXPECT_THAT(train[0].advanceCosts, ElementsAre(big("10"), big("20"), big("30"), big("0")));

    // The type selects the table, as eStateTechnology_SoldierHp selects StateTechnology_3 in the
    // last test, and the loop below checks that the returned rows carry the type asked for.
    const auto technology = db()->getStateTechnologyData(eStateTechnology_GeneralSkillDamage);
    ASSERT_EQ(technology.size(), 2u);
    for (const auto& row : technology) EXPECT_EQ(row.technologyType, eStateTechnology_GeneralSkillDamage);
    EXPECT_EQ(technology[1].requiredCourtLevel, 17);
    EXPECT_FLOAT_EQ(technology[1].bonus, 0.02f);
    EXPECT_EQ(technology[1].cost, big("500"));

    const auto generals = db()->getMyGeneralOverviewDatas();
    ASSERT_EQ(generals.size(), 2u);
    const MyGeneralOverviewData& g = generals[0];
    EXPECT_EQ(g.name, "刘备");
    EXPECT_EQ(g.number, 2);
    EXPECT_EQ(g.ownArm, 1);
    EXPECT_EQ(g.soldierArm, 3);
    EXPECT_EQ(g.unlockCity, "1");
    EXPECT_EQ(g.portrait, "portrait_g0");
    EXPECT_EQ(g.picture1, "p7");
    EXPECT_EQ(g.picture2, "p8");
    EXPECT_THAT(g.skillNames, ElementsAre("n1", "n2"));
    EXPECT_THAT(g.skillLadder, ElementsAre(11, 1, 5));
    // These values stay text while skillLadder holds integers, so "1.5" and "500" can stand in one
    // list without a common number type.
    EXPECT_THAT(g.skillValues, ElementsAre("1.5", "500", "100"));
    EXPECT_EQ(g.firstPrice, big("1000"));
    EXPECT_EQ(g.secondPrice, big("2000"));
    EXPECT_THAT(g.skillNumbers, ElementsAre(10, 20));
    EXPECT_EQ(g.buyCurrency, 1);
    EXPECT_EQ(g.buyPrice, big("300"));
    EXPECT_EQ(g.aptitude, 4);
    EXPECT_THAT(g.weaponNames, ElementsAre("w1", "w2", "w3"));
    EXPECT_THAT(g.weaponTexts, ElementsAre("t1", "t2", "t3"));
    EXPECT_EQ(g.lockedText, "locked");
    EXPECT_THAT(g.weaponKinds, ElementsAre(0, 1, 2));
    // Compared with == as well, so each piece has to parse to the very float of its literal.
    EXPECT_THAT(g.weaponValues, ElementsAre(0.1f, 0.2f, 0.3f));
    EXPECT_THAT(g.weaponPrices, ElementsAre(10, 20, 30));
    EXPECT_THAT(g.weaponFrames, ElementsAre("f1", "f2", "f3"));
    EXPECT_FLOAT_EQ(g.powerFactor, 1.25f);
    EXPECT_EQ(g.debrisNeeded, 30);
    EXPECT_EQ(g.debrisPrice, 40);
    EXPECT_THAT(generals[1].skillNumbers, ElementsAre(10));  // joined with "-": only the first
    // The second general covers the sparse case: an empty ladder and a buying price of 0.
    EXPECT_THAT(generals[1].skillLadder, IsEmpty());
    EXPECT_EQ(generals[1].buyPrice, big("0"));

    // The cast names the general by number; the number ends the table name, as eGeneralType_Ruler
    // leads to MyGeneral_20 in the last test.
    const auto levels = db()->getMyGeneralPropertyDatas(static_cast<GENERAL_TYPES>(4));
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].attack, big("10"));
    EXPECT_EQ(levels[0].upgradeCost, big("40"));
    EXPECT_EQ(levels[0].text, "note");

    const auto enemies = db()->getEnemyGeneralOverviewDatas();
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0].generalId, 1001);
    EXPECT_EQ(enemies[0].name, "张梁");
    EXPECT_EQ(enemies[0].ownArm, 1);
    EXPECT_EQ(enemies[0].soldierArm, 2);
    EXPECT_EQ(enemies[0].portrait, "portrait_e");
    EXPECT_EQ(enemies[0].animationId, 1002);

    // The suffix is passed as text and completes the name EnemyGeneral_S1.
    const auto enemyLevels = db()->getEnemyGeneralPropertyDatas("S1");
    ASSERT_EQ(enemyLevels.size(), 2u);
    EXPECT_EQ(enemyLevels[1].level, 2);
    EXPECT_EQ(enemyLevels[1].attack, big("8"));
    EXPECT_EQ(enemyLevels[1].hp, big("10"));

    // The "%s" is returned unfilled, as with the minister skill text.
    EXPECT_EQ(db()->getArtifactDatas().at(0).text, "攻击+%s");
    EXPECT_EQ(db()->getMyEquipDescribeDatas().at(0).text2, "e2");
    const auto buffs = db()->getMyGeneralBuffDatas();
    ASSERT_EQ(buffs.size(), 1u);
    EXPECT_EQ(buffs[0].cityId, 7);
    EXPECT_EQ(buffs[0].levelIndex, 6);
    EXPECT_THAT(buffs[0].generalIds, ElementsAre(16, 20));
    EXPECT_FLOAT_EQ(db()->getGeneralEquipData().at(0).value, 0.5f);
    EXPECT_EQ(db()->getGeneralEquipData().at(0).coinCost, big("100"));
    EXPECT_EQ(db()->getGeneralAwakenData().at(0).cost, big("12"));
    EXPECT_EQ(db()->getGeneralSkillUpgData().at(0).cost, big("34"));
}

TEST_F(GameDataLoaderTest, EnemyGeneralTableNamesAreCheckedAndMissingTablesLogged) {
    s2d::ScopedLogCapture capture;
    // "Nope" is a well-formed name, so the statement is built and run, and fails because the table
    // does not exist.
    EXPECT_THAT(db()->getEnemyGeneralPropertyDatas("Nope"), IsEmpty());
    ASSERT_EQ(capture.sink().lines().size(), 2u);
    EXPECT_THAT(capture.sink().lines()[0], ::testing::MatchesRegex(
        "Error in getEnemyGeneralPropertyDatas, [0-9]+\\. SQL: SELECT \\* FROM EnemyGeneral_Nope"));
    EXPECT_EQ(capture.sink().lines()[1], "res=1");

    capture.sink().clear();
    // Neither this name nor the next is a plain table suffix. Both calls have to give no rows,
    // even though the UNION form would be a valid statement if pasted in.
    EXPECT_THAT(db()->getEnemyGeneralPropertyDatas("S1; DROP TABLE EnemyGeneral_S1"), IsEmpty());
    EXPECT_THAT(db()->getEnemyGeneralPropertyDatas("S1 UNION SELECT * FROM EnemyGeneral_S1"), IsEmpty());
    // Two refused calls with two lines each.
    EXPECT_EQ(capture.sink().lines().size(), 4u);
    // The table still has its two rows, so the DROP in the name was not carried out.
    EXPECT_EQ(db()->getEnemyGeneralPropertyDatas("S1").size(), 2u);
}

TEST_F(GameDataLoaderTest, DefenceTablesKeepRowOrder) {
    const auto camps = db()->getDefCampDataVec();
    ASSERT_EQ(camps.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Row i holds level i + 1: for i = 2 that is level 3, 300 coins, 30 morale and strength
        // 70. A changed row order would break all four.
        EXPECT_EQ(camps[i].level, i + 1);
        EXPECT_EQ(camps[i].coinCost, BigInteger(100 * (i + 1)));
        EXPECT_EQ(camps[i].moraleCost, BigInteger(10 * (i + 1)));
        EXPECT_EQ(camps[i].strength, 50 + 10 * i);
    }
    // The values differ from table to table (5000, 5100, cost 103), so a loader reading a
    // neighbour's table would be caught. The last test ties the moat loader to T_Def_DiCiTai and
    // the AT loader to T_Def_GongJianTa.
    EXPECT_EQ(db()->getDefWallDataVec().at(0).strength, 5000);
    EXPECT_EQ(db()->getDefATDataVec().at(0).strength, 5100);
    EXPECT_EQ(db()->getDefMoatDataVec().at(0).coinCost, big("103"));
}

TEST_F(GameDataLoaderTest, StoreRewardTaskDialogueAndHaremTables) {
    const auto store = db()->getStoreData();
    ASSERT_EQ(store.size(), 3u);
    EXPECT_EQ(store[0].storeId, 1);  // ordered by orderid, not by insertion
    EXPECT_EQ(store[1].storeId, 101);
    EXPECT_EQ(store[2].storeId, 201);
    EXPECT_THAT(store[0].titles, ElementsAre("exchange-coins"));
    EXPECT_THAT(store[0].descriptions, ElementsAre("%s铜钱"));
    EXPECT_EQ(store[0].currency, 2);
    EXPECT_EQ(store[0].price, big("20"));
    EXPECT_THAT(store[0].itemNumbers, IsEmpty());
    EXPECT_EQ(store[2].icon, "icon201");
    // Repeated titles are kept, and four titles stand beside two item numbers, so these lists do
    // not run in step.
    EXPECT_THAT(store[2].titles, ElementsAre("title", "a", "title", "b"));
    EXPECT_THAT(store[2].itemNumbers, ElementsAre("5", "2"));

    const auto cards = db()->getCardDatas();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_FLOAT_EQ(cards[0].probability, 0.5f);
    EXPECT_EQ(cards[0].picture1, "coins");
    EXPECT_EQ(cards[0].picture2, "card_0");
    EXPECT_EQ(cards[0].amount2, big("2"));

    const auto kinds = db()->getAchievementScroll();
    ASSERT_EQ(kinds.size(), 1u);
    EXPECT_EQ(kinds[0].value2, 5);
    EXPECT_EQ(kinds[0].text, "");
    const auto achievements = db()->getAchievementData();
    ASSERT_EQ(achievements.size(), 1u);
    EXPECT_EQ(achievements[0].level, 2);
    // This field is plain text, so the dashes do not split it.
    EXPECT_EQ(achievements[0].text, "a-b-c");
    EXPECT_EQ(achievements[0].kind, 3);
    // The target is handed over as text, so its size is no concern here; the reader has to convert
    // it.
    EXPECT_EQ(achievements[0].target, "1000000000000");
    EXPECT_EQ(achievements[0].diamonds, 20);

    const auto events = db()->getActiveEventData();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].text, "磕头%s次");
    EXPECT_EQ(events[0].target, big("100"));
    EXPECT_EQ(events[0].amount, big("5"));
    EXPECT_FLOAT_EQ(events[0].realValue, 1.5f);
    EXPECT_EQ(events[0].intValue, 10);
    EXPECT_EQ(events[0].icon, "icon_ae1");

    const auto dialogues = db()->getMsgBoxData();
    ASSERT_EQ(dialogues.size(), 3u);
    // Three, two and one lines: sizes that differ, so a line put in the wrong dialogue changes at
    // least two of these checks.
    EXPECT_EQ(dialogues[0].size(), 3u);
    EXPECT_EQ(dialogues[1].size(), 2u);
    EXPECT_EQ(dialogues[2].size(), 1u);
    EXPECT_EQ(dialogues[0][0].text, "page1 page2");
    EXPECT_EQ(dialogues[0][0].portrait, "portrait_a");
    EXPECT_FALSE(dialogues[0][0].emphasis);
    EXPECT_TRUE(dialogues[0][1].emphasis);
    EXPECT_TRUE(dialogues[1][1].emphasis);  // any non-zero value
    EXPECT_EQ(dialogues[2][0].speaker, "s6");

    const auto ladies = db()->getHaremDataVec();
    ASSERT_EQ(ladies.size(), 1u);
    const HaremData& lady = ladies[0];
    EXPECT_EQ(lady.name, "貂蝉");
    EXPECT_EQ(lady.cityId, 17);
    // Four bounds divide a scale into five ranges, which agrees with the five outputs and five
    // losses below.
    EXPECT_THAT(lady.starBounds, ElementsAre(100, 300, 600, 1000));
    EXPECT_THAT(lady.moraleOutputs, ElementsAre(big("1"), big("2"), big("3"), big("4"), big("99999999999999999999")));
    // Halves are exact in binary, so comparing these doubles with == is sound.
    EXPECT_THAT(lady.intimacyLosses, ElementsAre(0.5, 1, 1.5, 2, 2.5));
    EXPECT_DOUBLE_EQ(lady.intimacyPerTouch, 0.75);
    EXPECT_FLOAT_EQ(lady.position.x, 0.25f);
    EXPECT_FLOAT_EQ(lady.position.y, 0.5f);
    EXPECT_EQ(lady.animation, "harem_mini_0_-1-6-0.15");

    const auto texts = db()->getHaremDialogContentDataMap();
    EXPECT_EQ(texts.size(), 2u);
    // The texts are looked up by content id, not by position: 5 is a key in a map of two entries.
    EXPECT_EQ(texts.at(5), "later");

    // Started only here, so the exact comparison at the end sees nothing but the lines of the
    // dialogue loader.
    s2d::ScopedLogCapture capture;
    const auto groups = db()->getHaremDialogDataVec();
    // One group for each lady 0 to 11, with or without rows, so a valid lady can be used as an
    // index directly.
    ASSERT_EQ(groups.size(), 12u);
    ASSERT_EQ(groups[0].size(), 1u);
    EXPECT_THAT(groups[0][0].contentIds, ElementsAre(5, 6));
    EXPECT_EQ(groups[0][0].value, 3);
    EXPECT_THAT(groups[0][0].chances, ElementsAre(0.5, 0.5, 0.5, 0.5, 0.5));
    // Lady 11 is the last valid index; 12 and -1 in the log check below are the nearest values
    // outside the range.
    EXPECT_EQ(groups[11].size(), 1u);
    for (int i = 1; i < 11; ++i) EXPECT_THAT(groups[i], IsEmpty());
    // Comparing the whole list fixes the order as well and shows that the skipped rows cause no
    // other message.
    EXPECT_EQ(capture.sink().lines(), (std::vector<std::string>{
                                          "Harem dialogue row skipped: lady 12 is not 0 to 11",
                                          "Harem dialogue row skipped: lady -1 is not 0 to 11",
                                      }));
}

// Dialogue grouping by line id hundreds, from rows alone.
TEST(MsgBoxGroupingTest, GapsLeaveEmptyDialoguesAndAnEmptyTableGivesOne) {
    DatabaseFixture fixture;
    // Only the tables this test reads are created. The last two stay empty, so their loaders run a
    // valid statement that gives no rows, which is different from a missing table.
    fixture.packageGamePlay(
        "CREATE TABLE T_MsgBox (id INTEGER, speaker TEXT, text TEXT, portrait TEXT, emphasis INTEGER);"
        "INSERT INTO T_MsgBox VALUES (5, 'a', 'x', 'p', 0);"
        "INSERT INTO T_MsgBox VALUES (210, 'b', 'y', 'p', 0);"
        "CREATE TABLE T_HaremDialogInfo (lady INTEGER, content_ids TEXT, num INTEGER, chances TEXT);"
        "CREATE TABLE MinisterData (lvl INTEGER);");
    fixture.start();
    GameDatabase* db = GameDatabase::getInstance();
    const auto dialogues = db->getMsgBoxData();
    // The line id divided by 100 picks the dialogue: 5 goes to 0 and 210 to 2. The highest one
    // sets the size, three, and nothing falls into dialogue 1, which stays empty.
    ASSERT_EQ(dialogues.size(), 3u);
    EXPECT_EQ(dialogues[0].size(), 1u);
    EXPECT_TRUE(dialogues[1].empty());
    ASSERT_EQ(dialogues[2].size(), 1u);
    EXPECT_EQ(dialogues[2][0].lineId, 210);

    sqlite3* raw = nullptr;
    const std::string path = fixture.writablePath() + "gameplay";
    sqlite3_open(path.c_str(), &raw);
    const std::string key = DatabaseFixture::testKey();
    sqlite3_key(raw, key.data(), static_cast<int>(key.size()));
    // Emptying the table from a second connection is enough, because this loader reads the table
    // on each call, unlike getMinisterDatas().
    ASSERT_EQ(sqlite3_exec(raw, "DELETE FROM T_MsgBox", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);

    s2d::ScopedLogCapture capture;
    const auto none = db->getMsgBoxData();
    // Even without rows there is one dialogue, an empty one, so callers have to check the inner
    // vector and not the outer one.
    ASSERT_EQ(none.size(), 1u);
    EXPECT_TRUE(none[0].empty());
    const auto groups = db->getHaremDialogDataVec();
    ASSERT_EQ(groups.size(), 12u);
    for (const auto& group : groups) EXPECT_TRUE(group.empty());
    const auto ladders = db->getMinisterConsumeData();
    // The 28 ladders exist before any row is read; rows only add steps to them.
    ASSERT_EQ(ladders.size(), 28u);
    for (const auto& ladder : ladders) EXPECT_TRUE(ladder.empty());
    // An empty table is a normal result and leaves no log line.
    EXPECT_TRUE(capture.sink().lines().empty());
}

// With no game-data file every loader logs its statement and gives nothing, without crashing.
TEST(MissingGameDataTest, EveryLoaderLogsItsStatementAndReturnsNoRows) {
    DatabaseFixture fixture;
    // Nothing was packaged before the start, so the statements below have no tables to read.
    fixture.start();
    GameDatabase* db = GameDatabase::getInstance();
    s2d::ScopedLogCapture capture;

    // A single-value loader has no empty list to return, so failure shows as a zeroed field.
    EXPECT_EQ(db->getBattleData().fightingTime, 0);
    EXPECT_TRUE(db->getAllSoldierBattleAnimationInfos().empty());
    EXPECT_EQ(db->queryBattleAnimationID("x"), GameDatabase::kNoAnimationId);
    EXPECT_TRUE(db->getMinisterDatas().empty());
    EXPECT_TRUE(db->getMinisterAddtionDatas().empty());
    EXPECT_TRUE(db->getMinisterSkillInfoDatas().empty());
    // The fixed shapes survive a failed query: 28 ladders here, and further down one dialogue and
    // 12 harem groups.
    EXPECT_EQ(db->getMinisterConsumeData().size(), 28u);
    EXPECT_TRUE(db->getRunnersDatas().empty());
    EXPECT_TRUE(db->getSodrunOfficeData().empty());
    EXPECT_TRUE(db->getCourtLevelData().empty());
    EXPECT_TRUE(db->getCourtStepData().empty());
    EXPECT_TRUE(db->getSodrunDrumsDatas().empty());
    EXPECT_TRUE(db->getStateInfos().empty());
    EXPECT_TRUE(db->getAllCityInfos().empty());
    EXPECT_TRUE(db->getInitTeamInfos().empty());
    EXPECT_TRUE(db->getAllLevelInfos().empty());
    EXPECT_TRUE(db->getEliteLevelInfos().empty());
    EXPECT_TRUE(db->getEnemySoldierDatas().empty());
    EXPECT_TRUE(db->getSoldierBaseDatas(0).empty());
    EXPECT_TRUE(db->getSoldierTrainDatas().empty());
    EXPECT_TRUE(db->getStateTechnologyData(eStateTechnology_SoldierHp).empty());
    EXPECT_TRUE(db->getMyGeneralOverviewDatas().empty());
    EXPECT_TRUE(db->getMyGeneralPropertyDatas(eGeneralType_Ruler).empty());
    EXPECT_TRUE(db->getEnemyGeneralOverviewDatas().empty());
    EXPECT_TRUE(db->getEnemyGeneralPropertyDatas("S1").empty());
    EXPECT_TRUE(db->getArtifactDatas().empty());
    EXPECT_TRUE(db->getMyEquipDescribeDatas().empty());
    EXPECT_TRUE(db->getMyGeneralBuffDatas().empty());
    EXPECT_TRUE(db->getGeneralEquipData().empty());
    EXPECT_TRUE(db->getGeneralAwakenData().empty());
    EXPECT_TRUE(db->getGeneralSkillUpgData().empty());
    EXPECT_TRUE(db->getDefCampDataVec().empty());
    EXPECT_TRUE(db->getDefWallDataVec().empty());
    EXPECT_TRUE(db->getDefMoatDataVec().empty());
    EXPECT_TRUE(db->getDefATDataVec().empty());
    EXPECT_TRUE(db->getStoreData().empty());
    EXPECT_TRUE(db->getCardDatas().empty());
    EXPECT_TRUE(db->getAchievementScroll().empty());
    EXPECT_TRUE(db->getAchievementData().empty());
    EXPECT_TRUE(db->getActiveEventData().empty());
    EXPECT_EQ(db->getMsgBoxData().size(), 1u);
    EXPECT_TRUE(db->getHaremDataVec().empty());
    EXPECT_TRUE(db->getHaremDialogContentDataMap().empty());
    EXPECT_EQ(db->getHaremDialogDataVec().size(), 12u);

    // A selection that covers table names built from an argument and names that cannot be guessed
    // from the loader.
    const std::pair<const char*, const char*> expected[] = {
        {"getBattleData", "SELECT * FROM T_Battle"},
        {"getAllSoldierBattleAnimationInfos", "SELECT * FROM T_SoldierAnimations"},
        {"getMinisterDatas", "SELECT * FROM Minister"},
        {"getMinisterConsumeData", "SELECT * FROM MinisterData"},
        {"getSoldierBaseDatas", "SELECT * FROM SoldierBaseData_0"},
        {"getStateTechnologyData", "SELECT * FROM StateTechnology_3"},
        {"getMyGeneralPropertyDatas", "SELECT * FROM MyGeneral_20"},
        {"getDefMoatDataVec", "SELECT * FROM T_Def_DiCiTai"},
        {"getDefATDataVec", "SELECT * FROM T_Def_GongJianTa"},
        {"getStoreData", "SELECT * FROM T_Store order by orderid"},
        {"getMsgBoxData", "SELECT * FROM T_MsgBox"},
        {"getHaremDialogDataVec", "SELECT * FROM T_HaremDialogInfo"},
    };
    // Two separate searches, because the message has a number between operation and SQL that the
    // test does not fix.
    for (const auto& [operation, sql] : expected) {
        EXPECT_TRUE(capture.sink().containsSubstring(std::string("Error in ") + operation + ", ")) << operation;
        EXPECT_TRUE(capture.sink().containsSubstring(std::string(". SQL: ") + sql)) << sql;
    }
    // Every loader above plus the animation lookup: two lines each.
    EXPECT_EQ(capture.sink().count("res=1"), 44u);
}

}  // namespace
