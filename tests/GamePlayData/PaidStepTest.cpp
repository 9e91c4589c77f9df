/*
 * Checks that PaidStep::pay() lowers a balance and hands over the goods as one archive step, or
 * does neither. Each purchase passes the goods as a callback, and the tests compare the balance
 * and level in memory with what the archive has stored.
 */
#include <gtest/gtest.h>

#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/EconomyFixture.h"
#include "GamePlayData/PaidStep.h"

namespace {

class PaidStepTest : public EconomyTest {
protected:
    // The hook is global, so it is cleared before the base teardown and the next test use the
    // archive.
    void TearDown() override {
        GameDatabase::setArchiveFaultHook(nullptr);
        EconomyTest::TearDown();
    }
    void buyInfantryLevel(PaidStep::Currency currency, const BigInteger& price, bool expected) {
        EXPECT_EQ(PaidStep::pay(currency, price, [this] { archive_->setSoldierLevel(eSoldierType_Infantry, 5); }),
                  expected);
    }
};

// A price equal to the balance is allowed and leaves 0. The diamond case passes no goods at all:
// the payment alone goes through, 30 - 12 = 18.
TEST_F(PaidStepTest, TheGoodsAndTheLoweredBalanceReachTheArchiveTogether) {
    AssetsCoin::getInstance()->setCurrentCoinNumber(100);
    buyInfantryLevel(PaidStep::Currency::Coins, 100, true);
    EXPECT_EQ(AssetsCoin::getInstance()->getCurrentCoinNumber(), 0);
    EXPECT_EQ(stored("kCurrentCoins"), "0");
    EXPECT_EQ(stored("kSoldierLevelInfantry"), "5");

    AssetsDiamond::getInstance()->setCurrentDiamondNumber(30);
    EXPECT_TRUE(PaidStep::pay(PaidStep::Currency::Diamonds, 12, nullptr));
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), 18);
    EXPECT_EQ(stored("kCurrentDiamond"), "18");
}

// The last case could be afforded, but a price of -1 would raise the balance, so it is refused
// too.
TEST_F(PaidStepTest, AShortBalanceOrANegativePriceBuysNothing) {
    const struct {
        int balance;
        int price;
    } cases[] = {{99, 100}, {0, 1}, {100, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.balance << " for " << c.price);
        AssetsCoin::getInstance()->setCurrentCoinNumber(c.balance);
        buyInfantryLevel(PaidStep::Currency::Coins, c.price, false);
        EXPECT_EQ(AssetsCoin::getInstance()->getCurrentCoinNumber(), c.balance);
        EXPECT_EQ(archive_->getSoldierLevel(eSoldierType_Infantry), 1);
    }
}

TEST_F(PaidStepTest, AStepTheArchiveRefusesKeepsBothTheGoodsAndTheMoney) {
    AssetsCoin::getInstance()->setCurrentCoinNumber(100);
    // Fails just the COMMIT, after the writes inside the step were accepted, so the memory values
    // have to be rolled back as well. 40 is the balance the step would have stored.
    GameDatabase::setArchiveFaultHook([](const std::string& sql) { return sql.rfind("COMMIT", 0) == 0; });
    buyInfantryLevel(PaidStep::Currency::Coins, 60, false);
    GameDatabase::setArchiveFaultHook(nullptr);
    EXPECT_EQ(AssetsCoin::getInstance()->getCurrentCoinNumber(), 100);
    EXPECT_EQ(archive_->getSoldierLevel(eSoldierType_Infantry), 1);
    EXPECT_NE(stored("kSoldierLevelInfantry"), "5");
    EXPECT_NE(stored("kCurrentCoins"), "40");
}

}  // namespace
