/*
 * Checks the gift pop-up that recommends one pack at a time, from the table lookup by kind,
 * through the choice of the pack shown, to the effects of buying it. A test asks SceneManager for
 * a kind and then works on the layer that ends up on top. The kind shown can differ from the kind
 * asked for, because packs already owned are passed over. Two records carry state between
 * openings: the bought-package flags in the archive and the recommend counter in GameStatics.
 * Loops close each pop-up before they open the next, so that the top layer is the new one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GameStatics.h"
#include "Store/OfferPopupFixture.h"
#include "Store/PurchaseManager.h"
#include "Store/RecommendGiftLayer.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"
#include "s2d/Sprite.h"

namespace {

class RecommendGiftLayerTest : public OfferPopupTest {
protected:
    void SetUp() override {
        OfferPopupTest::SetUp();
        // Opening a pop-up moves this counter on, so it gets a fixed start here and no test
        // depends on an earlier one.
        GameStatics::getInstance()->setGiftRecommendCount(1);
    }
    RecommendGiftLayer* open(int kind) {
        SceneManager::getInstance()->pushSceneRecommendGiftLayer(kind);
        return top<RecommendGiftLayer>();
    }
};

TEST_F(RecommendGiftLayerTest, TableGivesEachKindItsPictureBagAndItem) {
    // Kinds 0 and 7 lie just outside the range 1 to 6 and must fall back to the row of kind 1.
    // Bags do not follow the order of kinds: kind 2 has bag 204 and kind 5 has bag 202.
    const struct {
        int kind;
        const char* picture;
        int item;
        int bag;
    } rows[] = {{1, "ui_xinshoulibao_bj.png", 5, 201}, {2, "tyjylb.png", 7, 204},
                {3, "ui_libao_wolong2.png", 10, 203},  {4, "ui_libao_nvwushen.png", 9, 206},
                {5, "ui_libao_zhaoyun.png", 6, 202},   {6, "ui_libao_chaozhi.png", 8, 205},
                {0, "ui_xinshoulibao_bj.png", 5, 201}, {7, "ui_xinshoulibao_bj.png", 5, 201}};
    for (const auto& row : rows) {
        const RecommendData data = RecommendGiftLayer::getRecommendData(row.kind);
        EXPECT_EQ(data.picture, row.picture) << row.kind;
        EXPECT_EQ(data.item, row.item) << row.kind;
        EXPECT_EQ(data.bag, row.bag) << row.kind;
    }
}

TEST_F(RecommendGiftLayerTest, OwnedPacksAreSkippedForwardOnlyAndTheNextKindIsStored) {
    // With bags 206 and 202 owned, kinds 4 and 5 are passed over, so asking for 4 shows 6 and the
    // stored next kind wraps to 1. With 203 owned, asking for 2 shows 2 and stores 3 although kind
    // 3 is owned, since ownership is looked at when a pop-up opens. Kind 9 is out of range and
    // counts as 1.
    const struct {
        std::vector<int> owned;
        int asked;
        int shown;
        int next;
    } cases[] = {
        {{}, 1, 1, 2},
        {{201}, 1, 2, 3},
        {{201, 204, 203, 206, 202}, 1, 6, 1},
        {{206}, 4, 5, 6},
        {{206, 202}, 4, 6, 1},
        {{}, 3, 3, 4},
        {{203}, 2, 2, 3},
        {{}, 6, 6, 1},
        {{}, 9, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        std::vector<std::pair<std::string, std::string>> keys;
        for (int bag = 201; bag <= 206; ++bag) {
            const bool owned = std::find(c.owned.begin(), c.owned.end(), bag) != c.owned.end();
            // Unowned bags are written as "0" too, otherwise a bag owned in one case would still
            // be owned in the next.
            keys.emplace_back("hasBought_" + std::to_string(bag) + "_Package", owned ? "1" : "0");
        }
        storeAndRestart(keys);
        harness.runScene();
        auto* gift = open(c.asked);
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ(gift->getKind(), c.shown);
        EXPECT_TRUE(gift->getBuyButton()->isVisible());
        EXPECT_EQ(GameStatics::getInstance()->getGiftRecommendCount(), c.next);
        gift->toggleCloseButton(nullptr);
    }
}

// Each pack shows the goods picture and the price of the store row that sells its item (gift row
// n costs 3 × (n − 200) in the fixture).
TEST_F(RecommendGiftLayerTest, EachPackShowsTheGoodsAndPriceOfItsStoreRow) {
    // Kind 2, for example, has item 7, which the fixture sells in gift row 204, so the price is 3
    // × 4 = 12.
    const struct {
        int kind;
        const char* goods;
        const char* price;
    } packs[] = {{1, "desc201.png", "价格：3元"},  {2, "desc204.png", "价格：12元"}, {3, "desc203.png", "价格：9元"},
                 {4, "desc206.png", "价格：18元"}, {5, "desc202.png", "价格：6元"},  {6, "desc205.png", "价格：15元"}};
    for (const auto& pack : packs) {
        SCOPED_TRACE(pack.kind);
        auto* gift = open(pack.kind);
        ASSERT_NE(gift, nullptr);
        // Nothing is owned in this test, so the kind asked for must be the one shown; otherwise
        // the checks below would compare the wrong pack.
        ASSERT_EQ(gift->getKind(), pack.kind);
        EXPECT_EQ(gift->getGoodsPicture()->getSpriteFrameName(), pack.goods);
        EXPECT_EQ(gift->getPriceLabel()->getString(), pack.price);
        gift->toggleCloseButton(nullptr);
    }
    EXPECT_EQ(openCount(), 0);
}

TEST_F(RecommendGiftLayerTest, KindSixIsOfferedAgainAfterEveryPurchase) {
    // The second round shows that owning bag 205 neither hides the buy button of kind 6 nor stops
    // its purchase, as two rounds must leave two events.
    for (int round = 0; round < 2; ++round) {
        auto* gift = open(6);
        ASSERT_NE(gift, nullptr);
        EXPECT_TRUE(gift->getBuyButton()->isVisible());
        gift->toggleOkButton(nullptr);
        gift->toggleCloseButton(nullptr);
    }
    EXPECT_EQ(customEvents().size(), 2u);
}

TEST_F(RecommendGiftLayerTest, BuyingGrantsThePackReportsOnceAndBringsBackOnlyClose) {
    auto* gift = open(2);
    ASSERT_NE(gift, nullptr);
    ASSERT_EQ(gift->getKind(), 2);
    gift->toggleOkButton(nullptr);
    EXPECT_NE(archive_->hasBoughtPackage(static_cast<GiftBagType>(204)), 0);
    EXPECT_FALSE(gift->getBuyButton()->isVisible());
    EXPECT_TRUE(gift->getCloseButton()->isVisible());
    // A second press after the purchase must change nothing: there is still one event and one
    // level-up when they are counted below.
    gift->toggleOkButton(nullptr);
    const auto events = customEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], (std::vector<std::string>{"首页礼包", "Sodrun关张礼包"}));
    EXPECT_EQ(levelUps(), 1);
    gift->toggleCloseButton(nullptr);
    // Closing adds one to the count that the purchase had already raised to 1.
    EXPECT_EQ(levelUps(), 2);
    EXPECT_EQ(openCount(), 0);
}

TEST_F(RecommendGiftLayerTest, AnotherItemsGrantLeavesTheButtonsAlone) {
    auto* gift = open(1);
    ASSERT_NE(gift, nullptr);
    // Hidden beforehand as a marker: a purchase of the pop-up's own item would show this button
    // and hide the buy button, so a wrong reaction to another item would be seen on either.
    gift->getCloseButton()->setVisible(false);
    PurchaseManager::getInstance()->doPurchase(ePurchaseItem_Preferential);
    EXPECT_FALSE(gift->getCloseButton()->isVisible());
    EXPECT_TRUE(gift->getBuyButton()->isVisible());
}

TEST_F(RecommendGiftLayerTest, PackNamesOfTheItems) {
    // Item 11 is one past the last pack item and gets the fallback name. The list runs by item,
    // not by kind: item 6 belongs to kind 5.
    const struct {
        int item;
        const char* name;
    } cases[] = {{5, "新手礼包"}, {6, "赵云礼包"},     {7, "Sodrun关张礼包"}, {8, "超值礼包"},
                 {9, "女武神礼包"}, {10, "卧龙凤雏礼包"}, {11, "其它"}};
    for (const auto& c : cases) EXPECT_STREQ(RecommendGiftLayer::packName(static_cast<PurchaseItem>(c.item)), c.name);
}

}  // namespace
