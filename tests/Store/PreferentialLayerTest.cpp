#include <gtest/gtest.h>

#include "Common/MessageLayer.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsDiamond.h"
#include "Store/OfferPopupFixture.h"
#include "Store/PreferentialLayer.h"
#include "Store/PurchaseManager.h"
#include "s2d/MenuItem.h"

namespace {

class PreferentialLayerTest : public OfferPopupTest {
protected:
    PreferentialLayer* open() {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_LimitedTimeOffer);
        return top<PreferentialLayer>();
    }
    static BigInteger diamonds() { return AssetsDiamond::getInstance()->getCurrentDiamondNumber(); }
};

TEST_F(PreferentialLayerTest, TakenOfferAnswersWithTheMessageBoxAndKeepsBothButtons) {
    storeAndRestart({{"isBuyPreferential", "1"}});
    harness.runScene();
    auto* offer = open();
    ASSERT_NE(offer, nullptr);
    const BigInteger before = diamonds();
    offer->toggleOkButton(nullptr);
    auto* box = top<MessageLayer>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContent(), "今日已购买！");
    EXPECT_EQ(box->getTitle(), "提示");
    EXPECT_TRUE(box->isCloseButtonShown());
    EXPECT_TRUE(offer->getBuyButton()->isVisible());
    EXPECT_TRUE(offer->getCloseButton()->isVisible());
    EXPECT_EQ(diamonds(), before);
    EXPECT_EQ(openCount(), 2);
}

TEST_F(PreferentialLayerTest, OpenOfferGrantsOnceAndBringsBackOnlyClose) {
    auto* offer = open();
    ASSERT_NE(offer, nullptr);
    ASSERT_EQ(archive_->isBuyPreferential(), 0);
    const BigInteger before = diamonds();
    offer->toggleOkButton(nullptr);
    EXPECT_EQ(diamonds() - before, BigInteger(360));
    EXPECT_EQ(archive_->isBuyPreferential(), 1);
    EXPECT_FALSE(offer->getBuyButton()->isVisible());
    EXPECT_TRUE(offer->getCloseButton()->isVisible());
    // A second touch on the hidden button grants nothing more.
    offer->toggleOkButton(nullptr);
    EXPECT_EQ(diamonds() - before, BigInteger(360));
    EXPECT_FALSE(offer->getBuyButton()->isVisible());
}

TEST_F(PreferentialLayerTest, OtherGrantsChangeNothingAndBothButtonsPlayTheLevelUp) {
    auto* offer = open();
    ASSERT_NE(offer, nullptr);
    offer->getCloseButton()->setVisible(false);
    PurchaseManager::getInstance()->doPurchase(ePurchaseItem_NewbieGift);
    EXPECT_FALSE(offer->getCloseButton()->isVisible());
    EXPECT_TRUE(offer->getBuyButton()->isVisible());
    offer->getCloseButton()->setVisible(true);

    offer->toggleOkButton(nullptr);
    EXPECT_EQ(levelUps(), 1);
    offer->toggleCloseButton(nullptr);
    EXPECT_EQ(levelUps(), 2);
    EXPECT_EQ(taps(), 0);
    EXPECT_EQ(openCount(), 0);
}

TEST_F(PreferentialLayerTest, LeavesTheGrantListenersWhenDestroyed) {
    auto* offer = open();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(PurchaseManager::getInstance()->hasPurchaseDelegate(offer));
    offer->toggleCloseButton(nullptr);
    harness.advanceFrames(1);
    EXPECT_EQ(harness.findFirst<PreferentialLayer>(), nullptr);
    // A grant after the popup is gone reaches no dangling listener.
    PurchaseManager::getInstance()->doPurchase(ePurchaseItem_Preferential);
}

}  // namespace
