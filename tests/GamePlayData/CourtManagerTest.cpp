#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/EconomyFixture.h"
#include "s2d/NotificationCenter.h"

namespace {

class CourtRecorder : public CourtLevelProtocol, public CourtStepProtocol {
public:
    explicit CourtRecorder(std::vector<std::string>& log) : log_(log) {}
    void onCourtLevelChanged(int level) override {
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

TEST_F(CourtManagerTest, StepIsFullOnlyAtFive) {
    CourtManager* court = CourtManager::getInstance();
    for (int step = 1; step <= 5; ++step) {
        court->setCurrentCourtStep(step);
        EXPECT_EQ(court->isCourtStepFull(), step == 5) << step;
    }
}

}  // namespace
