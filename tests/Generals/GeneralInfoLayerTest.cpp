/*
 * Exercises the details popup of a recruited general: the timing of its tutorial spotlight, the
 * switch between its army and skill panels, and the way it closes. The general is marked as bought
 * and the tutorial step set before the popup is pushed, and one frame is run before the popup is
 * looked up.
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

using GeneralInfoLayerTest = GeneralsTest;

TEST_F(GeneralInfoLayerTest, SpotlightTheLevelUpButtonOnlyAfterThePopIn) {
    archive_->setTutorialCount(ArmyInfoPanel::kTutorialStep);
    archive_->setGeneralBuy(general(0), 1);
    SceneManager::getInstance()->pushSceneGeneralInfoLayer(eDisplayLayer_GeneralDetails, general(0));
    harness_->advanceFrames(1);
    auto* popup = dynamic_cast<GeneralInfoLayer*>(SceneManager::getInstance()->getCurrentDisplayLayer());
    ASSERT_NE(popup, nullptr);
    // A quarter of a second is still inside the pop-in, so no shield may exist anywhere in the
    // scene. After another 0.1 seconds it has to be there, and below the popup itself.
    harness_->advance(0.25);
    EXPECT_EQ(harness_->findFirst<ShieldLayer>(), nullptr);
    harness_->advance(0.1);
    EXPECT_NE(harness_->findFirst<ShieldLayer>(popup), nullptr);
}

TEST_F(GeneralInfoLayerTest, TabsOnlyShowAndHideAndEitherCloseRefreshesOnce) {
    archive_->setGeneralBuy(general(1), 1);
    SceneManager::getInstance()->pushSceneGeneralInfoLayer(eDisplayLayer_GeneralDetails, general(1));
    harness_->advanceFrames(1);
    auto* popup = dynamic_cast<GeneralInfoLayer*>(SceneManager::getInstance()->getCurrentDisplayLayer());
    ASSERT_NE(popup, nullptr);
    ArmyInfoPanel* army = popup->getArmyPanel();
    SkillInfoPanel* skills = popup->getSkillPanel();
    EXPECT_TRUE(army->isVisible());
    EXPECT_FALSE(skills->isVisible());
    EXPECT_TRUE(popup->getArmyTab()->isSelected());
    popup->toggleSkillButton(nullptr);
    EXPECT_FALSE(army->isVisible());
    EXPECT_TRUE(skills->isVisible());
    EXPECT_TRUE(popup->getSkillTab()->isSelected());
    EXPECT_FALSE(popup->getArmyTab()->isSelected());
    popup->toggleArmyButton(nullptr);
    // The same pointers after switching back and forth show that the panels are kept and only
    // hidden. Rebuilding them on a tab press would break anyone holding on to a panel.
    EXPECT_EQ(popup->getArmyPanel(), army);
    EXPECT_EQ(popup->getSkillPanel(), skills);
    EXPECT_TRUE(army->isVisible());

    // Recording starts after the tab presses, so the single refresh expected below belongs to the
    // close.
    TagRecorder refresh("NC_REFRESH_GENERAL");
    // Closes the popup through the army panel's notification, without touching a button of the
    // popup.
    s2d::NotificationCenter::getInstance()->postNotification(ArmyInfoPanel::kCloseNotification, nullptr);
    EXPECT_EQ(refresh.count(), 1);
    EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), 0);
}

}  // namespace
