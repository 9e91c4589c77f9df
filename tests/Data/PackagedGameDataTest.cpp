/*
 * Checks the packaged database files against the counts, ids and bounds the game's rules rely on,
 * by copying them into a fixture's package directory and reading them back through GameDatabase.
 * The PackagedGameDataTest cases share one started fixture and only read from it, so their order
 * does not matter. The first of them pins row counts; later ones check how rows refer to each
 * other, how many values the texts take, and that ArchiveKeyTable's ranges agree with the tables.
 * PackagedSaltTest starts a fixture of its own, because it clears the key cache and writes to the
 * archive.
 */
#include "Data/DatabaseFixture.h"
#include "Data/DerivedKeyCache.h"
#include "Data/GameDatabase.h"

#include "Common/TextFormatter.h"
#include "GameArchiveManager/ArchiveKeyTable.h"

#include "s2d/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace fs = std::filesystem;

// The loaders on the packaged game data as the build makes it: every table reads without a
// logged error and gives the rows and lists the rules count on.
class PackagedGameDataTest : public ::testing::Test {
protected:
    // GoogleTest calls this once, before the first case of the suite. copy_file without options
    // throws when the source is missing or the target already exists, so the new fixture's package
    // directory must not hold these two names yet.
    static void SetUpTestSuite() {
        fixture_ = new DatabaseFixture();
        for (const char* name : {GameDatabase::kGamePlayFileName, GameDatabase::kArchiveFileName}) {
            fs::copy_file(fs::path(QUINDAR_GAMEDATA_DIR) / name, fixture_->packageDir() / name);
        }
        // Comes after the copies, so both files are in the package directory when the database
        // starts.
        fixture_->start();
    }
    // Runs once after the last case of the suite. fixture_ owns the object, and this is where it
    // is released.
    static void TearDownTestSuite() {
        delete fixture_;
        fixture_ = nullptr;
    }
    GameDatabase* db() { return GameDatabase::getInstance(); }

    // Static because GoogleTest builds a new test object for every TEST_F; an ordinary member
    // would not outlive one case.
    static DatabaseFixture* fixture_;
};

DatabaseFixture* PackagedGameDataTest::fixture_ = nullptr;

