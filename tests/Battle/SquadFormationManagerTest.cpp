/*
 * Checks the general assigned to each of the player's three lanes: how it is stored, who is told
 * of a change, and how its arm fares against the enemy in the same lane. setSquadGeneral writes
 * the choice to the archive and notifies restraint and formation observers. A new manager instance
 * reads the lanes back from the archive. The restraint of a lane also depends on the level last
 * given to SquadBattleManager, so those tests set it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Battle/BattleFixture.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "GameArchiveManager/GameArchiveManager.h"

namespace {

// Listens to both protocols and writes into one list, which makes the order between the two kinds
// of notice visible.
class Journal : public SquadFormationProtocol, public SquadRestrainProtocol {
public:
    void onSquadFormationChanged(SquadType lane, GENERAL_TYPES general) override {
        lines.push_back("formation " + std::to_string(lane) + " " + std::to_string(general));
    }
    void onSquadRestrainChanged(SquadType lane, int state) override {
        lines.push_back("restrain " + std::to_string(lane) + " " + std::to_string(state));
    }
    std::vector<std::string> lines;
};

class SquadFormationManagerTest : public BattleTest {
protected:
    static GENERAL_TYPES general(int id) { return static_cast<GENERAL_TYPES>(id); }
};

TEST_F(SquadFormationManagerTest, AFreshArchiveLeavesEveryLaneEmpty) {
    SquadFormationManager* formation = SquadFormationManager::getInstance();
    // Lanes -1 and 3 lie outside the valid range 0 to 2 and answer -1 like an empty lane.
    for (int lane = -1; lane <= 3; ++lane) EXPECT_EQ(formation->getSquadGeneral(static_cast<SquadType>(lane)), -1);
}

TEST_F(SquadFormationManagerTest, EmptyingALaneWritesItAndTellsRestraintBeforeFormation) {
    Journal journal;
    SquadFormationManager* formation = SquadFormationManager::getInstance();
    formation->addSquadFormationObserver(&journal);
    formation->addSquadRestrainObserver(&journal);
    // A null observer has to be harmless, since the calls below notify the restraint observers.
    formation->addSquadRestrainObserver(nullptr);
    formation->setSquadGeneral(eSquadType_1, general(7));
    formation->setSquadGeneral(eSquadType_1, eGeneralType_None);
    EXPECT_EQ(stored("HistorySquad_1_Data"), "-1");
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"restrain 1 0", "formation 1 7", "restrain 1 0", "formation 1 -1"}));
    // Lane 3 does not exist, so the call stores nothing and the journal stays at four lines.
    formation->setSquadGeneral(static_cast<SquadType>(3), general(5));
    EXPECT_EQ(stored("HistorySquad_3_Data"), "<none>");
    EXPECT_EQ(journal.lines.size(), 4u);
    formation->removeSquadFormationObserver(&journal);
    formation->removeSquadRestrainObserver(&journal);
}

TEST_F(SquadFormationManagerTest, TheLineUpOutlivesARunAndAStrangeStoredValueLoadsAsEmpty) {
    SquadFormationManager::getInstance()->setSquadGeneral(eSquadType_2, general(8));
    // This writes straight to the archive, past the manager, to plant an id that is no valid
    // general.
    archive_->setHistorySquadData(eSquadType_0, general(55));
    // The manager already holds its lanes in memory; only a new instance loads them from the
    // archive again.
    SquadFormationManager::destroyInstance();
    EXPECT_EQ(SquadFormationManager::getInstance()->getSquadGeneral(eSquadType_2), 8);
    EXPECT_EQ(SquadFormationManager::getInstance()->getSquadGeneral(eSquadType_0), -1);
}

TEST_F(SquadFormationManagerTest, ThePairRule) {
    // State 1 means our arm has the upper hand and 2 that theirs has. The rule is a ring: infantry
    // beats archers, archers beat cavalry, cavalry beats infantry. Swapping the sides of a pair
    // therefore swaps 1 and 2.
    const struct {
        SOLDIER_TYPES ours;
        SOLDIER_TYPES theirs;
        int state;
    } cases[] = {
        {eSoldierType_Infantry, eSoldierType_Archer, 1}, {eSoldierType_Infantry, eSoldierType_Cavalry, 2},
        {eSoldierType_Archer, eSoldierType_Cavalry, 1},  {eSoldierType_Archer, eSoldierType_Infantry, 2},
        {eSoldierType_Cavalry, eSoldierType_Infantry, 1}, {eSoldierType_Cavalry, eSoldierType_Archer, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(SquadFormationManager::isOurArmRestrain(c.ours, c.theirs), c.state);
}

TEST_F(SquadFormationManagerTest, ALanesRestraintNeedsAGeneralOnEachSideAndAnEnemyAbove1000) {
    SquadFormationManager* formation = SquadFormationManager::getInstance();
    SquadBattleManager::getInstance()->setCurrentLevelInfo(level(2002, 1005, 950));
    EXPECT_EQ(formation->isOurArmRestrain(eSquadType_0), 0);  // no general of ours
    formation->setSquadGeneral(eSquadType_0, general(7));
    formation->setSquadGeneral(eSquadType_1, general(7));
    formation->setSquadGeneral(eSquadType_2, general(7));
    EXPECT_EQ(formation->isOurArmRestrain(eSquadType_0), 1);  // archers on cavalry
    EXPECT_EQ(formation->isOurArmRestrain(eSquadType_1), 2);  // archers under infantry
    EXPECT_EQ(formation->isOurArmRestrain(eSquadType_2), 0);  // enemy 950: no restraint
    // General 8 leads cavalry, the same arm as enemy 2002, and equal arms give 0.
    formation->setSquadGeneral(eSquadType_0, general(8));
    SquadBattleManager::getInstance()->setCurrentLevelInfo(level(2002, 1005, 950));
    EXPECT_EQ(formation->isOurArmRestrain(eSquadType_0), 0);  // cavalry on cavalry
}

}  // namespace
