/*
 * Checks in which order court changes are made, stored and announced. A recorder subscribed to the
 * court writes each callback into a log, which is compared as a whole, so order and number of
 * notices both count. The commit test instead captures the archive statements of a step and asks
 * whether they form one transaction. The fixture gives each test a fresh archive and new
 * singletons, with the court at level 1 and step 1.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/EconomyFixture.h"
#include "s2d/NotificationCenter.h"

namespace {

// Writes into a vector owned by the test, so other callbacks can add to the same log and their
// order relative to these shows. The vector must outlive the recorder, and the recorder must be
// removed from the court before it goes out of scope.
class CourtRecorder : public CourtLevelProtocol, public CourtStepProtocol {
public:
    explicit CourtRecorder(std::vector<std::string>& log) : log_(log) {}
    void onCourtLevelChanged(int level) override {
        // The coin number is read inside the callback, so the log shows what a listener would see
        // at that moment, not the state after the whole change.
        log_.push_back("level " + std::to_string(level) + " pays " +
                       bigIntegerToString(AssetsCoin::getInstance()->getCoinNumbers()));
    }
    void onCourtStepChanged(int step) override { log_.push_back("step " + std::to_string(step)); }

private:
    std::vector<std::string>& log_;
};

using CourtManagerTest = EconomyTest;

TEST_F(CourtManagerTest, RaisingTheLevelMovesTheKowtowBaseBeforeListenersHear) {
    std::vector<std::string> log;
    CourtRecorder recorder(log);
    CourtManager* court = CourtManager::getInstance();
    court->addCourtLevelObserver(&recorder);
    court->addTotalCourtLevel(2);
    EXPECT_EQ(court->getCurrentCourtLevel(), 3);
    // Two levels gained at once give one notice. Level 3 pays 3 * 5 = 15, so the base had already
    // moved when the listener was called.
    EXPECT_EQ(log, (std::vector<std::string>{"level 3 pays 15"}));
    EXPECT_EQ(archive_->getMinisterLevel(0), 3);
    court->removeCourtLevelObserver(&recorder);
}

TEST_F(CourtManagerTest, SettingTheStepPostsTheNoticeBeforeTheFirstListenerEvenWhenUnchanged) {
    std::vector<std::string> log;
    CourtRecorder recorder(log);
    CourtManager* court = CourtManager::getInstance();
    court->addCourtStepObserver(&recorder);
    s2d::Ref* poster = nullptr;
    s2d::NotificationCenter::getInstance()->addObserver(
        court, [&](s2d::Ref* object) { log.push_back("posted"); poster = object; },
        CourtManager::kTechnologyUnlockedNotification);
    court->setCurrentCourtStep(court->getCurrentCourtStep());
    EXPECT_EQ(log, (std::vector<std::string>{"posted", "step 1"}));
    EXPECT_EQ(poster, court);
    s2d::NotificationCenter::getInstance()->removeAllObservers(court);
    court->removeCourtStepObserver(&recorder);
}

// Each step that writes several keys stores them in one commit: a kill between two commits
// would keep a level without the ruler's kowtow level, a cooldown without its active time.
TEST_F(CourtManagerTest, StepsOfSeveralKeysAreEachOneCommit) {
    CourtManager* court = CourtManager::getInstance();
    AssetsTimer* clock = AssetsTimer::getInstance();
    // The rows run one after another on the same archive, each from the state the earlier ones
    // left.
    const struct {
        const char* step;
        std::function<void()> run;
        std::vector<std::string> keys;
    } cases[] = {
        {"court level", [court] { court->addTotalCourtLevel(1); }, {"CurrentCourtLevel", "kMinister_0_Level"}},
        {"court reset", [court] { court->resetCourt(4, 2); }, {"CurrentCourtLevel", "CurrentCourtStep", "kMinister_0_Level"}},
        {"ten-fold skill", [clock] { clock->doMinisterWuHuangWanSuiCooldown(0); },
         {"MinisterID_0_SKILL_0_RemainTimes", "MinisterID_0_Skill_0_ContinueRemainTimes"}},
        {"minute skill", [clock] { clock->doMinisterZhongQinZhuWoCooldown(0); },
         {"MinisterID_0_SKILL_2_RemainTimes", "MinisterID_0_Skill_2_ContinueRemainTimes"}},
        {"new offer", [clock] { clock->doPreferentialCooldown(); }, {"isBuyPreferential", "PreferentialCDTimes"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        const std::vector<std::string> statements = archiveStatementsOf(c.run);
        // A step that writes nothing fails here as well, since an empty list is not a transaction.
        EXPECT_TRUE(isOneCommit(statements)) << ::testing::PrintToString(statements);
        // The transaction check does not look at what was written, so the keys are read back by
        // name.
        for (const std::string& key : c.keys) EXPECT_NE(stored(key), "<none>") << key;
    }
}

TEST_F(CourtManagerTest, StepIsFullOnlyAtFive) {
    CourtManager* court = CourtManager::getInstance();
    // Five is the number of court steps in the fixture's data, so the loop covers each of them.
    for (int step = 1; step <= 5; ++step) {
        court->setCurrentCourtStep(step);
        EXPECT_EQ(court->isCourtStepFull(), step == 5) << step;
    }
}

}  // namespace
