/*
 * Fires general skills into a running battle and checks the damage, healing and timed effects they
 * cause. Each test sets a skill level in the archive and fires through GeneralSkillHelper; the
 * outcome is then read from the squads' hit points, from AssetsTimer's countdowns and from the
 * reports that reach a recording listener. The expected amounts mostly follow one pattern: attack
 * times the boosted factor, plus a base. The helper is shared, so the fixture adds its listener
 * before each test and takes it off afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Battle/BattleFixture.h"
#include "Battle/BattleStage/FightingStage/Soldier/BaseSoldier.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"
#include "Battle/SquadBattleManager/Squad.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/EconomyFixture.h"
#include "GeneralData/GeneralSkillHelper.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Ref.h"

namespace {

// One call to the listener. The amount is held as decimal text, and the defaulted comparison lets
// a test compare whole lists of reports, including their order.
struct Report {
    SquadType squad;
    GENERAL_TYPES general;
    std::string amount;
    SkillType kind;
    bool operator==(const Report&) const = default;
};

class SkillRecorder : public GeneralSkillProtocol {
public:
    void onGeneralSkill(SquadType squad, GENERAL_TYPES general, BigInteger amount, SkillType kind) override {
        reports.push_back({squad, general, bigIntegerToString(amount), kind});
    }
    std::vector<Report> reports;
};

// Skills strike real squads: a battle with an enemy general of 100000 hit points in every lane
// and general 7 leading the player's lane 0.
class GeneralSkillHelperTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        skills_ = GeneralSkillHelper::getInstance();
        skills_->addGeneralSkillObserver(&recorder_);
        // The lane's general has to be set before the grid is made and the fight begins. Most
        // tests fire the skills of other generals, which shows that the caster need not lead the
        // lane.
        SquadFormationManager::getInstance()->setSquadGeneral(eSquadType_0, general(7));
        makeGrid(level(1005, 2001, 2002));
        startFight();
    }
    void TearDown() override {
        // The recorder is a member of the fixture, so the helper must drop its pointer before the
        // fixture goes away.
        skills_->removeGeneralSkillObserver(&recorder_);
        BattleTest::TearDown();
    }
    // What each enemy lane's general has lost.
    static std::vector<BigInteger> enemyLosses() {
        std::vector<BigInteger> losses;
        for (int lane = 0; lane < 3; ++lane) {
            // at() throws if a lane has no general, so a badly built battle fails here instead of
            // reading past the list.
            const BaseSoldier* enemy = SquadBattleManager::getInstance()->getEnemySquad(static_cast<SquadType>(lane))->getGenerals().at(0);
            losses.push_back(enemy->getInitialHP() - enemy->getHP());
        }
        return losses;
    }
    static GENERAL_TYPES general(int id) { return static_cast<GENERAL_TYPES>(id); }
    // The skill level is what the archive calls the general's artifact level; it is separate from
    // the general's own level, which sets the attack.
    void atSkillLevel(int id, int level) { archive_->setCurrentGeneralArtifactLevel(general(id), level); }

    GeneralSkillHelper* skills_ = nullptr;
    SkillRecorder recorder_;
};

// A skill level brings all the bonuses of the levels below it. Flat bonuses grow level by level:
// the attack bonus is 0 at level 1 and 350 by level 3.
TEST_F(GeneralSkillHelperTest, BonusesAddUpOverTheLevelsReached) {
    atSkillLevel(0, 1);
    MyGeneralAddtionData sum = skills_->getMyGeneralAddtionData(general(0));
    EXPECT_EQ(sum.oneSquadFactor, 1.5f);
    EXPECT_EQ(sum.attackBonus, 0);
    atSkillLevel(0, 3);
    sum = skills_->getMyGeneralAddtionData(general(0));
    EXPECT_EQ(sum.attackBonus, 350);
    atSkillLevel(0, 4);
    // Factors are replaced by the last level of their kind, not summed.
    EXPECT_EQ(skills_->getMyGeneralAddtionData(general(0)).oneSquadFactor, 2.0f);
    atSkillLevel(0, 6);
    sum = skills_->getMyGeneralAddtionData(general(0));
    EXPECT_EQ(sum.addMyAtkValue, 0.3f);
    EXPECT_EQ(sum.addMyDefValue, 0.2f);
    atSkillLevel(2, 4);
    sum = skills_->getMyGeneralAddtionData(general(2));
    EXPECT_EQ(sum.hpBonus, 400);
    EXPECT_EQ(sum.defenceBonus, 30);
    EXPECT_EQ(sum.defenceRate, 0.1f);
}

// 1000 x (2.0 x 1.1) + 500 = 2700: the technology rate raises the factor and not the base. Only
// lane 1, the lane passed in, loses hit points, and the report names the same amount.
TEST_F(GeneralSkillHelperTest, OneSquadSkillDealsAttackTimesBoostedFactorPlusBase) {
    atSkillLevel(0, 4);
    archive_->setStateTechnologyLevel(eStateTechnology_GeneralSkillDamage, 1);
    skills_->generalSkill(eSquadType_1, general(0), 1);
    const Report expected{eSquadType_1, general(0), "2700", eSkillType_HitOneSquad};
    EXPECT_EQ(recorder_.reports, std::vector<Report>{expected});
    EXPECT_EQ(enemyLosses(), (std::vector<BigInteger>{0, 2700, 0}));
}

TEST_F(GeneralSkillHelperTest, FromSkillLevelFiveTheSecondBaseApplies) {
    atSkillLevel(0, 5);
    skills_->generalSkill(eSquadType_0, general(0), 1);
    ASSERT_EQ(recorder_.reports.size(), 1u);
    EXPECT_EQ(recorder_.reports[0].amount, "2800");  // 1000 x 2.0 + 800
}

// The countdown starts at 15 and one tick takes it to 14. Firing again at a higher skill level
// raises the value from 0.25 to 0.5 at once but does not restart the 15 s, so repeated firing
// cannot keep a buff alive.
TEST_F(GeneralSkillHelperTest, BuffStartsItsCountdownOnceAndLaterFiresOnlyReplaceTheValue) {
    AssetsTimer* clock = AssetsTimer::getInstance();
    atSkillLevel(1, 1);
    skills_->generalSkill(eSquadType_2, general(1), 1);
    EXPECT_EQ(*clock->getAddMyAtkCDRemainTimes(), 15);
    EXPECT_EQ(skills_->getAddMyAtkValue(), 0.25f);
    clock->tick(1.0f);
    atSkillLevel(1, 2);
    skills_->generalSkill(eSquadType_2, general(1), 1);
    EXPECT_EQ(*clock->getAddMyAtkCDRemainTimes(), 14);
    EXPECT_EQ(skills_->getAddMyAtkValue(), 0.5f);
    EXPECT_EQ(recorder_.reports.back(), (Report{eSquadType_2, general(1), "1500", eSkillType_AddMyAttack}));
}

TEST_F(GeneralSkillHelperTest, SkillLevelFiveTakesTheSecondDuration) {
    atSkillLevel(1, 4);
    skills_->generalSkill(eSquadType_0, general(1), 1);
    EXPECT_EQ(*AssetsTimer::getInstance()->getAddMyAtkCDRemainTimes(), 15);
    // The running effect has to end first; a second fire during the countdown would leave its time
    // alone and the 30 would not show.
    AssetsTimer::getInstance()->removeGeneralSkillEffect();
    atSkillLevel(1, 5);
    skills_->generalSkill(eSquadType_0, general(1), 1);
    EXPECT_EQ(*AssetsTimer::getInstance()->getAddMyAtkCDRemainTimes(), 30);
}

TEST_F(GeneralSkillHelperTest, HealAddsBasePlusAttackTimesFactorToTheOwnGenerals) {
    atSkillLevel(2, 1);
    BaseSoldier* own = SquadBattleManager::getInstance()->isSquadHave(eSquadType_0)->getGenerals().at(0);
    // The damage is larger than the heal, so full health cannot cut the heal short.
    own->beAttackedByAtk(5000);
    skills_->generalSkill(eSquadType_0, general(2), 2);  // attack 1100
    // 500 + 1100 x 0.5
    EXPECT_EQ(own->getInitialHP() - own->getHP(), 5000 - 1050);
    EXPECT_EQ(recorder_.reports, (std::vector<Report>{{eSquadType_0, general(2), "1050", eSkillType_HealGenerals}}));
}

// Owning all three weapon slots raises the factor from 1.5 to 1.95. The full amount lands on each
// lane; it is not split between them.
TEST_F(GeneralSkillHelperTest, AllSquadsSkillAddsWeaponAndTechnologyRates) {
    atSkillLevel(5, 1);
    for (int slot = 0; slot < 3; ++slot) archive_->setGeneralWeaponHave(general(5), slot, 1);
    skills_->generalSkill(eSquadType_0, general(5), 1);
    // 1000 x (1.5 x (1 + 0.3)) + 500
    EXPECT_EQ(enemyLosses(), (std::vector<BigInteger>{2450, 2450, 2450}));
    EXPECT_EQ(recorder_.reports.back().kind, eSkillType_HitAllSquads);
}

// One skill does two things but sends a single report, that of the strike. The debuff shows only
// in its value, 0.2, and in its countdown of 12 s.
TEST_F(GeneralSkillHelperTest, StrikeThenWeakenHitsAllReportsThenStartsTheAttackDebuff) {
    atSkillLevel(4, 2);
    skills_->generalSkill(eSquadType_0, general(4), 1);
    EXPECT_EQ(enemyLosses(), (std::vector<BigInteger>{1500, 1500, 1500}));
    EXPECT_EQ(recorder_.reports, (std::vector<Report>{{eSquadType_0, general(4), "1500", eSkillType_HitAllSquads}}));
    EXPECT_EQ(skills_->getReduceEnemyAtkValue(), 0.2f);
    EXPECT_EQ(*AssetsTimer::getInstance()->getReduceEnemyAtkCDRemainTimes(), 12);
}

// This skill strikes nothing and reports nothing; it just posts a node whose tag is the general's
// id. The tag starts at -1, so a 3 proves that the post arrived.
TEST_F(GeneralSkillHelperTest, InertSkillOnlyPostsItsEffectAndTheReceiverOwnsTheNode) {
    atSkillLevel(3, 1);
    int tag = -1;
    s2d::Node* target = s2d::Node::create();
    s2d::NotificationCenter::getInstance()->addObserver(
        target,
        [&tag](s2d::Ref* object) {
            tag = static_cast<s2d::Node*>(object)->getTag();
            object->release();  // the receiver releases the reference handed over
        },
        GeneralSkillHelper::kSkillEffectsNotification);
    skills_->generalSkill(eSquadType_0, general(3), 1);
    // The callback writes to a local variable, so it must not stay registered after this test.
    s2d::NotificationCenter::getInstance()->removeAllObservers(target);
    EXPECT_EQ(tag, 3);
    EXPECT_TRUE(recorder_.reports.empty());
    EXPECT_EQ(enemyLosses(), (std::vector<BigInteger>{0, 0, 0}));
}

// With nobody listening, no one takes over the node's reference, so the pool has to free it. The
// first fire builds whatever is created on first use; counted without it, those lasting objects
// would look like a leak.
TEST_F(GeneralSkillHelperTest, EffectNodeWithoutReceiverIsFreedByThePool) {
    atSkillLevel(3, 1);
    skills_->generalSkill(eSquadType_0, general(3), 1);  // every rule table and the clock now exist
    s2d::AutoreleasePool::getInstance()->clear();
    const size_t before = s2d::Ref::liveCount();
    skills_->generalSkill(eSquadType_0, general(3), 1);
    s2d::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(s2d::Ref::liveCount(), before);
}

// The trigger takes only a lane and looks up the rest: the lane's general, that general's level
// and the skill level. 1200 x 2.0 + 500 = 2900.
TEST_F(GeneralSkillHelperTest, TriggerFiresTheLaneGeneralAtItsStoredLevel) {
    atSkillLevel(0, 4);
    archive_->setGeneralLevel(general(0), 3);  // attack 1200
    SquadFormationManager::getInstance()->setSquadGeneral(eSquadType_2, general(0));
    skills_->triggerGeneralSkill(eSquadType_2);
    EXPECT_EQ(recorder_.reports, (std::vector<Report>{{eSquadType_2, general(0), "2900", eSkillType_HitOneSquad}}));
}

// Had the null been stored, the report below would have called through it. The single report also
// shows that removing an unknown listener left the fixture's own in place.
TEST_F(GeneralSkillHelperTest, NullListenerIsIgnoredAndRemovingAStrangerChangesNothing) {
    SkillRecorder stranger;
    skills_->addGeneralSkillObserver(nullptr);
    skills_->removeGeneralSkillObserver(&stranger);
    atSkillLevel(0, 1);
    skills_->generalSkill(eSquadType_0, general(0), 1);
    EXPECT_EQ(recorder_.reports.size(), 1u);
}

}  // namespace
