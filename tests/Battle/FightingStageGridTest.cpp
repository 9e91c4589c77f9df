/*
 * Checks how the battlefield grid turns cells into positions and how it puts units, generals and
 * the drums' general onto the field. Most expected coordinates follow from one cell measure, 53.33
 * wide and 64 high. Units made by the grid become its children and are also filed in the soldier
 * registry, so tests look at both. Tests that need a running battle set the archive and the
 * line-up first, then make the grid, then start the fight.
 */
#include <gtest/gtest.h>

#include "Battle/BattleFixture.h"
#include "Battle/BattleStage/FightingStage/FightingStageGrid/FightingStageGrid.h"
#include "Battle/BattleStage/FightingStage/Soldier/BaseSoldier.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"
#include "Battle/SquadBattleManager/Squad.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "s2d/NotificationCenter.h"

namespace {

class FightingStageGridTest : public BattleTest {};

// The tolerance is needed because expected values such as 186.67 are thirds rounded to two places.
void expectPoint(const s2d::Vec2& actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 0.01f);
    EXPECT_NEAR(actual.y, y, 0.01f);
}

TEST_F(FightingStageGridTest, PlacesGeneralsAndSlotsAtTheTopCentreOfTheirCells) {
    FightingStageGrid* grid = makeGrid(level(1005, 1005, 1005));
    // Column 4, row 7, both counted from zero: x = 4 * 53.33 + 26.67 = 240 is the cell's centre, y
    // = (7 + 1) * 64 = 512 its top edge.
    expectPoint(grid->getMyGeneralPosition(eSquadType_0), 240, 512);
    expectPoint(grid->getEnemyGeneralPosition(eSquadType_1), 400, 320);
    const std::vector<s2d::Vec2>& slots = grid->getMySoldierPositions(eSquadType_0);
    ASSERT_EQ(slots.size(), 12u);
    // The slots fill the column behind the general from the middle outwards: the general's own
    // row, then the row above, then the row below.
    expectPoint(slots[0], 186.67f, 512);
    expectPoint(slots[1], 186.67f, 576);
    expectPoint(slots[2], 186.67f, 448);
    expectPoint(slots[3], 133.33f, 512);  // the next column back
    expectPoint(grid->getEnemySoldierPositions(eSquadType_2)[0], 453.33f, 128);
    EXPECT_FLOAT_EQ(grid->getUnitScale(), 0.9f);
}

TEST_F(FightingStageGridTest, HandsTheRegistryBandsOfTwelveEighteenAndEighteenPoints) {
    makeGrid(level(1005, 1005, 1005));
    SoldierManager* registry = SoldierManager::getInstance();
    // Asserted, not just expected, because entries 0 and 11 are read below.
    ASSERT_EQ(registry->getFreeSpaces(eSquadType_0).size(), 12u);
    EXPECT_EQ(registry->getFreeSpaces(eSquadType_1).size(), 18u);
    EXPECT_EQ(registry->getFreeSpaces(eSquadType_2).size(), 18u);
    // Raw cell corners, column-major: column 3 rows 6 and 7 first; row 8 is in no band.
    expectPoint(registry->getFreeSpaces(eSquadType_0)[0], 160, 384);
    // Lane 0 covers columns 3 to 8 in two rows, 6 * 2 = 12 points, so the last one is column 8 (8
    // * 53.33 = 426.67), row 7 (7 * 64 = 448).
    expectPoint(registry->getFreeSpaces(eSquadType_0)[11], 426.67f, 448);
}

TEST_F(FightingStageGridTest, ConversionOffsetsBelongToEachGrid) {
    // A small grid is made first, so that an offset kept from it would spoil the result of the
    // larger one below. Its cells are 10 by 10, which puts the top centre of cell (0, 0) at (5,
    // 10).
    FightingStageGrid* small = FightingStageGrid::create(s2d::Size(120, 90), level(1005, 1005, 1005), eFightingType_Normal, 0);
    expectPoint(small->convertGridPositionToNodePosition(s2d::Vec2(0, 0)), 5, 10);
    FightingStageGrid* grid = makeGrid(level(1005, 1005, 1005));
    expectPoint(grid->convertGridPositionToNodePosition(s2d::Vec2(0, 0)), 26.67f, 64);
}

