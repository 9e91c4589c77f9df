/*
 * Tests the three pop-ups that appear when coins, awaken pills or diamonds run short. Most tests
 * walk one table of expectations, so the three layers are held to the same layout, animation and
 * closing behaviour, while the last ones buy from a row and follow what opens or changes. Pop-ups
 * are opened by type through SceneManager and counted against the number open at set-up. Picture
 * sizes come from the packaged atlases, so that the measured positions are meaningful. Pop-ups can
 * lie on top of each other, and closing one must bring back the one beneath.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/AtlasFrameSizes.h"
#include "Common/GameScale.h"
#include "Common/SceneManager.h"
#include "GamePlayData/AssetsAwakenDan.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "Store/AwakenExchangeLayer.h"
#include "Store/CoinsExchangeLayer.h"
#include "Store/DiamondsExchangeLayer.h"
#include "Store/ExchangeItem.h"
#include "Store/GoldItem.h"
#include "Store/SpecialNoteLayer.h"
#include "Store/StoreFixture.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"
#include "s2d/Ref.h"
#include "s2d/Scale9Sprite.h"
#include "testkit/Visuals.h"

namespace {

// What one pop-up is expected to show; the two row fields are store ids of the fixture's T_Store
// table, from the top down.
struct Shortfall {
    SMDisplayLayerType type;
    const char* className;
    const char* title;
    int firstRow;
    int secondRow;
};

// The coin and pill pop-ups hold exchange rows, and the diamond pop-up holds gold packs, which is
// why the row helpers below look for both item classes.
constexpr Shortfall kShortfalls[] = {
    {eDisplayLayer_CoinShortage, "CoinsExchangeLayer", "金币不足", 1, 2},
    {eDisplayLayer_AwakenPillShortage, "AwakenExchangeLayer", "觉醒丹不足", 4, 5},
    {eDisplayLayer_DiamondShortage, "DiamondsExchangeLayer", "元宝不足", 103, 105},
};

class ShortfallPanelTest : public StoreScreenTest {
protected:
    void SetUp() override {
        // The base set-up registers rounded sizes for a few frames itself, so the atlas sizes have
        // to come after it.
        StoreScreenTest::SetUp();
        // The packaged pictures' sizes, so the panels and rows measure what they do in the game.
        frames_ = std::make_unique<s2d::testkit::ScopedPlaceholderFrames>(atlas());
    }
    void TearDown() override {
        // The base closes leftover pop-ups and drops the harness first, so the frame sizes outlast
        // the nodes that were laid out with them.
        StoreScreenTest::TearDown();
        frames_.reset();
    }
    static const std::map<std::string, s2d::Size>& atlas() {
        // Built at the first call and then shared by the tests, so the returned reference stays
        // valid between them.
        static const std::map<std::string, s2d::Size> kSizes = atlasFrameSizes();
        return kSizes;
    }
    static s2d::Layer* open(SMDisplayLayerType type) {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(type);
        return SceneManager::getInstance()->getCurrentDisplayLayer();
    }
    static s2d::Layer* top() { return SceneManager::getInstance()->getCurrentDisplayLayer(); }
    // The panel getter is reached through the concrete class, so the three are tried in turn.
    // Null, or a layer of another class, gives null.
    static s2d::Scale9Sprite* panelOf(s2d::Layer* layer) {
        if (auto* coins = dynamic_cast<CoinsExchangeLayer*>(layer)) return coins->getPanel();
        if (auto* pills = dynamic_cast<AwakenExchangeLayer*>(layer)) return pills->getPanel();
        if (auto* diamonds = dynamic_cast<DiamondsExchangeLayer*>(layer)) return diamonds->getPanel();
        return nullptr;
    }
    // The store ids of the panel's rows, in the order they were added.
    std::vector<int> rowIds(s2d::Node* panel) const {
        // The title, the close button and other children fail both casts and are left out.
        std::vector<int> ids;
        for (s2d::Node* child : panel->getChildren()) {
            if (auto* exchange = dynamic_cast<ExchangeItem*>(child)) ids.push_back(exchange->getRecord().storeId);
            if (auto* pack = dynamic_cast<GoldItem*>(child)) ids.push_back(pack->getRecord().storeId);
        }
        return ids;
    }
    // Uses the same filter and child order as rowIds(), so index i means the same row in both
    // results.
    std::vector<s2d::Node*> rows(s2d::Node* panel) const {
        std::vector<s2d::Node*> found;
        for (s2d::Node* child : panel->getChildren()) {
            if (dynamic_cast<ExchangeItem*>(child) != nullptr || dynamic_cast<GoldItem*>(child) != nullptr)
                found.push_back(child);
        }
        return found;
    }
    // Takes the first menu sprite in search order and relies on the close button coming before the
    // buttons inside the rows; the layout test pins this by checking its position.
    s2d::MenuItemSprite* closeButtonOf(s2d::Node* panel) const { return harness_->findFirst<s2d::MenuItemSprite>(panel); }
    int taps() const {
        int count = 0;
        // The comparison adds 0 or 1, so other sounds played in between do not disturb the count.
        for (const auto& call : audio_->audio().calls("playEffect")) count += call.file == "se_button_tap.mp3";
        return count;
    }
    // Counts the pop-ups of this test, whereas the overload with a type opens one. Pop-ups that
    // were open before the test are taken off.
    int open() const { return SceneManager::getInstance()->getOpenDialogCount() - popupsBefore_; }
    // Compares addresses and never reads through the pointer, so it can also be asked about a
    // layer that closing may have destroyed.
    bool onScene(const s2d::Node* node) const {
        return !harness_->findAllIf([node](s2d::Node* n) { return n == node; }).empty();
    }
    std::unique_ptr<s2d::testkit::ScopedPlaceholderFrames> frames_;
    static void setDiamonds(int n) { AssetsDiamond::getInstance()->setCurrentDiamondNumber(n); }
    static BigInteger diamonds() { return AssetsDiamond::getInstance()->getCurrentDiamondNumber(); }
};

TEST_F(ShortfallPanelTest, EachPopupShowsItsTitleAndItsTwoStoreRowsOneBelowTheOtherInsideThePanel) {
    for (const Shortfall& popup : kShortfalls) {
        SCOPED_TRACE(popup.className);
        s2d::Layer* layer = open(popup.type);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getTypeName(), popup.className);
        s2d::Scale9Sprite* panel = panelOf(layer);
        ASSERT_NE(panel, nullptr);
        const s2d::Size ps = panel->getContentSize();
        EXPECT_EQ(ps, s2d::Size(546, 466));

        auto* title = harness_->findFirst<s2d::Label>(panel);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getParent(), panel);
        EXPECT_EQ(title->getString(), popup.title);
        // For the 546 × 466 panel this is the point (273, 431).
        EXPECT_EQ(title->getPosition(), s2d::Vec2(ps.width / 2, ps.height - 35));

        EXPECT_EQ(rowIds(panel), (std::vector<int>{popup.firstRow, popup.secondRow}));
        const std::vector<s2d::Node*> shown = rows(panel);
        ASSERT_EQ(shown.size(), 2u);
        for (size_t i = 0; i < shown.size(); ++i) {
            const s2d::Node* row = shown[i];
            const float height = row->getContentSize().height;
            EXPECT_GT(height, 1.0f);
            EXPECT_FLOAT_EQ(row->getContentSize().width, 0.96f * ps.width);
            // The first row hangs at 0.8 × 466 = 372.8 and the next one 1.1 row heights lower,
            // which leaves a gap of a tenth of a row. Both rows fit on the panel as long as a row
            // is no higher than 372.8 / 2.1, about 177.5.
            const float top = 0.8f * ps.height - 1.1f * height * static_cast<float>(i);
            EXPECT_FLOAT_EQ(row->getPosition().y, top);
            EXPECT_FLOAT_EQ(row->getPosition().x, ps.width / 2);
            // Hung by its top edge and wholly on the panel.
            EXPECT_EQ(row->getAnchorPoint(), s2d::Vec2(0.5f, 1));
            EXPECT_GE(top - height, 0.0f);
        }
        // The title stays clear of the first row.
        EXPECT_GT(title->getPosition().y, 0.8f * ps.height);

        s2d::MenuItemSprite* close = closeButtonOf(panel);
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->getPosition(), s2d::Vec2(512, ps.height - 24));

        // The panel's pictures are packaged, and its nine-slice insets fit inside its frame.
        ASSERT_EQ(atlas().count(panel->getSpriteFrameName()), 1u) << panel->getSpriteFrameName();
        ASSERT_EQ(atlas().count("ui_czc_guanbi.png"), 1u);
        // The count checks above guard this lookup, because at() throws for a name that is not in
        // the map.
        const s2d::Size frame = atlas().at(panel->getSpriteFrameName());
        const s2d::Rect insets = panel->getCapInsets();
        // Strictly less, so that some of the frame is left beyond the inset rectangle on both
        // axes.
        EXPECT_LT(insets.origin.x + insets.size.width, frame.width);
        EXPECT_LT(insets.origin.y + insets.size.height, frame.height);
        SceneManager::getInstance()->popLayer(layer);
    }
}

TEST_F(ShortfallPanelTest, ThePanelGrowsInAtTheFirstEntryOnly) {
    for (const Shortfall& popup : kShortfalls) {
        SCOPED_TRACE(popup.className);
        s2d::Layer* layer = open(popup.type);
        ASSERT_NE(layer, nullptr);
        s2d::Scale9Sprite* panel = panelOf(layer);
        // No time has passed since the push, so the panel is still at the scale from which it
        // grows.
        EXPECT_FLOAT_EQ(panel->getScale(), 0.0f);
        harness_->advance(0.4);
        EXPECT_FLOAT_EQ(panel->getScale(), g_IMAGE_SCALE);

        // Leaving and entering again (as under a scene pushed and popped above it) runs nothing.
        panel->setScale(0.5f);
        // Holds a reference while the layer has no parent; without it, the removal could release
        // the last one and destroy the layer.
        s2d::RefPtr<s2d::Layer> keep(layer);
        s2d::Node* parent = layer->getParent();
        // Passing false keeps actions and schedules, so this is a plain exit and enter and not a
        // teardown.
        layer->removeFromParentAndCleanup(false);
        parent->addChild(layer);
        // As long as the first wait, so an animation that ran again would have ended at
        // g_IMAGE_SCALE and not at the 0.5 set by hand.
        harness_->advance(0.4);
        EXPECT_FLOAT_EQ(panel->getScale(), 0.5f);
        SceneManager::getInstance()->popLayer(layer);
    }
}

TEST_F(ShortfallPanelTest, ACoinRowShortOfDiamondsOpensTheDiamondShortageOnTopAndClosingItReturns) {
    // The first coin row costs 20 diamonds, so with none the press cannot buy and must lead to the
    // diamond pop-up.
    setDiamonds(0);
    const BigInteger coins = AssetsCoin::getInstance()->getCurrentCoinNumber();
    auto* shortage = dynamic_cast<CoinsExchangeLayer*>(open(eDisplayLayer_CoinShortage));
    ASSERT_NE(shortage, nullptr);
    auto* row = harness_->findFirst<ExchangeItem>(shortage->getPanel());
    ASSERT_NE(row, nullptr);
    row->toggleButton(nullptr);

    auto* diamondsPopup = dynamic_cast<DiamondsExchangeLayer*>(top());
    ASSERT_NE(diamondsPopup, nullptr);
    // The coin pop-up stays open beneath the new one, and the two checks below show that the
    // failed purchase neither gave coins nor took diamonds.
    EXPECT_EQ(open(), 2);
    EXPECT_EQ(AssetsCoin::getInstance()->getCurrentCoinNumber(), coins);
    EXPECT_EQ(diamonds(), 0);

    diamondsPopup->toggleCloseButton(nullptr);
    harness_->advanceFrames(1);
    EXPECT_TRUE(onScene(shortage));
    EXPECT_EQ(open(), 1);
    EXPECT_EQ(harness_->findFirst<DiamondsExchangeLayer>(), nullptr);
}

TEST_F(ShortfallPanelTest, ATouchOnCloseTapsOnceAndRemovesOnlyItsPopup) {
    for (const Shortfall& popup : kShortfalls) {
        SCOPED_TRACE(popup.className);
        // Another shortage popup underneath, as when a row opens the diamond shortage.
        const SMDisplayLayerType under =
            popup.type == eDisplayLayer_CoinShortage ? eDisplayLayer_AwakenPillShortage : eDisplayLayer_CoinShortage;
        // The lower pop-up is of another type than the tested one: the coin shortage lies over the
        // pill shortage, and the other two lie over the coin shortage.
        s2d::Layer* below = open(under);
        s2d::Layer* layer = open(popup.type);
        ASSERT_NE(layer, nullptr);
        // The panel starts at scale 0, so the button has no area to hit until it has grown.
        harness_->advance(0.4);
        const int tapsBefore = taps();
        harness_->tap(centreOf(closeButtonOf(panelOf(layer))));
        harness_->advanceFrames(1);
        EXPECT_EQ(taps() - tapsBefore, 1);
        EXPECT_EQ(open(), 1);
        EXPECT_TRUE(onScene(below));
        EXPECT_FALSE(onScene(layer));
        // Closing the lower one as well brings the count back to 0, which the expected count of 1
        // in the next round relies on.
        SceneManager::getInstance()->popLayer(below);
        harness_->advanceFrames(1);
    }
}

TEST_F(ShortfallPanelTest, APackChosenInTheDiamondShortageIsGrantedAtOnceAndThePopupStaysOpen) {
    setDiamonds(5);
    auto* shortage = dynamic_cast<DiamondsExchangeLayer*>(open(eDisplayLayer_DiamondShortage));
    ASSERT_NE(shortage, nullptr);
    std::vector<GoldItem*> packs = harness_->findAll<GoldItem>(shortage->getPanel());
    ASSERT_EQ(packs.size(), 2u);
    packs[0]->toggleButton(nullptr);
    EXPECT_EQ(diamonds(), 5 + 2 * 110);  // pack 103 doubled at its first grant
    // The new balance, 5 + 220 = 225, must already be in the archive as text, without a further
    // step by the player.
    EXPECT_EQ(stored("kCurrentDiamond"), "225");
    EXPECT_EQ(top(), shortage);
    EXPECT_EQ(open(), 1);
}

TEST_F(ShortfallPanelTest, APillRowBuysItsPillsAndTheNoticeClosesBackToThePillShortage) {
    // Exactly the price of row 4, so the test also covers the limit: a balance equal to the price
    // is enough, and 30 − 30 leaves 0.
    setDiamonds(30);
    const BigInteger pills = AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber();
    auto* shortage = dynamic_cast<AwakenExchangeLayer*>(open(eDisplayLayer_AwakenPillShortage));
    ASSERT_NE(shortage, nullptr);
    auto* row = harness_->findFirst<ExchangeItem>(shortage->getPanel());
    ASSERT_NE(row, nullptr);
    // Makes sure that the row found first is the one that sells 2 pills for 30, since the numbers
    // below depend on it.
    ASSERT_EQ(row->getRecord().storeId, 4);
    row->toggleButton(nullptr);
    EXPECT_EQ(AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber() - pills, 2);
    EXPECT_EQ(diamonds(), 0);
    auto* note = dynamic_cast<SpecialNoteLayer*>(top());
    ASSERT_NE(note, nullptr);
    // The notice lies over the pill shortage; closing it must leave that pop-up on the scene as
    // the one still open.
    note->toggleOkButton(nullptr);
    harness_->advanceFrames(1);
    EXPECT_TRUE(onScene(shortage));
    EXPECT_EQ(open(), 1);
}

}  // namespace
