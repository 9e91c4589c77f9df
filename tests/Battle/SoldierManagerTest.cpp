/*
 * Checks the registry that lists the units of both sides by lane, picks targets, hands out meeting
 * points and tells observers how many enemies are left. Units enter it by being added to a grid
 * and leave it by dying or through clear(). Where a choice is random, the test scripts the draws,
 * so each expected index follows from a known number. A recorder registered as observer shows what
 * was reported and in what order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Battle/BattleFixture.h"
#include "Battle/BattleStage/FightingStage/FightingStageGrid/FightingStageGrid.h"
#include "Battle/BattleStage/FightingStage/Soldier/BaseSoldier.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GameStatics.h"

namespace {

// On each report it also asks the registry for its current count. If a unit were reported dead
// before it left its list, the two columns would differ.
class CountRecorder : public AliveSoldierCountsProtocol {
public:
    void onAliveEnemySoldierTotalNum(int count) override {
        counts.push_back(count);
        listedWhenTold.push_back(SoldierManager::getInstance()->getEnemySoldierCount());
    }
    void onAllOurSoldiersDiedWhenDispatchedAllSoldiersAndGenerals() override { ++wipeOuts; }
    std::vector<int> counts;
    std::vector<int> listedWhenTold;
    int wipeOuts = 0;
};

class SoldierManagerTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        registry_ = SoldierManager::getInstance();
        // Registered before the grid exists, so a report made while the grid is built would appear
        // in the recorded counts as well.
        registry_->addAliveSoldierCountsObserver(&counts_);
        grid_ = makeGrid(level(1005, 1005, 1005));
    }
    void TearDown() override {
        // Comes before the base teardown, so that clearing up the battle cannot reach the
        // recorder. The registry is a singleton and would otherwise keep a pointer into a
        // destroyed fixture.
        registry_->removeAliveSoldierCountsObserver(&counts_);
        BattleTest::TearDown();
    }
    // Soldiers made by this helper share one spot, so distance cannot explain why one of them is
    // chosen over another.
    BaseSoldier* enemy(SOLDIER_TYPES arm, SquadType lane = eSquadType_0) {
        return grid_->addNewSoldier(arm, lane, s2d::Vec2(400, 300), eSoldierSide_Enemy);
    }
    BaseSoldier* enemyGeneral(int id, SOLDIER_TYPES arm, SquadType lane = eSquadType_0) {
        return grid_->addEnemyNewGeneral(id, arm, lane, s2d::Vec2(450, 300), false);
    }
    BaseSoldier* own(SOLDIER_TYPES arm, SquadType lane = eSquadType_0) {
        return grid_->addNewSoldier(arm, lane, s2d::Vec2(100, 300), eSoldierSide_Player);
    }
    // Damage equal to the remaining hit points is just enough to kill.
    static void kill(BaseSoldier* unit) { unit->beAttackedByAtk(unit->getHP()); }

    SoldierManager* registry_ = nullptr;
    CountRecorder counts_;
};

TEST_F(SoldierManagerTest, AGeneralPicksAmongThreeSoldiersTheLastOnlyAtOne) {
    BaseSoldier* seeker = grid_->addMyNewGeneral(7, eSoldierType_Archer, eSquadType_0, s2d::Vec2(100, 100));
    BaseSoldier* soldiers[3] = {enemy(eSoldierType_Archer), enemy(eSoldierType_Archer), enemy(eSoldierType_Archer)};
    const struct {
        double r;
        // The expected indices fit a draw multiplied by the last index, 2, and cut down: 0.49
        // gives 0.98 and so 0, 0.99 gives 1.98 and so 1. Only a full 1 reaches index 2.
        int index;
    } cases[] = {{0.0, 0}, {0.49, 0}, {0.5, 1}, {0.99, 1}, {kOne, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        scriptDraws({c.r});
        EXPECT_EQ(registry_->searchTarget(seeker), soldiers[c.index]);
    }
}

TEST_F(SoldierManagerTest, LanesAreSearchedInTheSeekersOrderAndALoneGeneralIsTaken) {
    BaseSoldier* seeker = own(eSoldierType_Archer, eSquadType_2);
    // With no enemy in any lane the search returns null, so callers have to allow for that.
    EXPECT_EQ(registry_->searchTarget(seeker), nullptr);
    BaseSoldier* lane0 = enemy(eSoldierType_Archer, eSquadType_0);
    EXPECT_EQ(registry_->searchTarget(seeker), lane0);
    // Lane 1 now holds nothing but a general. The plain seeker takes him rather than passing on to
    // the soldier in lane 0.
    BaseSoldier* general = enemyGeneral(2001, eSoldierType_Archer, eSquadType_1);
    EXPECT_EQ(registry_->searchTarget(seeker), general);  // lane 1 before lane 0 for lane 2
    // A seeker in lane 0 starts with its own lane, so the general in lane 1 does not draw it away.
    EXPECT_EQ(registry_->searchTarget(own(eSoldierType_Archer, eSquadType_0)), lane0);
}

TEST_F(SoldierManagerTest, OnlyTwoMeleeUnitsPairUp) {
    const struct {
        SOLDIER_TYPES seeker;
        SOLDIER_TYPES target;
        bool paired;
    } cases[] = {
        {eSoldierType_Infantry, eSoldierType_Cavalry, true},
        {eSoldierType_Cavalry, eSoldierType_Infantry, true},
        {eSoldierType_Archer, eSoldierType_Infantry, false},
        {eSoldierType_Infantry, eSoldierType_Archer, false},
    };
    for (const auto& c : cases) {
        // Puts both arms into one number, the seeker's in the tens and the target's in the units,
        // so a failure names its row.
        SCOPED_TRACE(static_cast<int>(c.seeker) * 10 + static_cast<int>(c.target));
        // Without this the enemy of the previous row would still be listed and could be found
        // instead of the new one.
        registry_->clear();
        BaseSoldier* seeker = own(c.seeker);
        BaseSoldier* target = enemy(c.target);
        ASSERT_EQ(registry_->searchTarget(seeker), target);
        // Pairing shows on the enemy: the search hands it the seeker as target only if both are
        // melee. An archer on either side leaves it null.
        EXPECT_EQ(target->getAttackTarget(), c.paired ? seeker : nullptr);
    }
}

TEST_F(SoldierManagerTest, AUnitWithATargetOfItsOwnIsNotTurned) {
    BaseSoldier* first = own(eSoldierType_Infantry);
    BaseSoldier* second = own(eSoldierType_Infantry);
    BaseSoldier* target = enemy(eSoldierType_Cavalry);
    registry_->searchTarget(first);
    // There is only one enemy, so the second search finds the same unit, which already points at
    // the first seeker and must stay that way.
    registry_->searchTarget(second);
    EXPECT_EQ(target->getAttackTarget(), first);
}

TEST_F(SoldierManagerTest, APlainSoldierPrefersSoldiersAndGivesUpRedrawingAfterSixtyFourTries) {
    BaseSoldier* seeker = own(eSoldierType_Archer);
    enemyGeneral(2001, eSoldierType_Archer);
    BaseSoldier* soldier = enemy(eSoldierType_Archer);
    // The first draw is cut down and the repeat is rounded: with a last index of 1, 0.7 becomes 1,
    // where cutting it down would give the general again.
    scriptDraws({0.2, 0.7});  // index 0 is the general; the rounded re-draw gives 1
    EXPECT_EQ(registry_->searchTarget(seeker), soldier);
    // With the script empty, each draw gives 0 and so the general. The limit on tries keeps the
    // search from looping forever, and the soldier is taken all the same.
    scriptDraws({}, 0.0);  // always the general's index
    EXPECT_EQ(registry_->searchTarget(seeker), soldier);
}

TEST_F(SoldierManagerTest, AGeneralSeekerTakesTheFirstGeneralUnpaired) {
    BaseSoldier* seeker = grid_->addMyNewGeneral(0, eSoldierType_Infantry, eSquadType_0, s2d::Vec2(100, 100));
    // This soldier is listed before either general, so a general seeker has to pass over it.
    enemy(eSoldierType_Cavalry);
    BaseSoldier* general = enemyGeneral(2002, eSoldierType_Cavalry);
    enemyGeneral(2002, eSoldierType_Cavalry);
    EXPECT_EQ(registry_->searchTarget(seeker), general);
    // Both units are melee and would pair if the seeker were a plain soldier; a general seeker
    // leaves its target's own choice alone.
    EXPECT_EQ(general->getAttackTarget(), nullptr);
}

TEST_F(SoldierManagerTest, MeetingPointsComeFromTheSharedLanesBandOrTheMiddle) {
    const std::vector<s2d::Vec2> top{{1, 1}, {2, 2}};
    const std::vector<s2d::Vec2> middle{{3, 3}, {4, 4}, {5, 5}};
    registry_->setFreeSpaces(top, middle, {});
    // One draw per request. 0 takes the first of the two top points and 1 the last; 0.6 on three
    // middle points gives 0.6 x 2 = 1.2, hence index 1.
    scriptDraws({0.0, kOne, 0.6, 0.9});
    EXPECT_EQ(registry_->getFreeSpacePosition(eSquadType_0, eSquadType_0), s2d::Vec2(1, 1));
    EXPECT_EQ(registry_->getFreeSpacePosition(eSquadType_0, eSquadType_0), s2d::Vec2(2, 2));
    // Lanes 0 and 2 differ, so the point comes from the middle band although neither unit belongs
    // to lane 1.
    EXPECT_EQ(registry_->getFreeSpacePosition(eSquadType_0, eSquadType_2), s2d::Vec2(4, 4));
    // An empty band yields the zero vector instead of indexing into nothing.
    EXPECT_EQ(registry_->getFreeSpacePosition(eSquadType_2, eSquadType_2), s2d::Vec2());  // empty band
}

TEST_F(SoldierManagerTest, TheLastEnemysDeathIsCountedAfterItLeftItsList) {
    BaseSoldier* a = enemy(eSoldierType_Infantry);
    BaseSoldier* b = enemyGeneral(1005, eSoldierType_Infantry, eSquadType_2);
    kill(a);
    kill(b);
    // Adding the two units reports 1 and 2, their deaths 1 and 0. The numbers cover soldiers and
    // generals of all lanes together.
    EXPECT_EQ(counts_.counts, (std::vector<int>{1, 2, 1, 0}));
    EXPECT_EQ(counts_.listedWhenTold, counts_.counts);
    // The general leads infantry too, but his death goes to the list of generals and not to the
    // infantry count.
    EXPECT_EQ(GameStatics::getInstance()->getKillInfantryNum(), 1);
    ASSERT_EQ(GameStatics::getInstance()->getKillGeneral().size(), 1u);
    EXPECT_EQ(registry_->m_enemyGeneralPlacements.size(), 1u);  // kept after the death
}

TEST_F(SoldierManagerTest, TheSideIsWipedOutOnceItsListsEmptyButNotByADeathAfterClear) {
    BaseSoldier* a = own(eSoldierType_Archer, eSquadType_0);
    BaseSoldier* b = own(eSoldierType_Cavalry, eSquadType_2);
    kill(a);
    // Lane 0 is empty now, but the unit in lane 2 still stands, so the side is not yet wiped out.
    EXPECT_EQ(counts_.wipeOuts, 0);
    kill(b);
    EXPECT_EQ(counts_.wipeOuts, 1);
    BaseSoldier* c = own(eSoldierType_Archer);
    registry_->clear();
    // The unit is no longer listed when it dies, so its death must not be taken for the last one
    // of the side.
    kill(c);
    EXPECT_EQ(counts_.wipeOuts, 1);
}

TEST_F(SoldierManagerTest, AGeneralNumberKilledTwiceIsCreditedOnce) {
    kill(enemyGeneral(1005, eSoldierType_Infantry));
    kill(enemyGeneral(1005, eSoldierType_Infantry, eSquadType_1));
    EXPECT_EQ(GameStatics::getInstance()->getKillGeneral().size(), 1u);
    // The kill list holds a general's number once, while the placements keep an entry for each
    // general that was put on the field.
    EXPECT_EQ(registry_->m_enemyGeneralPlacements.size(), 2u);
}

TEST_F(SoldierManagerTest, KillingHalfAnArmTakesTheFirstHalfRoundedDown) {
    std::vector<BaseSoldier*> archers;
    for (SquadType lane : {eSquadType_2, eSquadType_0, eSquadType_0, eSquadType_1, eSquadType_2}) {
        archers.push_back(enemy(eSoldierType_Archer, lane));
    }
    enemy(eSoldierType_Cavalry);
    enemyGeneral(2001, eSoldierType_Archer);
    // Half of five archers is 2.5, so two die. The general leads archers but is left out of this
    // sum; counting him would give half of six, which is three.
    registry_->killHalfOfArcher();
    // Lanes 0 to 2 in list order: the two archers of lane 0 go.
    EXPECT_TRUE(archers[1]->isDied());
    EXPECT_TRUE(archers[2]->isDied());
    EXPECT_EQ(registry_->getEnemyArcherNum(), 4);  // three archers and the general
    EXPECT_EQ(GameStatics::getInstance()->getKillArcherNum(), 2);
}

TEST_F(SoldierManagerTest, KillingEveryGeneralReachesAllLanesAndHealingIsCapped) {
    // The generals stand in the first and the last lane, so a kill that covered only one lane
    // would miss one of them.
    BaseSoldier* g0 = enemyGeneral(1005, eSoldierType_Infantry, eSquadType_0);
    BaseSoldier* g2 = enemyGeneral(2001, eSoldierType_Archer, eSquadType_2);
    BaseSoldier* soldier = enemy(eSoldierType_Infantry);
    registry_->killAllGenerals();
    EXPECT_TRUE(g0->isDied());
    EXPECT_TRUE(g2->isDied());
    EXPECT_FALSE(soldier->isDied());

    BaseSoldier* general = grid_->addMyNewGeneral(7, eSoldierType_Archer, eSquadType_1, s2d::Vec2(100, 100));
    BaseSoldier* plain = own(eSoldierType_Archer);
    general->beAttackedByAtk(500);
    plain->beAttackedByAtk(500);
    registry_->addOurSoldierHp(300);
    // 100000 less 500 plus 300 is 99800. The next 1000 would go beyond the starting value, so the
    // healing stops there.
    EXPECT_EQ(general->getHP(), 99800);
    EXPECT_EQ(plain->getHP(), 100);
    registry_->addOurSoldierHp(1000);
    EXPECT_EQ(general->getHP(), general->getInitialHP());
    EXPECT_EQ(registry_->getOurTotalHp(), BigInteger(100000 + 100));
}

TEST_F(SoldierManagerTest, ClearEmptiesTheListsAndTellsNobody) {
    enemy(eSoldierType_Archer);
    enemyGeneral(1005, eSoldierType_Infantry);
    // Adding the two enemies has already been reported, so only reports beyond this number would
    // come from clear().
    const size_t told = counts_.counts.size();
    registry_->clear();
    EXPECT_EQ(registry_->getEnemySoldierCount(), 0);
    // Unlike a death, which leaves the placements in place, clear() drops them too.
    EXPECT_TRUE(registry_->m_enemyGeneralPlacements.empty());
    EXPECT_EQ(counts_.counts.size(), told);
    // The meeting points of the middle lane are available after clear(), unlike the units.
    EXPECT_EQ(registry_->getFreeSpaces(eSquadType_1).size(), 18u);
    // A null observer and a null unit are both ignored: neither call may crash or lead to a
    // report.
    registry_->addAliveSoldierCountsObserver(nullptr);
    registry_->addNewSoldier(nullptr);
    EXPECT_EQ(counts_.counts.size(), told);
}

}  // namespace
