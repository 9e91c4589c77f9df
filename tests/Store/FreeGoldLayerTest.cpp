/*
 * Checks the free-gold popup at two levels: the whole layer, whose row list and panel height
 * follow two online switches, and single rows built on their own to exercise what a finished share
 * pays. The switches must be set before the layer is created, since each case builds a new layer
 * to see their effect. Payouts are measured as differences in the shared diamond balance, so no
 * test depends on the starting amount. Share bookkeeping is read both from the live archive and
 * from its stored values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsDiamond.h"
#include "Store/DrumRepairLayer.h"
#include "Store/FreeGoldItem.h"
#include "Store/FreeGoldLayer.h"
#include "Store/OfferPopupFixture.h"
#include "phone/DataEye.h"
#include "s2d/MenuItem.h"
#include "s2d/Scale9Sprite.h"
#include "testkit/Visuals.h"

namespace {

// The online values are held statically and outlive a test, so they are cleared on both sides of
// each one. Clearing comes after the base set-up and before the base tear-down.
class FreeGoldLayerTest : public OfferPopupTest {
protected:
    void SetUp() override {
        OfferPopupTest::SetUp();
        phone::OnlineConfigStandIn::clearValues();
    }
    void TearDown() override {
        phone::OnlineConfigStandIn::clearValues();
        OfferPopupTest::TearDown();
    }
    static void switches(bool share, bool rate) {
        phone::OnlineConfigStandIn::setValue("EnableShare", share ? "1" : "0");
        phone::OnlineConfigStandIn::setValue("EnableRate", rate ? "1" : "0");
    }
    static BigInteger diamonds() { return AssetsDiamond::getInstance()->getCurrentDiamondNumber(); }
};

// The expected heights are 108 (the 86 and 22 subtracted below) plus 164 for each row: 272 for
// one, 436 for two, 600 for three. Row kind 0 is present in every case, share adds kind 1 and rate
// adds kind 2.
TEST_F(FreeGoldLayerTest, RowsFollowTheOnlineSwitchesInOrderAndSizeThePanel) {
    const struct {
        bool share;
        bool rate;
        std::vector<int> kinds;
        float panelHeight;
    } cases[] = {{false, false, {0}, 272}, {true, true, {0, 1, 2}, 600}, {false, true, {0, 2}, 436}, {true, false, {0, 1}, 436}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kinds.size());
        switches(c.share, c.rate);
        auto* layer = FreeGoldLayer::create();
        ASSERT_NE(layer, nullptr);
        EXPECT_FLOAT_EQ(layer->getPanel()->getContentSize().height, c.panelHeight);
        ASSERT_EQ(layer->getRows().size(), c.kinds.size());
        const float h = layer->getRows()[0]->getContentSize().height;
        const float listHeight = h * static_cast<float>(c.kinds.size());
        for (size_t k = 0; k < c.kinds.size(); ++k) {
            EXPECT_EQ(layer->getRows()[k]->getKind(), c.kinds[k]);
            // Rows hang from the top of the list. With three rows of height h, they sit at 3h, 2h
            // and h.
            EXPECT_FLOAT_EQ(layer->getRows()[k]->getPositionY(), listHeight - static_cast<float>(k) * h);
        }
        const float viewHeight = c.panelHeight - 86 - 22;
        // This offset lines the top of the list up with the top of the view, so the first row
        // shows first even when the two heights differ.
        EXPECT_FLOAT_EQ(layer->getScrollView()->getContentOffset().y, viewHeight - listHeight);
    }
}

// The row keeps the background's proportions: 500 wide squeezed into 250 is a scale of 0.5, so the
// height of 150 becomes 75.
TEST_F(FreeGoldLayerTest, RowsTakeTheBackgroundsScaledHeight) {
    s2d::testkit::ScopedPlaceholderFrames frames({{"ui_libao_bg.png", s2d::Size(500, 150)}});
    auto* row = FreeGoldItem::createWithContentWidth(FreeGoldItem::kRate, 250);
    EXPECT_FLOAT_EQ(row->getContentSize().width, 250);
    EXPECT_FLOAT_EQ(row->getContentSize().height, 75);
}

// Every kind pays on success and nothing on failure, but the hidden button, the raised daily count
// and the cleared flag belong to the share kind alone.
TEST_F(FreeGoldLayerTest, ShareSuccessPaysFiveDiamondsAndRetiresOnlyTheShareRow) {
    archive_->setEnableShareWeiXin(1);
    const int shares = archive_->getTodayShareCount();
    for (int kind : {FreeGoldItem::kVideo, FreeGoldItem::kRate}) {
        auto* row = FreeGoldItem::createWithContentWidth(kind, 400);
        BigInteger before = diamonds();
        row->shareSuccess(false);
        EXPECT_EQ(diamonds(), before);
        row->shareSuccess(true);
        EXPECT_EQ(diamonds() - before, BigInteger(5));
        EXPECT_TRUE(row->getButton()->isVisible());
    }
    EXPECT_EQ(archive_->getTodayShareCount(), shares);

    auto* share = FreeGoldItem::createWithContentWidth(FreeGoldItem::kShare, 400);
    const BigInteger before = diamonds();
    share->shareSuccess(false);
    EXPECT_TRUE(share->getButton()->isVisible());
    EXPECT_EQ(archive_->getTodayShareCount(), shares);
    share->shareSuccess(true);
    EXPECT_EQ(diamonds() - before, BigInteger(5));
    EXPECT_FALSE(share->getButton()->isVisible());
    EXPECT_EQ(archive_->getTodayShareCount(), shares + 1);
    EXPECT_EQ(stored("EnableShareWeiXin"), "0");
}

// A share whose commit fails stores neither its diamonds nor the share, keeps the balance and
// leaves the row to share again.
TEST_F(FreeGoldLayerTest, AShareWhoseCommitFailsStoresNoneOfItsStep) {
    archive_->setEnableShareWeiXin(1);
    // Saving first puts the flag and balance into the store, so the comparisons after the failed
    // commit have a settled baseline.
    archive_->save();
    const int shares = archive_->getTodayShareCount();
    const std::string diamondsStored = stored("kCurrentDiamond");
    const BigInteger before = diamonds();
    auto* share = FreeGoldItem::createWithContentWidth(FreeGoldItem::kShare, 400);
    // The hook picks out statements that begin with COMMIT. It is static, so it has to be taken
    // off again before anything else saves.
    GameDatabase::setArchiveFaultHook([](const std::string& sql) { return sql.rfind("COMMIT", 0) == 0; });
    share->shareSuccess(true);
    GameDatabase::setArchiveFaultHook(nullptr);
    EXPECT_EQ(diamonds(), before);
    EXPECT_EQ(stored("kCurrentDiamond"), diamondsStored);
    EXPECT_EQ(archive_->getTodayShareCount(), shares);
    EXPECT_EQ(stored("EnableShareWeiXin"), "1");
    EXPECT_TRUE(share->getButton()->isVisible());
}

TEST_F(FreeGoldLayerTest, RowButtonDoesNothingAndTheRepairPopupIsEmpty) {
    auto* row = FreeGoldItem::createWithContentWidth(FreeGoldItem::kVideo, 400);
    const BigInteger before = diamonds();
    row->toggleButton(row->getButton());
    EXPECT_EQ(diamonds(), before);
    auto* repair = DrumRepairLayer::create();
    ASSERT_NE(repair, nullptr);
    EXPECT_EQ(repair->getChildrenCount(), 0u);
}

}  // namespace