TEST_F(PackagedGameDataTest, EveryLoaderReadsItsTableWithoutAnError) {
    // Created before the first loader call, so that the check at the end covers the lines logged
    // by all of them.
    s2d::ScopedLogCapture capture;
    GameDatabase* d = db();
    EXPECT_EQ(d->getBattleData().fightingTime, 60);
    EXPECT_EQ(d->getValueForKeyFromGamePlay("InitialDiamond", "T_Assets", 1), "50");
    EXPECT_EQ(d->getAllSoldierBattleAnimationInfos().size(), 31u);
    EXPECT_EQ(d->queryBattleAnimationID("我方普通弓兵"), 1004);
    EXPECT_EQ(d->getMinisterDatas().size(), 28u);
    EXPECT_EQ(d->getMinisterAddtionDatas().size(), 3u);
    EXPECT_EQ(d->getMinisterSkillInfoDatas().size(), 7u);
    const auto ladders = d->getMinisterConsumeData();
    // Stops the case here if the count is wrong, since ladders[5] would read past the end of a
    // shorter vector. The 28 matches the number of ministers above.
    ASSERT_EQ(ladders.size(), 28u);
    EXPECT_EQ(ladders[5].size(), 200u);
    EXPECT_EQ(d->getRunnersDatas().size(), 6u);
    EXPECT_EQ(d->getSodrunOfficeData().size(), 10u);
    EXPECT_EQ(d->getCourtLevelData().size(), 100u);
    EXPECT_EQ(d->getCourtStepData().size(), 5u);
    EXPECT_EQ(d->getSodrunDrumsDatas().size(), 6u);
    EXPECT_EQ(d->getStateInfos().size(), 13u);
    EXPECT_EQ(d->getAllCityInfos().size(), 92u);
    EXPECT_EQ(d->getInitTeamInfos().size(), 12u);
    // Follows from the 92 cities: 92 * 6 = 552 normal levels, and 92 * 3 = 276 elite levels on the
    // next line.
    EXPECT_EQ(d->getAllLevelInfos().size(), 552u);
    EXPECT_EQ(d->getEliteLevelInfos().size(), 276u);
    EXPECT_EQ(d->getEnemySoldierDatas().size(), 3u);
    // The same 0 to 3 serves as soldier table number and as StateTechnologyType. The archive range
    // case below measures only number 0 of each, so the equal sizes here carry its bounds over to
    // the other three.
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(d->getSoldierBaseDatas(n).size(), 300u) << n;
        EXPECT_EQ(d->getStateTechnologyData(static_cast<StateTechnologyType>(n)).size(), 21u) << n;
    }
    EXPECT_EQ(d->getSoldierTrainDatas().size(), 3u);
    EXPECT_EQ(d->getMyGeneralOverviewDatas().size(), 21u);
    // One property table for each of the 21 overview rows. All must have 600 rows, because the
    // archive's GeneralLevel bound is compared with general 0 alone.
    for (int g = 0; g < 21; ++g) {
        EXPECT_EQ(d->getMyGeneralPropertyDatas(static_cast<GENERAL_TYPES>(g)).size(), 600u) << g;
    }
    EXPECT_EQ(d->getEnemyGeneralOverviewDatas().size(), 77u);
    EXPECT_EQ(d->getArtifactDatas().size(), 19u);
    EXPECT_EQ(d->getMyEquipDescribeDatas().size(), 3u);
    EXPECT_EQ(d->getMyGeneralBuffDatas().size(), 13u);
    EXPECT_EQ(d->getGeneralEquipData().size(), 3u);
    EXPECT_EQ(d->getGeneralAwakenData().size(), 6u);
    EXPECT_EQ(d->getGeneralSkillUpgData().size(), 12u);
    // The four defence tables must be equally long: the archive's single DefLevel bound is
    // compared with the camp table only.
    EXPECT_EQ(d->getDefCampDataVec().size(), 101u);
    EXPECT_EQ(d->getDefWallDataVec().size(), 101u);
    EXPECT_EQ(d->getDefMoatDataVec().size(), 101u);
    EXPECT_EQ(d->getDefATDataVec().size(), 101u);
    EXPECT_EQ(d->getStoreData().size(), 19u);
    EXPECT_EQ(d->getCardDatas().size(), 7u);
    EXPECT_EQ(d->getAchievementScroll().size(), 7u);
    EXPECT_EQ(d->getAchievementData().size(), 35u);
    EXPECT_EQ(d->getActiveEventData().size(), 12u);
    EXPECT_EQ(d->getMsgBoxData().size(), 23u);
    EXPECT_EQ(d->getHaremDataVec().size(), 12u);
    // 12 groups of 3 dialogs, checked below, account for the 36 contents.
    EXPECT_EQ(d->getHaremDialogContentDataMap().size(), 36u);
    const auto groups = d->getHaremDialogDataVec();
    ASSERT_EQ(groups.size(), 12u);
    for (const auto& group : groups) {
        EXPECT_EQ(group.size(), 3u);
    }
    // Comparing with an empty list, not just testing for emptiness, makes a failure print the
    // logged lines.
    EXPECT_EQ(capture.sink().lines(), std::vector<std::string>{});
}

TEST_F(PackagedGameDataTest, LevelListsSplitIntoOneEntryPerLaneAndEveryLaneTableLoads) {
    s2d::ScopedLogCapture capture;
    // A set, so a table named by many levels is loaded only once below.
    std::set<std::string> tables;
    for (const auto& level : db()->getAllLevelInfos()) {
        ASSERT_EQ(level.enemyGeneralTables.size(), 3u) << level.levelId;
        ASSERT_EQ(level.enemySoldiers.size(), 3u) << level.levelId;
        ASSERT_EQ(level.enemySoldierLevels.size(), 3u) << level.levelId;
        ASSERT_GE(level.enemyGeneralIds[1], 1000) << level.levelId;  // the story's enemy speaker
        tables.insert(level.enemyGeneralTables.begin(), level.enemyGeneralTables.end());
        tables.insert(level.reinforcementTables.begin(), level.reinforcementTables.end());
    }
    // The exact set is expected: a level naming another table fails here even if that table would
    // load.
    EXPECT_EQ(tables, (std::set<std::string>{"S1", "1003", "1004"}));
    for (const auto& name : tables) {
        EXPECT_EQ(db()->getEnemyGeneralPropertyDatas(name).size(), 600u) << name;
    }
    const auto last = db()->getAllLevelInfos().back();
    EXPECT_EQ(last.levelId, 552);
    // Compared as text because the 25 digits exceed a 64-bit integer and would lose digits in a
    // double.
    EXPECT_EQ(last.coins.toString(), "1925266157826296549317015");
    EXPECT_EQ(capture.sink().lines(), std::vector<std::string>{});
}

