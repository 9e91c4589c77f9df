/*
 * Checks the store's gold pack and gift rows: which badge, bonus picture, button or owned mark a
 * row shows, and how that changes when an item is granted while the row is on screen. The two row
 * helpers build a row of fixed width and show it, and tests then grant an item through
 * PurchaseManager or work the row's button and read the row's nodes back. The diamond balance is
 * compared where a press has to pay, or has to pay nothing.
 */
#include <gtest/gtest.h>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsDiamond.h"
#include "Store/GiftItem.h"
#include "Store/GoldItem.h"
#include "Store/PurchaseManager.h"
#include "Store/StoreFixture.h"
#include "s2d/Button.h"
#include "s2d/Sprite.h"

namespace {

class StoreRowsTest : public StoreScreenTest {
protected:
    GoldItem* pack(int id) {
        GoldItem* row = GoldItem::createWithContentWidth(id, 527);
        show(row);
        return row;
    }
    GiftItem* gift(int id) {
        GiftItem* row = GiftItem::createWithContentWidth(id, 527);
        show(row);
        return row;
    }
    // Takes the item's own number, not the row's store id: 0 belongs to pack 102, 2 to pack 104
    // and 9 to gift 206.
    static void grant(int item) { PurchaseManager::getInstance()->doPurchase(static_cast<PurchaseItem>(item)); }
    // Gives the badge's position as a share of the button's size, so the checks don't depend on
    // pixels. A badge at x 180 on a button 200 wide gives 0.9, and a share above 1 lies past the
    // button's edge.
    static s2d::Vec2 badgeShare(const GoldItem* row) {
        const s2d::Size button = row->getButton()->getContentSize();
        return s2d::Vec2(row->getBadge()->getPositionX() / button.width, row->getBadge()->getPositionY() / button.height);
    }
};

TEST_F(StoreRowsTest, AFreshArchiveShowsEveryPackWithTheDoublingBadgeAndItsBonus) {
    for (int id = 102; id <= 106; ++id) {
        SCOPED_TRACE(id);
        GoldItem* row = pack(id);
        EXPECT_FALSE(row->isBought());
        EXPECT_TRUE(row->getBadge()->isVisible());
        EXPECT_EQ(row->getBadge()->getSpriteFrameName(), "shoucomngfanbei.png");
        EXPECT_FLOAT_EQ(badgeShare(row).x, 0.9f);
        EXPECT_FLOAT_EQ(badgeShare(row).y, 0.9f);
        ASSERT_NE(row->getBonusImage(), nullptr);
        EXPECT_TRUE(row->getBonusImage()->isVisible());
        // The picture number is the store id less 101, so pack 102 shows gold1 and pack 106 gold5.
        EXPECT_EQ(row->getBonusImage()->getSpriteFrameName(), "ui_shop_android_gold" + std::to_string(id - 101) + ".png");
    }
}

TEST_F(StoreRowsTest, AGrantTurnsItsPackRowBoughtWhileShownAndNoOther) {
    GoldItem* special = pack(102);
    GoldItem* plain = pack(104);
    GoldItem* superValue = pack(105);
    // None of the three rows sells this item, so the row of pack 102 has to keep its bonus and its
    // first badge position.
    grant(1);  // pack 103's item
    EXPECT_TRUE(special->getBonusImage()->isVisible());
    EXPECT_FLOAT_EQ(badgeShare(special).x, 0.9f);

    grant(0);
    EXPECT_EQ(special->getBadge()->getSpriteFrameName(), "ui_shop_tehui.png");
    EXPECT_TRUE(special->getBadge()->isVisible());
    EXPECT_FLOAT_EQ(badgeShare(special).x, 1.03f);
    EXPECT_FLOAT_EQ(badgeShare(special).y, 1.03f);
    EXPECT_FALSE(special->getBonusImage()->isVisible());
    EXPECT_TRUE(plain->getBadge()->isVisible());

    // Pack 104 has no badge for the bought state, so its badge is hidden, where packs 102 and 105
    // swap theirs for another picture.
    grant(2);
    EXPECT_FALSE(plain->getBadge()->isVisible());
    EXPECT_FALSE(plain->getBonusImage()->isVisible());
    grant(3);
    EXPECT_EQ(superValue->getBadge()->getSpriteFrameName(), "ui_shop_chaozhi.png");
    EXPECT_TRUE(superValue->getBadge()->isVisible());
}

TEST_F(StoreRowsTest, APackRowsButtonChoosesItsItemAndTheVideoRowAsksForAVideo) {
    GoldItem* row = pack(102);
    harness_->tap(centreOf(row->getButton()));
    EXPECT_EQ(archive_->isBuyDiamond(static_cast<StoreDiamondType>(102)), 1);
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), 130);
    EXPECT_EQ(row->getBadge()->getSpriteFrameName(), "ui_shop_tehui.png");

    GoldItem* video = pack(101);
    // The video row has no bonus node at all, so code that walks over the rows has to allow for
    // null here.
    EXPECT_EQ(video->getBonusImage(), nullptr);
    EXPECT_TRUE(video->getBadge()->isVisible());
    const BigInteger before = AssetsDiamond::getInstance()->getCurrentDiamondNumber();
    video->toggleButton(nullptr);
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), before);
    EXPECT_FALSE(video->isBought());
}

TEST_F(StoreRowsTest, AnOwnedGiftRowIsGreyWithTheOwnedMarkInPlaceOfItsButton) {
    // Granted before the row exists, so the row must read ownership when it's built and can't rely
    // on hearing of the grant.
    grant(9);
    GiftItem* owned = gift(206);
    EXPECT_TRUE(owned->isOwned());
    EXPECT_FALSE(owned->getButton()->isVisible());
    EXPECT_TRUE(owned->getOwnedMark()->isVisible());
    EXPECT_EQ(owned->getColor(), s2d::Color3B(166, 166, 166));
    EXPECT_EQ(owned->getOwnedMark()->getDisplayedColor(), s2d::Color3B(166, 166, 166));
}

TEST_F(StoreRowsTest, AGiftRowTurnsOwnedOnItsOwnGrantOnly) {
    GiftItem* row = gift(206);
    GiftItem* superValue = gift(205);
    superValue->setPosition(0, 400);
    // Item 10 is the neighbour of gift 206's item 9, and must leave that row for sale.
    grant(10);
    EXPECT_TRUE(row->getButton()->isVisible());
    harness_->tap(centreOf(row->getButton()));
    EXPECT_FALSE(row->getButton()->isVisible());
    EXPECT_TRUE(row->getOwnedMark()->isVisible());
    grant(8);
    EXPECT_TRUE(superValue->getButton()->isVisible());
    EXPECT_FALSE(superValue->isOwned());
}

TEST_F(StoreRowsTest, ARowOfAnIdTheTableLacksSellsNothing) {
    // An id outside the table still gives a row. It keeps the id asked for but has an empty item
    // list, so its button has nothing to buy.
    GoldItem* row = pack(150);
    const BigInteger before = AssetsDiamond::getInstance()->getCurrentDiamondNumber();
    row->toggleButton(nullptr);
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), before);
    EXPECT_TRUE(row->getRecord().itemNumbers.empty());
    EXPECT_EQ(row->getRecord().storeId, 150);
}

}  // namespace
