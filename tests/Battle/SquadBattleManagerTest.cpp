/*
 * Runs small battles through the SquadBattleManager singleton and checks which generals and
 * soldiers stand in each lane, and how skills, reinforcements and late arrivals change them. A
 * test may first fill the player's lanes through SquadFormationManager; it then describes the
 * enemy in a LevelInfo, hands that to makeGrid and calls startFight. Whatever shapes the opening
 * placement has to be set before startFight. After it, the tests read the squads back from the
 * manager and compare hit points, states and positions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Battle/BattleFixture.h"
#include "Battle/BattleStage/FightingStage/FightingStageGrid/FightingStageGrid.h"
#include "Battle/BattleStage/FightingStage/Soldier/BaseSoldier.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"
#include "Battle/SquadBattleManager/Squad.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "GameArchiveManager/GameArchiveManager.h"

namespace {

// Keeps the reported enemy totals in order of arrival, so a test can tell from the index which
// placement caused which count.
class CountJournal : public AliveSoldierCountsProtocol {
public:
    void onAliveEnemySoldierTotalNum(int count) override { counts.push_back(count); }
    void onAllOurSoldiersDiedWhenDispatchedAllSoldiersAndGenerals() override {}
    std::vector<int> counts;
};

class SquadBattleManagerTest : public BattleTest {
protected:
    SquadBattleManager* squads() const { return SquadBattleManager::getInstance(); }
    // Takes plain ids so that -1 can stand for a lane without a general.
    void lineUp(int g0, int g1, int g2) {
        SquadFormationManager* formation = SquadFormationManager::getInstance();
        formation->setSquadGeneral(eSquadType_0, static_cast<GENERAL_TYPES>(g0));
        formation->setSquadGeneral(eSquadType_1, static_cast<GENERAL_TYPES>(g1));
        formation->setSquadGeneral(eSquadType_2, static_cast<GENERAL_TYPES>(g2));
    }
    const Squad* enemySquad(int lane) const { return squads()->getEnemySquad(static_cast<SquadType>(lane)); }
    // Despite its name, isSquadHave returns the squad itself, and null once the battle is stopped.
    const Squad* ownSquad(int lane) const { return squads()->isSquadHave(static_cast<SquadType>(lane)); }
};

TEST_F(SquadBattleManagerTest, ThePlayersUnitsArePlacedBeforeTheEnemys) {
    CountJournal journal;
    SoldierManager::getInstance()->addAliveSoldierCountsObserver(&journal);
    lineUp(0, -1, 7);
    makeGrid(level(1005, 2001, 2002, 1, 2));
    startFight();
    // The journal lives on this test's stack, so it must be unregistered before the test returns.
    SoldierManager::getInstance()->removeAliveSoldierCountsObserver(&journal);
    // Two generals and eight soldiers of ours, then three enemy lanes of a general and two.
    ASSERT_EQ(journal.counts.size(), 19u);
    // Placing our ten units reports ten times while no enemy stands, so index 9 is still 0. The
    // first enemy makes index 10 read 1, and the ninth makes the last entry 9: 10 + 9 = 19
    // reports.
    EXPECT_EQ(journal.counts[9], 0);
    EXPECT_EQ(journal.counts[10], 1);
    EXPECT_EQ(journal.counts.back(), 9);
    EXPECT_EQ(ownSquad(0)->getSoldiers().size(), 4u);
    // A lane without a general still has a squad object during the battle; it just holds nobody
    // alive.
    EXPECT_EQ(ownSquad(1)->isAnyAliveSoldier(), false);
    EXPECT_EQ(ownSquad(2)->getGenerals().at(0)->getType(), eSoldierType_Archer);
}

TEST_F(SquadBattleManagerTest, GeneralsOnlyAtTutorialOneAndInModeThree) {
    archive_->setTutorialCount(1);
    lineUp(0, 1, 2);
    makeGrid(level(1005, 1005, 1005, 1, 3));
    startFight();
    EXPECT_TRUE(ownSquad(0)->getSoldiers().empty());
    EXPECT_EQ(enemySquad(0)->getSoldiers().size(), 3u);
    // A fresh fixture separates the two fights, which also drops the tutorial count set above. The
    // framework runs TearDown once more at the end, so this call must stay paired with SetUp.
    TearDown();
    SetUp();
    lineUp(0, 1, 2);
    LevelInfo info = level(1005, 1005, 1005, 1, 3);
    // Mode 3 strips the soldiers from both sides although the level asks for three per lane,
    // whereas tutorial count 1 left the enemy its three.
    info.battleMode = 3;
    makeGrid(info);
    startFight();
    for (int lane = 0; lane < 3; ++lane) {
        EXPECT_TRUE(ownSquad(lane)->getSoldiers().empty());
        EXPECT_TRUE(enemySquad(lane)->getSoldiers().empty());
        EXPECT_EQ(enemySquad(lane)->getGenerals().size(), 1u);
    }
}

TEST_F(SquadBattleManagerTest, AnEnemyLaneWithoutLevelOrCountIsEmptyOrHasNoSoldiers) {
    LevelInfo info = level(1005, 2001, 2002, 1, 2);
    // Level 0 keeps the whole lane empty, its general included, whereas a missing soldier count
    // only costs the lane its soldiers.
    info.enemyGeneralLevels[1] = 0;
    info.enemySoldiers = {2};  // lanes 1 and 2 list no count
    info.enemySoldierLevels.clear();
    makeGrid(info);
    startFight();
    EXPECT_EQ(enemySquad(0)->getSoldiers().size(), 2u);
    EXPECT_FALSE(enemySquad(1)->isAnyAliveSoldier());
    EXPECT_EQ(enemySquad(2)->getGenerals().size(), 1u);
    EXPECT_TRUE(enemySquad(2)->getSoldiers().empty());
    // With the list of soldier levels empty, the level falls back to 1.
    EXPECT_EQ(squads()->getEnemySoldierLevel(eSquadType_0), 1);
}

TEST_F(SquadBattleManagerTest, AOneSquadPoolGoesSoldierBySoldierAndTheGeneralsShareWhatIsLeft) {
    LevelInfo info = level(1005, -1, -1, 1, 3);
    info.reinforcementIds = {2001};
    info.reinforcementTables = {"B"};
    info.reinforcementLevels = {1};
    makeGrid(info);
    startFight();
    const Squad* squad = enemySquad(0);
    for (BaseSoldier* soldier : squad->getSoldiers()) soldier->beAttackedByAtk(200);  // 400 each
    // The copy keeps the three soldiers reachable under their old indexes after the skill has
    // killed some of them.
    const s2d::Vector<BaseSoldier*> soldiers(squad->getSoldiers());
    BaseSoldier* general = squad->getGenerals().at(0);
    // The pool of 1000 is spent in order: 400 kills the first, 400 the second, and the last 200
    // brings the third from 400 to 200. Nothing is left for the general.
    squads()->attEnemyForOneSquad(eSquadType_0, 1000);
    EXPECT_TRUE(soldiers.at(0)->isDied());
    EXPECT_TRUE(soldiers.at(1)->isDied());
    EXPECT_EQ(soldiers.at(2)->getHP(), 200);
    EXPECT_EQ(soldiers.at(2)->getState(), eSoldierState_SkillHurt);
    EXPECT_EQ(general->getHP(), general->getInitialHP());

    squads()->addEnemyReinforcementsGeneral(eSquadType_0);
    ASSERT_EQ(squad->getGenerals().size(), 2u);
    // A negative attack heals, here from 200 to 300.
    soldiers.at(2)->beAttackedByAtk(-100);  // 300 left
    squads()->attEnemyForOneSquad(eSquadType_0, 1000);
    // The last soldier absorbs 300 of the 1000. The remaining 700 is not split: each general loses
    // the full 700.
    for (BaseSoldier* g : squad->getGenerals()) EXPECT_EQ(g->getInitialHP() - g->getHP(), 700);
}

TEST_F(SquadBattleManagerTest, AOneSquadSkillOfLaneTwoFallsOnLaneZeroWhenLaneTwoIsGone) {
    makeGrid(level(1005, 2001, 2002));
    startFight();
    BaseSoldier* lane2 = enemySquad(2)->getGenerals().at(0);
    lane2->beAttackedByAtk(lane2->getHP());
    squads()->attEnemyForOneSquad(eSquadType_2, 100);
    // The redirected 100 comes off the general of lane 0, 100000 - 100 = 99900, and lane 1 is
    // passed over.
    EXPECT_EQ(enemySquad(0)->getGenerals().at(0)->getHP(), 99900);
    EXPECT_EQ(enemySquad(1)->getGenerals().at(0)->getHP(), 100000);
}

TEST_F(SquadBattleManagerTest, ADefenceBattleTakesNoAllSquadSkillAndNoDamage) {
    LevelInfo info = level(1005, 2001, 2002, 1, 1);
    // In mode 2 the all-squad skill does not even change a soldier's state, while the one-squad
    // skill still plays the hurt state but takes no hit points.
    info.battleMode = 2;
    makeGrid(info);
    startFight();
    squads()->attEnemyForAllSquad(500);
    EXPECT_EQ(enemySquad(0)->getSoldiers().at(0)->getState(), eSoldierState_Idle);
    squads()->attEnemyForOneSquad(eSquadType_1, 500);
    const BaseSoldier* soldier = enemySquad(1)->getSoldiers().at(0);
    EXPECT_EQ(soldier->getState(), eSoldierState_SkillHurt);
    EXPECT_EQ(soldier->getHP(), soldier->getInitialHP());
}

TEST_F(SquadBattleManagerTest, ReinforcementsComeWithTheirOwnLevelAndFlag) {
    LevelInfo info = level(1005, -1, -1);
    // The three lists run in parallel by index. The single call below takes entry 0, so id 2001
    // arrives at level 3.
    info.reinforcementIds = {2001, 0, 2002};
    info.reinforcementTables = {"B", "B", "B"};
    info.reinforcementLevels = {3, 1, 0};
    makeGrid(info);
    startFight();
    squads()->addEnemyReinforcementsGeneral(eSquadType_0);
    const Squad* squad = enemySquad(0);
    ASSERT_EQ(squad->getGenerals().size(), 2u);
    const BaseSoldier* joined = squad->getGenerals().at(1);
    EXPECT_TRUE(joined->getSoldierPlacement().isReinforcement);
    EXPECT_EQ(joined->getDef(), 300);  // level 3 of its own table
    // Enemy reinforcements enter at x 608, while the player's late arrivals enter at 32.
    EXPECT_NEAR(joined->getPositionX(), 608, 0.01f);
    EXPECT_FALSE(squad->getGenerals().at(0)->getSoldierPlacement().isReinforcement);
}

TEST_F(SquadBattleManagerTest, DrumSoldiersAndIdleGeneralsWalkInFromTheLeftEdge) {
    lineUp(0, -1, -1);
    FightingStageGrid* grid = makeGrid(level(1005, 1005, 1005));
    squads()->addNormalSoldier(eSquadType_0, 2);  // no battle yet: nothing
    startFight();
    const size_t before = ownSquad(0)->getSoldiers().size();
    squads()->addNormalSoldier(eSquadType_0, 2);
    squads()->addNormalSoldier(eSquadType_1, 2);  // no general in lane 1
    ASSERT_EQ(ownSquad(0)->getSoldiers().size(), before + 2);
    const BaseSoldier* drummed = ownSquad(0)->getSoldiers().back();
    EXPECT_NEAR(drummed->getPositionX(), 32, 0.01f);
    // Two soldiers were added, and the last one takes the height of the lane's second position,
    // index 1.
    EXPECT_EQ(drummed->getPositionY(), grid->getMySoldierPositions(eSquadType_0)[1].y);
    EXPECT_EQ(drummed->getChildrenCount(), 1u);  // the arrival animation
    squads()->addOurGeneral(eSquadType_0, static_cast<GENERAL_TYPES>(8));
    EXPECT_EQ(ownSquad(0)->getGenerals().size(), 2u);
    EXPECT_EQ(ownSquad(0)->getGenerals().at(1)->getType(), eSoldierType_Cavalry);
}

TEST_F(SquadBattleManagerTest, StopBattleReleasesTheSquadsAndResetsTheBuffRule) {
    LevelInfo info = level(1005, 1005, 1005);
    info.cityId = 2;
    lineUp(0, -1, -1);
    makeGrid(info);
    startFight();
    EXPECT_EQ(squads()->isBuffLevelCanMoveBuff(), 0);
    // The purchase changes the answer of the buff rule, but the earlier query has already stored
    // 0. Only stopBattle drops the stored value, so the query after it returns 1.
    archive_->setGeneralBuy(static_cast<GENERAL_TYPES>(3), 1);
    EXPECT_EQ(squads()->isBuffLevelCanMoveBuff(), 0);  // cached
    squads()->stopBattle();
    EXPECT_EQ(squads()->isSquadHave(eSquadType_0), nullptr);
    EXPECT_EQ(squads()->getEnemySquad(eSquadType_2), nullptr);
    EXPECT_EQ(squads()->isBuffLevelCanMoveBuff(), 1);
    squads()->attEnemyForAllSquad(100);  // no squad: nothing happens
}

TEST_F(SquadBattleManagerTest, LevelTwoIsScriptedOnlyAtTutorialStepSix) {
    LevelInfo info = level(1005, 1005, 1005);
    info.levelId = 2;
    makeGrid(info);
    startFight();
    EXPECT_FALSE(squads()->isLevel2());
    // The step is read at the time of the query, so changing it during a running fight flips the
    // answer.
    archive_->setTutorialCount(6);
    EXPECT_TRUE(squads()->isLevel2());
}

}  // namespace
