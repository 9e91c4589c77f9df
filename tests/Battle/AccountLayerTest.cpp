/*
 * Checks the settlement shown after a battle: its report rows, the prizes of a win, the advice
 * after a loss, and what opens when it is closed. Most tests record a win or set up a loss, open
 * the settlement through SceneManager, then compare the labels with the balances and the archive.
 * The game's singletons carry state between cases, so loops set their inputs again and remove the
 * old layer before opening the next. SceneManager's list of requested layers tells a test what the
 * settlement asked for.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "Battle/AccountLayer.h"
#include "Battle/BattleFixture.h"
#include "Battle/EnemyGeneralSprite.h"
#include "Battle/LevelVictory.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "Common/AtlasFrameSizes.h"
#include "Common/SceneManager.h"
#include "Common/WorldBoxes.h"
#include "Data/DatabaseFixture.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/AssetsPrestige.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/GameStatics.h"
#include "Generals/SkillUpgLayer.h"
#include "Store/RecommendGiftLayer.h"
#include "s2d/Director.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Scene.h"

namespace {

// The settlement over the battle data: normal levels 1 to 12 of city 1 (prestige 50,
// experience 30; city 1 grants fragments of general 5), elite level 1 of city 1 in battle mode 2
// with 1500.5 coins, 40 first-clear diamonds and experience 30.
class AccountLayerTest : public BattleTest {
protected:
    static void SetUpTestSuite() {
        // Hides the base suite setup rather than adding to it, so the base game data and battle
        // rows are packaged here again, followed by the levels.
        files_ = std::make_unique<DatabaseFixture>();
        files_->packageGamePlay(gamePlaySql() + battleSql() + levelSql());
    }
    static std::string levelSql() {
        std::ostringstream sql;
        sql << "INSERT INTO City VALUES (1, 1, 'city1', '', '0.5', '0.5', '1-2-3-4-5-6-7-8-9-10-11-12', '1', '0', '', "
               "'1-0-0', 5, 4, 1);";
        for (int level = 1; level <= 12; ++level) {
            sql << "INSERT INTO NormalLevels VALUES (" << level
                << ", 1005, 1, 0, 0, 0, 0, '0', '50', '30', 'B-B-B', '1+0+0', '1+1+1', '', '', '');";
        }
        // The half coin in 1500.5 matters: the elite test expects it to be rounded up to 1501.
        sql << "INSERT INTO EliteLevels VALUES (1, 1005, 1, 0, 0, 0, 0, '1500.5', '50', '2', '30', 'B-B-B', 40, '1+0+0', '1+1+1');";
        return sql.str();
    }
    void SetUp() override {
        // Has to come first, because it builds the harness that open() advances. The game data is
        // then loaded into a new instance, and the request list is emptied last, so that a test
        // starts with no requests left over.
        BattleTest::SetUp();
        GamePlayData::resetInstance();
        GamePlayData::getInstance()->loadDataFromGamePlay();
        archive_->setTutorialCount(26);
        CourtManager::getInstance()->resetCourt(1, 1);
        SceneManager::getInstance()->clearRequestedDisplayLayers();
    }
    // Pushes the settlement's scene, lets half a second pass and returns the first AccountLayer
    // found. The result is null when none is up, so callers assert on it before use. A layer left
    // open from an earlier case could be returned instead of the new one, which is why loops pop
    // theirs.
    AccountLayer* open(SMDisplayLayerType type, int levelId, bool normal = true) {
        SceneManager::getInstance()->pushSceneAccountLayer(type, levelId, normal);
        harness_->advance(0.5);
        return harness_->findFirst<AccountLayer>();
    }
    // The level won as the battle records it, then its settlement.
    AccountLayer* win(int levelId, bool normal = true) {
        // Recording comes before opening because the board shows what the record granted: after a
        // failed record, rows 3 and 4 both read "0".
        EXPECT_TRUE(LevelVictory::record(levelId, normal));
        return open(eDisplayLayer_SettlementWin, levelId, normal);
    }
    // Rows count from the top of the report: 0 infantry, 1 archers, 2 riders, 3 prestige, 4
    // experience.
    static std::string row(AccountLayer* layer, int index) { return layer->getBoardRow(index)->getString(); }
    std::vector<int> requested() const { return SceneManager::getInstance()->getRequestedDisplayLayers(); }
};

// Prestige depends on the court and on whether the level is won for the first time, while the
// general's 30 experience is granted in each case. A refusal by the court replaces the number with
// a sentence at scale 0.7.
TEST_F(AccountLayerTest, TheWinBoardAndPrizesFollowTheCourtAndTheCapture) {
    struct Case {
        const char* name;
        int courtLevel;
        int courtStep;
        bool firstPlay;
        const char* prestigeRow;
        float prestigeScale;
        int prestigeGained;
    };
    // Level 3 offers 50 prestige. From a balance of 150, "granted" ends at 200. The two court
    // cases and the recapture stay at 150, but the recapture shows a plain "0" at full scale,
    // since the court is not what withholds it.
    const Case cases[] = {
        {"granted", 1, 1, true, "50", 1.0f, 50},
        {"court step due", 3, 1, true, "朝廷升阶后才能获得", 0.7f, 0},
        {"court full", 20, 5, true, "朝廷已满级", 0.7f, 0},
        {"recapture", 1, 1, false, "0", 1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A win changes the prestige and the general's experience, so each case puts back the
        // court, the balance of 150 and the general before it records.
        CourtManager::getInstance()->resetCourt(c.courtLevel, c.courtStep);
        AssetsPrestige::getInstance()->setCurrentPrestigeNumber(BigInteger(150));
        archive_->setLastCourtExperienceData(BigInteger(0));
        // Experience goes to generals standing in a squad; without general 2 in lane 1 the check
        // for 30 more would have nobody to look at.
        SquadFormationManager::getInstance()->setSquadGeneral(eSquadType_1, GENERAL_TYPES(2));
        archive_->setGeneralArtifactValue(GENERAL_TYPES(2), BigInteger(0));
        const BigInteger experience = archive_->getGeneralArtifactValue(GENERAL_TYPES(2));
        GamePlayData::getInstance()->setIsFirstPlay(c.firstPlay);
        AccountLayer* layer = win(3);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(row(layer, 3), c.prestigeRow);
        EXPECT_FLOAT_EQ(layer->getPrestigeLabel()->getScale(), c.prestigeScale);
        EXPECT_EQ(row(layer, 4), "30");
        EXPECT_EQ(AssetsPrestige::getInstance()->getCurrentPrestigeNumber(), BigInteger(150 + c.prestigeGained));
        EXPECT_EQ(archive_->getGeneralArtifactValue(GENERAL_TYPES(2)), experience + BigInteger(30));
        EXPECT_EQ(GamePlayData::getInstance()->getLevelInfo().levelId, 3);
        SceneManager::getInstance()->popLayer(layer);
        harness_->advanceFrames(2);
        // Closing the settlement sets the flag back to true, even after the recapture case had set
        // it to false.
        EXPECT_TRUE(GamePlayData::getInstance()->getIsFirstPlay());
    }
}

// Kills are counted in units and shown as soldiers, a thousand to a unit: 3 infantry read "3000",
// 1 rider reads "1000", and archers with no kill read "0" rather than an empty row.
TEST_F(AccountLayerTest, EachKillRowShowsTheUnitsKilledTimesAThousandAndTheSlainGeneralsShareTheStrip) {
    GameStatics* statics = GameStatics::getInstance();
    statics->addKillInfantryNum(BigInteger(3));
    statics->addKillRiderNum(BigInteger(1));
    SOLDIER_PLACEMENT slain;
    slain.side = eSoldierSide_Enemy;
    slain.isGeneral = true;
    slain.generalId = 2001;
    statics->addKillGeneral(slain);
    // The same placement is passed twice with a new id. The later check on figures[1] expects
    // 2002, so the strip keeps the order of the kills.
    slain.generalId = 2002;
    statics->addKillGeneral(slain);
    AccountLayer* layer = open(eDisplayLayer_SettlementWin, 2);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(row(layer, 0), "3000");
    EXPECT_EQ(row(layer, 1), "0");
    EXPECT_EQ(row(layer, 2), "1000");
    std::vector<EnemyGeneralSprite*> figures;
    for (s2d::Node* child : layer->getGeneralStrip()->getChildren()) {
        // The strip may hold other nodes too, so the cast picks out the figures before they are
        // counted.
        if (auto* figure = dynamic_cast<EnemyGeneralSprite*>(child)) figures.push_back(figure);
    }
    ASSERT_EQ(figures.size(), 2u);
    // Two generals share the strip in equal cells, each standing in the middle of its own. On a
    // strip 200 wide a cell is 100, which puts them at 50 and 150.
    const float cell = layer->getGeneralStrip()->getContentSize().width / 2;
    EXPECT_FLOAT_EQ(figures[0]->getPositionX(), cell / 2);
    EXPECT_FLOAT_EQ(figures[1]->getPositionX(), cell * 1.5f);
    EXPECT_EQ(figures[1]->getPlacement().generalId, 2002);
}

// Every row of the report, after a win and after a loss, says what it counts just left of its
// number, and no word lies over a number or another word.
TEST_F(AccountLayerTest, EveryReportRowSaysWhatItCounts) {
    // Twelve archers widen the second row to 12000, so the overlap check meets a number of five
    // digits and not just zeros.
    GameStatics::getInstance()->addKillArcherNum(BigInteger(12));
    const char* const words[AccountLayer::kBoardRowCount] = {"歼灭步兵", "歼灭弓兵", "歼灭骑兵", "获得声望", "获得经验"};
    for (SMDisplayLayerType type : {eDisplayLayer_SettlementWin, eDisplayLayer_SettlementLoss}) {
        SCOPED_TRACE(type);
        AccountLayer* layer = open(type, 2);
        ASSERT_NE(layer, nullptr);
        std::vector<s2d::Rect> boxes;
        for (int index = 0; index < AccountLayer::kBoardRowCount; ++index) {
            const s2d::Label* caption = captionOf(layer->getBoardRow(index));
            ASSERT_NE(caption, nullptr) << index;
            EXPECT_EQ(caption->getString(), words[index]);
            const s2d::Rect word = worldBox(caption), number = worldBox(layer->getBoardRow(index));
            EXPECT_TRUE(standsBefore(word, number)) << words[index] << " " << word << " " << number;
            boxes.push_back(word);
            boxes.push_back(number);
        }
        // Five rows give ten boxes and so 45 pairs. Starting j after i compares each pair once and
        // keeps a box from being tested against itself.
        for (size_t i = 0; i < boxes.size(); ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].intersectsRect(boxes[j])) << boxes[i] << " " << boxes[j];
        }
        SceneManager::getInstance()->popLayer(layer);
        harness_->advanceFrames(2);
    }
}

// The same elite level is won twice in a row. Diamonds belong to the first clear of the city and
// battle mode, coins to each win, and prestige is not granted at all, which is why row 3 reads "0"
// both times.
TEST_F(AccountLayerTest, AnEliteWinGrantsFirstClearDiamondsOncePerCityAndModeAndItsCoinsEveryTime) {
    const BigInteger diamonds = AssetsDiamond::getInstance()->getCurrentDiamondNumber();
    const BigInteger coins = AssetsCoin::getInstance()->getCurrentCoinNumber();
    const BigInteger prestige = AssetsPrestige::getInstance()->getCurrentPrestigeNumber();
    for (int round = 1; round <= 2; ++round) {
        AccountLayer* layer = win(1, false);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(row(layer, 3), "0");
        SceneManager::getInstance()->popLayer(layer);
        harness_->advanceFrames(2);
        EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), diamonds + BigInteger(40));
        // The balances were read once before the loop, so the expected gain grows with the round:
        // 1501 coins after the first win and 3002 after the second, while the diamonds stay at 40
        // above the start.
        EXPECT_EQ(AssetsCoin::getInstance()->getCurrentCoinNumber(), coins + BigInteger(1501 * round));
    }
    // The archive's mark for city 1 in battle type 2 is what the second round ran into; it has to
    // read 1 once the first clear has been paid.
    EXPECT_EQ(archive_->isEliteEveryCheckPointFirstIn(1, BattleType(2)), 1);
    EXPECT_EQ(AssetsPrestige::getInstance()->getCurrentPrestigeNumber(), prestige);
}

// A win is one step: when its commit fails nothing of it is stored (the level passed, the
// experience, the prestige, the first-clear diamonds and coins), the ledgers keep their
// balances and the settlement shows no prize; the same win stored afterwards keeps all of it.
TEST_F(AccountLayerTest, AWinWhoseCommitFailsStoresNoneOfItsStep) {
    struct Case {
        const char* name;
        int levelId;
        bool normal;
        std::vector<std::string> keys;  // each changes when the win is stored
    };
    // The keys differ by kind of level: a normal win moves the city's level index and the
    // prestige, an elite win the elite index, diamonds, coins and the first-clear mark. The
    // general's experience is in both lists.
    const Case cases[] = {
        {"normal", 3, true, {"kCurrentUnlocked_1_LevelIndex", "General_2_ArtifactValue", "kCurrentPrestige"}},
        {"elite", 1, false,
         {"kCurrentUnlocked_1_EliteLevelIndex", "General_2_ArtifactValue", "kCurrentDiamond", "kCurrentCoins",
          "City_1_BattleType_2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SquadFormationManager::getInstance()->setSquadGeneral(eSquadType_1, GENERAL_TYPES(2));
        AssetsPrestige::getInstance()->setCurrentPrestigeNumber(BigInteger(150));
        archive_->setLastCourtExperienceData(BigInteger(0));
        // Saved before the snapshot, so that the values just set are already stored. Otherwise the
        // later successful record could write them as well, and a key might change for a reason
        // other than the win.
        GameArchiveManager::getInstance()->save();
        std::vector<std::string> before;
        // Taken anew in each case, because the normal win at the end of the first one has already
        // moved general 2's experience.
        for (const std::string& key : c.keys) before.push_back(stored(key));
        const BigInteger prestige = AssetsPrestige::getInstance()->getCurrentPrestigeNumber();
        const BigInteger diamonds = AssetsDiamond::getInstance()->getCurrentDiamondNumber();
        const BigInteger coins = AssetsCoin::getInstance()->getCurrentCoinNumber();

        // rfind with position 0 is a prefix test, so the hook picks out statements that begin with
        // COMMIT. The writes of the win go through and the step fails at its very end, the point
        // at which a partial result would be easiest to leave behind.
        GameDatabase::setArchiveFaultHook([](const std::string& sql) { return sql.rfind("COMMIT", 0) == 0; });
        const bool recorded = LevelVictory::record(c.levelId, c.normal);
        // Removed straight after the record: left in place, it would also fail the commit of the
        // retry below.
        GameDatabase::setArchiveFaultHook(nullptr);
        EXPECT_FALSE(recorded);
        // Two places are compared: the stored values key by key, then the balances the ledgers
        // hold in memory. A rollback of the database alone would leave the ledgers ahead of it.
        for (size_t i = 0; i < c.keys.size(); ++i) EXPECT_EQ(stored(c.keys[i]), before[i]) << c.keys[i];
        EXPECT_EQ(AssetsPrestige::getInstance()->getCurrentPrestigeNumber(), prestige);
        EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), diamonds);
        EXPECT_EQ(AssetsCoin::getInstance()->getCurrentCoinNumber(), coins);
        AccountLayer* layer = open(eDisplayLayer_SettlementWin, c.levelId, c.normal);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(row(layer, 3), "0");
        EXPECT_EQ(row(layer, 4), "0");
        SceneManager::getInstance()->popLayer(layer);
        harness_->advanceFrames(2);

        // The retry shows that the failed attempt left nothing that blocks the win, such as a
        // level already marked as passed or a first clear already used up. Each listed key must
        // now differ from its snapshot.
        ASSERT_TRUE(LevelVictory::record(c.levelId, c.normal));
        for (size_t i = 0; i < c.keys.size(); ++i) EXPECT_NE(stored(c.keys[i]), before[i]) << c.keys[i];
    }
}

TEST_F(AccountLayerTest, TheLossAdviceFollowsTheTutorialTheCourtStepAndTheTraining) {
    // At a tutorial count of 25 the loss shows no advice, and the board stands at half the frame's
    // height; from the same screen at 26 the panel exists.
    archive_->setTutorialCount(25);
    AccountLayer* early = open(eDisplayLayer_SettlementLoss, 2);
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->getAdvicePanel(), nullptr);
    EXPECT_FLOAT_EQ(early->getBoard()->getPositionY(), early->getFrame()->getContentSize().height / 2);
    SceneManager::getInstance()->popLayer(early);

    struct Case {
        int courtStep;
        int training;
        bool shown[3];
    };
    // Court step 1 with training 0 shows no button. Step 2 with training 3 shows all three, and
    // raising the training to 4 hides just the middle one, so that button follows the training.
    const Case cases[] = {{1, 0, {false, false, false}}, {2, 3, {true, true, true}}, {2, 4, {true, false, true}}};
    archive_->setTutorialCount(26);
    for (const Case& c : cases) {
        // The trace packs both inputs into one number: step 2 with training 3 prints 23.
        SCOPED_TRACE(c.courtStep * 10 + c.training);
        CourtManager::getInstance()->resetCourt(4, c.courtStep);
        // The three arms get the same level, so the result does not depend on which of them the
        // advice looks at.
        for (const SOLDIER_TYPES arm : {eSoldierType_Infantry, eSoldierType_Archer, eSoldierType_Cavalry}) {
            archive_->setSoldierTrainLevel(arm, c.training);
        }
        AccountLayer* layer = open(eDisplayLayer_SettlementLoss, 2);
        ASSERT_NE(layer, nullptr);
        ASSERT_NE(layer->getAdvicePanel(), nullptr);
        for (int i = 0; i < AccountLayer::kAdviceCount; ++i) EXPECT_EQ(layer->getAdviceButton(i)->isVisible(), c.shown[i]);
        SceneManager::getInstance()->popLayer(layer);
        harness_->advanceFrames(2);
    }
}

// With the pictures the game ships and the game's scale, a win's confirm stands inside the frame
// and a loss's close on the frame's top right corner; both stay inside the window.
TEST_F(AccountLayerTest, TheOnlyButtonOfEachSettlementStaysInsideTheWindowWithTheShippedPictures) {
    // Replaces the fixture's placeholder sizes with those of the shipped atlases; the layout is
    // computed from picture sizes, so the settlement must be opened after this.
    for (const auto& [name, size] : atlasFrameSizes()) frames_->setSize(name, size);
    const ScopedGameImageScale scale;
    const s2d::Rect window(s2d::Vec2::ZERO, s2d::Director::getInstance()->getWinSize());
    struct Case {
        SMDisplayLayerType type;
        bool insideFrame;
    };
    for (const Case& c : {Case{eDisplayLayer_SettlementWin, true}, Case{eDisplayLayer_SettlementLoss, false}}) {
        SCOPED_TRACE(c.type);
        AccountLayer* layer = open(c.type, 2);
        ASSERT_NE(layer, nullptr);
        const s2d::Rect button = worldBox(layer->getSureButton());
        const s2d::Rect frame = worldBox(layer->getFrame());
        EXPECT_TRUE(holds(window, button)) << testing::PrintToString(button);
        // For the win the whole button must lie in the frame. For the loss it must not: the close
        // button sits on the corner and sticks out, and the next check asks just for its centre to
        // be inside.
        EXPECT_EQ(holds(frame, button), c.insideFrame) << testing::PrintToString(button) << " " << testing::PrintToString(frame);
        EXPECT_TRUE(frame.containsPoint(s2d::Vec2(button.getMidX(), button.getMidY())));
        SceneManager::getInstance()->popLayer(layer);
        harness_->advanceFrames(2);
    }
}

TEST_F(AccountLayerTest, ClosingALossOffersTheRecommendedGiftByLevelLossesAndBags) {
    struct Case {
        int bought;  // a bag bought before this case (bags stay bought), 0 for none
        int levelId;
        int losses;
        int gift;  // 0: none
    };
    // The order matters, since bags stay bought. At level 9 three losses bring gift 1, two bring
    // none. With bag 201 owned the same loss brings gift 2, and with 204 as well none, even after
    // four losses. Level 7 offers gift 1 with no losses at all, also when both bags are owned;
    // level 8 offers nothing after five.
    const Case cases[] = {
        {0, 9, 3, 1}, {0, 9, 2, 0}, {0, 8, 5, 0}, {201, 7, 0, 1}, {0, 9, 3, 2}, {204, 9, 4, 0}, {0, 7, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bought) + ": level " + std::to_string(c.levelId) + " after " + std::to_string(c.losses));
        if (c.bought != 0) archive_->setBoughtPackage(GiftBagType(c.bought), 1);
        archive_->setPassStageUseTime(c.losses);
        AccountLayer* layer = open(eDisplayLayer_SettlementLoss, c.levelId);
        ASSERT_NE(layer, nullptr);
        // Emptied once the settlement is up, so that the list holds just what closing it asks for.
        SceneManager::getInstance()->clearRequestedDisplayLayers();
        layer->toggleSureButton(nullptr);
        harness_->advance(0.5);
        // The button closes the settlement itself, so no popLayer follows here and the layer
        // pointer must not be used again.
        EXPECT_EQ(harness_->findFirst<AccountLayer>(), nullptr);
        const std::vector<int> asked = requested();
        const bool offered = std::find(asked.begin(), asked.end(), int(eDisplayLayer_RecommendedGift)) != asked.end();
        EXPECT_EQ(offered, c.gift != 0);
        if (c.gift != 0) {
            EXPECT_EQ(SceneManager::getInstance()->getRecommendGiftKind(), c.gift);
        }
        // An offered gift may still be on screen; it is removed so that the next case opens over a
        // clean scene.
        if (auto* gift = harness_->findFirst<RecommendGiftLayer>()) SceneManager::getInstance()->popLayer(gift);
        harness_->advanceFrames(2);
    }
}

TEST_F(AccountLayerTest, ConfirmingTheFirstWinMovesTheTutorialOnAndALaterWinOpensTheCardReward) {
    archive_->setTutorialCount(1);
    // Lane 0 is filled so that its emptying can be seen: after the confirm it must hold
    // eGeneralType_None.
    SquadFormationManager::getInstance()->setSquadGeneral(eSquadType_0, GENERAL_TYPES(1));
    AccountLayer* first = open(eDisplayLayer_SettlementWin, 1);
    ASSERT_NE(first, nullptr);
    SceneManager::getInstance()->clearRequestedDisplayLayers();
    first->toggleSureButton(nullptr);
    EXPECT_EQ(archive_->getTutorialCount(), 2);  // conversation 1 moves it on when it ends
    harness_->advance(0.5);
    EXPECT_EQ(SquadFormationManager::getInstance()->getSquadGeneral(eSquadType_0), eGeneralType_None);
    // The whole list is compared, so the conversation must be the sole request. The later win
    // checks just the last one, because its list was emptied before the settlement opened.
    EXPECT_EQ(requested(), std::vector<int>{eDisplayLayer_TutorialConversation});
    // Leaves whatever scenes the first confirm put on top, a frame for each pop, so that the
    // second half starts from the harness's own scene.
    while (s2d::Director::getInstance()->getRunningScene() != harness_->scene()) {
        s2d::Director::getInstance()->popScene();
        harness_->advanceFrames(1);
    }

    // With the count at 26 the same button leads to the card reward instead of the next tutorial
    // step.
    archive_->setTutorialCount(26);
    SceneManager::getInstance()->clearRequestedDisplayLayers();
    AccountLayer* later = open(eDisplayLayer_SettlementWin, 2);
    ASSERT_NE(later, nullptr);
    later->toggleSureButton(nullptr);
    harness_->advance(0.5);
    EXPECT_EQ(requested().back(), eDisplayLayer_CardReward);
}

TEST_F(AccountLayerTest, EveryGeneralWhoGainedASkillGetsItsNoticeOneAfterAnother) {
    SquadFormationManager* formation = SquadFormationManager::getInstance();
    formation->setSquadGeneral(eSquadType_0, GENERAL_TYPES(0));
    formation->setSquadGeneral(eSquadType_1, GENERAL_TYPES(1));
    formation->setSquadGeneral(eSquadType_2, GENERAL_TYPES(2));
    // The levels are read first because the starting values depend on them: the next skill is
    // taken to cost 100 times the level, and max() makes level 0 count as 1.
    const int level0 = archive_->getCurrentGeneralArtifactLevel(GENERAL_TYPES(0));
    const int level1 = archive_->getCurrentGeneralArtifactLevel(GENERAL_TYPES(1));
    // 30 experience from the win takes generals 0 and 1 past their next skill's cost, not 2.
    archive_->setGeneralArtifactValue(GENERAL_TYPES(0), BigInteger(100 * std::max(level0, 1) - 10));
    // At level 1 the cost is 100: general 0 goes from 90 to 120 and general 1 from 80 to 110,
    // while general 2 gets from 0 to just 30 and earns no notice.
    archive_->setGeneralArtifactValue(GENERAL_TYPES(1), BigInteger(100 * std::max(level1, 1) - 20));
    archive_->setGeneralArtifactValue(GENERAL_TYPES(2), BigInteger(0));
    GamePlayData::getInstance()->setSkillUpgGeneral({4});  // left from an earlier settlement: dropped
    SceneManager::getInstance()->clearRequestedDisplayLayers();
    AccountLayer* layer = win(2);  // level 1's win empties the lanes
    ASSERT_NE(layer, nullptr);
    // The settlement has already taken the list over for its notices; entries left here would be
    // shown again later.
    EXPECT_TRUE(GamePlayData::getInstance()->getSkillUpgGeneral().empty());
    // In the list's order, one on screen at a time.
    for (const GENERAL_TYPES general : {GENERAL_TYPES(0), GENERAL_TYPES(1)}) {
        // No frame is advanced between closing one notice and this search, so closing must bring
        // up the next one at once. Finding exactly one also shows that the second was waiting, not
        // hidden behind the first.
        const std::vector<SkillUpgLayer*> notices = harness_->findAll<SkillUpgLayer>();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0]->getGeneral(), general);
        SceneManager::getInstance()->popLayer(notices[0]);
    }
    EXPECT_TRUE(harness_->findAll<SkillUpgLayer>().empty());
    // After the last notice the manager must stop reporting one as open, not merely have none on
    // screen.
    EXPECT_FALSE(SceneManager::getInstance()->isNoticeOpen());
}

}  // namespace
