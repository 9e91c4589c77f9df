/*
 * Checks the pause dialog as it is opened through the scene manager during a fight. The tests tap
 * its switches and buttons and then read the effects elsewhere: the volumes and saved settings,
 * the results that reach the hub, and the pause flag of the fight. Whether the dialog has closed
 * is checked after one more frame.
 */
#include <gtest/gtest.h>

#include "Battle/BattleFlowFixture.h"
#include "Battle/PauseLayer.h"
#include "Common/ScreenToolkit.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "s2d/AudioEngine.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"

namespace {

class PauseLayerTest : public BattleFlowTest {
protected:
    // Marks a fight as running before the dialog is pushed, then lets 0.4 s pass before looking it
    // up. The result is null when no pause dialog is on top, so callers check it before use.
    PauseLayer* open() {
        AssetsBattle::getInstance()->setIsAnyFighting(true);
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_Pause);
        harness_->advance(0.4);
        return top<PauseLayer>();
    }
};

TEST_F(PauseLayerTest, MusicOffOpensTheSwitchOffAndATapTurnsItBackOnAndSavesIt) {
    // Has to be set before the dialog opens, as the test expects the switch to show the stored
    // setting from the start.
    archive_->setEnableMusic(false);
    PauseLayer* pause = open();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->getMusicSwitch()->getSelectedIndex(), ScreenToolkit::kSwitchOffItem);
    EXPECT_EQ(pause->getEffectSwitch()->getSelectedIndex(), ScreenToolkit::kSwitchOnItem);
    tapOn(pause->getMusicSwitch());
    EXPECT_EQ(pause->getMusicSwitch()->getSelectedIndex(), ScreenToolkit::kSwitchOnItem);
    EXPECT_FLOAT_EQ(audio_->audio().getBackgroundMusicVolume(), 1.0f);
    EXPECT_TRUE(archive_->getEnableMusic());
    // Reads the saved value itself, so a change kept only in memory would not pass.
    EXPECT_EQ(stored("KEnableMusic"), "1");
    tapOn(pause->getEffectSwitch());
    EXPECT_FLOAT_EQ(audio_->audio().getEffectsVolume(), 0.0f);
    EXPECT_EQ(stored("KEnableEffect"), "0");
}

TEST_F(PauseLayerTest, ABoughtVictoryClosesTheDialog) {
    ASSERT_NE(open(), nullptr);
    // Only the notification is sent and no button is tapped. The dialog has to close by itself and
    // must not report a result of its own.
    s2d::NotificationCenter::getInstance()->postNotification("NC_REVIVE_BUY_WIN");
    harness_->advanceFrames(1);
    EXPECT_EQ(top<PauseLayer>(), nullptr);
    EXPECT_TRUE(hub_->results.empty());
}

TEST_F(PauseLayerTest, GivingUpReportsOneLossBeforeTheDialogCloses) {
    PauseLayer* pause = open();
    ASSERT_NE(pause, nullptr);
    tapOn(pause->getLoseButton());
    // Checked before the extra frame, so the loss must already be reported when the dialog goes
    // away. The list has one element, so a second report would fail too.
    EXPECT_EQ(hub_->results, std::vector<bool>{false});
    harness_->advanceFrames(1);
    EXPECT_EQ(top<PauseLayer>(), nullptr);
    EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), 0);
}

TEST_F(PauseLayerTest, GoingOnOrClosingResumesTheFight) {
    // Each round opens a new dialog, which also shows that a resumed fight can be paused again.
    for (bool viaClose : {false, true}) {
        PauseLayer* pause = open();
        ASSERT_NE(pause, nullptr);
        EXPECT_TRUE(AssetsBattle::getInstance()->getIsPauseFighting());
        tapOn(viaClose ? pause->getCloseButton() : pause->getGoOnButton());
        harness_->advanceFrames(1);
        EXPECT_EQ(top<PauseLayer>(), nullptr);
        EXPECT_FALSE(AssetsBattle::getInstance()->getIsPauseFighting());
        EXPECT_TRUE(hub_->results.empty());
    }
}

TEST_F(PauseLayerTest, TheOneKeyVictoryItemIsHiddenAtEveryStepAndTakesNoTap) {
    for (int step : {0, 14, 26}) {
        archive_->setTutorialCount(step);
        PauseLayer* pause = open();
        ASSERT_NE(pause, nullptr);
        EXPECT_FALSE(pause->getWinButton()->isVisible()) << step;
        // Drops whatever opening the dialog asked for, so that only requests caused by the tap can
        // remain.
        clearRequested();
        tapOn(pause->getWinButton());
        EXPECT_TRUE(requested().empty()) << step;
        // The tap closes nothing, so the dialog is removed by hand before the next step opens
        // another one.
        SceneManager::getInstance()->popLayer(pause);
        harness_->advanceFrames(1);
    }
}

}  // namespace
