/*
 * Checks the battle preparation dialog: which level it offers, how it judges the player's chances,
 * when its buttons show, and what it announces when a fight starts. The tests write the tutorial
 * step and the won levels into the archive before opening the dialog, since these decide the level
 * and the mode it opens with. They then advance time past the pop-in and the marker's glide, tap,
 * and compare the hub's records with the city's level ids. A second group covers recommended
 * generals, elite levels and cities without usable levels.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Battle/BattleFlowFixture.h"
#include "Battle/BattlePrepareLayer.h"
#include "Battle/EliteCityPanel.h"
#include "Battle/NormalCityPanel.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Common/GameScale.h"
#include "Common/ShieldLayer.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"
#include "GeneralData/GeneralDataHelper.h"
#include "s2d/Director.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

namespace {

class BattlePrepareLayerTest : public BattleFlowTest {
protected:
    // The marker has settled and told the dialog, the pop-in has ended.
    void settle() { harness_->advance(NormalCityPanel::kSettleDelay + NormalCityPanel::kGlideSeconds + 0.1); }
};

// With c.won levels won the dialog selects level c.won + 1, so the rows cover level 1 once and
// level 2 twice. Level 2 flips from 0.5 to 2.0 between tutorial steps 10 and 11, although nothing
// else in the archive differs between those two rows.
TEST_F(BattlePrepareLayerTest, TheFirstTwoLevelsAreJudgedByTheTutorialNotByStrength) {
    const struct {
        int won;
        int step;
        float ratio;
        const char* icon;
    } cases[] = {{0, 26, 2.0f, "ui_city_select_easy.png"},
                 {1, 10, 0.5f, "ui_city_select_die.png"},
                 {1, 11, 2.0f, "ui_city_select_easy.png"}};
    for (const auto& c : cases) {
        archive_->setCurrentUnlockedLevelIndex(1, c.won);
        archive_->setTutorialCount(c.step);
        BattlePrepareLayer* dialog = openDialog(1);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getSelectedLevel(), c.won + 1);
        EXPECT_FLOAT_EQ(dialog->judgeBattleResult(), c.ratio) << c.step;
        EXPECT_EQ(frameOf(dialog->getCityPanel()->getStrengthIcon()), c.icon) << c.step;
        // The old dialog must leave before the next round, because openDialog() answers whatever
        // layer is in front.
        SceneManager::getInstance()->popLayer(dialog);
        harness_->advanceFrames(1);
    }
}

// City 7 closes state 1: its last level has a "1004" lane whose buff row names generals 13 and 16.
TEST_F(BattlePrepareLayerTest, ABuffLaneIsWonOnceItsGeneralIsOwnedAndOtherwiseCountsHalf) {
    archive_->setTutorialCount(26);
    // Five won levels make the sixth, the city's last, the selected one.
    archive_->setCurrentUnlockedLevelIndex(7, 5);
    BattlePrepareLayer* dialog = openDialog(7);
    ASSERT_NE(dialog, nullptr);
    LevelInfo level = dialog->getLevel();
    ASSERT_EQ(level.enemyGeneralTables.at(1), "1004");
    const float withoutBuff = dialog->judgeBattleResult();
    EXPECT_LT(withoutBuff, 2.0f);

    // One general in lane 1 and nothing else: the "1004" general counts half of a "1003" one of
    // the same rows.
    level.levelId = 99;
    // Leaves lane 1 as the sole source of enemy strength: the other lanes get general 0, and plain
    // soldiers and reinforcements are cleared. Otherwise their share would blur the ratio compared
    // below.
    level.enemyGeneralIds = {0, level.enemyGeneralIds[1], 0};
    level.enemySoldiers.clear();
    level.reinforcementIds.clear();
    makeCurrent(level);
    // This lookup is given a lane and a level but no table name, so the level must be made current
    // first. The same call after the next makeCurrent() reads the "1003" row instead.
    const EnemyGeneralPropertyData buffRow = GeneralDataHelper::getInstance()->getEnemyGeneralPropertyData(1, level.enemyGeneralLevels[1]);
    const float half = BattlePrepareLayer::strengthRatio(level);
    level.enemyGeneralTables = {"S1", "1003", "S1"};
    makeCurrent(level);
    const EnemyGeneralPropertyData plainRow = GeneralDataHelper::getInstance()->getEnemyGeneralPropertyData(1, level.enemyGeneralLevels[1]);
    const float full = BattlePrepareLayer::strengthRatio(level);
    // The ratio falls as the enemy's attack times hit points rises. With the buff enemy at half
    // weight, half / full is (1 / (buff / 2)) / (1 / plain), or 2 * plain / buff; two equal rows
    // would give exactly 2.
    const double expected = 2.0 * bigIntegerDiv(plainRow.attack * plainRow.hp, buffRow.attack * buffRow.hp);
    EXPECT_NEAR(half / full, expected, 1e-3 * expected);

    // Puts the dialog's real level back in place of the trimmed copy before the lane is judged
    // again.
    makeCurrent(dialog->getLevel());
    archive_->setGeneralBuy(static_cast<GENERAL_TYPES>(16), 1);
    // The assignment inside the call restores the local copy and hands it on. Buying general 16
    // alone, one of the two in the buff row, is enough to lift the ratio to 2.
    SquadBattleManager::getInstance()->chooseEnemyGeneral(level = dialog->getLevel());
    EXPECT_FLOAT_EQ(dialog->judgeBattleResult(), 2.0f);
}

TEST_F(BattlePrepareLayerTest, ABoughtGeneralOutsideTheLineUpStillAddsStrength) {
    archive_->setTutorialCount(26);
    BattlePrepareLayer* dialog = openDialog(3);
    ASSERT_NE(dialog, nullptr);
    // Empties all three lanes, so the rise from `before` to `after` can come only from owning
    // general 9, not from placing him.
    setLanes(-1, -1, -1);
    const float before = dialog->judgeBattleResult();
    archive_->setGeneralBuy(static_cast<GENERAL_TYPES>(9), 1);
    const float after = dialog->judgeBattleResult();
    EXPECT_GT(after, before);
    // Judging returns a number; the icon is compared after this notice, with its expected frame
    // derived from the same number.
    s2d::NotificationCenter::getInstance()->postNotification("NC_REFRESH_GENERALINFO");
    EXPECT_EQ(frameOf(dialog->getCityPanel()->getStrengthIcon()), NormalCityPanel::strengthFrame(after));
}

TEST_F(BattlePrepareLayerTest, AtStepSixteenTheDialogShowsNoButtonsAndClosesItselfAfterHalfASecond) {
    archive_->setTutorialCount(16);
    archive_->setCurrentUnlockedLevelIndex(1, 4);
    BattlePrepareLayer* dialog = openDialog(1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->getFightButton()->isVisible());
    EXPECT_FALSE(dialog->getCloseButton()->isVisible());
    // Samples on both sides of the half second: still open after 0.4, gone after 0.6 in total.
    harness_->advance(0.4);
    EXPECT_EQ(top<BattlePrepareLayer>(), dialog);
    EXPECT_FALSE(dialog->getFightButton()->isVisible());  // the panel's settling does not show it
    harness_->advance(0.2);
    EXPECT_EQ(top<BattlePrepareLayer>(), nullptr);
    EXPECT_TRUE(hub_->prepared.empty());
}

TEST_F(BattlePrepareLayerTest, TheMapStartsTheFightOnlyWhileTheFightButtonShows) {
    archive_->setTutorialCount(26);
    // Two won levels select the third, which is why the announcement below must carry
    // normalLevelIds[2].
    archive_->setCurrentUnlockedLevelIndex(3, 2);
    BattlePrepareLayer* dialog = openDialog(3);
    ASSERT_NE(dialog, nullptr);
    harness_->advance(0.2);  // popped in, the marker still gliding
    ASSERT_FALSE(dialog->getFightButton()->isVisible());
    tapOn(dialog->getMapArea());
    // Calls the button's handler directly as well as tapping the map, so the hidden button has to
    // block the start inside the handler too and not merely by being untouchable.
    dialog->toggleFighttingButton(nullptr);
    EXPECT_TRUE(hub_->prepared.empty());
    EXPECT_EQ(top<BattlePrepareLayer>(), dialog);
    settle();
    ASSERT_TRUE(dialog->getFightButton()->isVisible());
    const LevelInfo chosen = dialog->getLevel();
    tapOn(dialog->getMapArea());
    ASSERT_EQ(hub_->prepared.size(), 1u);
    // The second member is the hub's `normal` flag; an elite battle announces false there.
    EXPECT_EQ(hub_->prepared[0], std::make_pair(city(3).normalLevelIds[2], true));
    EXPECT_EQ(SquadBattleManager::getInstance()->getCurrentLevelInfo().enemyGeneralIds, chosen.enemyGeneralIds);
    harness_->advanceFrames(1);
    EXPECT_EQ(top<BattlePrepareLayer>(), nullptr);
}

TEST_F(BattlePrepareLayerTest, TheCloseButtonClosesWithATapAndStartsNothing) {
    archive_->setTutorialCount(26);
    BattlePrepareLayer* dialog = openDialog(4);
    ASSERT_NE(dialog, nullptr);
    settle();
    // The dialog must have settled by now, as its buttons are not offered while the marker glides.
    // The single recorded tap sound belongs to this button.
    tapOn(dialog->getCloseButton());
    harness_->advanceFrames(1);
    EXPECT_EQ(top<BattlePrepareLayer>(), nullptr);
    EXPECT_EQ(taps(), 1);
    EXPECT_TRUE(hub_->prepared.empty());
}

TEST_F(BattlePrepareLayerTest, TheFirstBattleSpotlightsTheFightButton) {
    archive_->setTutorialCount(1);
    BattlePrepareLayer* dialog = openDialog(1);
    ASSERT_NE(dialog, nullptr);
    // The spotlight is looked for after settling, when the fight button it points at is on show.
    settle();
    auto spotlights = harness_->findAll<ShieldLayer>(dialog);
    ASSERT_EQ(spotlights.size(), 1u);
    EXPECT_TRUE(dialog->getFightButton()->isVisible());
    EXPECT_EQ(spotlights[0]->getFinger()->getHintLabel()->getString(), "准备出战");
}

// Level 7 (city 2's first) has a story before its battle; a buff row made for it recommends
// general 5, who is not bought.
TEST_F(BattlePrepareLayerTest, ARecommendationAfterTheTutorialOpensTheBuyPopupOnceItsStoryEnds) {
    // The row goes into the helper's own list, through the reference it returns, before the dialog
    // opens. It lists generals 5 and 6, and the dialog settles on 5.
    GeneralDataHelper::getInstance()->getMyGeneralBuffDatas().push_back(MyGeneralBuffData{99, 2, 1, {5, 6}});
    archive_->setTutorialCount(26);
    s2d::Scene* base = s2d::Director::getInstance()->getRunningScene();
    BattlePrepareLayer* dialog = openDialog(2);
    ASSERT_NE(dialog, nullptr);
    settle();
    EXPECT_TRUE(dialog->isRecommendPending());
    EXPECT_EQ(dialog->getRecommendedGeneral(), 5);
    EXPECT_FALSE(dialog->getFightButton()->isVisible());
    ASSERT_NE(s2d::Director::getInstance()->getRunningScene(), base);  // the story
    // Forgets the layers requested so far, so that the list checked below holds just what the end
    // of the story brings.
    clearRequested();
    SceneManager::getInstance()->popScene();
    harness_->advanceFrames(1);
    // One frame after the story nothing has been requested yet; the popup follows a short delay,
    // which the next 0.15 seconds cover.
    EXPECT_TRUE(requested().empty());
    harness_->advance(0.15);
    EXPECT_EQ(requested(), std::vector<int>{eDisplayLayer_BuyGeneral});
    EXPECT_TRUE(dialog->getFightButton()->isVisible());
}

TEST_F(BattlePrepareLayerTest, ARecommendationWithinTheTutorialIsDroppedAndTheFightOffered) {
    GeneralDataHelper::getInstance()->getMyGeneralBuffDatas().push_back(MyGeneralBuffData{99, 2, 1, {5}});
    // Step 20 is the difference from the test before, which runs at 26. The 0.3 seconds below
    // outlast the delay after which the popup came there, so an empty request list means it was
    // dropped and not merely late.
    archive_->setTutorialCount(20);
    BattlePrepareLayer* dialog = openDialog(2);
    ASSERT_NE(dialog, nullptr);
    settle();
    ASSERT_TRUE(dialog->isRecommendPending());
    clearRequested();
    SceneManager::getInstance()->popScene();
    harness_->advance(0.3);
    EXPECT_FALSE(dialog->isRecommendPending());
    EXPECT_TRUE(dialog->getFightButton()->isVisible());
    EXPECT_TRUE(requested().empty());
}

TEST_F(BattlePrepareLayerTest, AHeldCityWithEveryLevelWonOffersItsEliteLevelsAsEliteBattles) {
    archive_->setTutorialCount(26);
    // One elite level won makes the second the selected one, at index 1 of the city's elite list.
    archive_->setCurrentUnlockedEliteLevelIndex(1, 1);
    archive_->setTeamOccupiedCities(eTeamType_Player, {1});
    archive_->setCurrentUnlockedLevelIndex(1, 6);
    BattlePrepareLayer* dialog = openDialog(1);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isElite());
    EXPECT_EQ(dialog->getCityPanel(), nullptr);
    ASSERT_NE(dialog->getElitePanel(), nullptr);
    EXPECT_EQ(dialog->getSelectedLevel(), city(1).eliteLevelIds[1]);
    // No settle() is needed here: the marker's glide belongs to the normal city panel, and an
    // elite dialog has none.
    harness_->advance(0.3);
    EXPECT_TRUE(dialog->getFightButton()->isVisible());
    EXPECT_FALSE(dialog->getMapArea()->isVisible());
    // A tap on the first level's button reaches the panel, not the map.
    tapOn(dialog->getElitePanel()->getLevelButtons()[0]);
    EXPECT_TRUE(hub_->prepared.empty());
    // In elite mode the selected level is an id from eliteLevelIds, so it can be compared with the
    // list directly.
    EXPECT_EQ(dialog->getSelectedLevel(), city(1).eliteLevelIds[0]);
    tapOn(dialog->getFightButton());
    ASSERT_EQ(hub_->prepared.size(), 1u);
    EXPECT_EQ(hub_->prepared[0], std::make_pair(city(1).eliteLevelIds[0], false));
    const LevelInfo elite = GamePlayData::getInstance()->getEliteLevelInfo(city(1).eliteLevelIds[0]);
    // Compares the contents of the current level with the elite record, since a normal level could
    // bear the same number.
    const LevelInfo current = SquadBattleManager::getInstance()->getCurrentLevelInfo();
    EXPECT_EQ(current.battleMode, elite.battleMode);
    EXPECT_EQ(current.enemyGeneralIds, elite.enemyGeneralIds);
}

TEST_F(BattlePrepareLayerTest, BeforeTheEliteStepsAWonCityReplaysItsLastNormalLevel) {
    archive_->setTutorialCount(22);
    archive_->setTeamOccupiedCities(eTeamType_Player, {1});
    archive_->setCurrentUnlockedLevelIndex(1, 6);
    BattlePrepareLayer* dialog = openDialog(1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isElite());
    // Six won levels would point at a seventh by the won + 1 rule; the choice stays at 6, the last
    // one there is.
    EXPECT_EQ(dialog->getSelectedLevel(), 6);
    EXPECT_NE(dialog->getCityPanel(), nullptr);
}

TEST_F(BattlePrepareLayerTest, TheDialogSwallowsTouchesAndPopsInToTheImageScale) {
    BattlePrepareLayer* dialog = openDialog(1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_LT(dialog->getBackground()->getScale(), g_IMAGE_SCALE);
    harness_->advance(0.2);
    EXPECT_FLOAT_EQ(dialog->getBackground()->getScale(), g_IMAGE_SCALE);
    // The handler claims the touch without looking at it, so null arguments are enough here.
    EXPECT_TRUE(dialog->touchBegain(nullptr, nullptr));
    EXPECT_FALSE(dialog->getEliteTab()->isVisible());
    EXPECT_FALSE(dialog->getNormalTab()->isVisible());
}

TEST_F(BattlePrepareLayerTest, ACityWithoutLevelsOrNamingMissingLevelsOffersNoBattle) {
    CityInfo empty;
    CityInfo strange = city(5);
    strange.normalLevelIds = {9001, 9002};
    strange.eliteLevelIds = {9003};
    archive_->setTutorialCount(26);
    // std::ref lets the loop bind to the two local cities; a plain initializer list would hold
    // const copies, which a non-const reference cannot bind to.
    for (CityInfo& info : {std::ref(empty), std::ref(strange)}) {
        SceneManager::getInstance()->pushSceneWithDispalyBattleLayer(eDisplayLayer_BattlePreparation, info);
        harness_->advance(0.5);
        BattlePrepareLayer* dialog = top<BattlePrepareLayer>();
        ASSERT_NE(dialog, nullptr);
        // A selected level of 0 stands for no level at all. Starting the fight from that state
        // must announce nothing, even when the handler is called directly.
        EXPECT_EQ(dialog->getSelectedLevel(), 0);
        EXPECT_FALSE(dialog->isElite());
        dialog->toggleFighttingButton(nullptr);
        EXPECT_TRUE(hub_->prepared.empty());
        SceneManager::getInstance()->popLayer(dialog);
        harness_->advanceFrames(1);
    }
}

}  // namespace
