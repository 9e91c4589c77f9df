/*
 * Checks how an archer closes in, shoots and deals its damage later than the shot. The tests link
 * an archer to a paused enemy, step the clock and compare arrows and hit points at times just
 * before and just after each expected event. The last tests end an attack, remove the archer or
 * remove the whole grid while arrows are in the air.
 */
#include <gtest/gtest.h>

#include "Battle/BattleFixture.h"
#include "Battle/BattleStage/FightingStage/FightingStageGrid/FightingStageGrid.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierArcher.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "GamePlayData/AssetsBattle.h"

namespace {

// An archer of the player's lane 0 against an enemy soldier that stands still.
class SoldierArcherTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        makeGrid(level(-1, -1, -1));
        AssetsBattle::getInstance()->setIsAnyFighting(true);
        // The enemy stands 200 points from an archer at (100, 300), well inside the range of
        // 345.6. Tests that need a walk move it further away.
        target_ = grid_->addNewSoldier(eSoldierType_Infantry, eSquadType_0, s2d::Vec2(300, 300), eSoldierSide_Enemy);
        target_->pause();
    }
    // A negative number makes a plain soldier, any other a general. The cast is unchecked and
    // relies on both branches asking for the archer arm.
    SoldierArcher* archer(s2d::Vec2 at, int general = -1) {
        BaseSoldier* unit = general < 0 ? grid_->addNewSoldier(eSoldierType_Archer, eSquadType_0, at, eSoldierSide_Player)
                                        : grid_->addMyNewGeneral(general, eSoldierType_Archer, eSquadType_0, at);
        return static_cast<SoldierArcher*>(unit);
    }
    // Sets the link from both ends before the attack starts: the unit knows its target, and the
    // target knows who is after it. Whoever removes such a unit by hand has to undo the second
    // part too.
    static void engage(BaseSoldier* unit, BaseSoldier* target) {
        unit->setAttackTarget(target);
        target->addTargetMeEnemy(unit);
        unit->attack(target);
    }
    // Arrows in flight are plain sprites placed directly on the grid, whereas units have type
    // names of their own. The count of 0 before the first shot confirms that no other sprite is
    // included.
    int arrowsOnField() const {
        int n = 0;
        for (s2d::Node* child : grid_->getChildren()) n += child->getTypeName() == "Sprite" ? 1 : 0;
        return n;
    }
    bool wounded() const { return target_->getHP() < target_->getInitialHP(); }

    BaseSoldier* target_ = nullptr;
};

TEST_F(SoldierArcherTest, ShootsOneIntervalAfterStoppingInRangeAndTheArrowHitsHalfASecondLater) {
    SoldierArcher* shooter = archer(s2d::Vec2(100, 300));
    EXPECT_NEAR(shooter->getAttackRange(), 345.6f, 0.01f);
    engage(shooter, target_);
    harness_->advance(0.02);
    EXPECT_FALSE(shooter->isMoving());  // in range: it stops after its first step
    // One step at 67.5 points a second lasts a sixtieth of a second and covers 1.125 points, so
    // the archer stops at about 101.13.
    EXPECT_NEAR(shooter->getPosition().x, 101.13f, 0.01f);
    // The clock then reads 0.99 s with no arrow, 1.02 s with one, 1.47 s with the target unhurt
    // and 1.53 s with it wounded.
    harness_->advance(0.97);
    EXPECT_EQ(arrowsOnField(), 0);
    harness_->advance(0.03);
    EXPECT_EQ(arrowsOnField(), 1);
    EXPECT_EQ(shooter->getArrows().size(), 1u);
    harness_->advance(0.45);
    EXPECT_FALSE(wounded());
    harness_->advance(0.06);
    EXPECT_TRUE(wounded());
}

TEST_F(SoldierArcherTest, WalksAtItsSpeedUntilTheTargetIsInRange) {
    // The distance becomes 500, so 154.4 points must be walked to reach the range of 345.6. At
    // 67.5 points a second that takes about 2.3 s: still walking at 1 s, standing at 3.5 s.
    target_->setPosition(600, 300);
    SoldierArcher* shooter = archer(s2d::Vec2(100, 300));
    engage(shooter, target_);
    harness_->advance(1.0);
    EXPECT_NEAR(shooter->getPositionX(), 167.5f, 1.5f);  // 75 x 0.9 points a second
    EXPECT_TRUE(shooter->isMoving());
    harness_->advance(2.5);
    EXPECT_FALSE(shooter->isMoving());
    EXPECT_LE(target_->getPositionX() - shooter->getPositionX(), 345.6f);
    EXPECT_TRUE(shooter->isFlippedX());  // facing right, at the target
}

