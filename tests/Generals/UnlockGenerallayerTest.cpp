#include <gtest/gtest.h>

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
    EXPECT_EQ(popup->getPowerLabel()->getString(), ConvertStringByUnit(figures.power, 2));
    const int aptitude = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general(12)).aptitude;
    ASSERT_EQ(popup->getAptitudeIcons().size(), static_cast<size_t>(aptitude));
    for (s2d::Sprite* icon : popup->getAptitudeIcons()) {
        EXPECT_NE(s2d::testkit::Harness::describe(icon).find("ui_zhu_zz4.png"), std::string::npos);
    }
    popup->toggleCloseButton(nullptr);
    EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), 0);
}

TEST_F(UnlockGenerallayerTest, AnAptitudeOfZeroShowsNoIcon) {
    GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general(2)).aptitude = 0;
    UnlockGenerallayer* popup = open(2);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getAptitudeIcons().empty());
}

}  // namespace