TEST_F(FightingStageGridTest, UnitsAreMirroredScaledAndFiledButAnUnknownArmMakesNothing) {
    FightingStageGrid* grid = makeGrid(level(1005, 1005, 1005));
    SoldierManager* registry = SoldierManager::getInstance();
    BaseSoldier* soldier = grid->addNewSoldier(eSoldierType_Archer, eSquadType_1, s2d::Vec2(100, 100), eSoldierSide_Enemy);
    ASSERT_NE(soldier, nullptr);
    EXPECT_TRUE(soldier->isFlippedX());
    EXPECT_FLOAT_EQ(soldier->getScale(), 0.9f);
    EXPECT_EQ(soldier->getInitialPosition(), s2d::Vec2(100, 100));
    BaseSoldier* general = grid->addEnemyNewGeneral(1005, eSoldierType_Infantry, eSquadType_1, s2d::Vec2(50, 50), false);
    EXPECT_FALSE(general->isFlippedX());
    // A general is drawn a tenth larger than a soldier: 0.9 * 1.1 = 0.99.
    EXPECT_FLOAT_EQ(general->getScale(), 0.99f);
    EXPECT_TRUE(grid->addMyNewGeneral(7, eSoldierType_Archer, eSquadType_0, s2d::Vec2(10, 10))->isFlippedX());
    // The enemy count includes the general as well as the soldier.
    EXPECT_EQ(registry->getEnemySoldierCount(), 2);
    // An arm number outside the known ones gives null and leaves no trace: the lane below holds
    // just our general, and the grid has three children, one per unit that was made.
    EXPECT_EQ(grid->addNewSoldier(static_cast<SOLDIER_TYPES>(4), eSquadType_0, s2d::Vec2(), eSoldierSide_Player), nullptr);
    EXPECT_EQ(registry->getSoldiers(eSoldierSide_Player, eSquadType_0).size(), 1u);
    EXPECT_EQ(grid->getChildrenCount(), 3u);
}

TEST_F(FightingStageGridTest, TheThirteenthUnitOfALaneStandsOnSlotZero) {
    archive_->setSoldierLevel(eSoldierType_Infantry, 3);  // 16 a lane
    SquadFormationManager::getInstance()->setSquadGeneral(eSquadType_0, static_cast<GENERAL_TYPES>(0));
    FightingStageGrid* grid = makeGrid(level(-1, -1, -1));
    startFight();
    const s2d::Vector<BaseSoldier*>& soldiers = SquadBattleManager::getInstance()->isSquadHave(eSquadType_0)->getSoldiers();
    ASSERT_EQ(soldiers.size(), 16u);
    const std::vector<s2d::Vec2>& slots = grid->getMySoldierPositions(eSquadType_0);
    // Twelve slots serve sixteen units by starting over: unit 12 stands on slot 0 and unit 15 on
    // slot 3.
    for (size_t i = 12; i < 16; ++i) EXPECT_EQ(soldiers.at(i)->getPosition(), slots[i - 12]) << i;
}

TEST_F(FightingStageGridTest, DrumsGeneralWalksInOnlyDuringABattle) {
    FightingStageGrid* grid = makeGrid(level(1005, 1005, 1005));
    // No battle is running yet, so the call of the drums must add nothing.
    s2d::NotificationCenter::getInstance()->postNotification("NC_DRUMS_GENERAL");
    EXPECT_EQ(grid->getChildrenCount(), 0u);

    // Only general 8 is still to be bought: the drums call him.
    for (int g = 3; g <= 20; ++g) {
        if (g != 8) archive_->setGeneralBuy(static_cast<GENERAL_TYPES>(g), 1);
    }
    SquadFormationManager::getInstance()->setSquadGeneral(eSquadType_1, static_cast<GENERAL_TYPES>(1));
    startFight();
    const size_t placed = grid->getChildrenCount();
    s2d::NotificationCenter::getInstance()->postNotification("NC_DRUMS_GENERAL");
    ASSERT_EQ(grid->getChildrenCount(), placed + 1);
    // The reference keeps the walker alive after the grid drops it, so its parent can still be
    // asked for at the end.
    const s2d::RefPtr<s2d::Node> walker(grid->getChildren().back());
    EXPECT_EQ(walker->getLocalZOrder(), FightingStageGrid::kDrumsGeneralZOrder);
    expectPoint(walker->getPosition(), 0, 288);
    harness_->advance(2.0);
    expectPoint(walker->getPosition(), 320, 460.8f);
    // By 7.1 s after the call the walker has taken himself off the grid.
    harness_->advance(5.1);
    EXPECT_EQ(walker->getParent(), nullptr);
}

}  // namespace
