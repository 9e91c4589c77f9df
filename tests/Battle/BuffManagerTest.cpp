/*
 * Checks how long battle buffs last, which side they serve and what the strikes kill, by moving
 * the test clock and asking BuffManager again. The fixture listens for posted effects and keeps
 * their tags in order, so a test can compare the whole list with the generals it expects. Tests
 * that need soldiers build a grid first and then read the outcome from SoldierManager or from a
 * unit's hit points. BuffManager is a shared instance, destroyed after each test so that no buff
 * leaks into the next one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Battle/BattleFixture.h"
#include "Battle/BattleStage/FightingStage/BuffManager/BuffManager.h"
#include "Battle/BattleStage/FightingStage/FightingStageGrid/FightingStageGrid.h"
#include "Battle/BattleStage/FightingStage/Soldier/BaseSoldier.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GeneralData/GeneralSkillHelper.h"
#include "s2d/Assert.h"
#include "s2d/NotificationCenter.h"

namespace {

// The buffs over a running battle; every effect posted is recorded by its tag and released as the
// fighting screen does.
class BuffManagerTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        buffs_ = BuffManager::getInstance();
        receiver_ = s2d::Node::create();
        receiver_->retain();
        // The callback captures this and takes over one reference to the posted node. The tag must
        // be read before release(), which may free the node.
        s2d::NotificationCenter::getInstance()->addObserver(
            receiver_,
            [this](s2d::Ref* object) {
                effects_.push_back(static_cast<s2d::Node*>(object)->getTag());
                object->release();
            },
            GeneralSkillHelper::kSkillEffectsNotification);
    }
    void TearDown() override {
        // The observer goes before the receiver and the fixture do, because its callback writes to
        // effects_.
        s2d::NotificationCenter::getInstance()->removeAllObservers(receiver_);
        receiver_->release();
        BuffManager::destroyInstance();
        BattleTest::TearDown();
    }
    // Strikes of 83 (attack 100 on defence 20) the unit has taken.
    static int strikesTaken(const BaseSoldier* unit) {
        // Adding 0.5 rounds to the nearest whole strike, so 166 lost hit points give 2 even if the
        // division lands slightly below it.
        return static_cast<int>((unit->getInitialHP() - unit->getHP()).toDouble() / 83.0 + 0.5);
    }

    BuffManager* buffs_ = nullptr;
    s2d::Node* receiver_ = nullptr;
    std::vector<int> effects_;
};

// The second start comes at 6 s, so the buff must hold at 15.95 s and be gone at 16.05 s. A count
// left over from the first start would end it at 10 s. Both starts post tag 20.
TEST_F(BuffManagerTest, AnOwnBuffRestartedSixSecondsLaterEndsTenSecondsAfterItsLatestStart) {
    buffs_->enterInvincibleState(eSoldierSide_Player);
    harness_->advance(6.0);
    buffs_->enterInvincibleState(eSoldierSide_Player);
    // A paused battle does not stop the count.
    AssetsBattle::getInstance()->setIsPauseFighting(true);
    harness_->advance(9.95);
    EXPECT_TRUE(buffs_->isInvincibleState(eSoldierSide_Player));
    harness_->advance(0.1);
    EXPECT_FALSE(buffs_->isInvincibleState(eSoldierSide_Player));
    EXPECT_EQ(effects_, (std::vector<int>{20, 20}));
}

TEST_F(BuffManagerTest, OwnAttackAndSpeedBuffsLastTenSecondsAndShowTheirGenerals) {
    buffs_->enterAtkUp(eSoldierSide_Player);
    buffs_->enterSpeedUp(eSoldierSide_Player);
    EXPECT_EQ(buffs_->getAtkUpMultiValue(eSoldierSide_Player), 2.0f);
    EXPECT_TRUE(buffs_->isInSpeedUp(eSoldierSide_Player));
    EXPECT_EQ(buffs_->getAtkUpMultiValue(eSoldierSide_Enemy), 1.0f);
    harness_->advance(9.95);
    EXPECT_EQ(buffs_->getAtkUpMultiValue(eSoldierSide_Player), 2.0f);
    EXPECT_TRUE(buffs_->isInSpeedUp(eSoldierSide_Player));
    harness_->advance(0.1);
    EXPECT_EQ(buffs_->getAtkUpMultiValue(eSoldierSide_Player), 1.0f);
    EXPECT_FALSE(buffs_->isInSpeedUp(eSoldierSide_Player));
    EXPECT_EQ(effects_, (std::vector<int>{17, 15}));
}

// Thirty seconds is three times the length of an own buff. Speed-up has no enemy form: entering it
// for the enemy changes neither side's answer.
TEST_F(BuffManagerTest, TheEnemysBuffsAreSilentAndNeverRunOut) {
    buffs_->enterAtkUp(eSoldierSide_Enemy);
    buffs_->enterInvincibleState(eSoldierSide_Enemy);
    buffs_->enterSpeedUp(eSoldierSide_Enemy);
    harness_->advance(30.0);
    EXPECT_TRUE(effects_.empty());
    EXPECT_EQ(buffs_->getAtkUpMultiValue(eSoldierSide_Enemy), 2.0f);
    EXPECT_TRUE(buffs_->isInvincibleState(eSoldierSide_Enemy));
    EXPECT_FALSE(buffs_->isInSpeedUp(eSoldierSide_Enemy));
    EXPECT_FALSE(buffs_->isInSpeedUp(eSoldierSide_Player));
    EXPECT_FALSE(buffs_->isInvincibleState(eSoldierSide_Player));
    EXPECT_EQ(buffs_->getAtkUpMultiValue(eSoldierSide_Player), 1.0f);

    // Ending the enemy's invincibility leaves a running own one alone.
    buffs_->enterInvincibleState(eSoldierSide_Player);
    buffs_->exitInvincibleState(eSoldierSide_Enemy);
    EXPECT_FALSE(buffs_->isInvincibleState(eSoldierSide_Enemy));
    harness_->advance(10.05);
    EXPECT_FALSE(buffs_->isInvincibleState(eSoldierSide_Player));
}

TEST_F(BuffManagerTest, ASideOutsideOneAndTwoAnswersTheNeutralValue) {
    s2d::ScopedAssertionMode mode(false);
    // The old report is cleared so that the null check below speaks for the first two queries
    // alone. Those answer quietly, while isInvincibleState trips an assertion and still returns
    // false.
    s2d::clearLastAssertionReport();
    const auto none = static_cast<SOLDIER_SIDE>(0);
    EXPECT_EQ(buffs_->getAtkUpMultiValue(none), 1.0f);
    EXPECT_FALSE(buffs_->isInSpeedUp(none));
    EXPECT_EQ(s2d::lastAssertionReport(), nullptr);
    EXPECT_FALSE(buffs_->isInvincibleState(none));
    ASSERT_NE(s2d::lastAssertionReport(), nullptr);
    EXPECT_EQ(s2d::lastAssertionReport()->condition, "false");
}

TEST_F(BuffManagerTest, EveryStrikeShowsItsGeneralEvenWithNothingLeftToKill) {
    makeGrid(level(-1, -1, -1));
    buffs_->killHalfOfArcher();
    buffs_->killHalfOfCavalry();
    buffs_->killHalfOfInfantry();
    buffs_->killAllGenerals();
    EXPECT_EQ(effects_, (std::vector<int>{13, 14, 16, 18}));
}

TEST_F(BuffManagerTest, AStrikeHalvesTheEnemysArm) {
    makeGrid(level(-1, -1, -1));
    AssetsBattle::getInstance()->setIsAnyFighting(true);
    // Five is odd on purpose for the rounding: half of 5 is taken as 2, so 3 archers remain.
    for (int i = 0; i < 5; ++i) grid_->addNewSoldier(eSoldierType_Archer, eSquadType_1, s2d::Vec2(400 + 10 * i, 300), eSoldierSide_Enemy);
    buffs_->killHalfOfArcher();
    EXPECT_EQ(SoldierManager::getInstance()->getEnemyArcherNum(), BigInteger(3));
}

TEST_F(BuffManagerTest, SpeedUpHalvesTheInfantrysStrikeInterval) {
    makeGrid(level(-1, -1, -1));
    AssetsBattle::getInstance()->setIsAnyFighting(true);
    const struct {
        bool spedUp;
        double gap;
    } cases[] = {{false, 0.7}, {true, 0.35}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spedUp);
        if (c.spedUp) buffs_->enterSpeedUp(eSoldierSide_Player);
        BaseSoldier* target = grid_->addNewSoldier(eSoldierType_Archer, eSquadType_0, s2d::Vec2(120, 300), eSoldierSide_Enemy);
        target->pause();
        BaseSoldier* striker = grid_->addNewSoldier(eSoldierType_Infantry, eSquadType_0, s2d::Vec2(100, 300), eSoldierSide_Player);
        striker->setAttackTarget(target);
        target->addTargetMeEnemy(striker);
        striker->attack(target);
        // The target (600 hit points) takes at most seven strikes.
        std::vector<double> landings;
        // Four landings give three gaps. Landings are noticed at 0.01 s steps, so a gap can be off
        // by about one frame, which the 0.011 tolerance allows. The 400 frames cover 4 s, enough
        // for three gaps of 0.7 s and well inside the ten seconds of the speed-up.
        for (int frame = 1; frame <= 400 && landings.size() < 4; ++frame) {
            harness_->advance(0.01);
            if (strikesTaken(target) > static_cast<int>(landings.size())) landings.push_back(0.01 * frame);
        }
        ASSERT_EQ(landings.size(), 4u);
        for (size_t i = 1; i < landings.size(); ++i) EXPECT_NEAR(landings[i] - landings[i - 1], c.gap, 0.011);
        // The first striker is halted so that it takes no part in the second measurement, which
        // uses a new pair at the same positions.
        striker->stopAttacking();
        striker->pause();
    }
}

}  // namespace