TEST_F(PackagedGameDataTest, CitiesOwnSixLevelsAndTheirEliteLevelsSplitAtPlus) {
    const auto cities = db()->getAllCityInfos();
    for (const auto& city : cities) {
        ASSERT_EQ(city.normalLevelIds.size(), 6u) << city.cityId;
        // Level ids run on from city to city. City 2 starts at 6 * 2 - 5 = 7 and has elite levels
        // 4, 5 and 6; city 92 starts at 547, so its six levels end at 552, the last level id.
        EXPECT_EQ(city.normalLevelIds.front(), 6 * city.cityId - 5);
        EXPECT_EQ(city.eliteLevelIds, (std::vector<int>{3 * city.cityId - 2, 3 * city.cityId - 1, 3 * city.cityId}));
        EXPECT_EQ(city.maskColour.size(), 3u);
        EXPECT_FALSE(city.neighbourCityIds.empty()) << city.cityId;
    }
    const auto teams = db()->getInitTeamInfos();
    EXPECT_TRUE(teams.front().initialCityIds.empty());  // the player starts with nothing
    EXPECT_EQ(teams[1].initialCityIds.front(), 1);      // force 2 holds the tutorial's city 1
}

TEST_F(PackagedGameDataTest, GeneralListsHoldTheEntriesTheRulesIndex) {
    for (const auto& general : db()->getMyGeneralOverviewDatas()) {
        EXPECT_EQ(general.skillLadder.size(), 10u) << general.generalId;
        EXPECT_EQ(general.skillNames.size(), general.skillLadder.size()) << general.generalId;
        EXPECT_EQ(general.skillNumbers.size(), 2u) << general.generalId;
        EXPECT_EQ(general.weaponKinds.size(), 3u) << general.generalId;
        EXPECT_EQ(general.weaponValues.size(), 3u) << general.generalId;
        EXPECT_EQ(general.weaponPrices.size(), 3u) << general.generalId;
        EXPECT_EQ(general.weaponFrames.size(), 3u) << general.generalId;
        // The animation row is found by the general's name, so the two tables must spell it alike.
        // General 3, for instance, must give 1103.
        EXPECT_EQ(db()->queryBattleAnimationID(general.name), 1100 + general.generalId) << general.name;
    }
    for (const auto& minister : db()->getMinisterDatas()) {
        // The prefix has to end in the underscore, as only the number and extension are appended.
        // Minister 4 gives dynasty_ani_minister_4_1.png; minister 0 has a differently named set.
        EXPECT_EQ(minister.kowtowAni.prefix + "1.png",
                  minister.ministerId == 0 ? "dynasty_ani_sodrun_1.png"
                                           : "dynasty_ani_minister_" + std::to_string(minister.ministerId) + "_1.png");
    }
}

namespace {

// The game's formatter fills the text with exactly these values: it accepts them all and refuses
// the text when the last one is missing.
void expectFilledExactly(const std::string& text, std::vector<FormatArg> values) {
    // The list is taken by value, so dropping the last entry leaves the caller's untouched. It
    // must hold at least one value, because pop_back on an empty vector is undefined.
    EXPECT_TRUE(TextFormatter::accepts(text, values)) << text;
    values.pop_back();
    EXPECT_FALSE(TextFormatter::accepts(text, values)) << text << " needs fewer values than the game fills";
}

}  // namespace

// The values are samples; which rows take one, two or three of them is what counts. A loop over an
// empty table would check nothing, so this case leans on the row counts pinned in the first one.
TEST_F(PackagedGameDataTest, DataFormatTextsTakeExactlyTheValuesTheGameFills) {
    for (const auto& skill : db()->getMinisterSkillInfoDatas()) {
        if (skill.skillId == 7) {
            expectFilledExactly(skill.text, {0.05, 1.5});
        } else {
            expectFilledExactly(skill.text, {25.0});
        }
    }
    for (const auto& skill : db()->getArtifactDatas()) {
        // Only rows with value 1 can take more than one entry: ids 13 to 16 take two, ids from 17
        // up take three. Every other row, including value 1 with an id below 13, takes one.
        if (skill.value == 1 && skill.skillId >= 13 && skill.skillId <= 16) {
            expectFilledExactly(skill.text, {"500+20.0%", 8});
        } else if (skill.value == 1 && skill.skillId >= 17) {
            expectFilledExactly(skill.text, {"500+20.0%", "30%", 8});
        } else {
            expectFilledExactly(skill.text, {"500"});
        }
    }
    for (const auto& event : db()->getActiveEventData()) {
        expectFilledExactly(event.text, {"100"});
    }
    for (const auto& row : db()->getStoreData()) {
        if (row.storeId == 1 || row.storeId == 2) {
            ASSERT_FALSE(row.descriptions.empty());
            expectFilledExactly(row.descriptions.front(), {"1.00M"});
        }
    }
}

