/*
 * Opens the ruler-style offer popup and drives it with real taps, through taking the offer,
 * reopening it once owned, and its life as a purchase listener. The popup and the tests share
 * state through singletons: GameArchiveManager holds the owned flag and PurchaseManager the
 * listener list. A flag set before `open` therefore decides which picture the button starts with.
 */
#include <gtest/gtest.h>

#include "Common/MessageLayer.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "MainScreen/CourtDialogFixture.h"
#include "MainScreen/KingStyleLayer.h"
#include "Store/PurchaseManager.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"
#include "s2d/Sprite.h"

namespace {

class KingStyleLayerTest : public CourtDialogTest {
protected:
    // An image that is not a sprite gives an empty string, so a wrong image type fails the
    // comparison instead of dereferencing null.
    static std::string pictureOf(const s2d::MenuItemSprite* item) {
        const auto* sprite = dynamic_cast<const s2d::Sprite*>(item->getNormalImage());
        return sprite != nullptr ? sprite->getSpriteFrameName() : "";
    }
};

TEST_F(KingStyleLayerTest, TakingLeavesOnlyTheCloseButtonAndTheNextTapDropsTwoCoins) {
    buildStage(26);
    auto* offer = open<KingStyleLayer>(eDisplayLayer_RulerStyle);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(pictureOf(offer->getOkButton()), KingStyleLayer::kOfferButtonPicture);
    // What the popup promises is what a tap then does.
    EXPECT_EQ(offer->getEffectLabel()->getString(), "效果：每次磕头掉落2枚铜钱");
    EXPECT_EQ(offer->getDurationLabel()->getString(), "时效：永久");
    tapNode(offer->getOkButton());
    EXPECT_EQ(GameArchiveManager::getInstance()->isBuyKingStyle(), 1);
    EXPECT_EQ(stored("isBuyKingStyle"), "1");
    EXPECT_FALSE(offer->getOkButton()->isVisible());
    EXPECT_TRUE(offer->getCloseButton()->isVisible());
    EXPECT_EQ(pictureOf(offer->getOkButton()), KingStyleLayer::kOwnedButtonPicture);

    tapNode(offer->getCloseButton());
    EXPECT_TRUE(openPopups().empty());
    harness_->advance(0.1);
    // Taking the difference keeps coins that already lie on the stage out of the count for this
    // tap.
    const int before = coinsOnStage();
    tapStageCentre();
    EXPECT_EQ(coinsOnStage() - before, 2);
}

TEST_F(KingStyleLayerTest, ReopenedTheOwnedPictureShowsAndAPressGrantsNothing) {
    // Has to be set before the popup opens, because the picture is checked before anything is
    // pressed.
    GameArchiveManager::getInstance()->setIsBuyKingStyle(1);
    auto* offer = open<KingStyleLayer>(eDisplayLayer_RulerStyle);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(pictureOf(offer->getOkButton()), KingStyleLayer::kOwnedButtonPicture);
    int grants = 0;
    // Counts state reports of whatever item or state, so a zero shows that the press reported no
    // purchase step at all.
    struct Counter : PurchaseProtocol {
        int* grants;
        explicit Counter(int* g) : grants(g) {}
        void onPurchaseStateChanged(PurchaseItem, PurchaseState) override { ++*grants; }
    } counter(&grants);
    PurchaseManager::getInstance()->addPurchaseDelegate(&counter);
    tapNode(offer->getOkButton());
    // The counter lives on the stack, so it must leave the manager's list before the test returns.
    PurchaseManager::getInstance()->removePurchaseDelegate(&counter);
    EXPECT_EQ(grants, 0);
    auto* message = dynamic_cast<MessageLayer*>(SceneManager::getInstance()->getCurrentDisplayLayer());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getContent(), "您已购买过了！");
    EXPECT_TRUE(offer->getOkButton()->isVisible());
}

TEST_F(KingStyleLayerTest, ListensOnlyWhileItLivesAndIgnoresOtherItems) {
    auto* offer = open<KingStyleLayer>(eDisplayLayer_RulerStyle);
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(PurchaseManager::getInstance()->hasPurchaseDelegate(offer));
    // Hidden by hand first: a handler that took the gift's grant for its own would show the button
    // again.
    offer->getCloseButton()->setVisible(false);
    offer->onPurchaseStateChanged(ePurchaseItem_NewbieGift, ePurchaseState_Granted);
    EXPECT_FALSE(offer->getCloseButton()->isVisible());
    // Converted while the popup is alive. After closing, the test uses the pointer as an address
    // to look up and does not read through it.
    const PurchaseProtocol* listener = offer;
    offer->toggleCloseButton(nullptr);
    harness_->advanceFrames(2);
    EXPECT_FALSE(PurchaseManager::getInstance()->hasPurchaseDelegate(listener));
}

}  // namespace
