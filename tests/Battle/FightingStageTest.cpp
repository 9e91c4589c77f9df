/*
 * Drives the whole fighting screen through its popups, clock, anger, skills, result and effects.
 * The fixture prepares a database once, then each test makes a screen for a chosen level, confirms
 * a line-up and moves time forward by hand. Popups pause the battle and timers run only once the
 * fight is under way, so the helpers close the former before starting the latter. The battle
 * managers, the archive and the list of requested popups are shared singletons, which is why loops
 * over several cases reset them in between. Advances such as 1.05 s end a little past a tick on
 * purpose, to stay clear of rounding at the boundary.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Battle/BattleFixture.h"
#include "Battle/BattleStage/FightingStage/BuffManager/BuffManager.h"
#include "Battle/BattleStage/FightingStage/FightingStage.h"
#include "Battle/BattleStage/FightingStage/FightingStageGrid/FightingStageGrid.h"
#include "Battle/BattleStage/FightingStage/GeneralSkillButton.h"
#include "Battle/BattleStage/FightingStage/Soldier/BaseSoldier.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "Common/AnimationManager.h"
#include "Common/DigitalDisplayNode/DigitalDisplayNode.h"
#include "Common/FightingStageBackProtocol.h"
#include "Common/GameScale.h"
#include "Common/JavaCallRouting.h"
#include "Common/SceneManager.h"
#include "Data/DatabaseFixture.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GeneralData/GeneralSkillHelper.h"
#include "Store/PurchaseManager.h"
#include "phone/DataEye.h"
#include "phone/InProcessJavaBridge.h"
#include "phone/JavaBridge.h"
#include "phone/JavaCallReceivers.h"
#include "phone/SdkJournal.h"
#include "s2d/Director.h"
#include "s2d/Label.h"
#include "s2d/Layer.h"
#include "s2d/Log.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/ParticleSystem.h"
#include "s2d/ProgressTimer.h"
#include "s2d/Scene.h"
#include "testkit/Visuals.h"

namespace {

// Only the time-outs are kept, with the flag that tells whether the player won. The other two
// callbacks do nothing, so no result screen follows from them.
class BackRecorder : public FightingStageBackProtocol {
public:
    void createBattleResult(BattleResultType) override {}
    void onBackButtonTouched(FightingStage*) override {}
    void onBattleTimeOut(FightingStage*, bool won) override { timeOuts.push_back(won); }
    std::vector<bool> timeOuts;
};

// A fighting screen of the window's size over the battle data, with a 60 s battle table, a city,
// portraits and skill names for the economy's generals, and general 3 carrying weapons that add
// 20 starting anger and triple its anger speed. Every draw answers 0.1 unless a test says
// otherwise, so the units stand still (a searching unit skips a frame below 0.8).
class FightingStageTest : public BattleTest {
protected:
    // The database is packaged once for the whole suite. The screen's statements come last because
    // they update generals that the earlier ones insert.
    static void SetUpTestSuite() {
        files_ = std::make_unique<DatabaseFixture>();
        files_->packageGamePlay(gamePlaySql() + battleSql() + screenSql());
    }
    // Weapon kinds and values are lists joined by plus signs and matched by place: kind 3 goes
    // with 20, the starting anger, and kind 4 with 3, the speed factor.
    static std::string screenSql() {
        return "INSERT INTO T_Battle VALUES (1, 60, 60, 1.0, 0);"
               "UPDATE MyGeneralsOverview SET portrait = 'portrait' || id, skill_names = 'skill' || id || '-more';"
               "UPDATE MyGeneralsOverview SET weapon_kinds = '3+4+0', weapon_values = '20+3+0' WHERE id = 3;"
               "INSERT INTO City VALUES (1, 1, 'city1', '', '0.5', '0.5', '7', '', '0', '', '0-0-0', 3, 10, 1);";
    }
    void SetUp() override {
        BattleTest::SetUp();
        base_ = harness_->scene();
        scriptDraws({}, 0.1);
        phone::setJavaBridge(java_);
        installJavaCallRouting();
        // Step 26 counts as a finished tutorial. Tests of the guided behaviour lower it before
        // making their screen.
        archive_->setTutorialCount(26);
        // This counter is static and would otherwise carry its value from one test into the next.
        FightingStage::m_showInterstitialCount = 3;
        SceneManager::getInstance()->clearRequestedDisplayLayers();
        phone::SdkJournal::getInstance()->clear();
    }
    void TearDown() override {
        // The screen goes first and gets one more frame, while the bridge and its receivers are
        // still installed. The base fixture's own tear-down comes last.
        if (stage_ != nullptr) stage_->removeFromParent();
        stage_ = nullptr;
        grid_ = nullptr;  // the screen's own
        harness_->advanceFrames(1);
        phone::OnlineConfigStandIn::clearValues();
        phone::setJavaCallReceivers({});
        phone::setJavaBridge(nullptr);
        BattleTest::TearDown();
    }
    // Mode 0 is a normal battle, 1 a timed one and 2 a defence.
    static LevelInfo fight(int levelId, int mode = 0, int soldiers = 2) {
        LevelInfo info = level(1005, 1005, 1005, 1, soldiers);
        info.levelId = levelId;
        info.battleMode = mode;
        return info;
    }
    FightingStage* makeStage(const LevelInfo& info) {
        // The level must be current before the screen is created. The grid is picked up last
        // because it belongs to the screen, and helpers such as effectSprites read it through the
        // fixture.
        SquadBattleManager::getInstance()->setCurrentLevelInfo(info);
        stage_ = FightingStage::create(base_->getContentSize(), info.levelId, eFightingType_Normal, true, 0);
        base_->addChild(stage_);
        stage_->startFighting(&back_);
        grid_ = stage_->getFightingStageGrid();
        return stage_;
    }
    // The line-up of the given generals confirmed, the popups closed and the timers running.
    void confirm(GENERAL_TYPES g0, GENERAL_TYPES g1, GENERAL_TYPES g2) {
        // The order matters: the generals must be in their lanes before the fight starts, and
        // closing the popups clears the pause flag that would hold the timers.
        SquadFormationManager* formation = SquadFormationManager::getInstance();
        formation->setSquadGeneral(eSquadType_0, g0);
        formation->setSquadGeneral(eSquadType_1, g1);
        formation->setSquadGeneral(eSquadType_2, g2);
        closePopups();
        startFight();
        // This callback sets the timers going. The timed-battle test calls it directly for a clock
        // without any line-up.
        stage_->onAliveEnemySoldierTotalNum(0);
    }
    // Conversations pushed as scenes are popped, then every popup of the screen's scene is closed.
    void closePopups() {
        s2d::Director* director = s2d::Director::getInstance();
        // Lets scenes that were pushed during the last calls actually become the running one
        // before the loop looks.
        harness_->advanceFrames(2);
        while (director->getRunningScene() != base_) {
            director->popScene();
            harness_->advanceFrames(1);
        }
        // Kept alive while their backdrops go: a closed layer has no parent and is skipped.
        std::vector<s2d::RefPtr<s2d::Layer>> layers;
        for (s2d::Node* child : base_->getChildren()) {
            if (child->getTag() != SceneManager::kShieldingTag) continue;
            for (s2d::Node* inner : child->getChildren()) {
                if (auto* layer = dynamic_cast<s2d::Layer*>(inner)) layers.emplace_back(layer);
            }
        }
        for (const auto& layer : layers) SceneManager::getInstance()->popLayer(layer.get());
        // An open popup may have left the battle paused, and in that state neither clock nor anger
        // moves.
        AssetsBattle::getInstance()->setIsPauseFighting(false);
    }
    // Takes the screen out of the scene and puts it back, to see what a second entry does. The
    // extra retain keeps it alive while it has no parent, and removal without cleanup leaves its
    // actions and timers in place.
    void reenter() {
        stage_->retain();
        stage_->removeFromParentAndCleanup(false);
        base_->addChild(stage_);
        stage_->release();
    }
    // Gathers one side lane by lane from 0 to 2, either the generals or the ordinary soldiers.
    std::vector<BaseSoldier*> units(SOLDIER_SIDE side, bool generals) const {
        std::vector<BaseSoldier*> found;
        for (int lane = 0; lane < 3; ++lane) {
            for (BaseSoldier* unit : SoldierManager::getInstance()->getSoldiers(side, static_cast<SquadType>(lane))) {
                if (unit->getSoldierPlacement().isGeneral == generals) found.push_back(unit);
            }
        }
        return found;
    }
    // Gives null when the general is not on the field, which tests use to show that he has not
    // joined yet.
    BaseSoldier* ourGeneral(GENERAL_TYPES general) const {
        for (BaseSoldier* unit : units(eSoldierSide_Player, true)) {
            if (unit->getSoldierPlacement().generalId == general) return unit;
        }
        return nullptr;
    }
    // Looks at direct children only and matches derived types too, so a count for a base class
    // includes its subclasses.
    template <class T>
    std::vector<T*> stageChildren() const {
        std::vector<T*> found;
        for (s2d::Node* child : stage_->getChildren()) {
            if (auto* t = dynamic_cast<T*>(child)) found.push_back(t);
        }
        return found;
    }
    std::vector<s2d::Sprite*> effectSprites() const {
        std::vector<s2d::Sprite*> found;
        for (s2d::Node* child : grid_->getChildren()) {
            auto* sprite = dynamic_cast<s2d::Sprite*>(child);
            // Units share the grid with the effects, so a sprite counts as an effect only if it is
            // no soldier and lies at the effects' depth.
            if (sprite != nullptr && dynamic_cast<BaseSoldier*>(child) == nullptr && child->getLocalZOrder() == kEffectZOrder) {
                found.push_back(sprite);
            }
        }
        return found;
    }
    // The journal grows over the whole test, so callers take the count before and after and
    // compare the difference.
    size_t effectPlays() {
        size_t plays = 0;
        for (const s2d::AudioCall& call : audio_.audio().journal()) plays += call.operation == "playEffect";
        return plays;
    }
    std::vector<int> requested() const { return SceneManager::getInstance()->getRequestedDisplayLayers(); }

    std::shared_ptr<phone::InProcessJavaBridge> java_ = std::make_shared<phone::InProcessJavaBridge>();
    s2d::testkit::ScopedRecordingAudio audio_;
    BackRecorder back_;
    s2d::Scene* base_ = nullptr;
    FightingStage* stage_ = nullptr;
    static constexpr int kEffectZOrder = 1000;
};

TEST_F(FightingStageTest, TheFirstEntryOpensTheLineUpOnceAndLevelFourItsConversationToo) {
    const struct {
        int levelId;
        std::vector<int> popups;
    } cases[] = {{7, {eDisplayLayer_LineUp}}, {4, {eDisplayLayer_LineUp, eDisplayLayer_TutorialConversation}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelId);
        // The list is emptied for each case, so the expected popups are those of this screen
        // alone.
        SceneManager::getInstance()->clearRequestedDisplayLayers();
        s2d::ScopedLogCapture log;
        makeStage(fight(c.levelId, 1));
        EXPECT_EQ(requested(), c.popups);
        EXPECT_TRUE(log.sink().contains("战斗类型：1"));
        reenter();
        // The second entry must add no request, so the list stays exactly as it was after the
        // first.
        EXPECT_EQ(requested(), c.popups);
        closePopups();
        stage_->removeFromParent();
        stage_ = nullptr;
        harness_->advanceFrames(2);
    }
}

TEST_F(FightingStageTest, ThePauseButtonShowsFromTutorialStepEleven) {
    for (int step : {10, 11}) {
        SCOPED_TRACE(step);
        archive_->setTutorialCount(step);
        makeStage(fight(7));
        EXPECT_EQ(stage_->getPauseButton()->isVisible(), step >= 11);
        stage_->removeFromParent();
        stage_ = nullptr;
    }
}

TEST_F(FightingStageTest, TheInterstitialFollowsTheOnlineIntervalAfterTheTutorial) {
    const struct {
        const char* base;
        int tutorial;
        std::vector<bool> shown;
    } cases[] = {{"0", 26, {false, false, false, false}},
                 {"1", 26, {true, true, true, true}},
                 {"3", 26, {true, false, false, true, false, false, true}},
                 {"1", 25, {false, false}}};
    // The setting is the interval between showings: 0 never shows, 1 shows at each press, and 3
    // shows at presses 1, 4 and 7. The last case has interval 1 but sits one step before the end
    // of the tutorial, so nothing shows.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " at " + std::to_string(c.tutorial));
        phone::OnlineConfigStandIn::setValue("EnableInterstitial", c.base);
        archive_->setTutorialCount(c.tutorial);
        // Starting at 3 is what lets the very first press show with an interval of 3. It is set
        // again for each case because the presses change it.
        FightingStage::m_showInterstitialCount = 3;
        makeStage(fight(7));
        std::vector<bool> shown;
        for (size_t press = 0; press < c.shown.size(); ++press) {
            // The bridge keeps a running total, so each press is judged by whether the total grew.
            const size_t before = java_->count("showInterstitial");
            stage_->getPauseButton()->activate();
            shown.push_back(java_->count("showInterstitial") > before);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(requested().back(), eDisplayLayer_Pause);
        closePopups();
        stage_->removeFromParent();
        stage_ = nullptr;
    }
}

TEST_F(FightingStageTest, TheResultEmptiesTheLosersBarStopsTheClockAndKeepsTheUnitsPausedUntilAGrant) {
    makeStage(fight(7));
    confirm(static_cast<GENERAL_TYPES>(0), static_cast<GENERAL_TYPES>(1), static_cast<GENERAL_TYPES>(2));
    harness_->advance(1.05);
    const int time = stage_->getTime();
    stage_->onBattleResult(true);
    EXPECT_EQ(stage_->getEnemyHpBar()->getPercentage(), 0.0f);
    EXPECT_EQ(stage_->getEnemyHpLabel()->getString(), "0");
    EXPECT_EQ(stage_->getOurHpBar()->getPercentage(), 100.0f);
    EXPECT_FALSE(stage_->getPauseButton()->isEnabled());
    // Three seconds would be three ticks of a running clock, so an unchanged time proves that it
    // stopped.
    harness_->advance(3.0);
    EXPECT_EQ(stage_->getTime(), time);

    // Entering the scene again must not wake the units while the battle is decided.
    reenter();
    // Without units the loop below would pass without checking anything.
    ASSERT_FALSE(grid_->getChildren().empty());
    for (s2d::Node* unit : grid_->getChildren()) EXPECT_TRUE(unit->isPaused());
    // A granted purchase lifts the stop: the screen counts as running again and the units move on.
    PurchaseManager::getInstance()->messageAllDelegatesPurchaseStateChanged(ePurchaseItem_KingStyle, ePurchaseState_Granted);
    EXPECT_FALSE(stage_->isStopped());
    for (s2d::Node* unit : grid_->getChildren()) EXPECT_FALSE(unit->isPaused());
}

TEST_F(FightingStageTest, ALossEmptiesTheOwnBarAndADefenceBattleLeavesBoth) {
    const struct {
        int mode;
        bool won;
        float ours;
        float enemy;
    } cases[] = {{0, false, 0.0f, 100.0f}, {2, true, 100.0f, 100.0f}, {2, false, 100.0f, 100.0f}};
    // In a normal battle the loser's bar drops to 0. In a defence both bars stay at 100 whichever
    // side wins, though the screen stops all the same.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        makeStage(fight(7, c.mode));
        stage_->onBattleResult(c.won);
        EXPECT_EQ(stage_->getOurHpBar()->getPercentage(), c.ours);
        EXPECT_EQ(stage_->getEnemyHpBar()->getPercentage(), c.enemy);
        EXPECT_TRUE(stage_->isStopped());
        closePopups();
        stage_->removeFromParent();
        stage_ = nullptr;
    }
}

TEST_F(FightingStageTest, TheNewCityMessageNeedsTheTutorialDoneThePlayersCaptureAndANewFragmentCity) {
    const struct {
        int tutorial;
        bool byPlayer;
        bool recorded;
        bool shown;
    } cases[] = {{26, true, false, true}, {25, true, false, false}, {26, false, false, false}, {26, true, true, false}};
    // The first case meets all three conditions, and each of the others breaks exactly one of
    // them: the tutorial, the capture by the player, or the city not being recorded yet.
    for (const auto& c : cases) {
        archive_->setTutorialCount(c.tutorial);
        archive_->setGotDebrisCityID(static_cast<GENERAL_TYPES>(3), c.recorded ? std::vector<int>{1} : std::vector<int>{});
        makeStage(fight(7));
        // Making the screen already requests the line-up, so the list is cleared after that and
        // before the capture.
        SceneManager::getInstance()->clearRequestedDisplayLayers();
        stage_->onOccupyACityUpdated(0, 1, c.byPlayer);
        EXPECT_EQ(requested(), c.shown ? std::vector<int>{eDisplayLayer_MessageBox} : std::vector<int>{});
        closePopups();
        stage_->removeFromParent();
        stage_ = nullptr;
    }
}

TEST_F(FightingStageTest, TheThirdClockTickBringsTheIdleBoughtGeneralsAndTheEnemysReinforcements) {
    const struct {
        double draw;
        SquadType lane;
    } cases[] = {{0.1, eSquadType_0}, {0.5, eSquadType_1}, {0.9, eSquadType_2}};
    // The draw chooses the lane of the joining generals: 0.1 gives lane 0, 0.5 lane 1 and 0.9 lane
    // 2, as when the range from 0 to 1 is cut into thirds.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        scriptDraws({}, c.draw);
        archive_->setGeneralBuy(static_cast<GENERAL_TYPES>(7), 1);
        LevelInfo info = fight(7);
        // The three reinforcement lists are matched by index, so they must have the same length.
        info.reinforcementIds = {2001};
        info.reinforcementLevels = {1};
        info.reinforcementTables = {"B"};
        makeStage(info);
        // The clock starts one above the 60 s of the battle table, and each second takes one off:
        // 59 after two ticks, 58 after the third.
        EXPECT_EQ(stage_->getTime(), 61);
        // Only general 0 takes the field, which leaves 1, 2 and the newly bought 7 idle and free
        // to join later.
        confirm(static_cast<GENERAL_TYPES>(0), eGeneralType_None, eGeneralType_None);
        const size_t enemyGenerals = units(eSoldierSide_Enemy, true).size();
        harness_->advance(2.05);
        EXPECT_EQ(stage_->getTime(), 59);
        // Two ticks are not enough; general 7 must still be absent here, so that his arrival
        // belongs to the third.
        EXPECT_EQ(ourGeneral(static_cast<GENERAL_TYPES>(7)), nullptr);
        harness_->advance(1.0);
        EXPECT_EQ(stage_->getTime(), 58);
        for (int joined : {1, 2, 7}) {
            BaseSoldier* general = ourGeneral(static_cast<GENERAL_TYPES>(joined));
            ASSERT_NE(general, nullptr) << joined;
            EXPECT_EQ(general->getSoldierPlacement().lane, c.lane);
        }
        const std::vector<BaseSoldier*> enemies = units(eSoldierSide_Enemy, true);
        ASSERT_EQ(enemies.size(), enemyGenerals + 1);
        std::vector<SquadType> reinforcementLanes;
        for (BaseSoldier* enemy : enemies) {
            if (enemy->getSoldierPlacement().isReinforcement) reinforcementLanes.push_back(enemy->getSoldierPlacement().lane);
        }
        // The enemy's reinforcement lands in lane 0 in all three cases, so the draw that places
        // our generals does not move it.
        EXPECT_EQ(reinforcementLanes, std::vector<SquadType>{eSquadType_0});
        EXPECT_TRUE(back_.timeOuts.empty());
        stage_->removeFromParent();
        stage_ = nullptr;
        // The managers outlive the screen, so units and squads of this case would otherwise be
        // counted in the next.
        SquadBattleManager::getInstance()->clear();
        SoldierManager::getInstance()->clear();
        harness_->advanceFrames(1);
    }
}

TEST_F(FightingStageTest, ATimedBattleEndsOnceWhenItsClockRunsOutAndANormalOneNever) {
    const struct {
        int mode;
        int time;
        double seconds;
        std::vector<bool> timeOuts;
    } cases[] = {{1, 21, 20.0, {false}}, {2, 31, 30.0, {true}}, {0, 61, 120.0, {}}};
    // Running out of time loses the timed battle and wins the defence. The normal battle runs for
    // more than 120 s, well past its starting 61, and reports nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        back_.timeOuts.clear();
        makeStage(fight(7, c.mode, 0));
        EXPECT_EQ(stage_->getTime(), c.time);
        EXPECT_EQ(stage_->getTimeLabel()->isVisible(), c.mode != 0);
        closePopups();
        stage_->onAliveEnemySoldierTotalNum(0);
        // Stops half a second short of the end; the next step crosses it by 0.05 s.
        harness_->advance(c.seconds - 0.5);
        EXPECT_TRUE(back_.timeOuts.empty());
        harness_->advance(0.55);
        EXPECT_EQ(back_.timeOuts, c.timeOuts);
        harness_->advance(5.0);
        // Five more seconds must not bring a second report.
        EXPECT_EQ(back_.timeOuts, c.timeOuts);
        if (c.mode != 0) {
            // By now 25 or 35 seconds have passed. The timed battle expects 21 - 1 - 25 = -5 and
            // the defence 31 - 1 - 35 = -5, so the label goes on counting below zero after the
            // report.
            EXPECT_EQ(stage_->getTimeLabel()->getString(), std::to_string(c.time - 1 - static_cast<int>(c.seconds + 5)));
        }
        stage_->removeFromParent();
        stage_ = nullptr;
    }
}

TEST_F(FightingStageTest, APausedBattleMovesNoClockNoBarAndNoAnger) {
    makeStage(fight(7));
    confirm(static_cast<GENERAL_TYPES>(0), eGeneralType_None, eGeneralType_None);
    // The pause is set after confirm, because closing the popups there clears it.
    AssetsBattle::getInstance()->setIsPauseFighting(true);
    harness_->advance(5.0);
    EXPECT_EQ(stage_->getTime(), 61);
    EXPECT_EQ(stage_->getAnger(eSquadType_0), 0.0f);
    EXPECT_EQ(stage_->getEnemyHpLabel()->getString(), ConvertStringByUnit(SoldierManager::getInstance()->getEnemyTotalHp(), 1));
    AssetsBattle::getInstance()->setIsPauseFighting(false);
    harness_->advance(1.05);
    EXPECT_EQ(stage_->getTime(), 60);
}

TEST_F(FightingStageTest, AngerIsReadyAtTheHundredAndTwelfthTickAndAReleaseRestartsFromTheStartingAnger) {
    makeStage(fight(7));
    confirm(static_cast<GENERAL_TYPES>(0), static_cast<GENERAL_TYPES>(3), eGeneralType_None);
    EXPECT_EQ(stage_->getAnger(eSquadType_1), 0.0f);  // general 3 owns no weapon yet
    // Anger grows by 0.9 every 0.1 s. After 111 ticks it is 99.9, just short of 100; tick 112
    // brings it to 100.8.
    harness_->advance(11.15);
    EXPECT_FALSE(stage_->isSkillReady(eSquadType_0));
    harness_->advance(0.1);
    EXPECT_TRUE(stage_->isSkillReady(eSquadType_0));
    EXPECT_NEAR(stage_->getAnger(eSquadType_0), 100.8f, 0.01f);
    EXPECT_TRUE(stage_->getSkillButton(eSquadType_0)->getReadyMark()->isVisible());
    // Lane 2 has no general, so its skill does not become ready however long the battle lasts.
    EXPECT_FALSE(stage_->isSkillReady(eSquadType_2));

    // The release dims the screen and adds one particle effect, and both are gone 1.6 s later.
    // This general has no weapon, so his anger starts again from 0.
    stage_->toggleGenerateSkillSoldier(stage_->getSkillButton(eSquadType_0));
    EXPECT_FALSE(stage_->isSkillReady(eSquadType_0));
    EXPECT_EQ(stage_->getAnger(eSquadType_0), 0.0f);
    EXPECT_TRUE(stage_->getDimLayer()->isVisible());
    EXPECT_EQ(stageChildren<s2d::ParticleSystem>().size(), 1u);
    harness_->advance(1.6);
    EXPECT_FALSE(stage_->getDimLayer()->isVisible());
    EXPECT_TRUE(stageChildren<s2d::ParticleSystem>().empty());
}

TEST_F(FightingStageTest, WeaponsGiveStartingAngerAndSpeedOnlyAfterTheTutorial) {
    // Both weapons must be owned for this: one gives the starting anger, the other the speed.
    for (int slot = 0; slot < 2; ++slot) archive_->setGeneralWeaponHave(static_cast<GENERAL_TYPES>(3), slot, 1);
    const struct {
        int tutorial;
        float afterTenTicks;
    } cases[] = {{26, 20.0f + 10 * 0.9f * 3}, {24, 20.0f + 10 * 1.8f}};
    // After ten ticks the finished tutorial expects 20 + 10 * 2.7 = 47. At step 24 it expects 20 +
    // 10 * 1.8 = 38: the starting anger still counts, but the weapon's factor gives way to the
    // guided speed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tutorial);
        archive_->setTutorialCount(c.tutorial);
        makeStage(fight(7));
        confirm(eGeneralType_None, static_cast<GENERAL_TYPES>(3), eGeneralType_None);
        EXPECT_EQ(stage_->getAnger(eSquadType_1), 20.0f);
        harness_->advance(1.05);
        EXPECT_NEAR(stage_->getAnger(eSquadType_1), c.afterTenTicks, 0.01f);
        stage_->removeFromParent();
        stage_ = nullptr;
        SquadBattleManager::getInstance()->clear();
        SoldierManager::getInstance()->clear();
        harness_->advanceFrames(1);
    }
}

TEST_F(FightingStageTest, TheTutorialHintPointsAtTheFirstReadyLaneOnceAndLevelFourOpensItsConversation) {
    archive_->setTutorialCount(20);
    makeStage(fight(4));
    confirm(static_cast<GENERAL_TYPES>(0), static_cast<GENERAL_TYPES>(1), eGeneralType_None);
    // The opening popups were requested while the screen was made, so the list is emptied to leave
    // just what the hint asks for.
    SceneManager::getInstance()->clearRequestedDisplayLayers();
    harness_->advance(5.55);  // 1.8 a tick: 55 ticks give 99
    EXPECT_FALSE(stage_->isSkillReady(eSquadType_0));
    // The 56th tick lifts both lanes to 100.8 at once, so the test can show that the finger goes
    // to lane 0 alone.
    harness_->advance(0.1);
    EXPECT_TRUE(stage_->isSkillReady(eSquadType_0));
    EXPECT_TRUE(stage_->isSkillReady(eSquadType_1));
    EXPECT_EQ(requested(), std::vector<int>{eDisplayLayer_TutorialConversation});
    ASSERT_NE(stage_->getSkillButton(eSquadType_0)->getChildByTag(FightingStage::kFingerTag), nullptr);
    EXPECT_EQ(stage_->getSkillButton(eSquadType_1)->getChildByTag(FightingStage::kFingerTag), nullptr);
    bool reported = false;
    // The whole journal is searched because other entries may lie around the tutorial report.
    for (const auto& entry : phone::SdkJournal::getInstance()->entries()) {
        reported |= entry.args == std::vector<std::string>{"新手引导", "释放技能引导"};
    }
    EXPECT_TRUE(reported);
    EXPECT_FALSE(phone::SdkJournal::getInstance()->entriesOf("DataEye", "uploadNow").empty());

    // Each lane loses only its own finger; after the hint the anger grows 0.9 a tick.
    stage_->toggleGenerateSkillSoldier(stage_->getSkillButton(eSquadType_1));
    // Lane 1 releases first, and the finger on lane 0 must survive that.
    EXPECT_NE(stage_->getSkillButton(eSquadType_0)->getChildByTag(FightingStage::kFingerTag), nullptr);
    stage_->toggleGenerateSkillSoldier(stage_->getSkillButton(eSquadType_0));
    EXPECT_EQ(stage_->getSkillButton(eSquadType_0)->getChildByTag(FightingStage::kFingerTag), nullptr);
    // The conversation opened by the hint has to be closed before anger can be measured over time.
    closePopups();
    const float anger = stage_->getAnger(eSquadType_0);
    harness_->advance(1.0);
    // One second is ten ticks of 0.9, which makes 9.
    EXPECT_NEAR(stage_->getAnger(eSquadType_0) - anger, 9.0f, 0.01f);
}

TEST_F(FightingStageTest, TheFirstLevelsGatherNoAngerAndAPressShowsOneBannerAtATime) {
    makeStage(fight(3));
    confirm(static_cast<GENERAL_TYPES>(0), eGeneralType_None, eGeneralType_None);
    // Twenty seconds would be ample at the usual speed, where about eleven are enough, so zero
    // means level 3 gathers none.
    harness_->advance(20.0);
    EXPECT_EQ(stage_->getAnger(eSquadType_0), 0.0f);
    // Counts the banners by their text on screen, since the screen offers no handle to them here.
    auto banners = [this] {
        size_t count = 0;
        for (const std::string& text : s2d::testkit::textsOnScreen()) count += text == "您的怒气不足！";
        return count;
    };
    const size_t before = effectPlays();
    stage_->toggleGenerateSkillSoldier(stage_->getSkillButton(eSquadType_0));
    stage_->toggleGenerateSkillSoldier(stage_->getSkillButton(eSquadType_0));
    // The second press still plays its sound but adds no second banner while the first is up.
    EXPECT_EQ(banners(), 1u);
    EXPECT_EQ(effectPlays(), before + 2);
    // The banner lasts between 4.45 s and 4.55 s. Once it has gone, a new press may show another.
    harness_->advance(4.45);
    EXPECT_EQ(banners(), 1u);
    harness_->advance(0.1);
    EXPECT_EQ(banners(), 0u);
    stage_->toggleGenerateSkillSoldier(stage_->getSkillButton(eSquadType_0));
    EXPECT_EQ(banners(), 1u);
}

TEST_F(FightingStageTest, AFallenGeneralRetiresItsLaneAndOnlyTheLaneGeneralsDamageReachesAButton) {
    makeStage(fight(7, 0, 0));
    confirm(static_cast<GENERAL_TYPES>(0), static_cast<GENERAL_TYPES>(1), eGeneralType_None);
    BaseSoldier* general = ourGeneral(static_cast<GENERAL_TYPES>(0));
    ASSERT_NE(general, nullptr);
    GeneralSkillButton* button = stage_->getSkillButton(eSquadType_0);
    // An unhurt general reports full blood, so the button stays at 100.
    stage_->onGeneralBloodChange(general);
    EXPECT_EQ(button->getBlood(), 100.0f);

    // A general that stands in no lane changes no button.
    BaseSoldier* stranger = grid_->addMyNewGeneral(7, eSoldierType_Infantry, eSquadType_2, s2d::Vec2(50, 50));
    stranger->beAttackedByAtk(stranger->getInitialHP());
    EXPECT_EQ(stage_->getSkillButton(eSquadType_2)->getBlood(), 100.0f);
    EXPECT_EQ(stage_->getSkillButton(eSquadType_1)->getBlood(), 100.0f);

    harness_->advance(1.05);
    EXPECT_GT(stage_->getAnger(eSquadType_0), 0.0f);
    // Damage equal to the remaining hit points is enough to fell him. The lane then forgets its
    // general and its anger at once, not at the next tick.
    general->beAttackedByAtk(general->getHP());
    EXPECT_LT(button->getBlood(), GeneralSkillButton::kFallenBlood);
    EXPECT_TRUE(button->getFallenMark()->isVisible());
    EXPECT_EQ(stage_->getLaneGeneral(eSquadType_0), eGeneralType_None);
    EXPECT_EQ(stage_->getAnger(eSquadType_0), 0.0f);
    EXPECT_EQ(button->getAnger(), 0.0f);
    const size_t before = effectPlays();
    // Pressing the button of a fallen general still makes a sound but releases nothing, so the
    // screen is not dimmed.
    stage_->toggleGenerateSkillSoldier(button);
    EXPECT_EQ(effectPlays(), before + 1);
    EXPECT_FALSE(stage_->getDimLayer()->isVisible());
    harness_->advance(1.0);
    EXPECT_EQ(stage_->getAnger(eSquadType_0), 0.0f);
}

TEST_F(FightingStageTest, AnEffectWithoutARowOnlyFlashesAndEveryPostedNodeIsReleased) {
    makeStage(fight(7));
    closePopups();
    s2d::Node* posted = s2d::Node::create();
    posted->retain();
    // The tag carries the effect number, and 21 is one that has no row.
    posted->setTag(21);
    posted->retain();  // the poster's reference, handed over
    const size_t before = effectSprites().size();
    s2d::NotificationCenter::getInstance()->postNotification(GeneralSkillHelper::kSkillEffectsNotification, posted);
    // Creation gives one reference and the two retains bring it to three. The handler must release
    // exactly one even though it finds no row, which leaves two.
    EXPECT_EQ(posted->getReferenceCount(), 2u);  // ours and the release pool's
    posted->release();
    EXPECT_EQ(effectSprites().size(), before);
    EXPECT_EQ(stageChildren<s2d::LayerColor>().size(), 2u);  // the dim layer and the flash
    // The flash is gone after 0.35 s and the dim layer, which belongs to the screen, remains.
    harness_->advance(0.35);
    EXPECT_EQ(stageChildren<s2d::LayerColor>().size(), 1u);
}

TEST_F(FightingStageTest, EffectRowsSetTheirSpritesCountSizeAndStagger) {
    // Eight frames of 0.1 s give the 0.8 s of animation that the timing below counts on.
    AnimationManager::getInstance()->addAnimationWithSpriteFramesByName("BattleEffect_ZhuGeLiang_", 1, 8, 0.1f,
                                                                        "ANI_BATTLE_GENERAL_SKILL_EFFECTS_ZhuGeLiang");
    makeStage(fight(7));
    closePopups();
    GeneralSkillHelper::postSkillEffect(9);
    std::vector<s2d::Sprite*> sprites = effectSprites();
    ASSERT_EQ(sprites.size(), 1u);
    // The content size is multiplied by the scale because the row sets the width on screen, here
    // half the grid.
    EXPECT_NEAR(sprites[0]->getContentSize().width * sprites[0]->getScale(), grid_->getContentSize().width / 2, 0.01f);
    harness_->advance(10.0);
    ASSERT_TRUE(effectSprites().empty());

    // Thirty sprites, sprite i waiting 0.3 i s, then 0.8 s of animation and 1.5 s of fading.
    GeneralSkillHelper::postSkillEffect(18);
    EXPECT_EQ(effectSprites().size(), 30u);
    // The last sprite, i = 29, ends at 29 * 0.3 + 0.8 + 1.5 = 11.0 s and the one before it at 10.7
    // s. So one is left at 10.95 s and none at 11.05 s.
    harness_->advance(10.95);
    EXPECT_EQ(effectSprites().size(), 1u);
    harness_->advance(0.1);
    EXPECT_TRUE(effectSprites().empty());
}

TEST_F(FightingStageTest, SkillNumbersTakeTheirKindsTextStyleIconAndLaneHeight) {
    makeStage(fight(7, 0, 7));
    confirm(static_cast<GENERAL_TYPES>(0), eGeneralType_None, eGeneralType_None);
    // Counted after the fight has started, because the blow against all squads prints this number
    // behind an x.
    const int enemies = SoldierManager::getInstance()->getEnemySoldierCount();
    const struct {
        int lane;
        SkillType kind;
        std::string text;
        DIGITAL_STYLE style;
        bool icon;
        float height;
    } cases[] = {
        {0, eSkillType_HitAllSquads, "-500x" + std::to_string(enemies), DIGITAL_STYLE_SHUZI, false, 0.8f},
        {0, eSkillType_HitOneSquad, "-500", DIGITAL_STYLE_SHUZI, false, 0.8f},
        {1, eSkillType_HealGenerals, "+500", DIGITAL_STYLE_BATTLE_GREEN, false, 0.7f},
        {2, eSkillType_AddMyAttack, "+500", DIGITAL_STYLE_BATTLE_RED, true, 0.6f},
        {5, eSkillType_ReduceEnemyDefence, "-500", DIGITAL_STYLE_BATTLE_RED, true, 0.6f},
        {0, static_cast<SkillType>(9), "500", DIGITAL_STYLE_SHUZI, false, 0.8f},
    };
    const s2d::Size size = stage_->getContentSize();
    // Lanes 0, 1 and 2 stand at 0.8, 0.7 and 0.6 of the height, and lane 5, which does not exist,
    // shares the height of lane 2. The unknown kind 9 gets the bare number without a sign, in the
    // plain style.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        stage_->onGeneralSkill(static_cast<SquadType>(c.lane), static_cast<GENERAL_TYPES>(0), BigInteger(500), c.kind);
        // No time passes inside the loop, so earlier numbers are still there and the latest is
        // taken from the end.
        DigitalDisplayNode* number = stageChildren<DigitalDisplayNode>().back();
        EXPECT_EQ(number->getNumber(), c.text);
        EXPECT_EQ(number->getStyle(), c.style);
        EXPECT_EQ(number->getPosition(), s2d::Vec2(size.width / 2, c.height * size.height));
        EXPECT_EQ(number->getLocalZOrder(), 100);
        s2d::Node* icon = nullptr;
        for (s2d::Node* child : number->getChildren()) {
            // The icon is recognised by its depth of 10 among the number's children.
            if (child->getLocalZOrder() == 10) icon = child;
        }
        EXPECT_EQ(icon != nullptr, c.icon);
        if (icon != nullptr) {
            EXPECT_EQ(icon->getAnchorPoint(), s2d::Vec2(1, 0.5f));
        }
    }
    // All the numbers were made at the same moment, so one wait covers the life of every one of
    // them.
    harness_->advance(2.2);
    EXPECT_TRUE(stageChildren<DigitalDisplayNode>().empty());
}

}  // namespace
