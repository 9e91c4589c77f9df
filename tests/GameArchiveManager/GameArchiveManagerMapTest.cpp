/*
 * Checks how the game archive stores campaign progress as text under named keys and what follows
 * from a write. The suites are aliases of one fixture, which supplies `archive_`, `stored` for the
 * raw text under a key, `storeRaw` for planting text and `restart` for a new run. Passing a city's
 * sixth level is the longest path: observers and rewards run, the city changes hands, the frontier
 * moves on and the index is written. Rewards and reports live in singletons outside the archive,
 * so many tests compare with a count read beforehand. Observers are stack objects registered by
 * address and must be removed before their test ends.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "Common/MessageLayer.h"
#include "Common/SceneManager.h"
#include "Common/ShieldingLayer.h"
#include "GameArchiveManager/ArchiveTransaction.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GameArchiveManager/MapFixture.h"
#include "GamePlayData/AssetsAwakenDan.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/GamePlayData.h"
#include "MainScreen/HaremManager.h"
#include "Map/ForcesWarManager.h"
#include "Task/AchievementManager/AchievementManager.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "Store/SpecialNoteLayer.h"
#include "s2d/Log.h"
#include "s2d/NotificationCenter.h"
#include "s2d/WallClock.h"
#include "testkit/Harness.h"

namespace {

using V = std::vector<int>;
using MapProgressionTest = MapTest;

// A computer force took city 1 back (index 5) while the frontier had moved on to city 3.
TEST_F(MapProgressionTest, EachStateKeepsItsOwnFrontierCity) {
    // Each state has its own key, so writing states 1 and 2 leaves state 3 alone. A state with
    // nothing stored reads as city 1.
    archive_->setCurrentUnlcokedCityID(1, 3);
    archive_->setCurrentUnlcokedCityID(2, 5);
    EXPECT_EQ(archive_->getCurrentUnlockedCityID(1), 3);
    EXPECT_EQ(archive_->getCurrentUnlockedCityID(2), 5);
    EXPECT_EQ(archive_->getCurrentUnlockedCityID(3), 1);
}

TEST_F(MapProgressionTest, EliteIndexOnlyWritesItsKey) {
    // The recorder is registered only to prove silence: index 3 finishes the elite levels, yet no
    // city may be reported as taken, unlike the plain index reaching 6.
    OccupyRecorder occupied;
    archive_->addOccupyACityObserver(&occupied);
    // All three elite levels of the city passed: no completion rule runs for them.
    archive_->setCurrentUnlockedEliteLevelIndex(1, 3);
    EXPECT_EQ(stored("kCurrentUnlocked_1_EliteLevelIndex"), "3");
    EXPECT_EQ(archive_->getCurrentUnlockedEliteLevelIndex(1), 3);
    EXPECT_TRUE(occupied.calls.empty());
    archive_->removeOccupyACityObserver(&occupied);
}

using CityOccupationTest = MapTest;

// Keeps the general numbers in the order they are announced, so a test can check both which
// general got fragments and that a repeat taking announced nothing more.
class DebrisRecorder : public AssetsGotDebrisProtocol {
public:
    void onBattleGotDebris(int general) override { generals.push_back(general); }
    V generals;
};

using TerritoryTest = MapTest;

TEST_F(TerritoryTest, ListsAreStoredWithoutZerosJoinedByMinus) {
    // Zeros are dropped on writing, so {0, 7, 0, 9} becomes "7-9". An empty list is stored as an
    // empty text, which is not the same as a key that was never written.
    archive_->setTeamOccupiedCities(static_cast<TeamType>(3), {0, 7, 0, 9});
    EXPECT_EQ(stored("Team_3_OccupiedCities"), "7-9");
    archive_->setTeamOccupiedCities(static_cast<TeamType>(3), {});
    EXPECT_EQ(stored("Team_3_OccupiedCities"), "");
}

TEST_F(TerritoryTest, UnknownForceNumbersAreRefused) {
    s2d::ScopedLogCapture log;
    // 0 and 13 lie just outside the twelve slots the target list has. Reading such a force gives
    // an empty list, and writing one must leave no key behind.
    EXPECT_TRUE(archive_->getTeamOccupiedCities(static_cast<TeamType>(0)).empty());
    EXPECT_TRUE(archive_->getTeamOccupiedCities(static_cast<TeamType>(13)).empty());
    archive_->setTeamOccupiedCities(static_cast<TeamType>(13), {1});
    EXPECT_EQ(stored("Team_13_OccupiedCities"), "<none>");
}

TEST_F(TerritoryTest, AfterTheTutorialThePlayersListIsRebuiltFromProgress) {
    // Frontier city 3 means cities 1 and 2 are behind the player, so the rebuilt list is every
    // city below the frontier. The result is also written out as "1-2", not just returned.
    archive_->setCurrentUnlcokedCityID(1, 3);
    archive_->setTutorialCount(26);
    EXPECT_EQ(archive_->getTeamOccupiedCities(eTeamType_Player), (V{1, 2}));
    EXPECT_EQ(stored("Team_1_OccupiedCities"), "1-2");
}

// Lists never stored derive from the tutorial counter and the frontier; the held-city lists the
// archive keeps in memory follow both.
TEST_F(TerritoryTest, ListsNeverStoredFollowTheTutorialCounterAndTheFrontier) {
    archive_->setCurrentUnlcokedCityID(1, 3);
    // Reading before the counter changes matters: the archive has now worked out an empty list
    // once, and that answer must not survive `setTutorialCount`. With the counter still at its
    // start, a frontier of 3 gives the player nothing.
    EXPECT_TRUE(archive_->getTeamOccupiedCities(eTeamType_Player).empty());
    archive_->setTutorialCount(26);
    EXPECT_EQ(archive_->getTeamOccupiedCities(eTeamType_Player), (V{1, 2}));
}

TEST_F(TerritoryTest, AfterTheTutorialTheNeverStoredListFollowsTheFrontier) {
    archive_->setTutorialCount(26);
    // The mirror case: the tutorial is over but the frontier is still city 1, so no city lies
    // below it. The list read here must be worked out again once the frontier becomes 3.
    EXPECT_TRUE(archive_->getTeamOccupiedCities(eTeamType_Player).empty());
    archive_->setCurrentUnlcokedCityID(1, 3);
    EXPECT_EQ(archive_->getTeamOccupiedCities(eTeamType_Player), (V{1, 2}));
}

TEST_F(TerritoryTest, AListWrittenInAScopeThatRollsBackReadsAsStoredBefore) {
    archive_->setTeamOccupiedCities(static_cast<TeamType>(4), {7, 8});
    {
        // Nothing commits the scope, so leaving the block undoes its writes. Reads inside still
        // see the new list {8}.
        ArchiveTransaction scope;
        archive_->setTeamOccupiedCities(static_cast<TeamType>(4), {8});
        EXPECT_EQ(archive_->getTeamOccupiedCities(static_cast<TeamType>(4)), V{8});
    }
    // Both the list and the lookup by city must come back. City 7 had left force 4 inside the
    // scope, so a holder remembered from there would make `getTeamTypeForCity` answer wrongly.
    EXPECT_EQ(archive_->getTeamOccupiedCities(static_cast<TeamType>(4)), (V{7, 8}));
    EXPECT_EQ(archive_->getTeamTypeForCity(7), static_cast<TeamType>(4));
}

TEST_F(TerritoryTest, TargetsKeepTheirZerosForEveryForce) {
    // With nothing stored the list still has twelve entries, all zero.
    EXPECT_EQ(archive_->getTeamFightCitys(), V(12, 0));
    // Position carries meaning here, so zeros must survive, unlike in the occupied lists. Dropping
    // them would store "5-9-16" and lose which slot each target belongs to.
    const V targets{0, 5, 0, 0, 9, 0, 0, 0, 0, 0, 0, 16};
    archive_->setTeamFightCitys(targets);
    EXPECT_EQ(stored("TeamFightCitys"), "0-5-0-0-9-0-0-0-0-0-0-16");
    EXPECT_EQ(archive_->getTeamFightCitys(), targets);
}

// Each computer force waits 1200 - 60 x its cities; force 2 holds 6, force 3 8, force 4 2.
TEST_F(TerritoryTest, ReportSlotsHoldTheirJsonTextUnchanged) {
    // A slot that was never written reads as this fixed empty report and not as an empty text, so
    // callers can parse the answer either way.
    EXPECT_EQ(archive_->getGrandData(19), R"({"atkTime":"2016","atkTeamID":0,"atkCityID":0,"isWin":0,"isRead":0})");
    // The apostrophe in the time and the two extra fields check that the text passes through the
    // store character for character, without being rebuilt from parsed fields.
    const std::string report = R"({"atkTime":"17'99","atkTeamID":3,"atkCityID":9,"isWin":0,"isRead":1,"enemyAtks":"1-2-3-4","myDefences":"0-0-0-0"})";
    archive_->setGrandData(4, report);
    EXPECT_EQ(stored("GrandData_4_type"), report);
    EXPECT_EQ(archive_->getGrandData(4), report);
}

TEST_F(TerritoryTest, AnUnreadableReportSlotReadsAsEmpty) {
    // The text breaks off after a comma, so it cannot be parsed. The reader logs the slot number
    // and falls back to the empty report.
    storeRaw("GrandData_2_type", "{\"atkTeamID\":3,");
    s2d::ScopedLogCapture log;
    EXPECT_EQ(archive_->getGrandData(2), R"({"atkTime":"2016","atkTeamID":0,"atkCityID":0,"isWin":0,"isRead":0})");
    EXPECT_TRUE(log.sink().containsSubstring("war report slot 2 is unreadable"));
    // Slot 19 is readable in the test above, while 20 is already past the end and the write is
    // refused.
    archive_->setGrandData(20, "{}");
    EXPECT_EQ(stored("GrandData_20_type"), "<none>");

    // A stored text nested deeper than any stack reads as empty too, without a crash.
    storeRaw("GrandData_3_type", std::string(130000, '['));
    EXPECT_EQ(archive_->getGrandData(3), R"({"atkTime":"2016","atkTeamID":0,"atkCityID":0,"isWin":0,"isRead":0})");
}

using DefenceTest = MapTest;

TEST_F(DefenceTest, AddingLevelsWritesTheSum) {
    // A level that was never stored reads as 1, so adding 10 writes 11 and not 10. For this city
    // the sum is neither capped on writing nor on reading.
    EXPECT_EQ(archive_->getDefLevelByType(5, eDefType_Camp), 1);
    archive_->addDefLevelByType(5, eDefType_Camp, 10);
    EXPECT_EQ(stored("KDef5_0"), "11");
    EXPECT_EQ(archive_->getDefLevelByType(5, eDefType_Camp), 11);
}

// With the player holding no city the span is -5..5 generals and -500..500 soldiers: level 1
// (all 0) is 0.5, level 2 (the wall at 499) 0.999, level 3 (all below) 0.
TEST_F(DefenceTest, ObserversAreHeldOnceAndRemovingAnAbsentOneChangesNothing) {
    DefenceRecorder first;
    DefenceRecorder second;
    archive_->addGameDefUpgObserver(&first);
    // The second add of the same observer must be ignored; otherwise the next write would reach it
    // twice and the count would be 2.
    archive_->addGameDefUpgObserver(&first);
    archive_->removeGameDefUpgObserver(&second);
    archive_->setDefLevelByType(5, eDefType_Wall, 2);
    EXPECT_EQ(first.calls.size(), 1u);
    // One removal is enough even after two adds. The count stays at 1 through the next write,
    // which shows that no second entry was left.
    archive_->removeGameDefUpgObserver(&first);
    archive_->setDefLevelByType(5, eDefType_Wall, 3);
    EXPECT_EQ(first.calls.size(), 1u);
    // Type 4 is not a valid defence type: the write is dropped and no key appears.
    archive_->setDefLevelByType(5, static_cast<DefType>(4), 3);
    EXPECT_EQ(stored("KDef5_4"), "<none>");
}

// An observer that removes another while being told: the removed one is not called after.
class RemovingObserver : public GameDefUpgProtocol {
public:
    // Counts itself before removing the other, so the call total shows who was reached even when
    // the other is taken off the list in mid-round.
    void onGameDefUpg(int, int) override {
        ++calls;
        GameArchiveManager::getInstance()->removeGameDefUpgObserver(other);
    }
    // Has to be set before the observer is registered, because the callback passes it on without a
    // check.
    GameDefUpgProtocol* other = nullptr;
    int calls = 0;
};

TEST_F(DefenceTest, AnObserverRemovedDuringTheCallsIsNotCalledAfterwards) {
    RemovingObserver a;
    RemovingObserver b;
    a.other = &b;
    b.other = &a;
    archive_->addGameDefUpgObserver(&a);
    archive_->addGameDefUpgObserver(&b);
    archive_->setDefLevelByType(5, eDefType_Wall, 2);
    // Each would remove the other, so whichever is told first silences the second. Checking the
    // sum keeps the test independent of the order in which observers are called.
    EXPECT_EQ(a.calls + b.calls, 1);
    // One of the two is already gone by now. Removing an absent observer changes nothing, so both
    // can be removed without knowing which one ran.
    archive_->removeGameDefUpgObserver(&a);
    archive_->removeGameDefUpgObserver(&b);
}

using GeneralProgressionTest = MapTest;

TEST_F(GeneralProgressionTest, FragmentCitiesKeepTheirZerosAndAnEmptyListReadsAsZero) {
    const auto general = static_cast<GENERAL_TYPES>(15);
    // A general with no stored cities reads as a list holding a single 0, not as an empty list.
    // The zero is therefore part of the list and is kept when written, as in "0-12-30".
    EXPECT_EQ(archive_->getGotDebrisCityID(general), V{0});
    archive_->setGotDebrisCityID(general, {0, 12, 30});
    EXPECT_EQ(stored("GotDebrisCityID_15_type"), "0-12-30");
    EXPECT_EQ(archive_->getGotDebrisCityID(general), (V{0, 12, 30}));
    archive_->setGotDebrisCityID(general, {});
    // The empty list is stored as an empty text, but reading it gives {0} again, so write and read
    // are not symmetric for this one value.
    EXPECT_EQ(stored("GotDebrisCityID_15_type"), "");
    EXPECT_EQ(archive_->getGotDebrisCityID(general), V{0});
}

TEST_F(GeneralProgressionTest, LanesAndFirstClearFlagsRoundTrip) {
    archive_->setHistorySquadData(eSquadType_1, static_cast<GENERAL_TYPES>(7));
    EXPECT_EQ(archive_->getHistorySquadData(eSquadType_1), 7);
    archive_->setHistorySquadData(eSquadType_1, eGeneralType_None);
    // An empty lane is stored as -1, so it cannot be confused with a general's number.
    EXPECT_EQ(stored("HistorySquad_1_Data"), "-1");
    archive_->setEliteEveryCheckPointFirstIn(9, static_cast<BattleType>(2), 1);
    EXPECT_EQ(stored("City_9_BattleType_2"), "1");
    EXPECT_EQ(archive_->isEliteEveryCheckPointFirstIn(9, static_cast<BattleType>(2)), 1);
    archive_->setGeneralAwakeningLevel(static_cast<GENERAL_TYPES>(7), 3);
    EXPECT_EQ(archive_->getGeneralAwakeningLevel(static_cast<GENERAL_TYPES>(7)), 3);
}


TEST_F(MapProgressionTest, PassingTheSixthLevelOfACityCompletesItAndStoresTheIndexLast) {
    OccupyRecorder occupied;
    archive_->addOccupyACityObserver(&occupied);
    const BigInteger achieved = AchievementManager::getInstance()->getCurrentOccupyCityNum();

    // Indices 1 to 5 only record progress. The stage number is (city - 1) x 6 + index + 1, so city
    // 1 at index 5 gives 6.
    for (int index = 1; index <= 5; ++index) archive_->setCurrentUnlockedLevelIndex(1, index);
    EXPECT_TRUE(occupied.calls.empty());
    EXPECT_EQ(archive_->getCurrentStageID(), 6);
    archive_->setCurrentUnlockedLevelIndex(1, 6);

    ASSERT_EQ(occupied.calls.size(), 1u);
    EXPECT_EQ(occupied.calls[0].state, 1);
    EXPECT_EQ(occupied.calls[0].city, 1);
    EXPECT_TRUE(occupied.calls[0].taken);
    // The observer still reads index 5 while being told, which proves the order: the completion
    // work runs first and the index 6 is written last.
    EXPECT_EQ(occupied.calls[0].indexSeen, 5);
    EXPECT_EQ(stored("kCurrentUnlocked_1_LevelIndex"), "6");
    EXPECT_EQ(stored("kCurrentUnlocked_1_CityID"), "2");
    EXPECT_EQ(archive_->getCurrentUnlockedCityID(1), 2);
    EXPECT_EQ(archive_->getTeamOccupiedCities(eTeamType_Player), V{1});
    // Force ZhangJiao gives up city 1 as the player gains it, leaving 2 to 6. A city is held by
    // one force at a time.
    EXPECT_EQ(archive_->getTeamOccupiedCities(eTeamType_ZhangJiao), (V{2, 3, 4, 5, 6}));
    EXPECT_EQ(AchievementManager::getInstance()->getCurrentOccupyCityNum(), achieved + 1);
    // The frontier is now city 2 with no level passed: (2 - 1) x 6 + 0 + 1 = 7.
    EXPECT_EQ(archive_->getCurrentStageID(), 7);
    archive_->removeOccupyACityObserver(&occupied);
}

TEST_F(MapProgressionTest, CompletingTheLastCityOfAStateOpensTheNextAtTheSameCity) {
    UnlockRecorder unlocked;
    archive_->addUnlockStateObserver(&unlocked);
    archive_->setCurrentUnlcokedCityID(1, 3);
    // City 3 closes state 1. State 2 opens and starts at city 4, and state 1's own frontier also
    // moves to 4, past its last city.
    archive_->setCurrentUnlockedLevelIndex(3, 6);
    EXPECT_EQ(unlocked.states, V{2});
    EXPECT_EQ(stored("kCurrentUnlockedStateID"), "2");
    EXPECT_EQ(archive_->getCurrentUnlockedStateID(), 2);
    EXPECT_EQ(stored("kCurrentUnlocked_2_CityID"), "4");
    EXPECT_EQ(stored("kCurrentUnlocked_1_CityID"), "4");
    // City 4 with no level passed is 3 x 6 + 1 = 19, the same as 4 x 6 - 5.
    EXPECT_EQ(archive_->getCurrentStageID(), 4 * 6 - 5);
    archive_->removeUnlockStateObserver(&unlocked);
}

TEST_F(MapProgressionTest, TheLastStateOpensNoFurtherState) {
    UnlockRecorder unlocked;
    archive_->addUnlockStateObserver(&unlocked);
    archive_->setCurrentUnlockedStateID(13);
    // City 16 is the last city of state 13, the last state. Its frontier still moves on to 17, but
    // no state 14 is opened, announced or given a key.
    archive_->setCurrentUnlcokedCityID(13, 16);
    archive_->setCurrentUnlockedLevelIndex(16, 6);
    EXPECT_TRUE(unlocked.states.empty());
    EXPECT_EQ(archive_->getCurrentUnlockedStateID(), 13);
    EXPECT_EQ(stored("kCurrentUnlocked_13_CityID"), "17");
    EXPECT_EQ(stored("kCurrentUnlocked_14_CityID"), "<none>");
    archive_->removeUnlockStateObserver(&unlocked);
}

TEST_F(MapProgressionTest, IndexIsClampedToSixAndBelowTheCountTriggersNothing) {
    OccupyRecorder occupied;
    archive_->addOccupyACityObserver(&occupied);
    archive_->setCurrentUnlcokedCityID(1, 2);
    archive_->setCurrentUnlockedLevelIndex(2, 5);
    EXPECT_TRUE(occupied.calls.empty());
    // 9 is cut down to 6 before it is stored and still counts as passing the city, so the observer
    // hears of it exactly once.
    archive_->setCurrentUnlockedLevelIndex(2, 9);
    EXPECT_EQ(stored("kCurrentUnlocked_2_LevelIndex"), "6");
    EXPECT_EQ(occupied.calls.size(), 1u);
    archive_->removeOccupyACityObserver(&occupied);
}

TEST_F(MapProgressionTest, WinningBackALostCityNeverMovesTheFrontierBack) {
    archive_->setCurrentUnlockedLevelIndex(1, 6);
    archive_->setCurrentUnlockedLevelIndex(2, 6);
    ASSERT_EQ(archive_->getCurrentUnlockedCityID(1), 3);
    // The other force takes city 1 back while the frontier is already at 3. The index is then put
    // back to 5 so that the city can be completed a second time.
    archive_->occupyCity(eTeamType_ZhangJiao, 1);
    archive_->setCurrentUnlockedLevelIndex(1, 5);

    // Registered only now, so the completions used as setup are not counted.
    OccupyRecorder occupied;
    archive_->addOccupyACityObserver(&occupied);
    archive_->setCurrentUnlockedLevelIndex(1, 6);
    EXPECT_EQ(occupied.calls.size(), 1u);
    // Completing city 1 would normally set the frontier to 2. It stays at 3 because the frontier
    // only ever grows, while the city itself does return to the player.
    EXPECT_EQ(archive_->getCurrentUnlockedCityID(1), 3);
    EXPECT_EQ(stored("kCurrentUnlocked_1_CityID"), "3");
    EXPECT_EQ(archive_->getTeamTypeForCity(1), eTeamType_Player);
    archive_->removeOccupyACityObserver(&occupied);
}

TEST_F(CityOccupationTest, PlainCityTakenAddsItsPillsCountsItAndTellsTheObservers) {
    OccupyRecorder occupied;
    archive_->addOccupyACityObserver(&occupied);
    const BigInteger pills = AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber();
    const BigInteger daily = ActiveEventManager::getInstance()->getCurrentOccupyCityNum();
    const size_t reports = ForcesWarManager::getInstance()->getDebrisJsonData().size();

    // The arguments are state, city and whether the player took it. Despite its name the call also
    // grants rewards: city 4 gives 5 pills and one daily count, but no fragments and so no war
    // report.
    archive_->messageAllOccupyCityObservers(1, 4, true);
    EXPECT_EQ(AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber(), pills + 5);
    EXPECT_EQ(ActiveEventManager::getInstance()->getCurrentOccupyCityNum(), daily + 1);
    EXPECT_EQ(ForcesWarManager::getInstance()->getDebrisJsonData().size(), reports);
    ASSERT_EQ(occupied.calls.size(), 1u);
    EXPECT_TRUE(occupied.calls[0].taken);
    archive_->removeOccupyACityObserver(&occupied);
}

TEST_F(CityOccupationTest, FirstTakingOfAFragmentCityGrantsFragmentsAndAWonReport) {
    // The clock is fixed in milliseconds, while the report stores whole seconds: 1798280100000
    // becomes "1798280100".
    s2d::ScopedWallClock clock(std::make_shared<s2d::ManualWallClock>(1798280100000LL));
    DebrisRecorder debris;
    AssetsBattle::getInstance()->addGotDebrisGeneralObserver(&debris);
    const BigInteger pills = AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber();
    const size_t reports = ForcesWarManager::getInstance()->getDebrisJsonData().size();

    archive_->messageAllOccupyCityObservers(1, 2, true);
    EXPECT_EQ(AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber(), pills + 30);
    // The flag describes the latest taking: true after this first one, false after the repeat
    // below.
    EXPECT_TRUE(GamePlayData::getInstance()->getIsFirstPlay());
    EXPECT_EQ(archive_->getGeneralHasDebrisNumber(static_cast<GENERAL_TYPES>(5)), 4);
    // The list starts from its default {0} and city 2 is appended, giving "0-2". The repeat taking
    // must not add the city again.
    EXPECT_EQ(stored("GotDebrisCityID_5_type"), "0-2");
    EXPECT_EQ(debris.generals, V{5});
    ASSERT_EQ(ForcesWarManager::getInstance()->getDebrisJsonData().size(), reports + 1);
    const DebrisJsonData report = ForcesWarManager::getInstance()->getDebrisJsonData().back();
    // The new report goes into the slot numbered by how many reports there were before, so the key
    // is built from the earlier count.
    EXPECT_EQ(stored("GrandData_" + std::to_string(reports) + "_type"),
              R"({"atkTime":"1798280100","atkTeamID":1,"atkCityID":2,"isWin":1,"isRead":0,)"
              R"("enemyAtks":"0-0-0-0","myDefences":"0-0-0-0"})");
    EXPECT_EQ(report.atkTime, "1798280100");
    EXPECT_EQ(report.atkTeamID, 1);
    EXPECT_EQ(report.atkCityID, 2);
    EXPECT_EQ(report.isWin, 1);
    EXPECT_EQ(report.isRead, 0);
    EXPECT_EQ(report.enemyAtks, "0-0-0-0");
    EXPECT_EQ(report.myDefences, "0-0-0-0");

    // The second taking adds the pills again and nothing that only the first one gives.
    archive_->messageAllOccupyCityObservers(1, 2, true);
    EXPECT_EQ(AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber(), pills + 60);
    EXPECT_FALSE(GamePlayData::getInstance()->getIsFirstPlay());
    EXPECT_EQ(archive_->getGeneralHasDebrisNumber(static_cast<GENERAL_TYPES>(5)), 4);
    EXPECT_EQ(stored("GotDebrisCityID_5_type"), "0-2");
    EXPECT_EQ(debris.generals, V{5});
    EXPECT_EQ(ForcesWarManager::getInstance()->getDebrisJsonData().size(), reports + 1);
    AssetsBattle::getInstance()->removeGotDebrisGeneralObserver(&debris);
}

TEST_F(CityOccupationTest, CityLostToAComputerForceOnlyReleasesItsLadyAndTellsTheObservers) {
    // The lady tied to city 2 is made owned first, since a release could not be seen otherwise.
    HaremManager::getInstance()->setHaremHaveEnable(static_cast<HaremType>(0), true);
    OccupyRecorder occupied;
    archive_->addOccupyACityObserver(&occupied);
    const BigInteger pills = AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber();
    const BigInteger daily = ActiveEventManager::getInstance()->getCurrentOccupyCityNum();

    archive_->messageAllOccupyCityObservers(1, 2, false);
    EXPECT_FALSE(HaremManager::getInstance()->getHaremRunningData(static_cast<HaremType>(0)).isHave);
    // Losing a city takes nothing back: pills and the daily count stay as they were, and only the
    // observers and the lady are affected.
    EXPECT_EQ(AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber(), pills);
    EXPECT_EQ(ActiveEventManager::getInstance()->getCurrentOccupyCityNum(), daily);
    ASSERT_EQ(occupied.calls.size(), 1u);
    EXPECT_FALSE(occupied.calls[0].taken);
    archive_->removeOccupyACityObserver(&occupied);
}

TEST_F(CityOccupationTest, TakingALadysCityMakesHerOwned) {
    archive_->messageAllOccupyCityObservers(1, 2, true);
    EXPECT_TRUE(HaremManager::getInstance()->getHaremRunningData(static_cast<HaremType>(0)).isHave);
}

TEST_F(TerritoryTest, DuringTheTutorialForcesHoldTheirStartingCitiesWithoutAWrite) {
    EXPECT_TRUE(archive_->getTeamOccupiedCities(eTeamType_Player).empty());
    // Force 4 starts with cities 7 and 8. They are worked out on reading, and the missing keys
    // show that a read alone stores nothing.
    EXPECT_EQ(archive_->getTeamOccupiedCities(static_cast<TeamType>(4)), (V{7, 8}));
    EXPECT_EQ(stored("Team_4_OccupiedCities"), "<none>");
    EXPECT_EQ(stored("Team_1_OccupiedCities"), "<none>");
}

// Each text is stored behind the archive's back, so each is read by a new run.
TEST_F(TerritoryTest, StoredListsAreReadAsStoredAndNoneCountsAsNeverStored) {
    // A stored empty text is a real answer, a force with no cities, and must not bring the
    // starting cities back. "NONE" does count as never stored and gives {7, 8}.
    storeRaw("Team_4_OccupiedCities", "");
    restart();
    EXPECT_TRUE(archive_->getTeamOccupiedCities(static_cast<TeamType>(4)).empty());
    storeRaw("Team_4_OccupiedCities", "NONE");
    restart();
    EXPECT_EQ(archive_->getTeamOccupiedCities(static_cast<TeamType>(4)), (V{7, 8}));
    // Parts that are not numbers and zeros are skipped, while the stored order is kept, so
    // "8-x-0-7" reads as {8, 7}.
    storeRaw("Team_4_OccupiedCities", "8-x-0-7");
    restart();
    EXPECT_EQ(archive_->getTeamOccupiedCities(static_cast<TeamType>(4)), (V{8, 7}));
}

TEST_F(TerritoryTest, OccupyingMovesTheCityFromItsHolderToTheEndOfTheTakersList) {
    archive_->setTeamOccupiedCities(eTeamType_Player, {3});
    // City 7 leaves force 4's starting list {7, 8} and is appended to the player's {3}, giving
    // "3-7".
    archive_->occupyCity(eTeamType_Player, 7);
    EXPECT_EQ(archive_->getTeamOccupiedCities(static_cast<TeamType>(4)), V{8});
    EXPECT_EQ(stored("Team_1_OccupiedCities"), "3-7");
    EXPECT_EQ(archive_->getTeamTypeForCity(7), eTeamType_Player);
    // Taking a city already held removes it and appends it again, so the list turns from "3-7"
    // into "7-3" without a duplicate.
    archive_->occupyCity(eTeamType_Player, 3);
    EXPECT_EQ(stored("Team_1_OccupiedCities"), "7-3");
}

TEST_F(TerritoryTest, ACityNoForceHoldsIsReportedAndOnlyAppended) {
    // Leaves city 7 without a holder. The lookup then logs an assertion and returns
    // `eTeamType_None`, and taking the city has no list to remove it from.
    archive_->setTeamOccupiedCities(static_cast<TeamType>(4), {8});
    s2d::ScopedLogCapture log;
    EXPECT_EQ(archive_->getTeamTypeForCity(7), eTeamType_None);
    EXPECT_TRUE(log.sink().containsSubstring("Assert failed"));
    archive_->occupyCity(static_cast<TeamType>(5), 7);
    EXPECT_EQ(stored("Team_5_OccupiedCities"), "7");
    EXPECT_EQ(archive_->getTeamTypeForCity(7), static_cast<TeamType>(5));
}

TEST_F(TerritoryTest, WarTimesDefaultPerForceWhenNothingOrOneCharacterIsStored) {
    // One entry per computer force, eleven in all. The first three come from starting cities: 1200
    // - 60 x 6 = 840, 1200 - 60 x 8 = 720 and 1200 - 60 x 2 = 1080; the others wait the full 1200.
    std::vector<long long> expected{840, 720, 1080};
    expected.resize(11, 1200);
    EXPECT_EQ(archive_->getNextTeamFightCooldownRemainTimes(), expected);
    // A stored text of one character is treated as nothing stored, so "5" gives the defaults and
    // not a list with a single 5.
    storeRaw("TeamFightCooldownRemainTimes", "5");
    EXPECT_EQ(archive_->getNextTeamFightCooldownRemainTimes(), expected);
    EXPECT_EQ(archive_->getCurrentTeamFightingCooldownTimes(), std::vector<long long>(11, 0));

    // 5000000000 does not fit in 32 bits, so the times must be carried as `long long` all the way.
    // Zeros are kept, and a list of three comes back with three entries instead of being filled up
    // to eleven.
    archive_->setNextTeamFightCooldownRemainTimes({5000000000LL, 0, 7});
    EXPECT_EQ(stored("TeamFightCooldownRemainTimes"), "5000000000-0-7");
    EXPECT_EQ(archive_->getNextTeamFightCooldownRemainTimes(), (std::vector<long long>{5000000000LL, 0, 7}));
    archive_->setCurrentTeamFightingCooldownTimes({25, 3});
    EXPECT_EQ(archive_->getCurrentTeamFightingCooldownTimes(), (std::vector<long long>{25, 3}));
}

TEST_F(DefenceTest, TheCapitalCountsAsFullyBuiltWhateverIsStored) {
    DefenceRecorder observer;
    archive_->addGameDefUpgObserver(&observer);
    archive_->setDefLevelByType(1, eDefType_ArrowTower, 5);
    // The write goes through unchanged and observers are told, but reading any level for city 1 is
    // answered separately: 5 is stored and 3 comes back.
    EXPECT_EQ(stored("KDef1_2"), "5");
    EXPECT_EQ(archive_->getDefLevelByType(1, eDefType_ArrowTower), 3);
    EXPECT_EQ(observer.calls.size(), 1u);
    archive_->removeGameDefUpgObserver(&observer);
}

TEST_F(DefenceTest, ObserversGetTheDefenceRateInWholePercentAfterTheWrite) {
    DefenceRecorder observer;
    archive_->addGameDefUpgObserver(&observer);
    // Pairs of wall-of-text-free inputs and results: the rate is cut to whole percent, not
    // rounded, so level 2 at 0.999 gives 99 and not 100.
    const std::pair<int, int> cases[] = {{1, 50}, {2, 99}, {3, 0}};
    for (const auto& [level, rate] : cases) {
        observer.calls.clear();
        archive_->setDefLevelByType(5, eDefType_Moat, level);
        ASSERT_EQ(observer.calls.size(), 1u) << level;
        EXPECT_EQ(observer.calls[0], std::make_pair(5, rate)) << level;
    }
    archive_->removeGameDefUpgObserver(&observer);
}

TEST_F(GeneralProgressionTest, SkillExperienceCrossesOneLevelPerCallWithCarryOverAndStopsAtTheTop) {
    const auto general = static_cast<GENERAL_TYPES>(5);
    // Emptied first because every level gained appends the general here; the checks below expect
    // exactly {5} and then {5, 5}.
    GamePlayData::getInstance()->setSkillUpgGeneral({});
    // The first level costs 100, so 250 reaches level 2 with 150 left. That would already pay for
    // the next level at 120, but one call raises at most one level.
    archive_->setGeneralArtifactValue(general, BigInteger(250));
    EXPECT_EQ(archive_->getCurrentGeneralArtifactLevel(general), 2);
    EXPECT_EQ(stored("General_5_ArtifactLevel"), "2");
    EXPECT_EQ(stored("General_5_ArtifactValue"), "150");
    EXPECT_EQ(GamePlayData::getInstance()->getSkillUpgGeneral(), V{5});

    // Passing the remainder back in triggers the next step: 150 - 120 = 30 at level 3.
    archive_->setGeneralArtifactValue(general, archive_->getGeneralArtifactValue(general));
    EXPECT_EQ(archive_->getCurrentGeneralArtifactLevel(general), 3);
    EXPECT_EQ(stored("General_5_ArtifactValue"), "30");
    EXPECT_EQ(GamePlayData::getInstance()->getSkillUpgGeneral(), (V{5, 5}));

    // Level 3 is the top. The new value is dropped entirely, so the stored 30 stays instead of
    // becoming 9999.
    archive_->setGeneralArtifactValue(general, BigInteger(9999));
    EXPECT_EQ(archive_->getCurrentGeneralArtifactLevel(general), 3);
    EXPECT_EQ(stored("General_5_ArtifactValue"), "30");
    EXPECT_EQ(archive_->getGeneralArtifactValue(general), 30);
}

TEST_F(GeneralProgressionTest, ExperienceBelowTheCostOnlyAccumulates) {
    const auto general = static_cast<GENERAL_TYPES>(5);
    // 99 is one short of the first cost of 100, so it is stored as it is and the level stays 1.
    archive_->setGeneralArtifactValue(general, BigInteger(99));
    EXPECT_EQ(archive_->getCurrentGeneralArtifactLevel(general), 1);
    EXPECT_EQ(stored("General_5_ArtifactValue"), "99");
}

// The three notices of a first taking open one after another through the dispatcher, each on
// its own backdrop, in the order they came: lady, pills, fragments.
TEST_F(CityOccupationTest, FirstTakingShowsTheLadyPillAndFragmentNoticesOneAfterAnother) {
    s2d::testkit::Harness harness;
    s2d::Scene* scene = harness.runScene();
    SceneManager* dispatcher = SceneManager::getInstance();
    s2d::RefPtr<s2d::Node> watcher(s2d::Node::create());
    int newDebris = 0;
    // The callback holds a reference to a local counter and is registered under `watcher`, so it
    // has to be removed before the test returns.
    s2d::NotificationCenter::getInstance()->addObserver(watcher.get(), [&](s2d::Ref*) { ++newDebris; }, "NC_NEW_DEBRIS");

    archive_->messageAllOccupyCityObservers(1, 2, true);
    EXPECT_EQ(newDebris, 1);
    // The notice on screen, alone on the dispatcher's one backdrop.
    const auto shown = [&]() -> s2d::Layer* {
        // Gives null unless there is exactly one backdrop and it sits directly on the scene. The
        // notice is the backdrop's last child. A null result also fails the casts below, so each
        // `ASSERT_NE` covers both the count and the type.
        const std::vector<ShieldingLayer*> backdrops = harness.findAll<ShieldingLayer>(scene);
        if (backdrops.size() != 1u || backdrops[0]->getParent() != scene) return nullptr;
        EXPECT_EQ(backdrops[0]->getLocalZOrder(), SceneManager::kShieldingZOrder);
        return dynamic_cast<s2d::Layer*>(backdrops[0]->getChildren().back());
    };
    auto* lady = dynamic_cast<MessageLayer*>(shown());
    ASSERT_NE(lady, nullptr);
    EXPECT_EQ(lady->getContent(), "获得后宫美女:貂蝉");
    EXPECT_EQ(lady->getTitle(), "友情提示");
    // Three notices were raised: one is open and two wait.
    EXPECT_EQ(dispatcher->getWaitingNoticeCount(), 2u);

    // Closing a notice opens the next within the same call, so no frame has to pass before `shown`
    // looks again.
    dispatcher->popLayer(lady);
    auto* pills = dynamic_cast<SpecialNoteLayer*>(shown());
    ASSERT_NE(pills, nullptr);
    EXPECT_EQ(pills->getNote().kind, 1);
    EXPECT_EQ(pills->getNote().amount, 30);

    dispatcher->popLayer(pills);
    auto* fragments = dynamic_cast<MessageLayer*>(shown());
    ASSERT_NE(fragments, nullptr);
    EXPECT_EQ(fragments->getContent(), "恭喜获得:4张张苞碎片");
    EXPECT_EQ(fragments->getTitle(), "友情提示");
    dispatcher->popLayer(fragments);
    EXPECT_TRUE(harness.findAll<ShieldingLayer>(scene).empty());
    EXPECT_FALSE(dispatcher->isNoticeOpen());

    // A second taking shows only what every taking shows: the lady's message.
    archive_->messageAllOccupyCityObservers(1, 2, true);
    auto* again = dynamic_cast<MessageLayer*>(shown());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getContent(), "获得后宫美女:貂蝉");
    // The repeat taking still adds pills, but it queues no pill or fragment notice and posts no
    // new-fragment event.
    EXPECT_EQ(dispatcher->getWaitingNoticeCount(), 0u);
    EXPECT_EQ(newDebris, 1);
    dispatcher->popLayer(again);
    s2d::NotificationCenter::getInstance()->removeAllObservers(watcher.get());
}

TEST_F(CityOccupationTest, CityNoticesCountAsPopupsUntilTheLastCloses) {
    s2d::testkit::Harness harness;
    s2d::Scene* scene = harness.runScene();
    SceneManager* dispatcher = SceneManager::getInstance();
    // A popup of the dispatcher's own stays open under the notices.
    dispatcher->pushSceneWithDispalyLayer(eDisplayLayer_Settings);
    s2d::Layer* settings = dispatcher->getCurrentDisplayLayer();
    // Taken with the settings popup open, so the checks measure only what the notices add.
    const int before = dispatcher->getOpenDialogCount();
    ASSERT_GE(before, 1);
    const size_t backdropsBefore = harness.findAll<ShieldingLayer>(scene).size();
    s2d::RefPtr<s2d::Node> watcher(s2d::Node::create());
    int exits = 0;
    s2d::NotificationCenter::getInstance()->addObserver(watcher.get(), [&](s2d::Ref*) { ++exits; },
                                                        "NC_ONEXIT_NEWLAYER");

    archive_->messageAllOccupyCityObservers(1, 2, true);
    int closed = 0;
    // The limit of 3 keeps the loop from running forever should a notice fail to close. Each round
    // expects one dialog and one backdrop more than before, since waiting notices do not count as
    // open.
    while (dispatcher->isNoticeOpen() && closed < 3) {
        EXPECT_EQ(dispatcher->getOpenDialogCount(), before + 1);
        EXPECT_EQ(harness.findAll<ShieldingLayer>(scene).size(), backdropsBefore + 1);
        dispatcher->popLayer(dispatcher->getCurrentDisplayLayer());
        ++closed;
    }
    harness.advanceFrames(1);

    EXPECT_EQ(closed, 3);
    EXPECT_EQ(harness.findAll<ShieldingLayer>(scene).size(), backdropsBefore);
    EXPECT_EQ(dispatcher->getOpenDialogCount(), before);
    // Closing the notices must not send the exit event while the settings popup is still open. It
    // comes once, when that last popup closes.
    EXPECT_EQ(exits, 0);
    dispatcher->popLayer(settings);
    EXPECT_EQ(exits, 1);
    s2d::NotificationCenter::getInstance()->removeAllObservers(watcher.get());
}

TEST_F(CityOccupationTest, FirstTakingOfAFragmentCityWithoutPillsShowsNoPillNotice) {
    s2d::testkit::Harness harness;
    s2d::Scene* scene = harness.runScene();
    // City 3 gives 2 fragments of general 6 but no pills and no lady, so a single message opens
    // and nothing waits behind it.
    archive_->messageAllOccupyCityObservers(1, 3, true);
    EXPECT_TRUE(harness.findAll<SpecialNoteLayer>(scene).empty());
    ASSERT_EQ(harness.findAll<MessageLayer>(scene).size(), 1u);
    EXPECT_EQ(harness.findFirst<MessageLayer>(scene)->getContent(), "恭喜获得:2张关平碎片");
    EXPECT_EQ(SceneManager::getInstance()->getWaitingNoticeCount(), 0u);
    EXPECT_EQ(archive_->getGeneralHasDebrisNumber(static_cast<GENERAL_TYPES>(6)), 2);
    SceneManager::getInstance()->popLayer(harness.findFirst<MessageLayer>(scene));
}

}  // namespace
