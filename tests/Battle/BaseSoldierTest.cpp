/*
 * Checks how a unit deals and takes damage, dies, changes state, collides and turns. Most tests
 * call fight() to put one general on each side in lane 0, then measure a single blow with
 * strike(). The expected numbers come from the rows in BattleTest::battleSql: generals attack with
 * 1000, enemies with 100. A test that needs a second battle runs TearDown and SetUp itself,
 * leaving the final TearDown to the framework.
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
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/AssetsTimer.h"
#include "GeneralData/GeneralSkillHelper.h"

namespace {

// Lane 0 of a battle: the player's general against the enemy's, both without soldiers.
class BaseSoldierTest : public BattleTest {
protected:
    // An info with a non-zero levelId is used as it stands, and enemyGeneral and enemyLevel are
    // then ignored. The general is put in the squad before the grid is built and the fight
    // started, since at(0) throws when a squad has no general.
    void fight(int ownGeneral, int enemyGeneral, int enemyLevel = 1, LevelInfo info = {}) {
        if (info.levelId == 0) info = level(enemyGeneral, -1, -1, enemyLevel);
        SquadFormationManager::getInstance()->setSquadGeneral(eSquadType_0, static_cast<GENERAL_TYPES>(ownGeneral));
        makeGrid(info);
        startFight();
        SquadBattleManager* squads = SquadBattleManager::getInstance();
        own_ = squads->isSquadHave(eSquadType_0)->getGenerals().at(0);
        enemy_ = squads->getEnemySquad(eSquadType_0)->getGenerals().at(0);
    }
    // Measures the hit points lost, so a blow that is refused gives 0. It does not heal: later
    // blows in a test start from lower hit points.
    static BigInteger strike(BaseSoldier* attacker, BaseSoldier* defender) {
        const BigInteger before = defender->getHP();
        defender->beAttacked(attacker);
        return before - defender->getHP();
    }
    BaseSoldier* own_ = nullptr;
    BaseSoldier* enemy_ = nullptr;
};

TEST_F(BaseSoldierTest, ThePlayersStrikeFallsWithTheEnemysDefence) {
    const struct {
        int enemyLevel;
        int damage;
    } cases[] = {{1, 1000}, {2, 500}, {3, 250}};  // defence 0, 100, 300
    // The results fit 1000 * 100 / (100 + defence): 100 of defence halves the blow to 500, and 300
    // leaves a quarter, 250.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enemyLevel);
        fight(7, 2001, c.enemyLevel);
        EXPECT_EQ(own_->getATK(), 1000);
        EXPECT_EQ(strike(own_, enemy_), c.damage);
        TearDown();
        SetUp();
    }
}

TEST_F(BaseSoldierTest, BuffsRestraintAndCriticalHitsScaleThePlayersStrike) {
    fight(7, 2002, 2);  // our archers counter their cavalry
    EXPECT_EQ(SquadFormationManager::getInstance()->isOurArmRestrain(eSquadType_0), 1);
    // The enemy's level 2 defence of 100 makes the plain blow 500; the counter adds a fifth, 600.
    EXPECT_EQ(strike(own_, enemy_), 600);
    TearDown();
    SetUp();

    AssetsTimer* clock = AssetsTimer::getInstance();
    GeneralSkillHelper* skills = GeneralSkillHelper::getInstance();
    fight(7, 2001, 2);
    skills->setReduceEnemyDefValue(0.5f);
    *clock->getReduceEnemyDefCDRemainTimes() = 10;
    // Half the defence leaves 50: 1000 * 100 / 150 is 666.7, rounded to 667. The attack buff below
    // gives 1500 * 100 / 200, which is 750.
    EXPECT_EQ(strike(own_, enemy_), 667);
    *clock->getReduceEnemyDefCDRemainTimes() = 0;
    skills->setAddMyAtkValue(0.5f);
    *clock->getAddMyAtkCDRemainTimes() = 10;
    EXPECT_EQ(strike(own_, enemy_), 750);
    *clock->getAddMyAtkCDRemainTimes() = 0;
    EXPECT_EQ(strike(own_, enemy_), 500);  // an expired buff counts for nothing
}

TEST_F(BaseSoldierTest, AGeneralsCriticalChanceDecidesTheDoubleStrike) {
    archive_->setCurrentGeneralArtifactLevel(static_cast<GENERAL_TYPES>(9), 1);
    archive_->setCurrentGeneralArtifactLevel(static_cast<GENERAL_TYPES>(10), 1);
    fight(9, 1005, 2);  // infantry against infantry: no restraint
    scriptDraws({kOne});
    EXPECT_EQ(own_->getATK(), 1000);
    // The plain blow is 500 against a defence of 100, so 1000 is a critical one. A chance of 1 has
    // to succeed even at the top draw, kOne.
    EXPECT_EQ(bigIntegerToString(strike(own_, enemy_)), "1000");  // chance 1
    TearDown();
    SetUp();
    archive_->setCurrentGeneralArtifactLevel(static_cast<GENERAL_TYPES>(10), 1);
    fight(10, 1005, 2);
    scriptDraws({0.0});
    EXPECT_EQ(strike(own_, enemy_), 1000);  // chance 0 hits only at a draw of 0
    scriptDraws({0.001});
    EXPECT_EQ(strike(own_, enemy_), 500);
}

TEST_F(BaseSoldierTest, TheEnemysStrikeOnThePlayer) {
    fight(7, 2001);
    // Attack 100 against the general's defence of 100 gives 50. Cutting the attack by a fifth
    // gives 40; raising the defence to 150 instead gives 100 * 100 / 250, also 40. Being countered
    // raises 50 to 60.
    EXPECT_EQ(strike(enemy_, own_), 50);
    AssetsTimer* clock = AssetsTimer::getInstance();
    GeneralSkillHelper* skills = GeneralSkillHelper::getInstance();
    skills->setReduceEnemyAtkValue(0.2f);
    *clock->getReduceEnemyAtkCDRemainTimes() = 5;
    EXPECT_EQ(strike(enemy_, own_), 40);
    *clock->getReduceEnemyAtkCDRemainTimes() = 0;
    skills->setAddMyDefValue(0.5f);
    *clock->getAddMyDefCDRemainTimes() = 5;
    EXPECT_EQ(strike(enemy_, own_), 40);
    TearDown();
    SetUp();
    fight(7, 1005);  // their infantry counter our archers
    EXPECT_EQ(strike(enemy_, own_), 60);
}

TEST_F(BaseSoldierTest, TheBuffLevelRuleWeighsOnThePlayersUnits) {
    LevelInfo info = level(2001, -1, -1);
    info.cityId = 2;  // its next level needs general 3 or 4
    fight(7, 2001, 1, info);
    EXPECT_EQ(SquadBattleManager::getInstance()->isBuffLevelCanMoveBuff(), 0);
    // Five times the usual 50, as neither general 3 nor 4 is owned. Buying one of them is enough,
    // and the same blow falls to a fifth, 10.
    EXPECT_EQ(strike(enemy_, own_), 250);
    TearDown();
    SetUp();
    archive_->setGeneralBuy(static_cast<GENERAL_TYPES>(4), 1);
    fight(7, 2001, 1, info);
    EXPECT_EQ(strike(enemy_, own_), 10);
}

TEST_F(BaseSoldierTest, TheScriptedDefeatOfLevelTwo) {
    archive_->setTutorialCount(6);
    LevelInfo info = level(2001, -1, -1, 2);
    info.levelId = 2;
    fight(7, 2001, 2, info);
    // With the tutorial at 6, level 2 is tilted against the player: the enemy's 50 becomes 250 and
    // the player's 500 becomes 100.
    EXPECT_EQ(strike(enemy_, own_), 250);
    EXPECT_EQ(strike(own_, enemy_), 100);
}

TEST_F(BaseSoldierTest, NoDamageOutsideARunningBattleOrToEnemiesOfADefenceBattle) {
    fight(7, 2001);
    AssetsBattle* battle = AssetsBattle::getInstance();
    battle->setIsPauseFighting(true);
    EXPECT_EQ(strike(own_, enemy_), 0);
    battle->setIsPauseFighting(false);
    battle->setIsAnyFighting(false);
    EXPECT_EQ(strike(enemy_, own_), 0);
    battle->setIsAnyFighting(true);
    LevelInfo defence = SquadBattleManager::getInstance()->getCurrentLevelInfo();
    // In battle mode 2 enemies lose nothing by either way of being hit, while the player's units
    // still take the usual 50.
    defence.battleMode = 2;
    SquadBattleManager::getInstance()->setCurrentLevelInfo(defence);
    EXPECT_EQ(strike(own_, enemy_), 0);
    enemy_->beAttackedByAtk(5000);
    EXPECT_EQ(enemy_->getHP(), enemy_->getInitialHP());
    EXPECT_EQ(strike(enemy_, own_), 50);
}

TEST_F(BaseSoldierTest, DeathActsOnceReleasesAttackersAndTheCorpseLeavesAfterItsBlinkAndFade) {
    fight(7, 2001);
    BaseSoldier* attacker = grid_->addNewSoldier(eSoldierType_Infantry, eSquadType_0, s2d::Vec2(200, 200), eSoldierSide_Player);
    attacker->setAttackTarget(enemy_);
    enemy_->addTargetMeEnemy(attacker);
    enemy_->addTargetMeEnemy(attacker);  // listed once
    ASSERT_EQ(enemy_->getAttackMeEnemys().size(), 1u);
    // Holds the figure after the grid drops it; without this reference the checks on enemy_ at the
    // end could read freed memory.
    const s2d::RefPtr<BaseSoldier> corpse(enemy_);
    // Five more than is left takes the hit points to -5, and the later blow of 10 to -15.
    enemy_->beAttackedByAtk(enemy_->getHP() + 5);
    EXPECT_TRUE(enemy_->isDied());
    EXPECT_EQ(enemy_->getState(), eSoldierState_Dead);
    EXPECT_EQ(attacker->getAttackTarget(), nullptr);
    EXPECT_TRUE(enemy_->getAttackMeEnemys().empty());
    EXPECT_TRUE(SquadBattleManager::getInstance()->getEnemySquad(eSquadType_0)->getGenerals().empty());
    enemy_->beAttackedByAtk(10);  // a blow on the dead only lowers its hit points
    EXPECT_EQ(enemy_->getHP(), -15);
    // The corpse is still in the grid after 1.1 seconds and gone by 1.3.
    harness_->advance(1.1);
    EXPECT_EQ(enemy_->getParent(), grid_);
    harness_->advance(0.2);
    EXPECT_EQ(enemy_->getParent(), nullptr);
}

TEST_F(BaseSoldierTest, StatesChangeOnceAndAChargingUnitShowsNoHurt) {
    fight(7, 2001);
    own_->setState(eSoldierState_Charge);
    own_->setState(eSoldierState_Hurt);
    EXPECT_EQ(own_->getState(), eSoldierState_Charge);
    own_->setState(eSoldierState_Attack1);
    // The same Hurt that was ignored during the charge is accepted once the unit has moved to an
    // attack.
    own_->setState(eSoldierState_Hurt);
    EXPECT_EQ(own_->getState(), eSoldierState_Hurt);
}

TEST_F(BaseSoldierTest, CollisionAllowsTwoPointsLeftAndBelow) {
    fight(7, 2001);
    // Core boxes of a 64-point figure at scale 0.99: the central half, 31.68 points wide.
    const s2d::Rect core = BaseSoldier::coreBox(own_);
    EXPECT_NEAR(core.size.width, 31.68f, 0.01f);
    own_->setPosition(100, 100);
    // Boxes of equal width touch when their centres are one width apart, so the rest is the gap:
    // 1.5 still collides, 2.5 is past the two points allowed.
    enemy_->setPosition(100 + 31.68f + 1.5f, 100);  // 1.5 points right of the box
    EXPECT_TRUE(own_->detectCollisionWithTarget(enemy_));
    EXPECT_TRUE(enemy_->detectCollisionWithTarget(own_));
    enemy_->setPosition(100 + 31.68f + 2.5f, 100);
    EXPECT_FALSE(own_->detectCollisionWithTarget(enemy_));
    EXPECT_TRUE(own_->detectCollisionWithPoint(s2d::Vec2(100, 100)));
}

TEST_F(BaseSoldierTest, ZOrderFollowsHeightAndAWalkingUnitFacesItsWay) {
    fight(7, 2001);
    own_->setPosition(100, 300);
    // Lower figures are drawn in front: the order fits the harness height less y, 768 - 300 = 468.
    EXPECT_EQ(own_->getLocalZOrder(), 468);
    own_->startMoving();
    own_->setPosition(90, 300);
    // The picture looks left by default: going from 100 to 90 leaves it unflipped, and stepping
    // back to 95 flips it.
    EXPECT_FALSE(own_->isFlippedX());
    own_->setPosition(95, 300);
    EXPECT_TRUE(own_->isFlippedX());
}

}  // namespace
