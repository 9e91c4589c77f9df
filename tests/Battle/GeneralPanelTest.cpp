/*
 * Opens the general-choosing panel in a running scene, taps rows in it and compares the lane
 * assignments before and after. The assignments live in the shared SquadFormationManager, so tests
 * that depend on a starting line-up set it before opening the panel. A choice or a close is
 * followed by one advanced frame before the panel is checked to be gone. The last test needs no
 * panel and rebuilds the combat power figure from the data helpers.
 */
#include <gtest/gtest.h>

#include "Battle/BattleFlowFixture.h"
#include "Battle/GeneralItem.h"
#include "Battle/GeneralPanel.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"
#include "GeneralData/GeneralDataHelper.h"
#include "SoldierData/SoldierDataHelper.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"

namespace {

class GeneralPanelTest : public BattleFlowTest {
protected:
    GeneralPanel* panel(int lane) {
        GeneralPanel* made = GeneralPanel::create(static_cast<SquadType>(lane), s2d::Size(512, 768));
        show(made);
        harness_->advance(0.4);
        return made;
    }
    // Gives null when no row carries the general, so a caller that taps the result directly relies
    // on that row being in the list.
    GeneralItem* row(GeneralPanel* shown, int general) {
        for (GeneralItem* item : harness_->findAll<GeneralItem>(shown)) {
            if (item->getGeneral() == general) return item;
        }
        return nullptr;
    }
    // Reads the lanes in order 0, 1, 2, with -1 standing for an empty one, so a whole line-up can
    // be compared at once.
    static std::vector<int> lanes() {
        std::vector<int> out;
        for (int lane = 0; lane < 3; ++lane) out.push_back(SquadFormationManager::getInstance()->getSquadGeneral(static_cast<SquadType>(lane)));
        return out;
    }
    // Searches the scene by type instead of using a kept pointer, which may no longer be valid
    // once the panel is removed.
    bool panelShown() { return harness_->findFirst<GeneralPanel>() != nullptr; }
};

TEST_F(GeneralPanelTest, TheListHoldsTwentyOneRowsAndAnUnboughtGeneralCannotBeChosen) {
    GeneralPanel* shown = panel(0);
    EXPECT_EQ(harness_->findAll<GeneralItem>(shown).size(), 21u);
    GeneralItem* locked = row(shown, 5);
    ASSERT_NE(locked, nullptr);
    EXPECT_FALSE(locked->getChooseButton()->isEnabled());
    EXPECT_EQ(frameOf(locked->getChooseButton()), "ui_buz_weijiesuo.png");
    tapOn(locked->getChooseButton());
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(lanes(), (std::vector<int>{-1, -1, -1}));
}

TEST_F(GeneralPanelTest, ChoosingASeatedGeneralUnseatsHimWhicheverLaneThePanelFills) {
    // General 2 sits in lane 1 while the panel is opened for lane 0. Moving him would give {2, -1,
    // -1}; the expected all-empty result shows that choosing him only clears his seat.
    setLanes(-1, 2, -1);
    GeneralPanel* shown = panel(0);
    GeneralItem* seated = row(shown, 2);
    ASSERT_NE(seated, nullptr);
    EXPECT_EQ(frameOf(seated->getChooseButton()), "ui_buz_xiazheng.png");
    tapOn(seated->getChooseButton());
    EXPECT_EQ(lanes(), (std::vector<int>{-1, -1, -1}));
    harness_->advanceFrames(1);
    EXPECT_FALSE(panelShown());
}

TEST_F(GeneralPanelTest, AFreeGeneralFillsThePanelsLaneAndADuelLeavesHimAlone) {
    const struct {
        int battleKind;
        // Each case starts from {0, -1, 2} and puts general 1 in lane 1. Modes 0 and 1 keep the
        // neighbours, giving {0, 1, 2}, while mode 3 empties them, giving {-1, 1, -1}.
        std::vector<int> after;
    } cases[] = {{0, {0, 1, 2}}, {1, {0, 1, 2}}, {3, {-1, 1, -1}}};
    for (const auto& c : cases) {
        LevelInfo level = GamePlayData::getInstance()->getLevelInfo(13);
        // The mode is changed on a local copy, which has to be made current before the panel is
        // opened and used.
        level.battleMode = c.battleKind;
        makeCurrent(level);
        setLanes(0, -1, 2);
        GeneralPanel* shown = panel(1);
        tapOn(row(shown, 1)->getChooseButton());
        EXPECT_EQ(lanes(), c.after) << c.battleKind;
        harness_->advanceFrames(1);
        EXPECT_FALSE(panelShown());
    }
}

TEST_F(GeneralPanelTest, TheTutorialStepRisesBeforeTheLaneIsSet) {
    archive_->setTutorialCount(3);
    setLanes(-1, -1, -1);
    GeneralPanel* shown = panel(0);
    tapOn(row(shown, 0)->getChooseButton());
    EXPECT_EQ(archive_->getTutorialCount(), 4);
    EXPECT_EQ(lanes(), (std::vector<int>{0, -1, -1}));
}

TEST_F(GeneralPanelTest, TheCloseButtonRemovesThePanel) {
    GeneralPanel* shown = panel(2);
    shown->toggleCloseButton(nullptr);
    harness_->advanceFrames(1);
    EXPECT_FALSE(panelShown());
}

TEST_F(GeneralPanelTest, CombatPowerIsHitPointsTimesAttackOverThirtyScaledByThePowerFactor) {
    for (int general : {0, 1, 2}) {
        const auto g = static_cast<GENERAL_TYPES>(general);
        const MyGeneralPropertyData first = GeneralDataHelper::getInstance()->getMyGeneralPropertyData(g, 1);
        SoldierDataHelper* soldiers = SoldierDataHelper::getInstance();
        // The product is divided by 30 before the factor is applied. Keep that order, because
        // whole-number division can drop a remainder and scaling first could then give a different
        // figure.
        const BigInteger raw = soldiers->getSoldierHpAddtion(g, first.hp, 0) * soldiers->getSoldierAtkAddtion(g, first.attack, 0);
        const double factor = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(g).powerFactor;
        EXPECT_EQ(GeneralItem::combatPower(g, 1), multiBigIntegerWithDouble(raw / BigInteger(30), factor)) << general;
    }
}

}  // namespace
