/*
 * Tests the store window with its three tabs for exchanges, diamonds and gifts. The helpers open
 * the window on a tab and read a list back as row ids from top to bottom, so that order can be
 * compared as plain text. The tests change levels and purchases in the archive and check that
 * finished or owned rows sink, that taps reach only the visible part of a list, and that the panel
 * fits the window. Most tests wait for the pop-in, because the panel starts at scale 0 and cannot
 * be tapped before it has grown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Common/SceneManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsDiamond.h"
#include "MainScreen/RunnersUpgItem.h"
#include "Store/ExchangeItem.h"
#include "Store/GiftItem.h"
#include "Store/GoldItem.h"
#include "Store/StoreFixture.h"
#include "Store/StoreLayer.h"
#include "Store/StoreScroll.h"
#include "s2d/Button.h"
#include "s2d/MenuItem.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/ScrollView.h"

namespace {

class StoreLayerTest : public StoreScreenTest {
protected:
    StoreLayer* open(int tab) {
        SceneManager::getInstance()->pushSceneStoreLayer(tab);
        harness_->advance(0.5);  // the pop-in
        return dynamic_cast<StoreLayer*>(SceneManager::getInstance()->getCurrentDisplayLayer());
    }
    // The rows of a tab's list from its top: store ids, runner rows as "r<runner>".
    static std::vector<std::string> rowsOf(StoreLayer* store, int tab) {
        std::vector<s2d::Node*> rows;
        for (s2d::Node* row : store->getList()->getScrollView(tab)->getContainer()->getChildren()) rows.push_back(row);
        // Children are kept in the order they were added, which need not be the order on screen.
        // The y axis points up, so the greatest y comes first, and rows at equal height keep their
        // child order.
        std::stable_sort(rows.begin(), rows.end(),
                         [](s2d::Node* a, s2d::Node* b) { return a->getPositionY() > b->getPositionY(); });
        std::vector<std::string> ids;
        for (s2d::Node* row : rows) {
            // The casts pick out four row classes; a child of another class adds no id.
            if (auto* e = dynamic_cast<ExchangeItem*>(row)) ids.push_back(std::to_string(e->getRecord().storeId));
            if (auto* g = dynamic_cast<GoldItem*>(row)) ids.push_back(std::to_string(g->getRecord().storeId));
            if (auto* g = dynamic_cast<GiftItem*>(row)) ids.push_back(std::to_string(g->getRecord().storeId));
            if (auto* r = dynamic_cast<RunnersUpgItem*>(row)) ids.push_back("r" + std::to_string(r->getRunnerID()));
        }
        return ids;
    }
    using Ids = std::vector<std::string>;
};

TEST_F(StoreLayerTest, TheListsHoldTheirRowsInTableOrderWithFinishedAndOwnedOnesLast) {
    StoreLayer* store = open(StoreLayer::kTabExchange);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(rowsOf(store, 0), (Ids{"1", "2", "3", "4", "5", "6", "7", "r0", "r1", "r2", "r3", "r4", "r5"}));
    // The table also holds packs 101 and 106, which the diamond list leaves out.
    EXPECT_EQ(rowsOf(store, 1), (Ids{"102", "103", "104", "105"}));
    EXPECT_EQ(rowsOf(store, 2), (Ids{"201", "202", "203", "204", "205", "206"}));

    // Row 3 trains all three arms by a step, so it counts as finished once each of them is at
    // level 4. The drum level set below does the same for row 6.
    for (SOLDIER_TYPES arm : {eSoldierType_Infantry, eSoldierType_Archer, eSoldierType_Cavalry}) {
        archive_->setSoldierTrainLevel(arm, 4);
    }
    archive_->setDrumsLevel(2);
    archive_->setBoughtPackage(static_cast<GiftBagType>(204), 1);
    // Owned like 204, yet 205 is expected to keep its place, as this pack can be bought again.
    archive_->setBoughtPackage(static_cast<GiftBagType>(205), 1);
    // The archive was changed behind the open window; after this call the lists must show the new
    // order, including the exchange list, which is not the selected one.
    store->changeItemSelect(StoreLayer::kTabGifts);
    // The finished rows 3 and 6 go below the runner rows too, and keep their order between
    // themselves.
    EXPECT_EQ(rowsOf(store, 0), (Ids{"1", "2", "4", "5", "7", "r0", "r1", "r2", "r3", "r4", "r5", "3", "6"}));
    EXPECT_EQ(rowsOf(store, 2), (Ids{"201", "202", "203", "205", "206", "204"}));
}

TEST_F(StoreLayerTest, EveryExchangeRowFitsInItsListWhateverTheRunnerRowsHeight) {
    StoreLayer* store = open(StoreLayer::kTabExchange);
    s2d::ScrollView* view = store->getList()->getScrollView(0);
    // Starts at the top of the container and is lowered by each row. Rows hang by their top edge,
    // so the bottom of a row at y = 170 with height 170 is 0.
    float lowest = view->getContainer()->getContentSize().height;
    for (s2d::Node* row : view->getContainer()->getChildren()) {
        lowest = std::min(lowest, row->getPositionY() - row->getContentSize().height);
    }
    // The small allowance absorbs float rounding from adding up the row heights.
    EXPECT_GE(lowest, -0.01f);
}

TEST_F(StoreLayerTest, ATabTapShowsItsListFromTheTop) {
    StoreLayer* store = open(StoreLayer::kTabExchange);
    harness_->tap(centreOf(store->getTabButton(StoreLayer::kTabGifts)));
    EXPECT_EQ(store->getTab(), StoreLayer::kTabGifts);
    EXPECT_TRUE(store->getTabButton(StoreLayer::kTabGifts)->isSelected());
    EXPECT_FALSE(store->getTabButton(StoreLayer::kTabExchange)->isSelected());
    s2d::ScrollView* gifts = store->getList()->getScrollView(StoreLayer::kTabGifts);
    EXPECT_TRUE(gifts->isVisible());
    EXPECT_FALSE(store->getList()->getScrollView(StoreLayer::kTabExchange)->isVisible());
    const float containerHeight = gifts->getContainer()->getContentSize().height;
    // A scroll view at offset 0 shows the bottom of its content, so the top needs a negative
    // offset: a view of 600 over content of 1000 gives −400.
    EXPECT_FLOAT_EQ(gifts->getContentOffset().y, gifts->getViewSize().height - containerHeight);
    // Without content taller than the view, the offset check above would not tell a scrolled list
    // from a resting one.
    EXPECT_GT(containerHeight, gifts->getViewSize().height);
    // One sound in all, so the tap made it and opening the store made none.
    EXPECT_EQ(audio_->audio().calls("playEffect").size(), 1u);
}

TEST_F(StoreLayerTest, ARowScrolledOutOfTheListTakesNoTouch) {
    StoreLayer* store = open(StoreLayer::kTabGifts);
    StoreScroll* list = store->getList();
    // The last gift row lies below the list's bottom edge while the list shows its top.
    GiftItem* hidden = nullptr;
    for (s2d::Node* row : list->getScrollView(2)->getContainer()->getChildren()) {
        auto* gift = dynamic_cast<GiftItem*>(row);
        if (gift != nullptr && gift->getRecord().storeId == 206) hidden = gift;
    }
    ASSERT_NE(hidden, nullptr);
    const s2d::Vec2 button = centreOf(hidden->getButton());
    const s2d::Vec2 listBottom = list->convertToWorldSpace(s2d::Vec2(0, 0));
    // Makes sure that the tapped point really lies below the list; otherwise the missing purchase
    // would prove nothing.
    ASSERT_LT(button.y, listBottom.y);
    harness_->tap(button);
    EXPECT_EQ(archive_->hasBoughtPackage(static_cast<GiftBagType>(206)), 0);

    // The counter-check: the same kind of tap on a visible row does buy, so the first tap failed
    // because of where the row was.
    GiftItem* first = dynamic_cast<GiftItem*>(list->getScrollView(2)->getContainer()->getChildren().at(0));
    ASSERT_NE(first, nullptr);
    harness_->tap(centreOf(first->getButton()));
    EXPECT_NE(archive_->hasBoughtPackage(static_cast<GiftBagType>(first->getRecord().storeId)), 0);
}

TEST_F(StoreLayerTest, TheStoreOpensOnTheStoredTabAndOnTheFirstForAnyOther) {
    StoreLayer* store = open(StoreLayer::kTabDiamonds);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getTab(), StoreLayer::kTabDiamonds);
    EXPECT_TRUE(store->getList()->getScrollView(StoreLayer::kTabDiamonds)->isVisible());
    EXPECT_TRUE(store->getTabButton(StoreLayer::kTabDiamonds)->isSelected());
    store->toggleCloseButton(nullptr);
    // Searched without advancing a frame, so closing must take the window off the scene at once.
    EXPECT_EQ(harness_->findFirst<StoreLayer>(), nullptr);

    // The values just outside the tabs 0 to 2. The layer is created directly, because the choice
    // of tab can be read without putting it on a scene.
    for (int tab : {-1, 3}) {
        StoreLayer* other = StoreLayer::create(tab);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->getTab(), StoreLayer::kTabExchange);
    }
}

TEST_F(StoreLayerTest, ThePanelPopsInToTheImageScaleThatFitsTheWindow) {
    // Pushed directly and not through open(), which would already have let the pop-in finish.
    SceneManager::getInstance()->pushSceneStoreLayer(0);
    auto* store = dynamic_cast<StoreLayer*>(SceneManager::getInstance()->getCurrentDisplayLayer());
    ASSERT_NE(store, nullptr);
    EXPECT_FLOAT_EQ(store->getPanel()->getScale(), 0.0f);
    harness_->advance(0.3);
    EXPECT_FLOAT_EQ(store->getPanel()->getScale(), store->getPopInScale());
    // 768 is the height of the window the fixture's harness is made with. A panel 1024 high, for
    // example, could have a scale of at most 0.75.
    EXPECT_LE(store->getPopInScale() * store->getPanel()->getContentSize().height, 768.0f);
}

}  // namespace
