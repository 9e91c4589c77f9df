/*
 * Checks that two platform services behave as switched off: the game centre helper and the
 * community kit manager are driven through their public calls, while an observer and a callback
 * must stay untouched.
 */
#include <gtest/gtest.h>

#include "Services/GameCenterHelper.h"
#include "Services/KTPlayManager.h"

namespace {

class AvailabilityRecorder : public GameCenterHelperProtocol {
public:
    void onGameCenterAvailability(bool) override { ++calls; }
    int calls = 0;
};

TEST(GameCenterHelperTest, ServiceIsNeverAvailableAndKeepsNoObserver) {
    GameCenterHelper* helper = GameCenterHelper::getInstance();
    AvailabilityRecorder observer;
    helper->addGameCenterAvailabilityObserver(&observer);
    // The broadcast and the helper's own availability notice both report true, so a count still at
    // 0 shows that neither route reached the observer.
    helper->messageAllGameCenterAvailabilityObservers(true);
    helper->onGameCenterAvailability(true);
    EXPECT_EQ(observer.calls, 0);
    EXPECT_FALSE(helper->checkGameCenterAvailability());
    EXPECT_EQ(helper->progressForAchievement(static_cast<AchievementType>(1)), 0.0f);
    EXPECT_EQ(helper->getAchievementID(static_cast<AchievementType>(1)), "");
    helper->removeGameCenterAvailabilityObserver(&observer);
}

TEST(KTPlayManagerTest, CommunityKitIsOffAndStoresNoCallback) {
    KTPlayManager* manager = KTPlayManager::getInstance();
    EXPECT_EQ(manager, KTPlayManager::getInstance());
    bool called = false;
    // The lambda captures a local by reference, so a singleton that kept it would hold a dangling
    // reference once this test ends.
    manager->setRewardAndExchangeCallback([&](const std::vector<KTRewardItemC>&) { called = true; });
    KTRewardItemC reward{"gold", "1", 5};
    manager->onRewardsRecevied({reward});
    dispatchRewards(&reward, 1);
    EXPECT_FALSE(called);
    EXPECT_FALSE(manager->isKTPlayEnabled());
}

}  // namespace
