#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/EconomyFixture.h"

namespace {

class BattleRecorder : public AssetsBattleResultProtocol, public AssetsBattlePrepareAttackProtocol {
public:
    void onBattleResult(bool won) override {
        seen.push_back(std::string(won ? "won" : "lost") + " failures " +
                       std::to_string(GameArchiveManager::getInstance()->getPassStageUseTime()));
    }
    void onLevelPrepareAttack(int level, bool normal) override {
        seen.push_back("prepare " + std::to_string(level) + (normal ? " normal" : " elite"));
    }
    std::vector<std::string> seen;
};

using AssetsBattleTest = EconomyTest;

TEST(AssetsBattleNameTest, LevelNamesHaveAtLeastThreeDigits) {
    const std::pair<int, const char*> cases[] = {{7, "Level007"},   {42, "Level042"},  {123, "Level123"},
                                                 {9, "Level009"},   {10, "Level010"},  {99, "Level099"},
                                                 {100, "Level100"}};
    for (const auto& [stage, name] : cases) EXPECT_EQ(AssetsBattle::levelName(stage), name);
}

TEST_F(AssetsBattleTest, LostNormalBattleCountsTheFailureBeforeListenersAndEndsTheBuffs) {
    BattleRecorder recorder;
    AssetsBattle* battle = AssetsBattle::getInstance();
    battle->addBattleResultObserver(&recorder);
    battle->setIsAnyFighting(true);
    AssetsTimer::getInstance()->doAddMyAtkCooldown(30);
    const int failures = archive_->getPassStageUseTime();
    battle->messageBattleResultObservers(false);
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"lost failures " + std::to_string(failures + 1)}));
    EXPECT_FALSE(battle->getIsAnyFighting());
    EXPECT_EQ(*AssetsTimer::getInstance()->getAddMyAtkCDRemainTimes(), 0);
    battle->messageBattleResultObservers(true);
    EXPECT_EQ(archive_->getPassStageUseTime(), failures + 1);
    battle->removeBattleResultObserver(&recorder);
}

TEST_F(AssetsBattleTest, PausedFlagSurvivesTheEndAndClearsAtTheNextStart) {
    AssetsBattle* battle = AssetsBattle::getInstance();
    battle->setIsAnyFighting(true);
    battle->setIsPauseFighting(true);
    battle->messageBattleResultObservers(true);
    EXPECT_TRUE(battle->getIsPauseFighting());
    battle->setIsAnyFighting(true);
    EXPECT_FALSE(battle->getIsPauseFighting());
}

TEST_F(AssetsBattleTest, PreparingALevelTellsListenersEvenDuringABattle) {
    BattleRecorder recorder;
    AssetsBattle* battle = AssetsBattle::getInstance();
    battle->addAssetsBattlePrepareAttackObserver(&recorder);
    battle->setIsAnyFighting(true);
    battle->prepareAttackLevel(12, true);
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"prepare 12 normal"}));
    EXPECT_EQ(battle->getCurrentLevel(), 12);
    battle->removeAssetsBattlePrepareAttackObserver(&recorder);
}

}  // namespace
