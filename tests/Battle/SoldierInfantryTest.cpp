/*
 * Checks the two melee arms: how often they strike, how fast they charge, and how two units that
 * picked each other agree on a place to fight. Units either get linked by hand through engage() or
 * find each other through the registry's search, which can also turn the chosen enemy towards the
 * seeker. Targets that should only take hits are paused. The last test covers a seeker that dies
 * while its partner already points at it.
 */
#include <gtest/gtest.h>

#include "Battle/BattleFixture.h"
#include "Battle/BattleStage/FightingStage/FightingStageGrid/FightingStageGrid.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierCavalry.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierInfantry.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"
#include "GamePlayData/AssetsBattle.h"

namespace {

// Cavalry and infantry of the player's lane 0.
class SoldierInfantryTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        makeGrid(level(-1, -1, -1));
        AssetsBattle::getInstance()->setIsAnyFighting(true);
    }
    // Both sides use lane 0, so a unit's own search begins in the lane where its opponent stands.
    BaseSoldier* unit(SOLDIER_TYPES arm, SOLDIER_SIDE side, s2d::Vec2 at) {
        return grid_->addNewSoldier(arm, eSquadType_0, at, side);
    }
    // The target also has to record its attacker, so the link is made from both ends before the
    // attack begins.
    static void engage(BaseSoldier* attacker, BaseSoldier* target) {
        attacker->setAttackTarget(target);
        target->addTargetMeEnemy(attacker);
        attacker->attack(target);
    }
    // Strikes of 83 (attack 100 on defence 20) the unit has taken.
    static int strikesTaken(const BaseSoldier* unit) {
        // No loss is settled first. Otherwise the lost hit points are divided by 83 and rounded to
        // the nearest whole number: a loss of 415 gives 5.
        return bigIntegerToString(unit->getInitialHP() - unit->getHP()) == "0"
                   ? 0
                   : static_cast<int>((unit->getInitialHP() - unit->getHP()).toDouble() / 83.0 + 0.5);
    }
};

TEST_F(SoldierInfantryTest, StrikesEveryIntervalOfItsArmWhileTouching) {
    const struct {
        SOLDIER_TYPES arm;
        int strikesIn3Point7Seconds;
    } cases[] = {{eSoldierType_Infantry, 5}, {eSoldierType_Cavalry, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.arm));
        BaseSoldier* target = unit(eSoldierType_Archer, eSoldierSide_Enemy, s2d::Vec2(120, 300));
        target->pause();
        // The striker starts only 20 points away, so the time goes into striking rather than
        // walking.
        BaseSoldier* striker = unit(c.arm, eSoldierSide_Player, s2d::Vec2(100, 300));
        engage(striker, target);
        harness_->advance(3.7);  // strikes land 0.1 s after each tick
        EXPECT_EQ(strikesTaken(target), c.strikesIn3Point7Seconds);
        // Units of the first round stay on the grid, so the striker is stopped and paused to keep
        // it away from the next round's target.
        striker->stopAttacking();
        striker->pause();
    }
}

TEST_F(SoldierInfantryTest, ChargesAtSixtySevenAndAHalfPointsASecond) {
    BaseSoldier* target = unit(eSoldierType_Archer, eSoldierSide_Enemy, s2d::Vec2(600, 300));
    target->pause();
    BaseSoldier* walker = unit(eSoldierType_Infantry, eSoldierSide_Player, s2d::Vec2(100, 300));
    engage(walker, target);
    harness_->advance(2.0);
    // Two seconds at 67.5 points make 135, added to the start at 100. The target is 500 points
    // away, so the unit is still charging.
    EXPECT_NEAR(walker->getPositionX(), 235.0f, 2.0f);
    EXPECT_EQ(walker->getState(), eSoldierState_Charge);
}

TEST_F(SoldierInfantryTest, TwoMeleeUnitsThatChoseEachOtherMeetAtOnePoint) {
    BaseSoldier* ours = unit(eSoldierType_Infantry, eSoldierSide_Player, s2d::Vec2(100, 450));
    BaseSoldier* theirs = unit(eSoldierType_Cavalry, eSoldierSide_Enemy, s2d::Vec2(500, 450));
    // The search does more than return the enemy: it also gives that enemy our unit as its target,
    // which is what makes the two a pair.
    ASSERT_EQ(SoldierManager::getInstance()->searchTarget(ours), theirs);
    engage(ours, theirs);
    harness_->advance(0.5);  // the partner engages by its own search
    ASSERT_TRUE(theirs->getIsAttackingEnemy());
    const s2d::Vec2 point = static_cast<MeleeSoldier*>(ours)->getAppointFightingPosition();
    // A zero vector means that no meeting point has been set, so the pair must have been given a
    // real one.
    EXPECT_NE(point, s2d::Vec2());
    EXPECT_EQ(static_cast<MeleeSoldier*>(theirs)->getAppointFightingPosition(), point);
    harness_->advance(6.0);
    EXPECT_LT(ours->getHP(), ours->getInitialHP());
    EXPECT_LT(theirs->getHP(), theirs->getInitialHP());
}

TEST_F(SoldierInfantryTest, ANewMeetingPointSendsAnArrivedUnitOn) {
    BaseSoldier* target = unit(eSoldierType_Archer, eSoldierSide_Enemy, s2d::Vec2(600, 500));
    target->pause();
    auto* walker = static_cast<MeleeSoldier*>(unit(eSoldierType_Infantry, eSoldierSide_Player, s2d::Vec2(100, 300)));
    // Set before the attack starts, and only 10 points away, so the unit arrives within half a
    // second. The target lies in another direction, which makes it clear that the walk goes to the
    // point.
    walker->setAppointFightingPosition(s2d::Vec2(110, 300));
    engage(walker, target);
    harness_->advance(0.5);
    EXPECT_TRUE(walker->isArrived());
    walker->setAppointFightingPosition(s2d::Vec2(200, 300));
    // No frame has run since the new point was set, so setting it must clear the arrival by
    // itself.
    EXPECT_FALSE(walker->isArrived());
    harness_->advance(2.0);
    // The 90 or so points left take less than 1.5 s at walking speed, so two seconds are enough to
    // get there.
    EXPECT_NEAR(walker->getPositionX(), 200, 15);
}

TEST_F(SoldierInfantryTest, ASeekerDyingBeforeItsPartnerEngagedLeavesNoDanglingTarget) {
    BaseSoldier* ours = unit(eSoldierType_Infantry, eSoldierSide_Player, s2d::Vec2(100, 450));
    BaseSoldier* theirs = unit(eSoldierType_Cavalry, eSoldierSide_Enemy, s2d::Vec2(500, 450));
    ASSERT_EQ(SoldierManager::getInstance()->searchTarget(ours), theirs);
    // engage() is not called in this test, so the partner's target comes from the search alone.
    ASSERT_EQ(theirs->getAttackTarget(), ours);
    ours->beAttackedByAtk(ours->getHP());
    // Read right after the death without a frame in between: the pointer has to be cleared as part
    // of dying, before the dead unit can be freed.
    EXPECT_EQ(theirs->getAttackTarget(), nullptr);
    harness_->advance(3.0);  // the corpse is gone; the rider walks home
    EXPECT_TRUE(theirs->isMovingBack());
}

}  // namespace