TEST_F(SoldierArcherTest, ALightningGeneralFiresNoArrowAndHitsAFifthOfASecondAfterEachTick) {
    SoldierArcher* shooter = archer(s2d::Vec2(100, 300), 11);
    EXPECT_EQ(shooter->getArrowKind(), SoldierArcher::ArrowKind::Lightning);
    engage(shooter, target_);
    // The first tick comes at about 1 s and the hit 0.2 s later, so the target is unhurt at 1.15 s
    // and wounded at 1.25 s.
    harness_->advance(1.15);
    EXPECT_FALSE(wounded());
    EXPECT_EQ(shooter->getArrows().size(), 0u);
    harness_->advance(0.1);
    EXPECT_TRUE(wounded());
}

TEST_F(SoldierArcherTest, ArrowKindsFollowTheGeneralsName) {
    EXPECT_EQ(SoldierArcher::arrowKindOf("周瑜"), SoldierArcher::ArrowKind::Lightning);
    EXPECT_EQ(SoldierArcher::arrowKindOf("庞统"), SoldierArcher::ArrowKind::Fire);
    EXPECT_EQ(SoldierArcher::arrowKindOf("貂蝉"), SoldierArcher::ArrowKind::Ice);
    // A name without a special arrow falls back to the normal kind, as does a unit without a
    // general.
    EXPECT_EQ(SoldierArcher::arrowKindOf("general7"), SoldierArcher::ArrowKind::Normal);
    EXPECT_EQ(archer(s2d::Vec2(100, 300))->getArrowKind(), SoldierArcher::ArrowKind::Normal);
}

TEST_F(SoldierArcherTest, AnArrowLandingAfterTheArchersTargetWentWoundsNobody) {
    SoldierArcher* shooter = archer(s2d::Vec2(100, 300));
    engage(shooter, target_);
    harness_->advance(1.1);
    ASSERT_EQ(shooter->getArrows().size(), 1u);
    // The arrow left at about 1 s and lands at about 1.5 s. The attack ends in between, so the
    // damage must depend on the archer's target at landing and not at the shot.
    shooter->stopAttacking();
    shooter->pause();  // it searches no new target before the arrow lands
    harness_->advance(0.5);
    EXPECT_FALSE(wounded());
}

TEST_F(SoldierArcherTest, ADestroyedArcherTakesItsArrowsInFlightWithIt) {
    SoldierArcher* shooter = archer(s2d::Vec2(100, 300));
    engage(shooter, target_);
    harness_->advance(1.1);
    ASSERT_EQ(arrowsOnField(), 1);
    // The managers and the target give up their hold on the archer before it is removed, so none
    // of them is left pointing at a destroyed unit.
    SquadBattleManager::getInstance()->clear();
    SoldierManager::getInstance()->clear();
    target_->removeTargetMeEnemy(shooter);
    shooter->removeFromParent();
    harness_->advanceFrames(1);  // the pool lets the archer go
    // The arrow is a child of the grid and would stay there if the archer did not remove it when
    // it is destroyed.
    EXPECT_EQ(arrowsOnField(), 0);
    harness_->advance(0.6);
    EXPECT_FALSE(wounded());
}

TEST_F(SoldierArcherTest, AGridDestroyedWithArrowsInFlightLeavesNothingBehind) {
    // The archers stand at heights 200, 240, 280 and 320. Even the furthest is only about 224
    // points from the target, so all of them are in range, and at 1.2 s their arrows are still
    // flying.
    for (int i = 0; i < 4; ++i) engage(archer(s2d::Vec2(100, 200 + 40 * i)), target_);
    harness_->advance(1.2);
    SquadBattleManager::getInstance()->clear();
    SoldierManager::getInstance()->clear();
    grid_->removeFromParent();
    // The fixture must not keep a pointer to a grid that is about to be destroyed.
    grid_ = nullptr;
    // Runs past the time the arrows would have landed, so that anything still scheduled for them
    // would get its turn.
    harness_->advance(1.0);
    SUCCEED();  // clean under AddressSanitizer
}

}  // namespace
