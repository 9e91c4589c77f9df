/*
 * Runs whole battles without a screen to show that they are repeatable and clean up after
 * themselves. battle() installs a seeded draw source, fights one level to its end or the time
 * limit, and returns the log of the fight. Equal seeds must give equal logs, and counts of live
 * objects and observers must not grow over a run of battles.
 */
#include <gtest/gtest.h>

#include "Battle/BattleFixture.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"
#include "Battle/HeadlessBattle.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Ref.h"

namespace {

// Whole battles, three squads a side of every arm, without a screen.
class BattleReplayTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        archive_->setSoldierLevel(eSoldierType_Infantry, 2);
        archive_->setSoldierLevel(eSoldierType_Archer, 2);
        archive_->setSoldierLevel(eSoldierType_Cavalry, 2);
        SquadFormationManager* formation = SquadFormationManager::getInstance();
        formation->setSquadGeneral(eSquadType_0, static_cast<GENERAL_TYPES>(7));
        formation->setSquadGeneral(eSquadType_1, static_cast<GENERAL_TYPES>(8));
        formation->setSquadGeneral(eSquadType_2, static_cast<GENERAL_TYPES>(0));
    }
    std::vector<std::string> battle(uint32_t seed, HeadlessBattle::Result* result = nullptr) {
        // Ends the old draw source before the new one starts. Assignment alone would build the new
        // scope first and destroy the old one after it.
        draws_.reset();
        draws_ = std::make_unique<s2d::ScopedRandomSource>(std::make_shared<s2d::SeededRandomSource>(seed));
        HeadlessBattle fight(*harness_, level(1005, 2001, 2002, 1, 6));
        const HeadlessBattle::Result r = fight.run(600.0);
        if (result != nullptr) *result = r;
        return fight.log();
    }
};

TEST_F(BattleReplayTest, ASeedReplaysItsBattleAndAnotherSeedFightsAnother) {
    HeadlessBattle::Result result = HeadlessBattle::Result::TimeUp;
    const std::vector<std::string> first = battle(11, &result);
    EXPECT_NE(result, HeadlessBattle::Result::TimeUp) << first.back();
    EXPECT_GT(first.size(), 20u);
    const std::vector<std::string> second = battle(11);
    EXPECT_TRUE(second == first);
    if (second != first) {
        // Names the first differing line to make a failure readable. Logs that differ only in
        // length pass this loop and are caught by the comparison above.
        for (size_t i = 0; i < std::min(first.size(), second.size()); ++i) {
            if (first[i] != second[i]) {
                ADD_FAILURE() << "line " << i << ": " << first[i] << " / " << second[i];
                break;
            }
        }
    }
    EXPECT_NE(battle(12), first);
}

TEST_F(BattleReplayTest, TwentyBattlesInARowLeaveNothingBehind) {
    s2d::NotificationCenter* centre = s2d::NotificationCenter::getInstance();
    // A first battle creates whatever is made once and kept, so the counts taken after it are a
    // fair baseline. Seeds 2 to 20 add nineteen more battles.
    battle(1);
    const size_t objects = s2d::Ref::liveCount();
    const size_t starts = centre->getObserverCount("NC_START_FIGHTING");
    const size_t listeners = SoldierManager::getInstance()->listenerCount();
    for (uint32_t seed = 2; seed <= 20; ++seed) battle(seed);
    EXPECT_EQ(s2d::Ref::liveCount(), objects);
    EXPECT_EQ(centre->getObserverCount("NC_START_FIGHTING"), starts);
    EXPECT_EQ(centre->getObserverCount("NC_DRUMS_GENERAL"), 0u);
    EXPECT_EQ(SoldierManager::getInstance()->listenerCount(), listeners);
    EXPECT_EQ(SoldierManager::getInstance()->getEnemySoldierCount(), 0);
}

}  // namespace
