/*
 * Presses the level and awakening buttons of the army panel inside the general details popup and
 * checks the payment, the counters, the labels and the layers that follow. Each test stores a
 * level and a balance, opens the popup through the scene manager and calls the button handler
 * directly. The tutorial step takes a path of its own, with a level cap, a conversation and a
 * popup that closes itself; the other tests run outside it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Common/SceneManager.h"
#include "Common/ShieldLayer.h"
#include "Common/TutorialLayer.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsAwakenDan.h"
#include "GamePlayData/AssetsCoin.h"
#include "GeneralData/GeneralDataHelper.h"
#include "Generals/ArmyInfoPanel.h"
#include "Generals/GeneralInfoLayer.h"
#include "Generals/GeneralsFixture.h"
#include "Generals/SkillInfoPanel.h"
#include "SoldierData/SoldierDataHelper.h"
#include "Task/AchievementManager/AchievementManager.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "s2d/AudioEngine.h"
#include "s2d/Director.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"

namespace {

GENERAL_TYPES general(int id) { return static_cast<GENERAL_TYPES>(id); }

// Puts a recording audio engine in place of the real one, so that sounds can be counted.
class ArmyInfoPanelTest : public GeneralsTest {
protected:
    void SetUp() override {
        GeneralsTest::SetUp();
        audio_ = std::make_shared<s2d::RecordingAudioEngine>();
        s2d::AudioEngine::setInstance(audio_);
        // Sets a tutorial count other than the panel's own step; the two tutorial tests overwrite
        // it with kTutorialStep before they open the popup.
        archive_->setTutorialCount(26);
    }
    void TearDown() override {
        // The base teardown runs first, while the recording engine is still installed, so sounds
        // made during it stay in the recorder.
        GeneralsTest::TearDown();
        s2d::AudioEngine::setInstance(nullptr);
    }
    // Buys the general, pushes the details layer and runs one frame so that it becomes the current
    // one. The result is null if another type of layer is on top, hence the ASSERT_NE in the
    // callers. Sounds made while opening are dropped from the journal.
    GeneralInfoLayer* open(int id) {
        archive_->setGeneralBuy(general(id), 1);
        SceneManager::getInstance()->pushSceneGeneralInfoLayer(eDisplayLayer_GeneralDetails, general(id));
        harness_->advanceFrames(1);
        audio_->clearJournal();
        return dynamic_cast<GeneralInfoLayer*>(SceneManager::getInstance()->getCurrentDisplayLayer());
    }
    int effects() const {
        int played = 0;
        for (const s2d::AudioCall& call : audio_->journal()) played += call.operation == "playEffect" ? 1 : 0;
        return played;
    }
    // Waits two frames for the layer to appear in the running scene, then gives its conversation
    // type, or -1 if there is none.
    int conversation() {
        harness_->advanceFrames(2);
        auto* layer = harness_->findFirst<TutorialLayer>(s2d::Director::getInstance()->getRunningScene());
        return layer != nullptr ? layer->getConversationType() : -1;
    }
    BigInteger upgrades() { return AchievementManager::getInstance()->getCurrentUpgradeGeneralNum(); }
    BigInteger dailyUpgrades() { return ActiveEventManager::getInstance()->getCurrentUpgGeneralNum(); }
    BigInteger cost(int id, int level) {
        return GeneralDataHelper::getInstance()->getMyGeneralPropertyData(general(id), level).upgradeCost;
    }
    // Searches the harness's text description of the button for the picture's name, since the test
    // compares what is shown and not a flag.
    bool showsFull(const s2d::Node* button) {
        return s2d::testkit::Harness::describe(button).find(ArmyInfoPanel::kFullPicture) != std::string::npos;
    }

    std::shared_ptr<s2d::RecordingAudioEngine> audio_;
};

// Runs once with no coins and once with exactly the price of level 8. Both end at level 9 with 0
// coins: a player who is short gets the level anyway, and one who can pay is charged. Either way
// both upgrade counters go up by one, the popup closes and the conversation starts.
TEST_F(ArmyInfoPanelTest, TutorialFreeLevelToTheCapCreditsThenTalksAndCloses) {
    for (bool coinsEnough : {false, true}) {
        SCOPED_TRACE(coinsEnough);
        archive_->setTutorialCount(ArmyInfoPanel::kTutorialStep);
        archive_->setGeneralLevel(general(0), 8);
        AssetsCoin::getInstance()->setCurrentCoinNumber(coinsEnough ? cost(0, 8) : BigInteger(0));
        GeneralInfoLayer* popup = open(0);
        ASSERT_NE(popup, nullptr);
        ArmyInfoPanel* panel = popup->getArmyPanel();
        // The counters carry over from the first pass to the second, so each pass measures its own
        // change.
        const BigInteger before = upgrades();
        const BigInteger dailyBefore = dailyUpgrades();
        // Created after the popup is open, so it counts only the refresh that the press causes.
        TagRecorder refresh("NC_REFRESH_GENERAL");
        panel->toggleUpgradeButton(panel->getUpgradeButton());
        EXPECT_EQ(archive_->getGeneralLevel(general(0)), 9);
        EXPECT_EQ(AssetsCoin::getInstance()->getCurrentCoinNumber(), 0);
        EXPECT_EQ(upgrades(), before + 1);
        EXPECT_EQ(dailyUpgrades(), dailyBefore + 1);
        EXPECT_EQ(refresh.count(), 1);
        EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), 0);
        EXPECT_EQ(conversation(), ArmyInfoPanel::kTutorialConversation);
        // Leaves this pass's scene before the next one opens its popup.
        SceneManager::getInstance()->popScene();
        harness_->advanceFrames(1);
    }
}

TEST_F(ArmyInfoPanelTest, TutorialGeneralAtTheCapOnlyTalksAndClosesInSilence) {
    archive_->setTutorialCount(ArmyInfoPanel::kTutorialStep);
    archive_->setGeneralLevel(general(0), 9);
    // Enough coins for another level, so it is the cap and not a shortfall that keeps the general
    // at 9.
    AssetsCoin::getInstance()->setCurrentCoinNumber(cost(0, 9));
    GeneralInfoLayer* popup = open(0);
    ASSERT_NE(popup, nullptr);
    const BigInteger before = upgrades();
    popup->getArmyPanel()->toggleUpgradeButton(nullptr);
    EXPECT_EQ(archive_->getGeneralLevel(general(0)), 9);
    EXPECT_EQ(upgrades(), before);
    EXPECT_EQ(effects(), 0);
    EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), 0);
    EXPECT_EQ(conversation(), ArmyInfoPanel::kTutorialConversation);
}

// The price is that of the current level. One coin short, the press changes neither level nor
// counter and asks for the coin popup; with the exact price it pays down to 0, and the labels move
// to level 6, with the cost label already showing the next price.
TEST_F(ArmyInfoPanelTest, OutsideTheTutorialCoinsPayTheLevelAndAShortfallOpensTheCoinPopup) {
    archive_->setGeneralLevel(general(1), 5);
    AssetsCoin::getInstance()->setCurrentCoinNumber(cost(1, 5) - 1);
    GeneralInfoLayer* popup = open(1);
    ASSERT_NE(popup, nullptr);
    ArmyInfoPanel* panel = popup->getArmyPanel();
    const BigInteger before = upgrades();
    // Forgets the request that opened the details, so the list holds only what the press asks for.
    clearRequested();
    panel->toggleUpgradeButton(nullptr);
    EXPECT_EQ(archive_->getGeneralLevel(general(1)), 5);
    EXPECT_EQ(upgrades(), before);
    EXPECT_EQ(requested(), std::vector<int>{eDisplayLayer_CoinShortage});

    AssetsCoin::getInstance()->setCurrentCoinNumber(cost(1, 5));
    panel->toggleUpgradeButton(nullptr);
    EXPECT_EQ(archive_->getGeneralLevel(general(1)), 6);
    EXPECT_EQ(stored("kCurrentCoins"), "0");
    EXPECT_EQ(upgrades(), before + 1);
    EXPECT_EQ(panel->getLevelLabel()->getString(), "6级");
    const GeneralCombatFigures figures = SoldierDataHelper::getInstance()->getMyGeneralCombatFigures(general(1), 6);
    EXPECT_EQ(panel->getAttackLabel()->getString(), ConvertStringByUnit(figures.attack, 2));
    EXPECT_EQ(panel->getPowerLabel()->getString(), ConvertStringByUnit(figures.power, 2));
    EXPECT_EQ(panel->getUpgradeCostLabel()->getString(), ConvertStringByUnit(cost(1, 6), 2));
    EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), 2);  // the details and the coin popup
}

// The stored level is far beyond the table, and the panel treats it as full instead of failing.
// With no next level, the after-level figure repeats the current one. The button still reacts, but
// with a message box instead of an upgrade.
TEST_F(ArmyInfoPanelTest, AFullLevelShowsTheFullPictureNoCostAndRepeatsTheFigures) {
    archive_->setGeneralLevel(general(1), 100000);
    GeneralInfoLayer* popup = open(1);
    ASSERT_NE(popup, nullptr);
    ArmyInfoPanel* panel = popup->getArmyPanel();
    EXPECT_TRUE(showsFull(panel->getUpgradeButton()));
    EXPECT_FALSE(panel->getUpgradeCostLabel()->isVisible());
    EXPECT_EQ(panel->getAttackAfterLevelLabel()->getString(), panel->getAttackLabel()->getString());
    clearRequested();
    panel->toggleUpgradeButton(nullptr);
    EXPECT_EQ(requested(), std::vector<int>{eDisplayLayer_MessageBox});
}

TEST_F(ArmyInfoPanelTest, AwakeningSpendsItsPillsAndCountsThemAndAShortfallOpensThePillPopup) {
    GeneralInfoLayer* popup = open(1);
    ASSERT_NE(popup, nullptr);
    ArmyInfoPanel* panel = popup->getArmyPanel();
    const BigInteger price = GeneralDataHelper::getInstance()->getMyGeneralAwakenData(0).cost;
    // With a price of 0 the shortfall below would become a balance of -1 and prove nothing.
    ASSERT_GT(price, 0);
    AssetsAwakenDan::getInstance()->setCurrentAwakenDanNumber(price - 1);
    clearRequested();
    panel->toggleDoubtfulButton(nullptr);
    EXPECT_EQ(requested(), std::vector<int>{eDisplayLayer_AwakenPillShortage});
    EXPECT_EQ(archive_->getGeneralAwakeningLevel(general(1)), 0);

    AssetsAwakenDan::getInstance()->setCurrentAwakenDanNumber(price);
    const BigInteger used = ActiveEventManager::getInstance()->getCurrentUseAwakenDanNum();
    panel->toggleDoubtfulButton(nullptr);
    EXPECT_EQ(archive_->getGeneralAwakeningLevel(general(1)), 1);
    EXPECT_EQ(AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber(), 0);
    EXPECT_EQ(stored("kCurrentAwakenDan"), "0");
    // The daily event counts pills spent, not awakenings, so it rises by the price and not by one.
    EXPECT_EQ(ActiveEventManager::getInstance()->getCurrentUseAwakenDanNum(), used + price);
    EXPECT_EQ(panel->getAwakeningLabel()->getString(), "觉醒：1");
}

// Unlike the press at the tutorial cap, which is silent, this one plays its sound and starts the
// pulse before it finds that nothing is left to awaken.
TEST_F(ArmyInfoPanelTest, AwakeningWhenFullStillSoundsAndPulsesBeforeTheMessage) {
    archive_->setGeneralAwakeningLevel(general(1), 1000);
    GeneralInfoLayer* popup = open(1);
    ASSERT_NE(popup, nullptr);
    ArmyInfoPanel* panel = popup->getArmyPanel();
    EXPECT_TRUE(showsFull(panel->getAwakenButton()));
    EXPECT_FALSE(panel->getAwakenCostLabel()->isVisible());
    clearRequested();
    panel->toggleDoubtfulButton(nullptr);
    EXPECT_EQ(effects(), 1);
    EXPECT_EQ(requested(), std::vector<int>{eDisplayLayer_MessageBox});
    // A short step, so that the scale is read while the pulse is still running.
    harness_->advance(0.05);
    EXPECT_GT(panel->getAwakenButton()->getScale(), 1.0f);
}

}  // namespace
