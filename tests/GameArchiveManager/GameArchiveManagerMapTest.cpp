#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GameArchiveManager/MapFixture.h"
#include "GamePlayData/AssetsAwakenDan.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/GamePlayData.h"
#include "MainScreen/HaremManager.h"
#include "Map/ForcesWarManager.h"
#include "Services/AchievementManager.h"
#include "Services/ActiveEventManager.h"
#include "s2d/Log.h"
#include "s2d/NotificationCenter.h"
#include "s2d/WallClock.h"

namespace {

using V = std::vector<int>;
using MapProgressionTest = MapTest;

// A computer force took city 1 back (index 5) while the frontier had moved on to city 3.
TEST_F(MapProgressionTest, EachStateKeepsItsOwnFrontierCity) {
    archive_->setCurrentUnlcokedCityID(1, 3);
    archive_->setCurrentUnlcokedCityID(2, 5);
    EXPECT_EQ(archive_->getCurrentUnlockedCityID(1), 3);
    EXPECT_EQ(archive_->getCurrentUnlockedCityID(2), 5);
    EXPECT_EQ(archive_->getCurrentUnlockedCityID(3), 1);
}

TEST_F(MapProgressionTest, EliteIndexOnlyWritesItsKey) {
    OccupyRecorder occupied;
    archive_->addOccupyACityObserver(&occupied);
    archive_->setCurrentUnlockedEliteLevelIndex(1, 6);
    EXPECT_EQ(stored("kCurrentUnlocked_1_EliteLevelIndex"), "6");
    EXPECT_EQ(archive_->getCurrentUnlockedEliteLevelIndex(1), 6);
    EXPECT_TRUE(occupied.calls.empty());
    archive_->removeOccupyACityObserver(&occupied);
}

using CityOccupationTest = MapTest;

class DebrisRecorder : public AssetsGotDebrisProtocol {
public:
    void onBattleGotDebris(int general) override { generals.push_back(general); }
    V generals;
};

using TerritoryTest = MapTest;

TEST_F(TerritoryTest, ListsAreStoredWithoutZerosJoinedByMinus) {
    archive_->setTeamOccupiedCities(static_cast<TeamType>(3), {0, 7, 0, 9});
    EXPECT_EQ(stored("Team_3_OccupiedCities"), "7-9");
    archive_->setTeamOccupiedCities(static_cast<TeamType>(3), {});
    EXPECT_EQ(stored("Team_3_OccupiedCities"), "");
}

TEST_F(TerritoryTest, UnknownForceNumbersAreRefused) {
    s2d::ScopedLogCapture log;
    EXPECT_TRUE(archive_->getTeamOccupiedCities(static_cast<TeamType>(0)).empty());
    EXPECT_TRUE(archive_->getTeamOccupiedCities(static_cast<TeamType>(13)).empty());
    archive_->setTeamOccupiedCities(static_cast<TeamType>(13), {1});
    EXPECT_EQ(stored("Team_13_OccupiedCities"), "<none>");
}

TEST_F(TerritoryTest, AfterTheTutorialThePlayersListIsRebuiltFromProgress) {
    archive_->setCurrentUnlcokedCityID(1, 3);
    archive_->setTutorialCount(26);
    EXPECT_EQ(archive_->getTeamOccupiedCities(eTeamType_Player), (V{1, 2}));
    EXPECT_EQ(stored("Team_1_OccupiedCities"), "1-2");
}

TEST_F(TerritoryTest, TargetsKeepTheirZerosForEveryForce) {
    EXPECT_EQ(archive_->getTeamFightCitys(), V(12, 0));
    const V targets{0, 5, 0, 0, 9, 0, 0, 0, 0, 0, 0, 16};
    archive_->setTeamFightCitys(targets);
    EXPECT_EQ(stored("TeamFightCitys"), "0-5-0-0-9-0-0-0-0-0-0-16");
    EXPECT_EQ(archive_->getTeamFightCitys(), targets);
}

// Each computer force waits 1200 - 60 x its cities; force 2 holds 6, force 3 8, force 4 2.
TEST_F(TerritoryTest, ReportSlotsHoldTheirJsonTextUnchanged) {
    EXPECT_EQ(archive_->getGrandData(19), R"({"atkTime":"2016","atkTeamID":0,"atkCityID":0,"isWin":0,"isRead":0})");
    const std::string report = R"({"atkTime":"17'99","atkTeamID":3,"atkCityID":9,"isWin":0,"isRead":1,"enemyAtks":"1-2-3-4","myDefences":"0-0-0-0"})";
    archive_->setGrandData(4, report);
    EXPECT_EQ(stored("GrandData_4_type"), report);
    EXPECT_EQ(archive_->getGrandData(4), report);
}

TEST_F(TerritoryTest, AnUnreadableReportSlotReadsAsEmpty) {
    storeRaw("GrandData_2_type", "{\"atkTeamID\":3,");
    s2d::ScopedLogCapture log;
    EXPECT_EQ(archive_->getGrandData(2), R"({"atkTime":"2016","atkTeamID":0,"atkCityID":0,"isWin":0,"isRead":0})");
    EXPECT_TRUE(log.sink().containsSubstring("war report slot 2 is unreadable"));
    archive_->setGrandData(20, "{}");
    EXPECT_EQ(stored("GrandData_20_type"), "<none>");
}

using DefenceTest = MapTest;

TEST_F(DefenceTest, AddingLevelsWritesTheSum) {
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
    archive_->addGameDefUpgObserver(&first);
    archive_->removeGameDefUpgObserver(&second);
    archive_->setDefLevelByType(5, eDefType_Wall, 2);
    EXPECT_EQ(first.calls.size(), 1u);
    archive_->removeGameDefUpgObserver(&first);
    archive_->setDefLevelByType(5, eDefType_Wall, 3);
    EXPECT_EQ(first.calls.size(), 1u);
    archive_->setDefLevelByType(5, static_cast<DefType>(4), 3);
    EXPECT_EQ(stored("KDef5_4"), "<none>");
}

// An observer that removes another while being told: the removed one is not called after.
class RemovingObserver : public GameDefUpgProtocol {
public:
    void onGameDefUpg(int, int) override {
        ++calls;
        GameArchiveManager::getInstance()->removeGameDefUpgObserver(other);
    }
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
    EXPECT_EQ(a.calls + b.calls, 1);
    archive_->removeGameDefUpgObserver(&a);
    archive_->removeGameDefUpgObserver(&b);
}

using GeneralProgressionTest = MapTest;

TEST_F(GeneralProgressionTest, FragmentCitiesKeepTheirZerosAndAnEmptyListReadsAsZero) {
    const auto general = static_cast<GENERAL_TYPES>(15);
    EXPECT_EQ(archive_->getGotDebrisCityID(general), V{0});
    archive_->setGotDebrisCityID(general, {0, 12, 30});
    EXPECT_EQ(stored("GotDebrisCityID_15_type"), "0-12-30");
    EXPECT_EQ(archive_->getGotDebrisCityID(general), (V{0, 12, 30}));
    archive_->setGotDebrisCityID(general, {});
    EXPECT_EQ(stored("GotDebrisCityID_15_type"), "");
    EXPECT_EQ(archive_->getGotDebrisCityID(general), V{0});
}

TEST_F(GeneralProgressionTest, LanesAndFirstClearFlagsRoundTrip) {
    archive_->setHistorySquadData(eSquadType_1, static_cast<GENERAL_TYPES>(7));
    EXPECT_EQ(archive_->getHistorySquadData(eSquadType_1), 7);
    archive_->setHistorySquadData(eSquadType_1, eGeneralType_None);
    EXPECT_EQ(stored("HistorySquad_1_Data"), "-1");
    archive_->setEliteEveryCheckPointFirstIn(9, static_cast<BattleType>(2), 1);
    EXPECT_EQ(stored("City_9_BattleType_2"), "1");
    EXPECT_EQ(archive_->isEliteEveryCheckPointFirstIn(9, static_cast<BattleType>(2)), 1);
    archive_->setGeneralAwakeningLevel(static_cast<GENERAL_TYPES>(7), 3);
    EXPECT_EQ(archive_->getGeneralAwakeningLevel(static_cast<GENERAL_TYPES>(7)), 3);
}

}  // namespace