// The archive's value ranges follow the tables the values index: a stored level or index past
// them is read as the last one the game data has, never as one it lacks.
TEST_F(PackagedGameDataTest, ArchiveValueRangesEndWhereTheTablesTheyIndexEnd) {
    GameDatabase* d = db();
    const auto high = [](ArchiveKey key) { return ArchiveKeyTable::get(key).values.high; };
    // Signed, so that the size(...) - 1 bounds below give -1 for an empty table instead of
    // wrapping to a huge number.
    const auto size = [](const auto& rows) { return static_cast<long long>(rows.size()); };
    EXPECT_EQ(high(ArchiveKey::CurrentUnlockedStateID), size(d->getStateInfos()));
    const std::vector<CityInfo> cities = d->getAllCityInfos();
    // One past the last city, 93 for 92 cities, whereas the occupied cities on the next line end
    // at 92.
    EXPECT_EQ(high(ArchiveKey::CurrentUnlockedCityID), size(cities) + 1);
    EXPECT_EQ(high(ArchiveKey::TeamOccupiedCities), size(cities));
    for (const CityInfo& city : cities) {
        ASSERT_FALSE(city.normalLevelIds.empty());
        // The stored index is a position within the city, not a level id: city 2 holds ids 7 to
        // 12, and 12 - 7 + 1 = 6.
        EXPECT_EQ(high(ArchiveKey::CurrentUnlockedLevelIndex), city.normalLevelIds.back() - city.normalLevelIds.front() + 1);
        EXPECT_EQ(high(ArchiveKey::CurrentUnlockedEliteLevelIndex), size(city.eliteLevelIds)) << city.cityId;
    }
    EXPECT_EQ(high(ArchiveKey::CurrentCourtLevel), size(d->getCourtLevelData()));
    EXPECT_EQ(high(ArchiveKey::CurrentCourtStep), size(d->getCourtStepData()));
    for (const auto& ladder : d->getMinisterConsumeData()) EXPECT_EQ(high(ArchiveKey::MinisterLevel), size(ladder));
    EXPECT_EQ(high(ArchiveKey::SoldierLevelInfantry), size(d->getSoldierBaseDatas(0)));
    // Train levels count from 1 and soldier tables from 0, hence the - 1: a range ending at 4
    // reads table 3, which must have rows.
    EXPECT_FALSE(d->getSoldierBaseDatas(static_cast<int>(high(ArchiveKey::SoldierTrainLevelInfantry)) - 1).empty());
    EXPECT_EQ(high(ArchiveKey::GeneralLevel), size(d->getMyGeneralPropertyDatas(GENERAL_TYPES(0))));
    for (const MyGeneralOverviewData& general : d->getMyGeneralOverviewDatas()) {
        EXPECT_EQ(high(ArchiveKey::GeneralArtifactLevel), size(general.skillLadder)) << general.generalId;
    }
    // These levels start at 0, which has a row of its own, so the highest is one less than the row
    // count: 6 rows give 5, and the 21 technology rows below give 20.
    EXPECT_EQ(high(ArchiveKey::GeneralAwakeningLevel), size(d->getGeneralAwakenData()) - 1);
    EXPECT_EQ(high(ArchiveKey::StateTechnologyLevel), size(d->getStateTechnologyData(StateTechnologyType(0))) - 1);
    for (const AchievementScrollList& kind : d->getAchievementScroll()) {
        // One bound serves all kinds, so every kind must have the same value2.
        EXPECT_EQ(high(ArchiveKey::AchievementLevel), kind.value2) << kind.kindId;
    }
    for (const HaremData& lady : d->getHaremDataVec()) {
        ASSERT_FALSE(lady.starBounds.empty());
        EXPECT_EQ(high(ArchiveKey::HaremIntimacy), static_cast<long long>(lady.starBounds.back())) << lady.haremId;
    }
    EXPECT_EQ(high(ArchiveKey::DefLevel), size(d->getDefCampDataVec()));
    EXPECT_EQ(ArchiveKeyTable::get(ArchiveKey::MinistersCooldownRemainTimes).values.maxItems, size(d->getMinisterDatas()));
}

