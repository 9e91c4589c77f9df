/*
 * Checks the two offers that sell a win for diamonds during a battle, the one-key victory and the
 * revive. Each test opens an offer with a chosen balance, taps a button, and then looks at the
 * balance, the posted notifications and the results the hub received. A purchase and a cancelled
 * offer are announced by notification, whereas a refused revive reaches the hub as a lost battle.
 */
#include <gtest/gtest.h>

#include "Battle/BattleFlowFixture.h"
#include "Battle/BuyVictoryLayer.h"
#include "Battle/ReviveLayer.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/AssetsDiamond.h"
#include "s2d/MenuItem.h"
#include "s2d/Sprite.h"

namespace {

class BuyVictoryLayerTest : public BattleFlowTest {
protected:
    // Balance and fighting flag are in place before the layer is pushed. The result is null when
    // the top layer is not a T, so callers assert on it before use.
    template <class T>
    T* open(SMDisplayLayerType type, int diamonds, bool fighting = true) {
        AssetsDiamond::getInstance()->setCurrentDiamondNumber(BigInteger(diamonds));
        AssetsBattle::getInstance()->setIsAnyFighting(fighting);
        SceneManager::getInstance()->pushSceneWithDispalyLayer(type);
        harness_->advance(0.4);
        return top<T>();
    }
    static BigInteger diamonds() { return AssetsDiamond::getInstance()->getCurrentDiamondNumber(); }
};

TEST_F(BuyVictoryLayerTest, TwentyDiamondsBuyTheWinAndLeaveNone) {
    // The revive offer is fetched as a BuyVictoryLayer too, so one body covers both. The recorder
    // is new in each round, which makes a count of 1 mean one purchase.
    for (SMDisplayLayerType type : {eDisplayLayer_OneKeyVictory, eDisplayLayer_Revive}) {
        TagRecorder won("NC_REVIVE_BUY_WIN");
        BuyVictoryLayer* offer = open<BuyVictoryLayer>(type, 20);
        ASSERT_NE(offer, nullptr) << type;
        tapOn(offer->getWinButton());
        EXPECT_EQ(diamonds(), BigInteger(0)) << type;
        EXPECT_EQ(stored("kCurrentDiamond"), "0");  // paid in the archive at once
        EXPECT_EQ(won.count(), 1);
        harness_->advanceFrames(1);
        EXPECT_EQ(top<BuyVictoryLayer>(), nullptr);
        EXPECT_TRUE(hub_->results.empty());
    }
}

TEST_F(BuyVictoryLayerTest, NineteenDiamondsOpenTheExchangeAboveAndKeepTheBalance) {
    TagRecorder won("NC_REVIVE_BUY_WIN");
    BuyVictoryLayer* offer = open<BuyVictoryLayer>(eDisplayLayer_OneKeyVictory, 19);
    ASSERT_NE(offer, nullptr);
    // Drops the request made by opening the offer, leaving what the tap asks for.
    clearRequested();
    tapOn(offer->getWinButton());
    EXPECT_EQ(requested(), std::vector<int>{eDisplayLayer_DiamondShortage});
    EXPECT_EQ(diamonds(), BigInteger(19));
    EXPECT_EQ(won.count(), 0);
    // Searches the whole scene, since the exchange now lies on top of the offer.
    EXPECT_NE(harness_->findFirst<BuyVictoryLayer>(), nullptr);
}

TEST_F(BuyVictoryLayerTest, ClosingTheOfferKeepsTheFightWhileClosingTheReviveLosesIt) {
    TagRecorder cancelled("NC_REVIVE_BUY_WIN_CANCEL");
    BuyVictoryLayer* offer = open<BuyVictoryLayer>(eDisplayLayer_OneKeyVictory, 50);
    ASSERT_NE(offer, nullptr);
    tapOn(offer->getCloseButton());
    harness_->advanceFrames(1);
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_TRUE(hub_->results.empty());
    EXPECT_EQ(top<BuyVictoryLayer>(), nullptr);

    ReviveLayer* revive = open<ReviveLayer>(eDisplayLayer_Revive, 50);
    ASSERT_NE(revive, nullptr);
    tapOn(revive->getCloseButton());
    harness_->advanceFrames(1);
    EXPECT_EQ(hub_->results, std::vector<bool>{false});
    // Still 1 from the first offer: closing the revive reports a defeat and posts no cancel.
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(top<ReviveLayer>(), nullptr);
    EXPECT_EQ(diamonds(), BigInteger(50));
}

// Thirty diamonds would cover the price of 20, so the unchanged balance comes from the missing
// fight and not from a shortage. Closing the revive likewise records no defeat.
TEST_F(BuyVictoryLayerTest, OutsideAFightBothOffersOnlyClose) {
    TagRecorder won("NC_REVIVE_BUY_WIN");
    BuyVictoryLayer* offer = open<BuyVictoryLayer>(eDisplayLayer_OneKeyVictory, 30, false);
    ASSERT_NE(offer, nullptr);
    tapOn(offer->getWinButton());
    harness_->advanceFrames(1);
    EXPECT_EQ(diamonds(), BigInteger(30));
    EXPECT_EQ(won.count(), 0);
    EXPECT_EQ(top<BuyVictoryLayer>(), nullptr);
    ReviveLayer* revive = open<ReviveLayer>(eDisplayLayer_Revive, 30, false);
    ASSERT_NE(revive, nullptr);
    tapOn(revive->getCloseButton());
    harness_->advanceFrames(1);
    EXPECT_TRUE(hub_->results.empty());
}

TEST_F(BuyVictoryLayerTest, TheReviveOffersBuyButtonSitsHigher) {
    BuyVictoryLayer* offer = open<BuyVictoryLayer>(eDisplayLayer_OneKeyVictory, 0, false);
    ASSERT_NE(offer, nullptr);
    EXPECT_FLOAT_EQ(offer->getWinButton()->getPositionY(), 50);
    SceneManager::getInstance()->popLayer(offer);
    ReviveLayer* revive = open<ReviveLayer>(eDisplayLayer_Revive, 0, false);
    ASSERT_NE(revive, nullptr);
    EXPECT_FLOAT_EQ(revive->getWinButton()->getPositionY(), 60);
    // The close button is measured from the board's top edge, so the expected height follows the
    // size of the picture.
    const s2d::Size board = revive->getBackground()->getContentSize();
    EXPECT_FLOAT_EQ(revive->getCloseButton()->getPositionY(), board.height - 140);
}

}  // namespace
