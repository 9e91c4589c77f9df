/*
 * Checks how cards are dealt, from the single weighted draw up to a whole deal of six kinds. The
 * CardDrawTest cases pass their own rows or ranges to CardContainer, while the CardDealTest cases
 * deal from the rows held in GamePlayData. Deals take their randomness from a scoped source,
 * seeded or scripted, which must be installed before the deal starts. Scripted values are used up
 * in the order the deal asks for them, so changing that order changes what these tests expect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "GamePlayData/GamePlayData.h"
#include "Store/CardContainer.h"
#include "Store/StoreFixture.h"
#include "s2d/Random.h"

namespace {

// Each row's cardId is its index, so an expected type reads as a position in the probability list.
std::vector<CardAttributes> rowsWith(const std::vector<float>& probabilities) {
    std::vector<CardAttributes> rows;
    for (size_t type = 0; type < probabilities.size(); ++type) {
        CardAttributes row;
        row.cardId = static_cast<int>(type);
        row.probability = probabilities[type];
        rows.push_back(row);
    }
    return rows;
}

TEST(CardDrawTest, ThePlayersCardIsTheFirstRowWhoseRunningSumReachesTheDraw) {
    const auto rows = rowsWith({0.5f, 0.3f, 0.1f, 0.05f, 0.03f, 0.01f, 0.01f});
    // The running sums are 0.5, 0.8, 0.9, 0.95, 0.98, 0.99 and 1. A draw of 0.79 passes row 0 and
    // stops at row 1, and 0.81 goes on to row 2. A draw equal to a sum belongs to the row that
    // reaches it, so 0.5 is row 0. The edge of row 1 is written as 0.5f + 0.3f to repeat the float
    // addition instead of relying on a rounded 0.8f.
    const struct {
        float r;
        int type;
    } cases[] = {{0.2f, 0}, {0.79f, 1}, {0.81f, 2}, {0.5f, 0}, {0.5f + 0.3f, 1}, {0.0f, 0}, {0.995f, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(CardContainer::drawPlayerCard(rows, c.r), c.type);
    }
}

TEST(CardDrawTest, ARowOfNoChanceIsNeverPickedAndAShortTableFallsBackToItsLastLiveRow) {
    const auto gap = rowsWith({0.5f, 0.0f, 0.5f, 0.0f});
    // The sums are 0.5, 0.5, 1 and 1, so the rows without a chance share a sum with the row before
    // them and are passed over.
    EXPECT_EQ(CardContainer::drawPlayerCard(gap, 0.5f), 0);
    EXPECT_EQ(CardContainer::drawPlayerCard(gap, 0.6f), 2);
    EXPECT_EQ(CardContainer::drawPlayerCard(gap, 1.0f), 2);
    // A draw of 0 is already reached by the first sum, so row 0 is the answer here even with no
    // chance.
    EXPECT_EQ(CardContainer::drawPlayerCard(rowsWith({0.0f, 0.0f}), 0.0f), 0);
    // The sums end at 0.6, short of 0.9, so the last row with a chance is taken, index 1 and not
    // 2.
    EXPECT_EQ(CardContainer::drawPlayerCard(rowsWith({0.3f, 0.3f, 0.0f}), 0.9f), 1);
    EXPECT_EQ(CardContainer::drawPlayerCard({}, 0.1f), eCardType_None);
    EXPECT_EQ(CardContainer::drawPlayerCard(rowsWith({0.0f}), 0.5f), eCardType_None);
}

TEST(CardDrawTest, DistinctNumbersAreDrawnOutsideTheExcludedOnes) {
    s2d::ScopedRandomSource seeded(std::make_shared<s2d::SeededRandomSource>(7));
    std::set<int> result;
    // Without 2 and 5 exactly four numbers of 1 to 6 remain, so the result is the same for any
    // seed.
    ASSERT_TRUE(CardContainer::getRandowNums(1, 6, 4, {2, 5}, result));
    EXPECT_EQ(result, (std::set<int>{1, 3, 4, 6}));

    std::set<int> none;
    // Refused in turn: a reversed range, two candidates for three numbers, and no candidates. The
    // output set must stay empty.
    EXPECT_FALSE(CardContainer::getRandowNums(5, 4, 1, {}, none));
    EXPECT_FALSE(CardContainer::getRandowNums(1, 3, 3, {2}, none));
    EXPECT_FALSE(CardContainer::getRandowNums(1, 3, 3, {1, 2, 3}, none));
    EXPECT_TRUE(none.empty());
}

using CardDealTest = StoreTest;

TEST_F(CardDealTest, EveryDealHasSixKindsWithADiamondAndAMiddleCoinFiller) {
    s2d::ScopedRandomSource seeded(std::make_shared<s2d::SeededRandomSource>(11));
    for (int deal = 0; deal < 200; ++deal) {
        std::vector<CARD_TYPES> kinds;
        CardContainer::getRandomCardTypes(2, 3, kinds);
        ASSERT_EQ(kinds.size(), 6u);
        // Index 0 is the player's card. The searches start at index 1, so a diamond drawn for the
        // player does not count as the filler.
        EXPECT_NE(kinds[0], eCardType_None);
        EXPECT_NE(std::find(kinds.begin() + 1, kinds.end(), eCardType_Diamonds), kinds.end());
        EXPECT_NE(std::find(kinds.begin() + 1, kinds.end(), eCardType_MiddleCoins), kinds.end());
    }
}

TEST_F(CardDealTest, TheDrawnAndPositionalFillersFollowTheirFractions) {
    // The stored rows have types 0 to 6 in order, so a positional filler is its row's index.
    const struct {
        // The positional fractions 0.1, 0.3, 0.7 and 0.9 give rows 0, 1, 2 and 3, as equal
        // quarters would.
        double third;
        CARD_TYPES thirdKind;
        double positional;
        CARD_TYPES positionalKind;
    } cases[] = {
        {0.19, eCardType_Diamonds, 0.1, eCardType_SmallCoins},   {0.3, eCardType_AwakenPills, 0.3, eCardType_MiddleCoins},
        {0.5, eCardType_MiddleCoins, 0.7, eCardType_LargeCoins}, {0.7, eCardType_Diamonds, 0.9, eCardType_Prestige},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.third);
        // The player's draw 0.1 (small coins), the third filler, two positional fillers, the shuffle.
        s2d::ScopedRandomSource scripted(
            std::make_shared<s2d::ScriptedRandomSource>(std::vector<double>{0.1, c.third, c.positional, c.positional}));
        std::vector<CARD_TYPES> kinds;
        CardContainer::getRandomCardTypes(2, 3, kinds);
        ASSERT_EQ(kinds.size(), 6u);
        EXPECT_EQ(kinds[0], eCardType_SmallCoins);
        // The shuffle leaves no fixed order and kinds can repeat, hence multisets: the first case
        // expects two diamonds, one middle coin and two small coins.
        std::multiset<CARD_TYPES> fillers(kinds.begin() + 1, kinds.end());
        const std::multiset<CARD_TYPES> expected{eCardType_Diamonds, eCardType_MiddleCoins, c.thirdKind, c.positionalKind,
                                                 c.positionalKind};
        EXPECT_EQ(fillers, expected);
    }
}

TEST_F(CardDealTest, APositionalFillerPastAShortTableIsACardOfNoKind) {
    // With two rows left, the positional draw 0.9 points at row 3 and yields no kind, while 0.1
    // still finds row 0.
    GamePlayData::getInstance()->getCardDatas().resize(2);
    s2d::ScopedRandomSource scripted(std::make_shared<s2d::ScriptedRandomSource>(std::vector<double>{0.1, 0.9, 0.9, 0.1}));
    std::vector<CARD_TYPES> kinds;
    CardContainer::getRandomCardTypes(2, 3, kinds);
    const std::multiset<CARD_TYPES> fillers(kinds.begin() + 1, kinds.end());
    EXPECT_EQ(fillers.count(eCardType_None), 1u);
    EXPECT_EQ(fillers.count(eCardType_SmallCoins), 1u);
}

}  // namespace
