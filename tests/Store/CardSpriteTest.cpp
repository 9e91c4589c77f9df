/*
 * Tests a single card: the amount it shows, its turn, its payment and what follows the turn. A
 * card is created for a kind, put on screen by the fixture and opened with true as the player's
 * card or false as a revealed one. Payment is checked straight after opening, while the face, the
 * sparkle and the notice are checked after advancing the harness clock. Amounts rest on the
 * level's 1000 coins and on a random source that must be in place before the card is created.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/SceneManager.h"
#include "GamePlayData/AssetsAwakenDan.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/AssetsPrestige.h"
#include "GamePlayData/AssetsToken.h"
#include "GamePlayData/GamePlayData.h"
#include "Store/CardSprite.h"
#include "Store/SpecialNoteLayer.h"
#include "Store/StoreFixture.h"
#include "s2d/ActionInterval.h"
#include "s2d/Label.h"
#include "s2d/ParticleSystem.h"
#include "s2d/Random.h"

namespace {

// Counts balance notifications. The ledger is handed a pointer to a local object, so a test must
// unregister it before it goes out of scope.
class DiamondCounter : public AssetsDiamondProtocol {
public:
    void onAssetsDiamondNumberUpdated(BigInteger) override { ++count; }
    int count = 0;
};

class CardSpriteTest : public StoreScreenTest {
protected:
    void SetUp() override {
        StoreScreenTest::SetUp();
        LevelInfo level;
        // The coin amounts expected below are multiples of this reward.
        level.coins = 1000;
        GamePlayData::getInstance()->setLevelInfo(level);
    }
    CardSprite* card(CARD_TYPES kind) {
        CardSprite* c = CardSprite::createCard("ui_briefing_card_back.png", "ui_briefing_card_face.png", kind);
        show(c);
        return c;
    }
    static std::shared_ptr<s2d::ScriptedRandomSource> draws(std::vector<double> values) {
        return std::make_shared<s2d::ScriptedRandomSource>(std::move(values), 0.5);
    }
    // Gives null when the current layer is of another type, so tests assert on it before reading
    // the note.
    static SpecialNoteLayer* notice() {
        return dynamic_cast<SpecialNoteLayer*>(SceneManager::getInstance()->getCurrentDisplayLayer());
    }
};

TEST_F(CardSpriteTest, AmountsFollowTheLevelsCoinReward) {
    // Against 1000 coins the small card pays 0.2, 0.1 or 0.5 times the reward depending on the
    // draw. The middle card pays 2 times at 0.0 and 2.5 times at 0.5. The remaining kinds show
    // amounts of their own, such as 50 diamonds.
    const struct {
        CARD_TYPES kind;
        double r;
        const char* shown;
    } cases[] = {
        {eCardType_SmallCoins, 0.1, "x200"},   {eCardType_SmallCoins, 0.5, "x100"},  {eCardType_SmallCoins, 0.9, "x500"},
        {eCardType_MiddleCoins, 0.5, "x2500"}, {eCardType_MiddleCoins, 0.0, "x2000"}, {eCardType_LargeCoins, 0.25, "x9250"},
        {eCardType_Prestige, 0.9, "x10"},      {eCardType_Tokens, 0.9, "x1"},        {eCardType_Diamonds, 0.9, "x50"},
        {eCardType_AwakenPills, 0.9, "x1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " " + std::to_string(c.kind));
        // Installed before the card is made, since the amount label is already final when creation
        // returns.
        s2d::ScopedRandomSource scripted(draws({c.r}));
        CardSprite* made = card(c.kind);
        ASSERT_NE(made->getAmountLabel(), nullptr);
        EXPECT_EQ(made->getAmountLabel()->getString(), c.shown);
        EXPECT_EQ(made->getNameLabel()->getString(), "card" + std::to_string(c.kind));
        EXPECT_FALSE(made->getFace()->isVisible());
    }
}

TEST_F(CardSpriteTest, TurningACardAgainNeitherReplaysNorPays) {
    DiamondCounter counter;
    AssetsDiamond::getInstance()->addDiamondNumberObserver(&counter);
    CardSprite* diamonds = card(eCardType_Diamonds);
    const BigInteger before = AssetsDiamond::getInstance()->getCurrentDiamondNumber();
    diamonds->openCard(true);
    // No time passes between the two calls, so the second arrives while the card is still turning.
    // The balance must rise by 50 once, with one notification.
    diamonds->openCard(true);
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber() - before, 50);
    EXPECT_EQ(counter.count, 1);
    AssetsDiamond::getInstance()->removeDiamondNumberObserver(&counter);
    // The sides change over a quarter of a second into the turn: at 0.24 s the face is still
    // hidden, at 0.26 s it has replaced the back.
    harness_->advance(0.24);
    EXPECT_FALSE(diamonds->getFace()->isVisible());
    harness_->advance(0.02);
    EXPECT_TRUE(diamonds->getFace()->isVisible());
    EXPECT_FALSE(diamonds->getBack()->isVisible());
}

TEST_F(CardSpriteTest, ThePlayersTokenCardPaysAtOnceAndOpensItsNoticeASecondLater) {
    // Makes room for the token, and comes before the balance is read so that the difference is the
    // card's payment alone.
    AssetsToken::getInstance()->addTokenCurrent(-5);
    const BigInteger tokens = AssetsToken::getInstance()->getCurrentAvailableToken();
    CardSprite* token = card(eCardType_Tokens);
    token->openCard(true);
    // Checked before the clock moves, because the payment must not wait for the notice.
    EXPECT_EQ(AssetsToken::getInstance()->getCurrentAvailableToken() - tokens, 1);
    harness_->advance(0.99);
    EXPECT_FALSE(requested(eDisplayLayer_SpecialItem));
    harness_->advance(0.02);
    ASSERT_NE(notice(), nullptr);
    // Notes number their kinds separately from the cards: 2 for the token here, 1 for the pill in
    // the next test.
    EXPECT_EQ(notice()->getNote().kind, 2);
    EXPECT_EQ(notice()->getNote().amount, 1);
}

TEST_F(CardSpriteTest, ThePlayersPillCardOpensThePillNoticeAndARevealedOneNone) {
    const BigInteger pills = AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber();
    card(eCardType_AwakenPills)->openCard(true);
    // Revealed, not the player's own: a notice from this card would raise the count below to 2.
    card(eCardType_Tokens)->openCard(false);
    EXPECT_EQ(AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber() - pills, 1);
    harness_->advance(1.5);
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->getNote().kind, 1);
    int notices = 0;
    for (int t : SceneManager::getInstance()->getRequestedDisplayLayers()) notices += t == eDisplayLayer_SpecialItem;
    EXPECT_EQ(notices, 1);
}

TEST_F(CardSpriteTest, OnlyDiamondAndPillCardsSparkleOnceTurned) {
    std::vector<CardSprite*> cards;
    for (int kind = 0; kind <= 6; ++kind) {
        cards.push_back(card(static_cast<CARD_TYPES>(kind)));
        cards.back()->openCard(false);
    }
    harness_->advance(0.6);
    for (int kind = 0; kind <= 6; ++kind) {
        SCOPED_TRACE(kind);
        // The search is limited to one card's subtree, so a sparkle on a neighbour cannot be
        // mistaken for its own. Kinds 5 and 6 are diamonds and pills.
        auto* batch = harness_->findFirst<s2d::ParticleBatchNode>(cards[static_cast<size_t>(kind)]);
        EXPECT_EQ(batch != nullptr, kind == 5 || kind == 6);
        if (batch == nullptr) continue;
        auto* sparkle = harness_->findFirst<s2d::ParticleSystem>(batch);
        ASSERT_NE(sparkle, nullptr);
        EXPECT_EQ(sparkle->getFile(), "FlipCard.plist");
    }
}

TEST_F(CardSpriteTest, TheSparklesPathLapsTheRectangleAndComesBack) {
    s2d::Node* node = s2d::Node::create();
    show(node);
    // One lap lasts 3.6 s. The node is 200 up after 0.9 s, 150 across after 1.8 s, and back at its
    // start after the second half.
    node->runAction(CardSprite::MyPathFun(1, 200, 150, true, 1.0f));
    harness_->advance(0.9);
    EXPECT_NEAR(node->getPositionX(), 0, 0.01);
    EXPECT_NEAR(node->getPositionY(), 200, 0.01);
    harness_->advance(0.9);
    EXPECT_NEAR(node->getPositionX(), 150, 0.01);
    harness_->advance(1.8);
    EXPECT_NEAR(node->getPositionX(), 0, 0.01);
    EXPECT_NEAR(node->getPositionY(), 0, 0.01);
}

TEST_F(CardSpriteTest, AKindWithoutACardRowShowsNothingAndPaysNothing) {
    // Dropped before the card is made, so the card has no row to draw on: no name label exists,
    // and opening it as the player's card neither pays nor opens a notice.
    GamePlayData::getInstance()->getCardDatas().pop_back();  // the pill row
    CardSprite* pills = card(eCardType_AwakenPills);
    EXPECT_FALSE(pills->hasCardRow());
    EXPECT_EQ(pills->getNameLabel(), nullptr);
    const BigInteger before = AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber();
    pills->openCard(true);
    harness_->advance(1.5);
    EXPECT_EQ(AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber(), before);
    EXPECT_FALSE(requested(eDisplayLayer_SpecialItem));
    EXPECT_EQ(card(eCardType_None)->getAmount(), 0);
}

}  // namespace
