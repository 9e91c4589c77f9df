/*
 * Plays the card popup with taps and a stepped clock, and checks what it pays, when it reveals
 * cards and how it closes. Payment tests take a snapshot of the ledgers, add the amounts of the
 * cards that should pay, act, and compare the result with the ledgers. The fixture pushes the
 * popup through SceneManager and keeps pointers to it and its table, with a fixed seed so that the
 * deal repeats. The commit tests also compare the archive's stored values with the balances in
 * memory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/SceneManager.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsAwakenDan.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/AssetsPrestige.h"
#include "GamePlayData/AssetsToken.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/GameStatics.h"
#include "Store/CardReward.h"
#include "Store/CardRewardLayer.h"
#include "Store/CardSprite.h"
#include "Store/StoreFixture.h"
#include "phone/InProcessJavaBridge.h"
#include "phone/JavaBridge.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Random.h"

namespace {

// What the ledgers the cards pay into hold, summed per ledger.
struct Ledgers {
    // now() fills these by position, so their order must match its initializer list;
    // storedLedgers() lists its keys in the same order.
    BigInteger coins, prestige, tokens, diamonds, pills;
    static Ledgers now() {
        return {AssetsCoin::getInstance()->getCurrentCoinNumber(), AssetsPrestige::getInstance()->getCurrentPrestigeNumber(),
                AssetsToken::getInstance()->getCurrentAvailableToken(),
                AssetsDiamond::getInstance()->getCurrentDiamondNumber(),
                AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber()};
    }
    // Adds to the expectation what this card should pay; the real ledgers are not touched. The
    // three coin kinds share one ledger, and a kind outside the cases adds nothing.
    void add(const CardSprite* card) {
        switch (card->getKind()) {
            case eCardType_SmallCoins:
            case eCardType_MiddleCoins:
            case eCardType_LargeCoins: coins += card->getAmount(); break;
            case eCardType_Prestige: prestige += card->getAmount(); break;
            case eCardType_Tokens: tokens += card->getAmount(); break;
            case eCardType_Diamonds: diamonds += card->getAmount(); break;
            case eCardType_AwakenPills: pills += card->getAmount(); break;
            default: break;
        }
    }
    // Compares all five balances, so a test expecting one payment also proves that the other
    // ledgers stayed as they were.
    bool operator==(const Ledgers&) const = default;
};

// Opens a fresh popup for each test. A card is addressed by its index in the deal, where 0 is the
// player's card, and the index stays with the card when two cards swap places.
class CardRewardTest : public StoreScreenTest {
protected:
    void SetUp() override {
        StoreScreenTest::SetUp();
        bridge_ = std::make_shared<phone::InProcessJavaBridge>();
        phone::setJavaBridge(bridge_);
        // The bridge and the level's coins are set before the popup is pushed, because the cards
        // are built during the push and a coin card's amount depends on the level.
        LevelInfo level;
        level.coins = 1000;
        GamePlayData::getInstance()->setLevelInfo(level);
        AssetsToken::getInstance()->addTokenCurrent(-10);  // room for every token card
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_CardReward);
        popup_ = dynamic_cast<CardRewardLayer*>(SceneManager::getInstance()->getCurrentDisplayLayer());
        ASSERT_NE(popup_, nullptr);
        table_ = popup_->getCardReward();
        ASSERT_NE(table_, nullptr);
        harness_->advance(0.3);  // the pop-in
    }
    void TearDown() override {
        StoreScreenTest::TearDown();
        // Removed last, so the bridge is still installed while the base class tears down the
        // screen.
        phone::setJavaBridge(nullptr);
    }
    CardSprite* cardAt(size_t k) const { return table_->getCards().at(k); }
    bool popupOpen() const { return harness_->findFirst<CardRewardLayer>() != nullptr; }
    // Taps wherever the card is now, so after a swap the same index means another point on the
    // screen.
    void pick(size_t k) { harness_->tap(centreOf(cardAt(k))); }

    std::shared_ptr<phone::InProcessJavaBridge> bridge_;
    // Both pointers are borrowed from the pushed popup, and tests stop using them once it has
    // closed.
    CardRewardLayer* popup_ = nullptr;
    CardReward* table_ = nullptr;
    // Members are constructed before SetUp runs, so the seed is already in force when the popup
    // deals its cards.
    s2d::ScopedRandomSource seeded_{std::make_shared<s2d::SeededRandomSource>(3)};
};

TEST_F(CardRewardTest, ATouchOpensThePlayersCardWhereTheFingerIsAndPaysItAtOnce) {
    ASSERT_EQ(table_->getCards().size(), 6u);
    const s2d::Vec2 topLeft = cardAt(0)->getPosition();
    const s2d::Vec2 bottomRight = cardAt(5)->getPosition();
    // The y axis points up: the last cell lies to the right of the first and has the smaller y.
    EXPECT_GT(bottomRight.x, topLeft.x);
    EXPECT_LT(bottomRight.y, topLeft.y);
    Ledgers expected = Ledgers::now();
    // The expectation uses card 0 although cell 5 is tapped, because whichever cell is touched,
    // the player's card is the one that opens there. The two cards trade positions, and the tapped
    // one stays face down.
    expected.add(cardAt(0));
    pick(5);
    EXPECT_EQ(cardAt(0)->getPosition(), bottomRight);
    EXPECT_EQ(cardAt(5)->getPosition(), topLeft);
    EXPECT_TRUE(cardAt(0)->isOpened());
    EXPECT_EQ(cardAt(0)->getKind(), table_->getDeal()[0]);
    EXPECT_FALSE(cardAt(5)->isOpened());
    EXPECT_EQ(Ledgers::now(), expected);
}

// The ledgers as the archive holds them.
std::vector<std::string> storedLedgers() {
    std::vector<std::string> values;
    for (const char* key : {"kCurrentCoins", "kCurrentPrestige", "kCurrentAvailableToken", "kCurrentDiamond", "kCurrentAwakenDan"}) {
        values.push_back(GameDatabase::getInstance()->getValueForKeyFromGameA(key, "<none>"));
    }
    return values;
}

class CardRewardStoreTest : public CardRewardTest, public ::testing::WithParamInterface<bool> {};

// The player's card is a step of its own: stored as it is paid, or, when its commit fails, not
// at all, and its balance given back (the tokens have no way back).
TEST_P(CardRewardStoreTest, ThePlayersCardIsStoredAsItIsPaidOrNotAtAll) {
    const bool fails = GetParam();
    // Saving first gives the archive the current balances, so a later difference comes from the
    // card.
    GameArchiveManager::getInstance()->save();
    const std::vector<std::string> before = storedLedgers();
    const Ledgers memory = Ledgers::now();
    // The rfind call with position 0 is a prefix test, so a statement beginning with COMMIT fails
    // and those before it run. The hook is removed right after the tap, to confine the failure to
    // the payment.
    if (fails) GameDatabase::setArchiveFaultHook([](const std::string& sql) { return sql.rfind("COMMIT", 0) == 0; });
    pick(0);
    GameDatabase::setArchiveFaultHook(nullptr);
    ASSERT_TRUE(cardAt(0)->isOpened());
    if (fails) {
        EXPECT_EQ(storedLedgers(), before);
        if (cardAt(0)->getKind() != eCardType_Tokens) EXPECT_EQ(Ledgers::now(), memory);
        return;
    }
    const Ledgers now = Ledgers::now();
    // A card that paid nothing would pass the archive comparison below, so a changed balance is
    // required first.
    EXPECT_NE(now, memory);
    EXPECT_EQ(storedLedgers(), (std::vector<std::string>{now.coins.toString(), now.prestige.toString(), now.tokens.toString(),
                                                         now.diamonds.toString(), now.pills.toString()}));
}

// The parameter says whether the commit fails, and it also picks the readable test name.
INSTANTIATE_TEST_SUITE_P(Commits, CardRewardStoreTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Fails" : "Stored"; });

TEST_F(CardRewardTest, ATouchBetweenTheCardsDoesNothing) {
    // The cells are wider than the cards: the edge between the first two cells is bare.
    const s2d::Vec2 between = (cardAt(0)->getPosition() + cardAt(1)->getPosition()) * 0.5f;
    // Card positions are in the table's coordinates, while a tap needs world coordinates.
    harness_->tap(table_->convertToWorldSpace(between));
    // Two seconds is longer than the whole reveal after a real pick, so a wrongly accepted touch
    // would show by now.
    harness_->advance(2.0);
    for (CardSprite* card : table_->getCards()) EXPECT_FALSE(card->isOpened());
    EXPECT_GT(cardAt(3)->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(popup_->getCloseButton()->isEnabled());
}

TEST_F(CardRewardTest, TheOthersTurnASecondLaterAndTheButtonsComeHalfASecondAfter) {
    pick(2);
    // The checks stand just before and just after each change: 0.99 s and 1.01 s for the cards,
    // 1.48 s and 1.5 s for the buttons. By 1.8 s the close button is fully opaque.
    harness_->advance(0.99);
    EXPECT_FALSE(cardAt(1)->isOpened());
    harness_->advance(0.02);
    for (CardSprite* card : table_->getCards()) EXPECT_TRUE(card->isOpened());
    harness_->advance(0.47);
    EXPECT_FALSE(popup_->getCloseButton()->isEnabled());
    EXPECT_FALSE(table_->getGetAllButton()->isEnabled());
    harness_->advance(0.02);
    EXPECT_TRUE(popup_->getCloseButton()->isEnabled());
    EXPECT_TRUE(table_->getGetAllButton()->isEnabled());
    EXPECT_FALSE(table_->getTouchHint()->isVisible());
    harness_->advance(0.3);
    EXPECT_EQ(popup_->getCloseButton()->getOpacity(), 255);
}

TEST_F(CardRewardTest, GetAllPaysTheOtherCardsOnceAndClosesByItself) {
    pick(0);
    // Read after the first pick, so the player's card is already included and only cards 1 to 5
    // are added.
    Ledgers expected = Ledgers::now();
    for (size_t k = 1; k < 6; ++k) expected.add(cardAt(k));
    pick(0);  // the player's own card again: nothing
    EXPECT_EQ(table_->getGetAllButton()->isVisible(), true);
    pick(3);  // any other card, even face down: get-all
    EXPECT_EQ(Ledgers::now(), expected);
    EXPECT_FALSE(table_->getGetAllButton()->isVisible());
    // Once get-all has paid, more touches pay nothing, whether at once or a second later.
    pick(4);
    harness_->advance(1.0);
    pick(1);
    EXPECT_EQ(Ledgers::now(), expected);
    // This makes 3.7 s since get-all with the popup still open; at 3.85 s it must be gone.
    harness_->advance(2.7);
    EXPECT_TRUE(popupOpen());
    harness_->advance(0.15);
    EXPECT_FALSE(popupOpen());
}

TEST_F(CardRewardTest, ClosingAtStage8OffersTheRecommendedGift) {
    storeAndRestart({{"kCurrentUnlocked_1_CityID", "2"}, {"kCurrentUnlocked_2_LevelIndex", "1"}});
    // Pins that the stored city and level really give stage 8, on which the offer depends.
    ASSERT_EQ(GameArchiveManager::getInstance()->getCurrentStageID(), 8);
    // A value other than none is set first, so that the reset by the close can be seen.
    GameStatics::getInstance()->setBeStrongMenuType(static_cast<MENUBUTTON_TYPES>(6));
    popup_->toggleCloseBtn(nullptr);
    EXPECT_TRUE(requested(eDisplayLayer_RecommendedGift));
    EXPECT_EQ(GameStatics::getInstance()->getBeStrongMenuType(), eMenuButton_None);
}

TEST_F(CardRewardTest, ClosingElsewhereOrOnTheXiaomiChannelWithTheSwitchOffOffersNothing) {
    popup_->toggleCloseBtn(nullptr);
    EXPECT_FALSE(requested(eDisplayLayer_RecommendedGift));
    EXPECT_FALSE(popupOpen());

    // The stage is 8 again, where the previous test gets its offer, so here the channel answer has
    // to hold it back.
    storeAndRestart({{"kCurrentUnlocked_1_CityID", "2"}, {"kCurrentUnlocked_2_LevelIndex", "1"}});
    bridge_->setBooleanAnswer("isCurrentPlatFormMI", true);
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_CardReward);
    auto* again = dynamic_cast<CardRewardLayer*>(SceneManager::getInstance()->getCurrentDisplayLayer());
    ASSERT_NE(again, nullptr);
    again->toggleCloseBtn(nullptr);
    EXPECT_FALSE(requested(eDisplayLayer_RecommendedGift));
}

TEST_F(CardRewardTest, TheCloseStepsRunOnceForTheButtonAndTheTablesClose) {
    // Allows the court upgrade prompt, which serves as a countable trace of the close steps.
    GameStatics::getInstance()->setCanShowCourtUpg(true);
    pick(1);
    harness_->advance(1.5);
    harness_->tap(centreOf(popup_->getCloseButton()));
    EXPECT_EQ(harness_->findFirst<CardRewardLayer>(), nullptr);
    table_ = nullptr;
    // The button has already closed the popup. If this notification ran the steps again, a second
    // prompt would be requested.
    s2d::NotificationCenter::getInstance()->postNotification("CARD_CLOSE");
    int prompts = 0;
    for (int t : SceneManager::getInstance()->getRequestedDisplayLayers()) prompts += t == eDisplayLayer_CourtUpgradePrompt;
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(audio_->audio().calls("playEffect").size(), 1u);
}

TEST_F(CardRewardTest, TheOneByOneRevealTurnsTheCardsOnTheirOwnDelays) {
    // Touched card 2, first delay 0.5 s, step 0.3 s: card 1 at 0.8 s, card 2 at 0.5 s, card 3 at
    // 1.1 s, card 5 at 1.7 s, the get-all button from 2.2 s.
    table_->openOtherCardsOneByOne(2, 0.5f, 0.3f);
    harness_->advance(0.51);
    EXPECT_TRUE(cardAt(2)->isOpened());
    EXPECT_FALSE(cardAt(1)->isOpened());
    harness_->advance(0.3);
    EXPECT_TRUE(cardAt(1)->isOpened());
    EXPECT_FALSE(cardAt(3)->isOpened());
    harness_->advance(0.3);
    EXPECT_TRUE(cardAt(3)->isOpened());
    harness_->advance(0.6);
    EXPECT_TRUE(cardAt(5)->isOpened());
    EXPECT_FALSE(table_->getGetAllButton()->isEnabled());
    harness_->advance(0.5);
    EXPECT_TRUE(table_->getGetAllButton()->isEnabled());
    EXPECT_FALSE(cardAt(0)->isOpened());
    pick(0);  // the table takes no more touches
    EXPECT_FALSE(cardAt(0)->isOpened());
}

TEST_F(CardRewardTest, ACompletedCardVideoPaysThePlayersCardOnceMore) {
    pick(0);
    Ledgers expected = Ledgers::now();
    // A completed video of another type and an unfinished one of the right type both pay nothing
    // and leave get-all on offer.
    table_->onVideoCompleted(true, eAdVideoType_StoreDiamond);
    table_->onVideoCompleted(false, eAdVideoType_CardFlip);
    EXPECT_EQ(Ledgers::now(), expected);
    EXPECT_TRUE(table_->getGetAllButton()->isVisible());
    // Card 0 is already in the snapshot from its first payment, so this adds its second one. The
    // repeated completion below must not add a third.
    expected.add(cardAt(0));
    table_->onVideoCompleted(true, eAdVideoType_CardFlip);
    table_->onVideoCompleted(true, eAdVideoType_CardFlip);
    EXPECT_EQ(Ledgers::now(), expected);
    EXPECT_FALSE(table_->getGetAllButton()->isVisible());
}

}  // namespace
