/*
 * Checks the dialog that sells the kowtow manuals, from the offered price and coin amounts to the
 * purchase, the refusal and the answer at the last level. Each test puts the stored manual level
 * and the diamonds in place before it opens the dialog, then taps the real button and reads the
 * result from the managers and the fixture's popup lists. The same three sales cases run through
 * the offer, the exact price and one diamond less.
 */
#include <gtest/gtest.h>

#include "Common/MessageLayer.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "MainScreen/CourtDialogFixture.h"
#include "MainScreen/EnhanceKowtowLayer.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"

namespace {

struct ManualCase {
    int level;
    int price;
    // The multiplier after one manual is the one in force before the next, so the cases form a
    // chain: 1, 10, 250, 4000.
    int multiplierNow;
    int multiplierAfter;
};

class EnhanceKowtowLayerTest : public CourtDialogTest, public ::testing::WithParamInterface<ManualCase> {
protected:
    // Builds the expected label from the row of the current kowtow coin level, asked from
    // AssetsCoin at the time of the call. The whole multiplier comes first and the bonus last:
    // multiplier 10 and bonus 0.25 give the row's coins times 10, then times 1.25.
    static std::string shown(int multiplier, float bonus) {
        const int level = AssetsCoin::getInstance()->getCurrentKowtowCoinLevel();
        const BigInteger base = MinisterDataHelper::getInstance()->getCourtLevelData(level).kowtowCoins;
        return ConvertStringByUnit(multiBigIntegerWithDouble(base * BigInteger(multiplier), 1.0 + bonus), 1);
    }
};

TEST_P(EnhanceKowtowLayerTest, OffersTheNextManualAndItsCoins) {
    const ManualCase c = GetParam();
    CourtManager::getInstance()->addTotalCourtLevel(6);
    GameArchiveManager::getInstance()->setAddQuindarLevel(c.level);
    GameArchiveManager::getInstance()->setAddQuindarCoinsPercent(0.25f);
    auto* manuals = open<EnhanceKowtowLayer>(eDisplayLayer_KowtowManuals);
    ASSERT_NE(manuals, nullptr);
    EXPECT_EQ(manuals->getPrice(), c.price);
    EXPECT_EQ(manuals->getPriceLabel()->getString(), std::to_string(c.price));
    EXPECT_EQ(manuals->getNowLabel()->getString(), shown(c.multiplierNow, 0.25f));
    EXPECT_EQ(manuals->getAfterLabel()->getString(), shown(c.multiplierAfter, 0.25f));
}

// Owning just the price is enough: at level 0, 40 diamonds become 0 and the level becomes 1. The
// new level must be in the database right after the tap, without a save by the test.
TEST_P(EnhanceKowtowLayerTest, ExactlyThePriceBuysTheManual) {
    const ManualCase c = GetParam();
    GameArchiveManager::getInstance()->setAddQuindarLevel(c.level);
    setDiamonds(c.price);
    auto* manuals = open<EnhanceKowtowLayer>(eDisplayLayer_KowtowManuals);
    ASSERT_NE(manuals, nullptr);
    tapNode(manuals->getOkButton());
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), BigInteger(0));
    EXPECT_EQ(GameArchiveManager::getInstance()->getAddQuindarLevel(), c.level + 1);
    EXPECT_EQ(stored("AddQuindarLevel"), std::to_string(c.level + 1));
    EXPECT_TRUE(openPopups().empty());
}

// The other side of the same limit: 39, 69 or 199 diamonds buy nothing. The dialog stays open
// under the shortage popup, and both diamonds and level are unchanged.
TEST_P(EnhanceKowtowLayerTest, OneDiamondShortOpensTheShortageAboveIt) {
    const ManualCase c = GetParam();
    GameArchiveManager::getInstance()->setAddQuindarLevel(c.level);
    setDiamonds(c.price - 1);
    auto* manuals = open<EnhanceKowtowLayer>(eDisplayLayer_KowtowManuals);
    ASSERT_NE(manuals, nullptr);
    tapNode(manuals->getOkButton());
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), BigInteger(c.price - 1));
    EXPECT_EQ(GameArchiveManager::getInstance()->getAddQuindarLevel(), c.level);
    EXPECT_TRUE(isOpen(manuals));
    EXPECT_EQ(requested().back(), eDisplayLayer_DiamondShortage);
}

INSTANTIATE_TEST_SUITE_P(Manuals, EnhanceKowtowLayerTest,
                         ::testing::Values(ManualCase{0, 40, 1, 10}, ManualCase{1, 70, 10, 250},
                                           ManualCase{2, 200, 250, 4000}));

// Has no parameter, so the test of the last level runs once and not once for each sales case.
class EnhanceKowtowFullTest : public CourtDialogTest {};

TEST_F(EnhanceKowtowFullTest, AtTheLastLevelTheButtonAnswersFullAndSellsNothing) {
    GameArchiveManager::getInstance()->setAddQuindarLevel(3);
    // Well above the highest price in the cases, 200, so a refusal cannot come from a lack of
    // diamonds.
    setDiamonds(1000);
    auto* manuals = open<EnhanceKowtowLayer>(eDisplayLayer_KowtowManuals);
    ASSERT_NE(manuals, nullptr);
    tapNode(manuals->getOkButton());
    // The cast gives null both when nothing is on top and when another kind of layer is, and the
    // assertion below stops the test in either case.
    auto* message = dynamic_cast<MessageLayer*>(SceneManager::getInstance()->getCurrentDisplayLayer());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getContent(), "已满级");
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), BigInteger(1000));
    EXPECT_EQ(GameArchiveManager::getInstance()->getAddQuindarLevel(), 3);
}

}  // namespace
