/*
 * Checks the limited-time offer popup as opened through the dispatcher: what its buy button does
 * when the offer is open or already taken, how it reacts to purchases made elsewhere, and how its
 * labels follow the grant and the game clock. The popup listens to the purchase manager, so a
 * press on buy travels through the manager and comes back as a notice that changes the buttons.
 * The purchase flag, the diamond balance and the offer timer are shared state outside the popup.
 */
#include <gtest/gtest.h>

#include "Common/MessageLayer.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/AssetsTimer.h"
#include "Store/OfferPopupFixture.h"
#include "Store/PreferentialLayer.h"
#include "Store/PurchaseManager.h"
#include "s2d/Label.h"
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

// The purchase flag is stored and the archive restarted before the popup opens, so the popup meets
// an offer taken in an earlier run.
TEST_F(PreferentialLayerTest, TakenOfferAnswersWithTheMessageBoxAndKeepsBothButtons) {
    storeAndRestart({{"isBuyPreferential", "1"}});
    // The scene is run again after the restart, so that the popup opens on a running one.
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
    // The offer stays open beneath the message box, which makes two dialogs.
    EXPECT_EQ(openCount(), 2);
}

TEST_F(PreferentialLayerTest, OpenOfferGrantsOnceAndBringsBackOnlyClose) {
    auto* offer = open();
    ASSERT_NE(offer, nullptr);
    // The whole test rests on an untaken offer, so a leftover flag stops it here.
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
    // Hiding the close button first makes a wrong reaction visible, since the offer's own grant
    // would bring this button back and hide the buy button.
    offer->getCloseButton()->setVisible(false);
    PurchaseManager::getInstance()->doPurchase(ePurchaseItem_NewbieGift);
    EXPECT_FALSE(offer->getCloseButton()->isVisible());
    EXPECT_TRUE(offer->getBuyButton()->isVisible());
    offer->getCloseButton()->setVisible(true);

    offer->toggleOkButton(nullptr);
    EXPECT_EQ(levelUps(), 1);
    offer->toggleCloseButton(nullptr);
    EXPECT_EQ(levelUps(), 2);
    // Both buttons use the level-up sound in place of the usual tap, so the tap count stays at
    // zero.
    EXPECT_EQ(taps(), 0);
    EXPECT_EQ(openCount(), 0);
}

// The popup names what the grant gives and counts the offer's time down with the game clock.
TEST_F(PreferentialLayerTest, NamesTheGoodsItGrantsAndCountsItsTimeLeftDown) {
    AssetsTimer* timer = AssetsTimer::getInstance();
    timer->doPreferentialCooldown();
    auto* offer = open();
    ASSERT_NE(offer, nullptr);
    // The cooldown starts at 7200 seconds. Minutes are not padded but seconds are, hence 2:0:00.
    EXPECT_EQ(offer->getTimeLeftLabel()->getString(), "剩余时间：2:0:00");
    const struct {
        long long elapsed;
        const char* shown;
    } steps[] = {{1, "剩余时间：1:59:59"}, {3599, "剩余时间：1:0:00"}, {3540, "剩余时间：1:00"}, {60, "剩余时间：00"}};
    for (const auto& step : steps) {
        timer->updatePreferentialTimes(step.elapsed);
        EXPECT_EQ(offer->getTimeLeftLabel()->getString(), step.shown) << step.elapsed;
    }
    const BigInteger before = diamonds();
    EXPECT_EQ(offer->getGoodsLabel()->getString(), "内含：360元宝");
    offer->toggleOkButton(nullptr);
    // The expected text is built from the diamonds actually received, which ties the label to the
    // grant and not to a second fixed number.
    EXPECT_EQ("内含：" + (diamonds() - before).toString() + "元宝", offer->getGoodsLabel()->getString());
}

TEST_F(PreferentialLayerTest, LeavesTheGrantListenersWhenDestroyed) {
    auto* offer = open();
    ASSERT_NE(offer, nullptr);
    // Opening the popup registers it as a listener. Without this check the steps after closing
    // would prove nothing.
    ASSERT_TRUE(PurchaseManager::getInstance()->hasPurchaseDelegate(offer));
    offer->toggleCloseButton(nullptr);
    harness.advanceFrames(1);
    EXPECT_EQ(harness.findFirst<PreferentialLayer>(), nullptr);
    // A grant or a clock second after the popup is gone reaches no dangling listener.
    PurchaseManager::getInstance()->doPurchase(ePurchaseItem_Preferential);
    AssetsTimer::getInstance()->doPreferentialCooldown();
    AssetsTimer::getInstance()->updatePreferentialTimes(1);
}

}  // namespace
