/*
 * Tests the battle stage in two settings: the war report button with its unread dot, and a battle
 * from its opening to the settlement. In the second, a level is prepared through AssetsBattle, the
 * fight is started, and the test plays the soldiers' part by reporting enemy counts to the stage.
 * The first result is recorded in the archive at once; the banner then plays, and after it the
 * fight is removed and the settlement opens. Further tests cover time-outs, retreat, tutorial
 * steps, the reset of the map and the scrolling war news.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "Battle/AccountLayer.h"
#include "Battle/BattleFixture.h"
#include "Battle/BattleStage/BattleResult.h"
#include "Battle/BattleStage/BattleStage.h"
#include "Battle/BattleStage/FightingStage/FightingStage.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "Common/FightingStageProtocol.h"
#include "Common/SceneManager.h"
#include "Data/DatabaseFixture.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/GameStatics.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Scene.h"
#include "Map/MapScroll.h"
#include "Map/ForcesWarManager.h"
#include "Map/ReportLayer.h"
#include "Map/ReportScreenFixture.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Sprite.h"

namespace {

class BattleStageTest : public ReportScreenTest {
protected:
    // Each call adds another stage to the scene, so a test can compare one made before a change
    // with one made after it.
    BattleStage* host() {
        auto* stage = BattleStage::create(s2d::Size(512, 344));
        harness_.scene()->addChild(stage);
        return stage;
    }
    // The cast is unchecked: the count label has to stay the first child of the dot.
    static std::string countOf(BattleStage* stage) {
        return static_cast<s2d::Label*>(stage->getUnreadDot()->getChildren().front())->getString();
    }
};

TEST_F(BattleStageTest, TheWarReportButtonShowsOnlyWhileThePlayerHoldsACity) {
    EXPECT_FALSE(host()->getDebrisButton()->isVisible());
    hold(eTeamType_Player, {3});
    // A new stage, created after the city is held, so its button reflects that city from the
    // start.
    BattleStage* stage = host();
    EXPECT_TRUE(stage->getDebrisButton()->isVisible());
    const s2d::Vec2 corner = stage->getDebrisButton()->getPosition();
    const s2d::Size button = stage->getDebrisButton()->getContentSize();
    // The centre lies half a button in from the right and bottom edges: a button 60 wide on the
    // 512 wide stage would sit at x 482.
    EXPECT_FLOAT_EQ(corner.x, 512 - button.width / 2);
    EXPECT_FLOAT_EQ(corner.y, button.height / 2);
}

TEST_F(BattleStageTest, TheDotCountsTheUnreadReportsWheneverANewReportIsPosted) {
    hold(eTeamType_Player, {3});
    BattleStage* stage = host();
    EXPECT_FALSE(stage->getUnreadDot()->isVisible());
    addReport(report(2, 3, 0, 0, 1000));
    addReport(report(2, 3, 0, 0, 1001));
    EXPECT_FALSE(stage->getUnreadDot()->isVisible());  // told only by the notice
    s2d::NotificationCenter::getInstance()->postNotification("NC_NEW_DEBRIS");
    EXPECT_TRUE(stage->getUnreadDot()->isVisible());
    EXPECT_EQ(countOf(stage), "2");
    // Once both reports, 0 and 1, have been through this call, the next notice finds none unread
    // and hides the dot.
    ForcesWarManager::getInstance()->setDebrisJsonData(0);
    ForcesWarManager::getInstance()->setDebrisJsonData(1);
    s2d::NotificationCenter::getInstance()->postNotification("NC_NEW_DEBRIS");
    EXPECT_FALSE(stage->getUnreadDot()->isVisible());
}

TEST_F(BattleStageTest, TheWarReportButtonOpensTheReportWindow) {
    hold(eTeamType_Player, {3});
    BattleStage* stage = host();
    tapOn(stage->getDebrisButton());
    harness_.advance(0.5);
    EXPECT_NE(top<ReportLayer>(), nullptr);
    EXPECT_EQ(tapSounds(), 1);
}

// ---- The battle flow, over the battle data and a small map ----

struct DelegateRecorder : FightingStageProtocol {
    // All three callbacks write to one list, so a test can check their order as well as the stage
    // that sent them.
    void onFightingStageOpen(BattleStage* stage) override { calls.push_back({"open", stage}); }
    void onFightingStageClose(BattleStage* stage) override { calls.push_back({"close", stage}); }
    void onTouchCityButton(BattleStage* stage) override { calls.push_back({"city", stage}); }
    std::vector<std::pair<std::string, BattleStage*>> calls;
};

// Three cities of state 1 with six normal levels each (city 1: levels 1-6 and elite levels 1-2,
// city 2: 7-12 granting 4 fragments of general 5, city 3: 13-18); states 2 to 13 hold one city
// each (4 to 15, no levels). Every level has one enemy general; normal levels give prestige 50
// and experience 30; elite levels are of battle mode 1 and 2, give 1500.5 coins, 40 diamonds
// at the first clear and experience 30.
class BattleFlowTest : public BattleTest {
protected:
    // Replaces the base suite's set-up with a package of its own. The map part holds nothing but
    // inserts, so the tables it fills must exist before it runs.
    static void SetUpTestSuite() {
        files_ = std::make_unique<DatabaseFixture>();
        files_->packageGamePlay(gamePlaySql() + battleSql() + mapSql());
    }
    static std::string mapSql() {
        std::ostringstream sql;
        sql << "INSERT INTO T_Battle VALUES (1, 60, 60, 1.0, 0);";
        // The line-up lists every general up to the ruler and puts 20, 17 and 15 in the lanes of level 1.
        for (int general = 12; general <= 20; ++general) {
            // The nine added generals differ only in number and name, and each has its own level
            // table, filled below with three equal rows.
            sql << "INSERT INTO MyGeneralsOverview VALUES (" << general << ", 'general" << general
                << "', 0, 1, 1, '', '', '', '', '', '17', '0', '500', '800', '5+5', '0', '100', '1', '', '', '', '', '', "
                   "'', '', '1.0', 10, 10);";
            for (int level = 1; level <= 3; ++level) {
                sql << "INSERT INTO MyGeneral_" << general << " VALUES (" << level << ", '1000', '100', '100000', '50', '');";
            }
        }
        for (int city = 1; city <= 15; ++city) {
            // Cities 1 to 3 share state 1; after that each city has its own, so city 4 is in state
            // 2 and city 15 in state 13.
            const int state = city <= 3 ? 1 : city - 2;
            std::string levels;
            // City 2 gets l from 7 to 12 and so "7-8-9-10-11-12". The city <= 3 test sits in the
            // loop condition, which leaves the list empty for the later cities.
            for (int l = 6 * city - 5; city <= 3 && l <= 6 * city; ++l) levels += (levels.empty() ? "" : "-") + std::to_string(l);
            const char* elite = city == 1 ? "1+2" : "";
            const int general = city == 2 ? 5 : 0;
            const int fragments = city == 2 ? 4 : 0;
            sql << "INSERT INTO City VALUES (" << city << ", " << state << ", 'city" << city << "', '', '0.5', '0.5', '"
                << levels << "', '" << elite << "', '0', '', '" << city << "-0-0', " << general << ", " << fragments
                << ", 1);";
        }
        for (int state = 1; state <= 13; ++state) sql << "INSERT INTO State VALUES (" << state << ", 's" << state << "', '');";
        for (int team = 1; team <= 12; ++team) {
            // Team 2 is the first holder of the three cities with levels; the map reset test
            // expects exactly this list back.
            const char* cities = team == 2 ? "1-2-3" : "";
            sql << "INSERT INTO Team VALUES (" << team << ", 'team" << team << "', '" << cities << "', '1-1-1');";
        }
        for (int level = 1; level <= 18; ++level) {
            sql << "INSERT INTO NormalLevels VALUES (" << level
                << ", 1005, 1, 0, 0, 0, 0, '0', '50', '30', 'B-B-B', '1+0+0', '1+1+1', '', '', '');";
        }
        for (int level = 1; level <= 2; ++level) {
            // The level number is also written as the battle mode, so elite level 1 is of mode 1
            // and elite level 2 of mode 2. The time-out test relies on the latter.
            sql << "INSERT INTO EliteLevels VALUES (" << level << ", 1005, 1, 0, 0, 0, 0, '1500.5', '50', '" << level
                << "', '30', 'B-B-B', 40, '1+0+0', '1+1+1');";
        }
        return sql.str();
    }
    void SetUp() override {
        BattleTest::SetUp();
        // With no scripted values every draw answers 0.1, which keeps chance out of these tests.
        scriptDraws({}, 0.1);
        // Drops the instance and loads again, so that the data comes from this suite's package.
        GamePlayData::resetInstance();
        GamePlayData::getInstance()->loadDataFromGamePlay();
        // Step 26 lies past the tutorial steps that winning a level would raise. The player starts
        // with no city, so wins and conquests are seen from zero.
        archive_->setTutorialCount(26);
        archive_->setTeamOccupiedCities(eTeamType_Player, {});
        archive_->setTeamOccupiedCities(TeamType(2), {1, 2, 3});
        SceneManager::getInstance()->clearRequestedDisplayLayers();
        s2d::NotificationCenter::getInstance()->addObserver(watcher_.get(), [this](s2d::Ref*) { ++fightOvers_; }, "NC_FIGHT_OVER");
        host_ = BattleStage::create(s2d::Size(512, 600));
        host_->addDelegate(&delegate_);
        harness_->scene()->addChild(host_);
    }
    void TearDown() override {
        // The observers go first, because their callbacks refer to this fixture and, in one test,
        // to a local variable. The stage must leave while the harness and its scene still exist,
        // so the base teardown comes last.
        s2d::NotificationCenter::getInstance()->removeAllObservers(watcher_.get());
        if (host_ != nullptr) host_->removeFromParent();
        host_ = nullptr;
        harness_->advanceFrames(1);
        BattleTest::TearDown();
    }
    // A prepared level whose line-up is confirmed and whose first enemy stands.
    void fightLevel(int levelId, bool normal = true) {
        // The order matters: the enemy is chosen first, preparing the level opens the fighting
        // stage, and starting the fight confirms the line-up. The closing count of 1 makes an
        // enemy stand; without it a later count of 0 would not be a win. A failed ASSERT leaves
        // this helper only, and the calling test carries on.
        SquadBattleManager::getInstance()->chooseEnemyGeneral(normal ? GamePlayData::getInstance()->getLevelInfo(levelId)
                                                                     : GamePlayData::getInstance()->getEliteLevelInfo(levelId));
        AssetsBattle::getInstance()->prepareAttackLevel(levelId, normal);
        ASSERT_NE(host_->getFightingStage(), nullptr);
        startFight();
        host_->onAliveEnemySoldierTotalNum(1);
    }
    // The banner plays out and the settlement opens.
    void playBanner() { harness_->advance(2.0); }
    template <class T>
    T* topLayer() const {
        return dynamic_cast<T*>(SceneManager::getInstance()->getCurrentDisplayLayer());
    }
    // Looks at direct children of the stage only, each cast adding 0 or 1.
    int bannersOnHost() const {
        int count = 0;
        for (s2d::Node* child : host_->getChildren()) count += dynamic_cast<BattleResult*>(child) != nullptr;
        return count;
    }
    BattleStage* host_ = nullptr;
    DelegateRecorder delegate_;
    int fightOvers_ = 0;
    // Serves purely as the key for observers. It is in no scene, so this pointer is what keeps it
    // alive.
    s2d::RefPtr<s2d::Node> watcher_{s2d::Node::create()};
};

TEST_F(BattleFlowTest, WinningLevelOneRecordsItPlaysTheBannerThenSettlesAndRemovesTheFight) {
    SquadFormationManager* formation = SquadFormationManager::getInstance();
    // Fills a lane beforehand, so that finding all lanes at -1 after the win shows they were
    // emptied.
    formation->setSquadGeneral(eSquadType_0, GENERAL_TYPES(0));
    const BigInteger winsBefore = ActiveEventManager::getInstance()->getCurrentWinEliteBattleNum();
    fightLevel(1);
    ASSERT_EQ(delegate_.calls.size(), 1u);
    EXPECT_EQ(delegate_.calls[0], std::make_pair(std::string("open"), host_));
    EXPECT_EQ(host_->getFightingStage()->getLocalZOrder(), 100);

    host_->onAliveEnemySoldierTotalNum(0);
    // The win is in the archive as soon as the count reaches 0, before the banner has played.
    EXPECT_EQ(archive_->getCurrentUnlockedLevelIndex(1), 1);
    for (const SquadType lane : {eSquadType_0, eSquadType_1, eSquadType_2}) EXPECT_EQ(formation->getSquadGeneral(lane), -1);
    // Despite the getter's name, the counter also goes up for this normal level.
    EXPECT_EQ(ActiveEventManager::getInstance()->getCurrentWinEliteBattleNum(), winsBefore + BigInteger(1));
    ASSERT_EQ(bannersOnHost(), 1);
    BattleResult* banner = harness_->findFirst<BattleResult>();
    EXPECT_EQ(banner->getType(), eBattleResult_AttackWon);
    EXPECT_EQ(banner->getLocalZOrder(), 1000);
    host_->onAliveEnemySoldierTotalNum(0);  // a later count is no second win
    EXPECT_EQ(archive_->getCurrentUnlockedLevelIndex(1), 1);

    harness_->advanceFrames(2);
    // Two frames and 1.40 seconds fall just short of the banner's end at 1.45, so the fight still
    // stands and no settlement is open. The next 0.1 seconds bring both changes.
    harness_->advance(1.40);
    EXPECT_EQ(topLayer<AccountLayer>(), nullptr);
    EXPECT_NE(host_->getFightingStage(), nullptr);
    harness_->advance(0.1);
    AccountLayer* settlement = topLayer<AccountLayer>();
    ASSERT_NE(settlement, nullptr);
    EXPECT_EQ(settlement->getType(), eDisplayLayer_SettlementWin);
    EXPECT_EQ(settlement->getLevel(), 1);
    EXPECT_TRUE(settlement->getNormal());
    EXPECT_EQ(host_->getFightingStage(), nullptr);
    EXPECT_EQ(SoldierManager::getInstance()->getEnemySoldierCount(), 0);
    EXPECT_EQ(fightOvers_, 1);
    ASSERT_EQ(delegate_.calls.size(), 2u);
    EXPECT_EQ(delegate_.calls[1].first, "close");
    EXPECT_TRUE(host_->getMapScroll()->isVisible());
}

TEST_F(BattleFlowTest, ACountOfZeroBeforeTheFirstEnemyStandsIsNoWin) {
    SquadBattleManager::getInstance()->chooseEnemyGeneral(GamePlayData::getInstance()->getLevelInfo(1));
    AssetsBattle::getInstance()->prepareAttackLevel(1, true);
    host_->onStartFight(nullptr);  // the line-up confirmed, no enemy placed yet
    host_->onAliveEnemySoldierTotalNum(0);
    EXPECT_EQ(archive_->getCurrentUnlockedLevelIndex(1), 0);
    EXPECT_EQ(bannersOnHost(), 0);
    // A count above 0 is what arms the win; its size does not matter, and the following 0 then
    // ends the level.
    host_->onAliveEnemySoldierTotalNum(2);
    host_->onAliveEnemySoldierTotalNum(0);
    EXPECT_EQ(archive_->getCurrentUnlockedLevelIndex(1), 1);
}

TEST_F(BattleFlowTest, OneResultPerLevelAGiveUpThenALastKillRecordsNoWin) {
    fightLevel(1);
    const int losses = archive_->getPassStageUseTime();
    AssetsBattle::getInstance()->messageBattleResultObservers(false);  // the pause dialog's give-up
    // Three more endings arrive after the give-up: the last kill, the back button and the death of
    // the player's whole side. None may add a result, so the loss counter rises by one and a
    // single banner stands.
    host_->onAliveEnemySoldierTotalNum(0);
    host_->onBackButtonTouched(host_->getFightingStage());
    host_->onAllOurSoldiersDiedWhenDispatchedAllSoldiersAndGenerals();
    EXPECT_EQ(archive_->getCurrentUnlockedLevelIndex(1), 0);
    EXPECT_EQ(archive_->getPassStageUseTime(), losses + 1);
    EXPECT_EQ(bannersOnHost(), 1);
    playBanner();
    ASSERT_NE(topLayer<AccountLayer>(), nullptr);
    EXPECT_EQ(topLayer<AccountLayer>()->getType(), eDisplayLayer_SettlementLoss);
}

TEST_F(BattleFlowTest, ATimeOutReportsOnceALossInModeOneAWonEliteLevelInModeTwo) {
    fightLevel(1);
    const int losses = archive_->getPassStageUseTime();
    // The flag tells whether running out of time is a win. The stage remains until the banner
    // ends, which is why a second time-out can still reach it.
    host_->onBattleTimeOut(host_->getFightingStage(), false);
    host_->onBattleTimeOut(host_->getFightingStage(), false);
    EXPECT_EQ(archive_->getPassStageUseTime(), losses + 1);
    EXPECT_EQ(archive_->getCurrentUnlockedLevelIndex(1), 0);
    // The first fight has to be played out and its settlement closed before the next level is
    // prepared.
    playBanner();
    SceneManager::getInstance()->popLayer(topLayer<AccountLayer>());

    // With one elite level won, elite level 2 is the next new one, and winning it moves the index
    // from 1 to 2.
    archive_->setCurrentUnlockedEliteLevelIndex(1, 1);
    fightLevel(2, false);
    host_->onBattleTimeOut(host_->getFightingStage(), true);
    host_->onBattleTimeOut(host_->getFightingStage(), true);
    EXPECT_EQ(archive_->getCurrentUnlockedEliteLevelIndex(1), 2);
    EXPECT_EQ(bannersOnHost(), 1);
}

TEST_F(BattleFlowTest, ARetreatFromTheLineUpLeavesNoResult) {
    fightLevel(1);
    s2d::NotificationCenter::getInstance()->postNotification("NC_BACK_DOUBTFUL");
    EXPECT_EQ(host_->getFightingStage(), nullptr);
    EXPECT_EQ(SoldierManager::getInstance()->getEnemySoldierCount(), 0);
    // Three seconds are more than a banner needs, so a late result would have shown itself by now.
    harness_->advance(3);
    EXPECT_EQ(bannersOnHost(), 0);
    EXPECT_EQ(topLayer<AccountLayer>(), nullptr);
    EXPECT_EQ(archive_->getCurrentUnlockedLevelIndex(1), 0);
}

TEST_F(BattleFlowTest, WinningLevelsTwoFiveAndSixOnlyRaiseTheTutorialCounter) {
    struct Case {
        int levelId;
        int before;
        int after;
    };
    // Level 2 moves step 12 to 13, level 5 moves 14 to 15, and level 6 skips one from 17 to 19. At
    // step 26 the same levels change nothing, and neither does level 3 at step 12, as it is tied
    // to no step.
    const Case cases[] = {{2, 12, 13}, {5, 14, 15}, {6, 17, 19}, {2, 26, 26}, {5, 26, 26}, {6, 26, 26}, {3, 12, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.levelId) + " at " + std::to_string(c.before));
        archive_->setTutorialCount(c.before);
        // Makes the level the next unwon one: for level 5 the index is 4.
        archive_->setCurrentUnlockedLevelIndex(1, c.levelId - 1);
        archive_->setTeamOccupiedCities(eTeamType_Player, {});  // city 1 back with its first holder
        archive_->setTeamOccupiedCities(TeamType(2), {1, 2, 3});
        fightLevel(c.levelId);
        host_->onAliveEnemySoldierTotalNum(0);
        EXPECT_EQ(archive_->getTutorialCount(), c.after);
        playBanner();
        SceneManager::getInstance()->popLayer(topLayer<AccountLayer>());
    }
}

TEST_F(BattleFlowTest, TheNinetySecondCitysLastLevelResetsTheMapItsEarlierLevelsDoNot) {
    archive_->setCurrentUnlockedStateID(1);
    archive_->setCurrentUnlockedLevelIndex(1, 6);
    archive_->setCurrentUnlockedLevelIndex(2, 6);
    // City 3 owns levels 13 to 18, so an index of 4 makes level 17 the next to win and 18 the
    // last.
    archive_->setCurrentUnlockedLevelIndex(3, 4);
    archive_->setCurrentUnlcokedCityID(1, 3);
    std::vector<int> held = {1, 2};
    for (int city = 100; city < 189; ++city) held.push_back(city);  // 91 cities: city 3 is the 92nd
    archive_->setTeamOccupiedCities(eTeamType_Player, held);
    archive_->setTeamOccupiedCities(TeamType(2), {3});
    int resets = 0;
    // The callback refers to a local counter, so it must be gone before another test posts this
    // notice; TearDown removes it along with the watcher's other observers.
    s2d::NotificationCenter::getInstance()->addObserver(watcher_.get(), [&](s2d::Ref*) { ++resets; }, "NC_REST_MAP");

    fightLevel(17);  // city 3's fifth level
    host_->onAliveEnemySoldierTotalNum(0);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(archive_->getCurrentUnlockedLevelIndex(3), 5);
    playBanner();
    SceneManager::getInstance()->popLayer(topLayer<AccountLayer>());

    fightLevel(18);  // its last: the 92nd city
    host_->onAliveEnemySoldierTotalNum(0);
    // Winning level 18 takes city 3 as the 92nd city and resets the map once. The player is left
    // with city 1 and its six won levels, the indexes of cities 2 and 3 return to 0, and team 2
    // has the list from its Team row again.
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(archive_->getCurrentUnlockedStateID(), 1);
    EXPECT_EQ(archive_->getCurrentUnlockedCityID(1), 2);
    EXPECT_EQ(archive_->getCurrentUnlockedLevelIndex(1), 6);  // city 1 keeps its index
    EXPECT_EQ(archive_->getCurrentUnlockedLevelIndex(2), 0);
    EXPECT_EQ(archive_->getCurrentUnlockedLevelIndex(3), 0);
    EXPECT_EQ(archive_->getTeamOccupiedCities(eTeamType_Player), std::vector<int>{1});
    EXPECT_EQ(archive_->getTeamOccupiedCities(TeamType(2)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(archive_->getGotDebrisCityID(GENERAL_TYPES(5)), std::vector<int>{0});
    EXPECT_EQ(bannersOnHost(), 1);
}

TEST_F(BattleFlowTest, AOneKeyVictoryWinsCountingTheLivingEnemiesAsKilledOnlyWhileAFightRuns) {
    fightLevel(1);
    GameStatics* statics = GameStatics::getInstance();
    // Starts the statistics at 2 rather than 0, so the check below tells adding the living enemies
    // apart from overwriting the number.
    statics->addKillInfantryNum(BigInteger(2));
    // The living must be counted before the victory, while they still stand.
    const BigInteger alive = SoldierManager::getInstance()->getEnemyInfantryNum();
    const size_t generals = SoldierManager::getInstance()->m_enemyGeneralPlacements.size();
    // The flag is raised by hand because the notice counts only during a fight. The win lowers it
    // again, so the second notice below changes nothing.
    AssetsBattle::getInstance()->setIsAnyFighting(true);
    s2d::NotificationCenter::getInstance()->postNotification("NC_REVIVE_BUY_WIN");
    EXPECT_EQ(archive_->getCurrentUnlockedLevelIndex(1), 1);
    EXPECT_EQ(statics->getKillInfantryNum(), BigInteger(2) + alive);
    EXPECT_EQ(statics->getKillGeneral().size(), generals);
    EXPECT_FALSE(AssetsBattle::getInstance()->getIsAnyFighting());

    s2d::NotificationCenter::getInstance()->postNotification("NC_REVIVE_BUY_WIN");  // the fight is over
    EXPECT_EQ(archive_->getCurrentUnlockedLevelIndex(1), 1);
    EXPECT_EQ(bannersOnHost(), 1);
}

TEST_F(BattleFlowTest, AReplayedEliteLevelKeepsTheIndexAndNeverPassesTheList) {
    archive_->setCurrentUnlockedEliteLevelIndex(1, 1);
    // The index already stands at 1, so winning level 1 again leaves it there. The normal index of
    // the same city stays at 0, although both kinds of level use the number 1.
    fightLevel(1, false);  // elite level 1 again
    host_->onAliveEnemySoldierTotalNum(0);
    EXPECT_EQ(archive_->getCurrentUnlockedEliteLevelIndex(1), 1);
    EXPECT_EQ(archive_->getCurrentUnlockedLevelIndex(1), 0);
    playBanner();
    SceneManager::getInstance()->popLayer(topLayer<AccountLayer>());

    fightLevel(2, false);
    host_->onAliveEnemySoldierTotalNum(0);
    EXPECT_EQ(archive_->getCurrentUnlockedEliteLevelIndex(1), 2);
    playBanner();
    SceneManager::getInstance()->popLayer(topLayer<AccountLayer>());
    // The city has two elite levels. Winning the second again keeps the index at 2 instead of
    // moving it past the end of the list.
    fightLevel(2, false);
    host_->onAliveEnemySoldierTotalNum(0);
    EXPECT_EQ(archive_->getCurrentUnlockedEliteLevelIndex(1), 2);
}

TEST_F(BattleFlowTest, TwoWarAnnouncementsScrollTenSecondsEachInTurnThenTheBarHides) {
    std::vector<long long> remaining(kComputerTeamCount, 0);
    GamePlayData* data = GamePlayData::getInstance();
    // Team 3 has index 1 in the list of remaining times. One second less than its full fighting
    // time is the first second of its war, and that is when the news is added; the update a second
    // later finds it already announced.
    remaining[1] = data->TeamFightingTime(TeamType(3)) - 1;
    host_->onForcesWarContinueUpdate(2, TeamType(3), remaining);
    remaining[1] -= 1;
    host_->onForcesWarContinueUpdate(2, TeamType(3), remaining);  // later seconds add nothing
    // Both outcomes of a war make news: true reports city 3 as taken, false reports the attackers
    // fleeing from city 1. With the opening message that makes three.
    host_->onForcesWarEnd(TeamType(4), 3, true);
    host_->onForcesWarEnd(TeamType(4), 1, false);
    ASSERT_EQ(host_->getWarMessages().size(), 3u);
    EXPECT_EQ(host_->getWarMessages()[0], "team3亲率数万大军开始攻打《city2》");
    EXPECT_EQ(host_->getWarMessages()[1], "team4亲率数万大军攻打《city3》,战斗胜利！夺取《city3》!");
    EXPECT_EQ(host_->getWarMessages()[2], "team4亲率数万大军攻打《city1》,战斗失败！落荒而逃!");
    EXPECT_TRUE(host_->getWarMessageBar()->isVisible());
    EXPECT_EQ(host_->getWarMessageLabel()->getString(), host_->getWarMessages()[0]);
    // The text starts at the right edge of the 512 wide stage, from where it scrolls in.
    EXPECT_FLOAT_EQ(host_->getWarMessageLabel()->getPositionX(), 512);

    // The shown message stays at the head of the list for its ten seconds: at 9.9 there are still
    // three, at 10.1 two, with the next one on the label.
    harness_->advance(9.9);
    EXPECT_EQ(host_->getWarMessages().size(), 3u);
    harness_->advance(0.2);
    ASSERT_EQ(host_->getWarMessages().size(), 2u);
    EXPECT_EQ(host_->getWarMessageLabel()->getString(), "team4亲率数万大军攻打《city3》,战斗胜利！夺取《city3》!");
    // Brings the total to 30.1 seconds, just past three turns of ten, so the list is empty and the
    // bar hidden.
    harness_->advance(20);
    EXPECT_TRUE(host_->getWarMessages().empty());
    EXPECT_FALSE(host_->getWarMessageBar()->isVisible());
}

}  // namespace
