/*
 * Opens the unlocked-general popup through the scene manager and compares its labels and icons
 * with figures taken from the data helpers for the same general and level. The archive level has
 * to be set before the popup opens, since the tests read the labels straight after opening.
 * Closing goes through the popup's own close handler.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/SceneManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GeneralData/GeneralDataHelper.h"
#include "Generals/GeneralsFixture.h"
#include "Generals/UnlockGenerallayer.h"
#include "SoldierData/SoldierDataHelper.h"
#include "s2d/Label.h"
#include "s2d/Sprite.h"

namespace {

GENERAL_TYPES general(int id) { return static_cast<GENERAL_TYPES>(id); }

class UnlockGenerallayerTest : public GeneralsTest {
protected:
    UnlockGenerallayer* open(int id) {
        // The frame run after the push comes before the current layer is read. The cast gives null
        // when another kind of layer is on top, so callers assert on the result before using it.
        SceneManager::getInstance()->pushSceneWithDispalyGeneralLayer(eDisplayLayer_GeneralUnlocked, general(id));
        harness_->advanceFrames(1);
        return dynamic_cast<UnlockGenerallayer*>(SceneManager::getInstance()->getCurrentDisplayLayer());
    }
};

TEST_F(UnlockGenerallayerTest, StoredLevelFullDigitFiguresAndPowerWithUnits) {
    archive_->setGeneralLevel(general(12), 40);
    UnlockGenerallayer* popup = open(12);
    ASSERT_NE(popup, nullptr);
    const GeneralCombatFigures figures = SoldierDataHelper::getInstance()->getMyGeneralCombatFigures(general(12), 40);
    EXPECT_EQ(popup->getLevelLabel()->getString(), "40级");
    EXPECT_EQ(popup->getAttackLabel()->getString(), figures.attack.toString());
    EXPECT_EQ(popup->getHpLabel()->getString(), figures.hp.toString());
    // Power is shortened with a unit, while attack and hit points are compared with every digit.
    EXPECT_EQ(popup->getPowerLabel()->getString(), ConvertStringByUnit(figures.power, 2));
    const int aptitude = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general(12)).aptitude;
    // One icon stands for each point of aptitude, so the count is the value itself.
    ASSERT_EQ(popup->getAptitudeIcons().size(), static_cast<size_t>(aptitude));
    for (s2d::Sprite* icon : popup->getAptitudeIcons()) {
        EXPECT_NE(s2d::testkit::Harness::describe(icon).find("ui_zhu_zz4.png"), std::string::npos);
    }
    popup->toggleCloseButton(nullptr);
    EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), 0);
}

// A stored level shows as it is; a general still at level 0 shows at the stage number, the level
// his unlock gives him, never at the top row a level 0 reads from his table.
TEST_F(UnlockGenerallayerTest, ALockedGeneralShowsTheLevelHisUnlockGives) {
    // These three archive values together put the player at stage 14. The assertion pins that
    // number, because the first case below depends on it.
    archive_->setCurrentUnlockedStateID(1);
    archive_->setCurrentUnlcokedCityID(1, 3);
    archive_->setCurrentUnlockedLevelIndex(3, 1);
    ASSERT_EQ(archive_->getCurrentStageID(), 14);
    // Only a stored 0 is replaced by the stage number. The 1 is the lowest real level and must
    // stay 1, although the stage is higher, and 40 must not be pulled down to 14.
    const struct {
        int stored;
        int shown;
    } cases[] = {{0, 14}, {1, 1}, {40, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        archive_->setGeneralLevel(general(12), c.stored);
        UnlockGenerallayer* popup = open(12);
        ASSERT_NE(popup, nullptr);
        const GeneralCombatFigures figures = SoldierDataHelper::getInstance()->getMyGeneralCombatFigures(general(12), c.shown);
        EXPECT_EQ(popup->getLevelLabel()->getString(), std::to_string(c.shown) + "级");
        EXPECT_EQ(popup->getAttackLabel()->getString(), figures.attack.toString());
        EXPECT_EQ(popup->getHpLabel()->getString(), figures.hp.toString());
        EXPECT_EQ(popup->getPowerLabel()->getString(), ConvertStringByUnit(figures.power, 2));
        popup->toggleCloseButton(nullptr);
        // Lets the closed popup go before the next case opens its own.
        harness_->advanceFrames(1);
    }
    // The stage number never reads the table's top row: the shown figures are not the top's.
    const GeneralCombatFigures top = SoldierDataHelper::getInstance()->getMyGeneralCombatFigures(general(12), 0);
    // Keeps the first case meaningful: if levels 0 and 14 had equal attack, a popup reading the
    // wrong row would pass unnoticed.
    EXPECT_NE(top.attack, SoldierDataHelper::getInstance()->getMyGeneralCombatFigures(general(12), 14).attack);
}

TEST_F(UnlockGenerallayerTest, AnAptitudeOfZeroShowsNoIcon) {
    // The helper returns a reference, so the zero is written into its own record before the popup
    // reads it.
    GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general(2)).aptitude = 0;
    UnlockGenerallayer* popup = open(2);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getAptitudeIcons().empty());
}

}  // namespace
