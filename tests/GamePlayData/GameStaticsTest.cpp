/*
 * Checks the process-wide GameStatics board: what a reset clears, what a court advancement does to
 * the drums, and when the main buttons may show. An advancement runs only while its flag is set,
 * and it then takes one of two paths depending on the repair time left in AssetsTimer. Its effects
 * are spread over the drums helper, the archive, the timer and the requested layers, so the tests
 * look at each of them. The board outlives a test, so flags and counts are put back by hand.
 */
#include <gtest/gtest.h>

#include "Common/SceneManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/EconomyFixture.h"
#include "GamePlayData/GameStatics.h"
#include "GamePlayData/MinisterDataHelper.h"

namespace {

TEST(GameStaticsTest, ResetClearsTheBattleValuesOnly) {
    GameStatics* board = GameStatics::getInstance();
    // The adders accumulate: 3 and 3 are read back as 6.
    board->addKillInfantryNum(3);
    board->addKillInfantryNum(3);
    board->addKillArcherNum(2);
    board->addKillRiderNum(1);
    SOLDIER_PLACEMENT general;
    general.generalId = 4;
    board->addKillGeneral(general);
    board->setBeStrongMenuType(eMenuButton_Generals);
    board->setBuyGeneralSkillType(static_cast<GENERAL_TYPES>(5));
    board->setGiftCount(3);
    EXPECT_EQ(board->getKillInfantryNum(), 6);
    ASSERT_EQ(board->getKillGeneral().size(), 1u);
    EXPECT_EQ(board->getKillGeneral()[0].generalId, 4);

    board->reset();
    EXPECT_EQ(board->getKillInfantryNum(), 0);
    EXPECT_EQ(board->getKillArcherNum(), 0);
    EXPECT_EQ(board->getKillRiderNum(), 0);
    EXPECT_TRUE(board->getKillGeneral().empty());
    EXPECT_EQ(board->getBeStrongMenuType(), eMenuButton_None);
    EXPECT_EQ(board->getBuyGeneralSkillType(), eGeneralType_None);
    // The gift count is the one value here that survives reset(), so the next line has to put it
    // back to 1 or the 3 would reach later tests.
    EXPECT_EQ(board->getGiftCount(), 3);
    board->setGiftCount(1);
}

// Starts each test with no advancement pending, no stopped repair, 90 drum durability and no
// requested layers. 90 is less than 30 below the default maximum of 100, so a gain runs into the
// limit.
class CourtUpgTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        board_->setCanShowCourtUpg(false);
        board_->setStopAndRepair(false);
        drums_ = MinisterDataHelper::getInstance();
        drums_->setDrumsLifeValue(90.0f);
        SceneManager::getInstance()->clearRequestedDisplayLayers();
    }
    void TearDown() override {
        board_->setCanShowCourtUpg(false);
        board_->setStopAndRepair(false);
        EconomyTest::TearDown();
    }
    // Fetched when the fixture object is built, before SetUp() runs, whereas drums_ is fetched
    // only after the base setup.
    GameStatics* board_ = GameStatics::getInstance();
    MinisterDataHelper* drums_ = nullptr;
};

TEST_F(CourtUpgTest, WithoutAPendingAdvancementNothingChanges) {
    *AssetsTimer::getInstance()->getDrumsLifeCooldownRemainTimes() = 0;
    board_->doCourtUpg();
    EXPECT_FLOAT_EQ(drums_->getDrumsLifeValue(), 90.0f);
    EXPECT_FALSE(board_->getStopAndRepair());
    EXPECT_TRUE(SceneManager::getInstance()->getRequestedDisplayLayers().empty());
}

TEST_F(CourtUpgTest, WithNoRepairRunningTheDrumsGainThirtyUpToTheMaximumInMemoryAndArchive) {
    *AssetsTimer::getInstance()->getDrumsLifeCooldownRemainTimes() = 0;
    board_->setCanShowCourtUpg(true);
    board_->doCourtUpg();
    // 90 + 30 would be 120, but the maximum of 100 cuts it off. The archive must hold the same
    // value as memory.
    EXPECT_FLOAT_EQ(drums_->getDrumsLifeValue(), 100.0f);
    EXPECT_FLOAT_EQ(archive_->getDrumsLifeValue(), 100.0f);
    EXPECT_FALSE(board_->getCanShowCourtUpg());
    EXPECT_EQ(SceneManager::getInstance()->getRequestedDisplayLayers(), std::vector<int>{33});

    drums_->setDrumsLifeValue(50.0f);
    board_->doCourtUpg();  // the flag was used up by the first call
    EXPECT_FLOAT_EQ(drums_->getDrumsLifeValue(), 50.0f);
    EXPECT_EQ(SceneManager::getInstance()->getRequestedDisplayLayers().size(), 1u);

    // A larger maximum takes the whole 30.
    archive_->setMaxDrumsValue(200.0f);
    // The maximum is raised before this, because the durability is clamped against it. With 200 as
    // the limit, 90 + 30 gives the full 120.
    drums_->setDrumsLifeValue(90.0f);
    // Each advancement uses up the flag, so it has to be set again.
    board_->setCanShowCourtUpg(true);
    board_->doCourtUpg();
    EXPECT_FLOAT_EQ(drums_->getDrumsLifeValue(), 120.0f);
    EXPECT_FLOAT_EQ(archive_->getDrumsLifeValue(), 120.0f);
}

TEST_F(CourtUpgTest, WithARepairRunningTheDurabilityStaysAndTheRepairStops) {
    AssetsTimer* timer = AssetsTimer::getInstance();
    *timer->getDrumsLifeCooldownRemainTimes() = 120;
    board_->setCanShowCourtUpg(true);
    board_->doCourtUpg();
    EXPECT_FLOAT_EQ(drums_->getDrumsLifeValue(), 90.0f);
    EXPECT_TRUE(board_->getStopAndRepair());
    // Stopping the repair takes the time in memory from 120 to 1, not 0, while the archive gets 0.
    // The two differ, so each is checked.
    EXPECT_EQ(*timer->getDrumsLifeCooldownRemainTimes(), 1);
    EXPECT_EQ(archive_->getDrumsLifeCooldownRemainTimes(), 0);
    EXPECT_EQ(SceneManager::getInstance()->getRequestedDisplayLayers(), std::vector<int>{33});
}

class ScreenFlagsTest : public EconomyTest {};

TEST_F(ScreenFlagsTest, ButtonsFollowTheTutorialAndTheOffer) {
    GameStatics* board = GameStatics::getInstance();
    // 25 is the last tutorial count that hides the buttons and 26 the first that shows them.
    archive_->setTutorialCount(25);
    EXPECT_FALSE(board->getGiftBtnShowEnable());
    EXPECT_FALSE(board->getKingStyleBtnShowEnable());
    // Starts the offer while the tutorial is still at 25: a running offer alone does not show its
    // button.
    AssetsTimer::getInstance()->doPreferentialCooldown();
    EXPECT_FALSE(board->getPreferentialBtnShowEnable());
    archive_->setTutorialCount(26);
    EXPECT_TRUE(board->getGiftBtnShowEnable());
    EXPECT_TRUE(board->getKingStyleBtnShowEnable());
    EXPECT_TRUE(board->getPreferentialBtnShowEnable());
    *AssetsTimer::getInstance()->getPreferentialCooldownRemainTimes() = 0;
    // The reverse case: the tutorial is far enough, but an offer with no time left hides its
    // button.
    EXPECT_FALSE(board->getPreferentialBtnShowEnable());
}

}  // namespace