// The archive's id ranges are the ids the game data numbers (cities, elite battle kinds,
// achievement kinds and levels, generals, ministers, ladies, defence kinds), so the columns
// the ranges allow are the most the game data can produce (ArchiveColumnsTest stores them all).
TEST_F(PackagedGameDataTest, ArchiveIdRangesAreTheIdsTheGameDataNumbers) {
    GameDatabase* d = db();
    const auto ids = [](ArchiveKey key) { return ArchiveKeyTable::get(key).ids; };
    const auto subIds = [](ArchiveKey key) { return ArchiveKeyTable::get(key).subIds; };
    // A set is sorted, so its first and last elements are the lowest and highest id. It must not
    // be empty, as both are dereferenced.
    const auto rangeOf = [](const std::set<int>& numbers) { return std::make_pair(*numbers.begin(), *numbers.rbegin()); };
    const auto pairOf = [](const ArchiveIdRange& range) { return std::make_pair(range.first, range.last); };

    std::set<int> cities;
    for (const CityInfo& city : d->getAllCityInfos()) cities.insert(city.cityId);
    // A range records only its two ends, so a missing id between them would go unnoticed below.
    // Ids 1 to 92 pass because 92 - 1 + 1 equals the 92 found.
    ASSERT_EQ(static_cast<int>(cities.size()), *cities.rbegin() - *cities.begin() + 1) << "city ids leave gaps";
    for (ArchiveKey key : {ArchiveKey::CurrentUnlockedLevelIndex, ArchiveKey::CurrentUnlockedEliteLevelIndex,
                           ArchiveKey::EliteFirstClear, ArchiveKey::DefLevel}) {
        EXPECT_EQ(pairOf(ids(key)), rangeOf(cities)) << ArchiveKeyTable::get(key).pattern;
    }
    std::set<int> eliteKinds;
    for (const LevelInfo& level : d->getEliteLevelInfos()) eliteKinds.insert(level.battleMode);
    ASSERT_FALSE(eliteKinds.empty());
    EXPECT_EQ(pairOf(subIds(ArchiveKey::EliteFirstClear)), rangeOf(eliteKinds));
    EXPECT_EQ(subIds(ArchiveKey::DefLevel).size(), 4);  // camp, wall, arrow tower, moat

    std::set<int> achievementKinds;
    std::set<int> achievementLevels;
    for (const AchievementScrollList& kind : d->getAchievementScroll()) {
        achievementKinds.insert(kind.kindId);
        // Levels run from 1 to the kind's value2; the set merges the kinds, so the highest one
        // decides the end of the range.
        for (int level = 1; level <= kind.value2; ++level) achievementLevels.insert(level);
    }
    EXPECT_EQ(pairOf(ids(ArchiveKey::GotAchievementReward)), rangeOf(achievementKinds));
    EXPECT_EQ(pairOf(subIds(ArchiveKey::GotAchievementReward)), rangeOf(achievementLevels));
    // These three compare how many ids there are, not which id comes first or last.
    EXPECT_EQ(ids(ArchiveKey::GeneralLevel).size(), static_cast<int>(d->getMyGeneralOverviewDatas().size()));
    EXPECT_EQ(ids(ArchiveKey::MinisterLevel).size(), static_cast<int>(d->getMinisterDatas().size()));
    EXPECT_EQ(ids(ArchiveKey::HaremIntimacy).size(), static_cast<int>(d->getHaremDataVec().size()));
}

// The build keys the archive template with the game data's salt: a first start derives one page
// key for both files.
TEST(PackagedSaltTest, AFirstStartDerivesOneKeyForTheGameDataAndTheNewArchive) {
    DatabaseFixture fixture;
    for (const char* name : {GameDatabase::kGamePlayFileName, GameDatabase::kArchiveFileName}) {
        fs::copy_file(fs::path(QUINDAR_GAMEDATA_DIR) / name, fixture.packageDir() / name);
    }
    // SQLCipher keeps the salt in the first bytes of the file. This is read before start(), so it
    // compares the files as packaged.
    EXPECT_EQ(DatabaseFixture::firstBytes(fixture.packageDir() / GameDatabase::kArchiveFileName, DerivedKeyCache::kSaltLength),
              DatabaseFixture::firstBytes(fixture.packageDir() / GameDatabase::kGamePlayFileName, DerivedKeyCache::kSaltLength));
    // Must come before start(): a key left in the cache by an earlier case could be reused, and
    // the count below would not stand for this start alone.
    DerivedKeyCache::clear();
    fixture.start();
    // With the same salt the second file finds the key derived for the first; differing salts
    // would need two derivations.
    EXPECT_EQ(DerivedKeyCache::derivationCount(), 1);
    EXPECT_EQ(GameDatabase::getInstance()->getValueForKeyFromGamePlay("InitialDiamond", "T_Assets", 1), "50");
    // Reading the game data above, then writing and reading back an archive value, shows that both
    // files really open with that one key.
    EXPECT_TRUE(GameDatabase::getInstance()->setGameAValueForKey("kCoins", "5"));
    EXPECT_EQ(GameDatabase::getInstance()->getValueForKeyFromGameA("kCoins", ""), "5");
}
