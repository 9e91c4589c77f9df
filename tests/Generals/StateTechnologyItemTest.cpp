/*
 * Drives a single technology row through its states: locked by court level, free to unlock, short
 * of coins, ready to level up and at the top level. Each test sets the archive level, court level
 * and balance, builds the row, then reads its widgets and taps its button by calling
 * toggleUpgButton directly. The outcome of a tap is read from the archive, the balance, the
 * requested popups and the reminders caught by the fixture's observer.
 */
#include <gtest/gtest.h>

#include "Common/ReminderProtocol.h"
#include "Common/SceneManager.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/CourtManager.h"
#include "Generals/GeneralsFixture.h"
#include "Generals/StateTechnologyItem.h"
#include "SoldierData/SoldierDataHelper.h"

namespace {

class Reminders : public ReminderProtocol {
public:
    // Keeps the type as an int and drops the position, so a test can compare the whole list with a
    // vector of expected types.
    void onReminderResult(POSITION_TYPES, ReminderType type) override { types.push_back(type); }
    std::vector<int> types;
};

class StateTechnologyItemTest : public GeneralsTest {
protected:
    void SetUp() override {
        GeneralsTest::SetUp();
        AssetsBattle::getInstance()->addReminderObserver(&reminders_);
    }
    void TearDown() override {
        // The observer was registered by address and dies with the fixture, so it is taken off
        // before the base tear-down.
        AssetsBattle::getInstance()->removeReminderObserver(&reminders_);
        GeneralsTest::TearDown();
    }
    // A new run at the court level, so the court manager reads it.
    void atCourtLevel(int level) {
        archive_->setCurrentCourtLevel(level);
        CourtManager::destroyInstance();
        // ASSERT_EQ leaves only this helper, which must return void for it; the calling test
        // carries on after a failure here.
        ASSERT_EQ(CourtManager::getInstance()->getCurrentCourtLevel(), level);
    }
    StateTechnologyItem* row(StateTechnologyType kind) {
        StateTechnologyItem* item = StateTechnologyItem::createWithContentWidth(kind, 512);
        show(item);
        return item;
    }
    // The level is the one already held, and the row describes the step away from it: data(kind,
    // 0) is the unlock, and data(kind, 1).cost is the price of going from 1 to 2.
    static StateTechnologyData data(StateTechnologyType kind, int level) {
        return SoldierDataHelper::getInstance()->getStateTechnologyData(kind, level);
    }
    Reminders reminders_;
    const StateTechnologyType kind_ = eStateTechnology_SoldierAttack;
};

TEST_F(StateTechnologyItemTest, BelowTheUnlockingCourtLevelTheButtonIsDeadAndATapSendsReminder9) {
    atCourtLevel(data(kind_, 0).requiredCourtLevel - 1);
    // Plenty of coins, so only the court level can keep the button dead.
    AssetsCoin::getInstance()->setCurrentCoinNumber(1000000);
    // The recorder must exist before the row, because building the row already posts the dot.
    TagRecorder dots(StateTechnologyItem::kBarracksDotNotification);
    StateTechnologyItem* item = row(kind_);
    EXPECT_EQ(item->getButtonPicture(), "ui_zhu_jiesuo.png");
    EXPECT_FALSE(item->canTouch());
    EXPECT_FALSE(item->getRedDot()->isVisible());
    EXPECT_EQ(item->getUpgradeButton()->getColor(), s2d::Color3B(120, 120, 120));
    EXPECT_EQ(item->getRequirementLabel()->getString(),
              "朝廷" + std::to_string(data(kind_, 0).requiredCourtLevel) + "级解锁");
    ASSERT_FALSE(dots.tags().empty());
    // Tag 0 turns the dot off and tag 1 turns it on.
    EXPECT_EQ(dots.tags().back(), 0);
    // Forgets earlier popup requests, so the empty list below speaks for the tap alone.
    clearRequested();
    item->toggleUpgButton(item->getUpgradeButton());
    EXPECT_EQ(reminders_.types, std::vector<int>{eReminder_StateTechnology});
    EXPECT_EQ(archive_->getStateTechnologyLevel(kind_), 0);
    EXPECT_TRUE(requested().empty());
}

TEST_F(StateTechnologyItemTest, ReachedAtABalanceOf0TheUnlockIsLiveAndATapUnlocks) {
    // The test rests on a free unlock; with a price above 0 an empty balance would not be enough.
    ASSERT_EQ(data(kind_, 0).cost, 0);
    atCourtLevel(data(kind_, 0).requiredCourtLevel);
    AssetsCoin::getInstance()->setCurrentCoinNumber(0);
    TagRecorder dots(StateTechnologyItem::kBarracksDotNotification);
    StateTechnologyItem* item = row(kind_);
    EXPECT_TRUE(item->canTouch());
    EXPECT_TRUE(item->getRedDot()->isVisible());
    EXPECT_EQ(dots.tags().back(), 1);
    item->toggleUpgButton(item->getUpgradeButton());
    EXPECT_EQ(archive_->getStateTechnologyLevel(kind_), 1);
    EXPECT_EQ(AssetsCoin::getInstance()->getCurrentCoinNumber(), 0);
    EXPECT_EQ(item->getLevelLabel()->getString(), "等级：1");
    EXPECT_EQ(item->getButtonPicture(), "ui_zhu_shengji.png");
}

// A level-up whose commit fails stores neither the level nor the price and keeps the coins.
TEST_F(StateTechnologyItemTest, ALevelUpWhoseCommitFailsStoresNoneOfItsStep) {
    archive_->setStateTechnologyLevel(kind_, 1);
    // The court has to satisfy both the unlock and the next step, so the higher demand wins: 3 and
    // 5 would give 5.
    atCourtLevel(std::max(data(kind_, 1).requiredCourtLevel, data(kind_, 0).requiredCourtLevel));
    AssetsCoin::getInstance()->setCurrentCoinNumber(data(kind_, 1).cost);
    // Writes the balance out first, so there is a stored value to compare with after the failed
    // step.
    archive_->save();
    const std::string coins = stored("kCurrentCoins");
    StateTechnologyItem* item = row(kind_);
    // rfind with position 0 matches only at the start of the text, so "COMMIT;" is hit while the
    // statements before it in the transaction go through.
    GameDatabase::setArchiveFaultHook([](const std::string& sql) { return sql.rfind("COMMIT", 0) == 0; });
    item->toggleUpgButton(item->getUpgradeButton());
    // The hook is global to the database class, so it is cleared before anything else uses the
    // archive.
    GameDatabase::setArchiveFaultHook(nullptr);
    EXPECT_EQ(archive_->getStateTechnologyLevel(kind_), 1);
    EXPECT_EQ(stored("kCurrentCoins"), coins);
    EXPECT_EQ(AssetsCoin::getInstance()->getCurrentCoinNumber(), data(kind_, 1).cost);
}

TEST_F(StateTechnologyItemTest, CourtLevelMetButCoinsShortOpensTheCoinShortagePopup) {
    archive_->setStateTechnologyLevel(kind_, 1);
    atCourtLevel(std::max(data(kind_, 1).requiredCourtLevel, data(kind_, 0).requiredCourtLevel));
    ASSERT_GT(data(kind_, 1).cost, 0);
    // One coin below the price is the closest balance that still fails.
    AssetsCoin::getInstance()->setCurrentCoinNumber(data(kind_, 1).cost - 1);
    StateTechnologyItem* item = row(kind_);
    EXPECT_FALSE(item->canTouch());
    EXPECT_TRUE(item->isCourtLevelReached());
    EXPECT_FALSE(item->isCoinsEnough());
    clearRequested();
    item->toggleUpgButton(item->getUpgradeButton());
    EXPECT_EQ(requested(), std::vector<int>{eDisplayLayer_CoinShortage});
    EXPECT_EQ(archive_->getStateTechnologyLevel(kind_), 1);
    EXPECT_TRUE(reminders_.types.empty());

    // The same row object is kept: it must follow the balance without being rebuilt.
    AssetsCoin::getInstance()->setCurrentCoinNumber(data(kind_, 1).cost);
    EXPECT_TRUE(item->canTouch());
    item->toggleUpgButton(item->getUpgradeButton());
    EXPECT_EQ(archive_->getStateTechnologyLevel(kind_), 2);
    EXPECT_EQ(AssetsCoin::getInstance()->getCurrentCoinNumber(), 0);
}

TEST_F(StateTechnologyItemTest, AtTheTopLevelATapSaysFullAndTheBarracksDotStaysOff) {
    // Past its last level the table repeats the last row, which ends the search. If levels 1 to 4
    // gave 1, 2, 3 and 3, top would stop at 3.
    int top = 1;
    while (data(kind_, top + 1).level != data(kind_, top).level) ++top;
    archive_->setStateTechnologyLevel(kind_, top);
    atCourtLevel(1);
    // With court level 1 and no coins, the live button below shows that neither condition counts
    // at the top.
    AssetsCoin::getInstance()->setCurrentCoinNumber(0);
    TagRecorder dots(StateTechnologyItem::kBarracksDotNotification);
    StateTechnologyItem* item = row(kind_);
    EXPECT_EQ(item->getButtonPicture(), "ui_zhu_yimanji.png");
    EXPECT_TRUE(item->canTouch());
    EXPECT_FALSE(item->getRedDot()->isVisible());
    EXPECT_FALSE(item->getRequirementLabel()->isVisible());
    EXPECT_EQ(item->getNextBonusLabel()->getString(), item->getBonusLabel()->getString());
    EXPECT_EQ(dots.tags().back(), 0);
    clearRequested();
    item->toggleUpgButton(item->getUpgradeButton());
    EXPECT_EQ(requested(), std::vector<int>{eDisplayLayer_MessageBox});
    EXPECT_EQ(archive_->getStateTechnologyLevel(kind_), top);
}

TEST_F(StateTechnologyItemTest, EveryCoinChangePostsTheBarracksDotOncePerRow) {
    std::vector<StateTechnologyItem*> rows;
    for (int k = 0; k < 4; ++k) rows.push_back(row(static_cast<StateTechnologyType>(k)));
    // Created after the rows, so the posts from building them are not counted and one coin change
    // gives 4 rows x 1 post = 4.
    TagRecorder dots(StateTechnologyItem::kBarracksDotNotification);
    AssetsCoin::getInstance()->setCurrentCoinNumber(12345);
    EXPECT_EQ(dots.count(), 4);
}

}  // namespace
