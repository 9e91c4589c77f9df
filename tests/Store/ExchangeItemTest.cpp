/*
 * Buys from the rows of the diamond exchange and checks the goods, the price, the popup that is
 * requested and what the archive stores. A test sets balances and levels, creates a row by its id,
 * and calls toggleButton directly in place of a tap. The fixture starts with 50 diamonds, and some
 * tests count on that figure without setting it. An exchange is expected to hold as a whole: goods
 * and price are both kept and stored, or neither is.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsAwakenDan.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/GameStatics.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "Common/FingerSprite.h"
#include "Common/SceneManager.h"
#include "Store/ExchangeItem.h"
#include "Store/StoreFixture.h"
#include "s2d/Button.h"
#include "s2d/Label.h"
#include "s2d/Sprite.h"

namespace {

class ExchangeItemTest : public StoreScreenTest {
protected:
    void TearDown() override {
        // Clears the hook even when a test ends early, so failing commits cannot carry over into
        // the base teardown or the next test.
        GameDatabase::setArchiveFaultHook(nullptr);
        StoreScreenTest::TearDown();
    }
    ExchangeItem* row(int id) {
        ExchangeItem* item = ExchangeItem::createWithContentWidth(id, 527);
        show(item);
        return item;
    }
    static void setDiamonds(int n) { AssetsDiamond::getInstance()->setCurrentDiamondNumber(n); }
    static BigInteger diamonds() { return AssetsDiamond::getInstance()->getCurrentDiamondNumber(); }
    // Sets the three training levels directly in the archive, with no purchase. Level 4 is the top
    // class.
    void setArms(int infantry, int archers, int cavalry) {
        archive_->setSoldierTrainLevel(eSoldierType_Infantry, infantry);
        archive_->setSoldierTrainLevel(eSoldierType_Archer, archers);
        archive_->setSoldierTrainLevel(eSoldierType_Cavalry, cavalry);
    }
};

TEST_F(ExchangeItemTest, CoinAmountIsTheLargerOfKowtowsAndHoursOfYield) {
    // Kind 1 gives the larger of 1000 kowtows and 2 hours of yield, kind 2 the larger of 5000
    // kowtows and 10 hours. For {1, 10, 10} that is 10000 against 7200 x 10 = 72000, so the yield
    // wins; for {2, 100, 1} it is 500000 against 36000, so the kowtows win. The last case is a tie
    // at 72000.
    const struct {
        int kind;
        int kowtow;
        int yield;
        int coins;
    } cases[] = {
        {1, 7, 0, 7000},      {2, 7, 0, 35000},    {1, 10, 10, 72000}, {2, 10, 10, 360000},
        {1, 100, 10, 100000}, {2, 100, 1, 500000}, {1, 72, 10, 72000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.kowtow) + " " + std::to_string(c.yield));
        EXPECT_EQ(ExchangeItem::coinAmountFor(c.kind, c.kowtow, c.yield), c.coins);
    }
}

TEST_F(ExchangeItemTest, CoinRowPaysWhatItShowsTakesItsPriceAndStoresBoth) {
    AssetsCoin::getInstance()->setCurrentKowtowCoinLevel(2);  // 10 coins a kowtow, no yield
    ExchangeItem* item = row(1);
    // 1000 kowtows at 10 coins each.
    EXPECT_EQ(item->getShownCoins(), 10000);
    EXPECT_EQ(item->getDescriptionLabel()->getString(), "获得10000铜钱");
    const BigInteger coins = AssetsCoin::getInstance()->getCurrentCoinNumber();
    item->toggleButton(nullptr);
    EXPECT_EQ(AssetsCoin::getInstance()->getCurrentCoinNumber() - coins, 10000);
    // The starting 50 less the row's price of 20.
    EXPECT_EQ(diamonds(), 30);
    EXPECT_EQ(stored("kCurrentDiamond"), "30");
    EXPECT_EQ(stored("kCurrentCoins"), bigIntegerToString(coins + BigInteger(10000)));
}

TEST_F(ExchangeItemTest, TheCoinAmountFollowsTheIncome) {
    // The row is created before the income rises, so this proves that a row on screen updates its
    // amount and its text.
    ExchangeItem* item = row(2);
    archive_->setMinisterLevel(1, 2);  // 102 a second
    AssetsCoin::getInstance()->updateCurrentCoinYieldSpeed();
    EXPECT_EQ(item->getShownCoins(), 10 * 3600 * 102);
    EXPECT_EQ(item->getDescriptionLabel()->getString(), "获得" + ConvertStringByUnit(BigInteger(10 * 3600 * 102)) + "铜钱");
}

TEST_F(ExchangeItemTest, TooFewDiamondsOpenTheShortagePopupAndChangeNothing) {
    // One diamond below the price of 20.
    setDiamonds(19);
    const BigInteger coins = AssetsCoin::getInstance()->getCurrentCoinNumber();
    row(1)->toggleButton(nullptr);
    EXPECT_TRUE(requested(eDisplayLayer_DiamondShortage));
    EXPECT_EQ(diamonds(), 19);
    EXPECT_EQ(AssetsCoin::getInstance()->getCurrentCoinNumber(), coins);
}

TEST_F(ExchangeItemTest, ABalanceEqualToThePriceBuysPillsWithTheirNotice) {
    // Exactly the price of this row: an equal balance must be accepted and leave 0.
    setDiamonds(30);
    const BigInteger pills = AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber();
    row(4)->toggleButton(nullptr);
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber() - pills, 2);
    EXPECT_TRUE(requested(eDisplayLayer_SpecialItem));
    EXPECT_FALSE(requested(eDisplayLayer_DiamondShortage));
}

TEST_F(ExchangeItemTest, TrainingReserveCostsEightTenthsOfTheNextAdvancesAndRaisesTheArmsBelowTheTop) {
    // Every arm's advances cost 10, 20, 30, then 0 from the top class.
    setArms(1, 2, 4);
    setDiamonds(50);
    // Created before the purchase so that it hears the notification. Two arms are raised, yet one
    // refresh is expected for the whole purchase.
    NotificationCounter refreshes("NC_REFRESH_SOLDIER");
    ExchangeItem* item = row(3);
    EXPECT_EQ(item->getTrainingReservePrice(), 24);  // 0.8 x (10 + 20 + 0)
    EXPECT_EQ(item->getPriceLabel()->getString(), "24");
    item->toggleButton(nullptr);
    EXPECT_EQ(archive_->getSoldierTrainLevel(eSoldierType_Infantry), 2);
    EXPECT_EQ(archive_->getSoldierTrainLevel(eSoldierType_Archer), 3);
    EXPECT_EQ(archive_->getSoldierTrainLevel(eSoldierType_Cavalry), 4);
    // 50 less the 24 shown before the purchase; the label then moves on to the price of the next
    // advances.
    EXPECT_EQ(diamonds(), 26);
    EXPECT_EQ(refreshes.count(), 1);
    EXPECT_EQ(item->getPriceLabel()->getString(), "40");  // 0.8 x (20 + 30 + 0)
    EXPECT_TRUE(item->getButton()->isVisible());

    // One arm is left to raise, at 0.8 x 30 = 24, which the remaining 26 diamonds cover. The
    // purchase brings all three to the top, so the finished mark replaces the button.
    setArms(4, 4, 3);
    item->toggleButton(nullptr);
    EXPECT_FALSE(item->getButton()->isVisible());
    EXPECT_TRUE(item->getFinishedMark()->isVisible());
}

TEST_F(ExchangeItemTest, TrainingReserveIsRefusedBelowEitherPrice) {
    setArms(1, 1, 1);  // reserve price 0.8 x 30 = 24, record price 5
    // 4 is below both prices. 10 covers the record price of 5 but not the 24, so it shows that one
    // affordable price is not enough.
    for (int balance : {4, 10}) {
        SCOPED_TRACE(balance);
        // Otherwise the popup requested in the first round would satisfy the check in the second.
        SceneManager::getInstance()->clearRequestedDisplayLayers();
        setDiamonds(balance);
        row(3)->toggleButton(nullptr);
        EXPECT_TRUE(requested(eDisplayLayer_DiamondShortage));
        EXPECT_EQ(diamonds(), balance);
        EXPECT_EQ(archive_->getSoldierTrainLevel(eSoldierType_Infantry), 1);
    }
}

TEST_F(ExchangeItemTest, TrainingReserveAtTheTopShowsTheMessageAndTakesNothing) {
    // At the top every advance costs 0, so the balance cannot be what stops the purchase; the
    // message has to come from the levels.
    setArms(4, 4, 4);
    setDiamonds(50);
    ExchangeItem* item = row(3);
    EXPECT_TRUE(item->getFinishedMark()->isVisible());
    item->toggleButton(nullptr);
    EXPECT_TRUE(requested(eDisplayLayer_MessageBox));
    EXPECT_EQ(diamonds(), 50);
}

TEST_F(ExchangeItemTest, DrumUpgradeDoublesTheMaximumTwiceThenIsFinished) {
    setDiamonds(1000);
    ExchangeItem* item = row(6);
    // The text names the gain of the next upgrade, which equals the current maximum because each
    // upgrade doubles it: 100, then 200. After the second one it names the maximum reached, 400.
    EXPECT_EQ(item->getDescriptionLabel()->getString(), "增加100点鼓耐久");
    item->toggleButton(nullptr);
    EXPECT_EQ(archive_->getDrumsLevel(), 1);
    EXPECT_FLOAT_EQ(archive_->getMaxDrumsValue(), 200);
    // An upgrade also fills the current durability to the new maximum.
    EXPECT_FLOAT_EQ(MinisterDataHelper::getInstance()->getDrumsLifeValue(), 200);
    EXPECT_EQ(item->getDescriptionLabel()->getString(), "增加200点鼓耐久");
    EXPECT_FALSE(item->getFinishedMark()->isVisible());
    item->toggleButton(nullptr);
    EXPECT_EQ(archive_->getDrumsLevel(), 2);
    EXPECT_FLOAT_EQ(archive_->getMaxDrumsValue(), 400);
    EXPECT_FLOAT_EQ(MinisterDataHelper::getInstance()->getDrumsLifeValue(), 400);
    EXPECT_EQ(item->getDescriptionLabel()->getString(), "当前400点鼓耐久");
    EXPECT_TRUE(item->getFinishedMark()->isVisible());
    EXPECT_FALSE(item->getButton()->isVisible());
    // The two upgrades together took 400 of the 1000 diamonds.
    EXPECT_EQ(diamonds(), 600);
    EXPECT_EQ(stored("DrumsLevel"), "2");
}

TEST_F(ExchangeItemTest, DrumRepairFillsTheDurability) {
    setDiamonds(20);
    // Lowered first so that the refill can be seen. The 20 diamonds are exactly the price.
    MinisterDataHelper::getInstance()->setDrumsLifeValue(10);
    row(7)->toggleButton(nullptr);
    EXPECT_FLOAT_EQ(MinisterDataHelper::getInstance()->getDrumsLifeValue(), archive_->getMaxDrumsValue());
    EXPECT_EQ(diamonds(), 0);
    EXPECT_TRUE(requested(eDisplayLayer_MessageBox));
}

TEST_F(ExchangeItemTest, AnExchangeThatCannotBeStoredKeepsNeitherGoodsNorPrice) {
    setDiamonds(40);
    const BigInteger pills = AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber();
    // Only the commit fails, so the exchange does its work first and then has to give back both
    // the pills and the diamonds in memory.
    GameDatabase::setArchiveFaultHook([](const std::string& sql) { return sql == "COMMIT"; });
    row(4)->toggleButton(nullptr);
    GameDatabase::setArchiveFaultHook(nullptr);
    EXPECT_EQ(diamonds(), 40);
    EXPECT_EQ(AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber(), pills);
    restart();
    // The 40 was set in memory alone and the failed exchange stored nothing, so the restart brings
    // back the fixture's 50.
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), 50);
}

TEST_F(ExchangeItemTest, TheLostBattleAdvicePointsAFingerAtTheTrainingReserve) {
    GameStatics::getInstance()->setBeStrongMenuType(static_cast<MENUBUTTON_TYPES>(6));
    ExchangeItem* reserve = row(3);
    ExchangeItem* pills = row(4);
    // The advice is cleared before the checks, so the finger must have been attached when the row
    // was created. Both rows were made under the same advice, and the pill row must still have
    // none.
    GameStatics::getInstance()->setBeStrongMenuType(eMenuButton_None);
    EXPECT_NE(harness_->findFirst<FingerSprite>(reserve->getButton()), nullptr);
    EXPECT_EQ(harness_->findFirst<FingerSprite>(pills->getButton()), nullptr);
}

}  // namespace
