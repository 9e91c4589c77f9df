/*
 * Checks the random gift popup from the draw to the payout. A random fraction becomes a number
 * from 0 to 100, the number picks a gift kind, and the kind fixes the coin amount or token count
 * that a button press grants. Tests either script the random source before the popup is created,
 * because the draw happens during creation, or name the kind directly to skip the draw. Coins and
 * tokens live in shared singletons, so grants are compared with a balance read just before the
 * press.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Common/GameScale.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsToken.h"
#include "Store/GiftBagLayer.h"
#include "Store/OfferPopupFixture.h"
#include "Store/SpecialNoteLayer.h"
#include "s2d/Label.h"
#include "s2d/Random.h"
#include "s2d/Ref.h"

namespace {

using GiftBagLayerTest = OfferPopupTest;

// Both ends of each band are tested: 0 to 40 gives ten kowtows, 41 to 60 twenty, 61 to 80 fifty,
// 81 to 90 a hundred, and 91 to 100 falls back to ten.
TEST_F(GiftBagLayerTest, DrawNumbersMapToTheirKinds) {
    const struct {
        int g;
        FlyGiftBagType kind;
    } cases[] = {{0, eFlyGiftBag_TenKowtows},      {40, eFlyGiftBag_TenKowtows},      {41, eFlyGiftBag_TwentyKowtows},
                 {60, eFlyGiftBag_TwentyKowtows},  {61, eFlyGiftBag_FiftyKowtows},    {80, eFlyGiftBag_FiftyKowtows},
                 {81, eFlyGiftBag_HundredKowtows}, {90, eFlyGiftBag_HundredKowtows},  {91, eFlyGiftBag_TenKowtows},
                 {100, eFlyGiftBag_TenKowtows}};
    for (const auto& c : cases) EXPECT_EQ(GiftBagLayer::kindOfDraw(c.g), c.kind) << c.g;
    EXPECT_EQ(GiftBagLayer::drawNumber(0.004f), 0);
    // The fraction is rounded to the nearest whole number, not cut off: 40.5 gives 41, which
    // already lies in the next band.
    EXPECT_EQ(GiftBagLayer::drawNumber(0.405f), 41);
    EXPECT_EQ(GiftBagLayer::drawNumber(1.0f), 100);
}

TEST_F(GiftBagLayerTest, TheBuiltPopupDrawsFromTheSeededService) {
    // 0.999999999 becomes rand() = 2^31 - 1, which as a float fraction rounds to 1: g = 100.
    const struct {
        double unit;
        FlyGiftBagType kind;
        int kowtows;
    } cases[] = {{0.004, eFlyGiftBag_TenKowtows, 10},    {0.45, eFlyGiftBag_TwentyKowtows, 20},
                 {0.7, eFlyGiftBag_FiftyKowtows, 50},     {0.9, eFlyGiftBag_HundredKowtows, 100},
                 {0.999999999, eFlyGiftBag_TenKowtows, 10}};
    for (const auto& c : cases) {
        // The scripted value feeds the kind draw, the first one made. Later draws get the 0.99
        // fallback. For example, 0.45 gives 45 and so twenty kowtows.
        s2d::ScopedRandomSource source(std::make_shared<s2d::ScriptedRandomSource>(std::vector<double>{c.unit}, 0.99));
        auto* layer = GiftBagLayer::create();
        ASSERT_NE(layer, nullptr);
        // The kowtow coins roll their own critical draw, here the fallback, which never hits.
        const BigInteger perKowtow = AssetsCoin::getInstance()->getKowtowCoinNumber();
        EXPECT_EQ(layer->getKind(), c.kind) << c.unit;
        EXPECT_EQ(layer->getCoinAmount(), perKowtow * BigInteger(c.kowtows));
    }
}

// The start index counts letters, not bytes, and the amount is shortened, so 12345670 reads 12M. A
// kind outside the known ones yields the error text with index 0.
TEST_F(GiftBagLayerTest, TextsNameTheAmountInShortFormAndMarkTheirRedLetters) {
    const struct {
        FlyGiftBagType kind;
        const char* text;
        int from;
    } cases[] = {{eFlyGiftBag_TenKowtows, "天降横财，你获得了12M金币！", 7},
                 {eFlyGiftBag_HundredKowtows, "财神显灵，你获得了12M金币！", 7},
                 {eFlyGiftBag_OneToken, "你获得了一枚令牌", 3},
                 {eFlyGiftBag_TwoTokens, "你获得了两枚令牌", 3},
                 {static_cast<FlyGiftBagType>(6), "Error!", 0}};
    for (const auto& c : cases) {
        // Starting both outputs at -1 shows that the call writes them in every case, the error
        // text included.
        int from = -1;
        int trail = -1;
        EXPECT_EQ(GiftBagLayer::giftContent(c.kind, BigInteger(12345670), from, trail), c.text);
        EXPECT_EQ(from, c.from);
        EXPECT_EQ(trail, 0);
    }
}

TEST_F(GiftBagLayerTest, GiftLabelIsRedFromTheEighthLetterToTheEnd) {
    auto* layer = GiftBagLayer::createWithKind(eFlyGiftBag_TenKowtows);
    int from = 0;
    int trail = 0;
    const std::string text = GiftBagLayer::giftContent(eFlyGiftBag_TenKowtows, BigInteger(12345670), from, trail);
    s2d::Label* label = layer->createGiftLabel(text, from, trail);
    // Nine letters stand before the amount, 12M takes three and the ending three more, which makes
    // 15. Red starts at index 7, two letters ahead of the digits.
    ASSERT_EQ(label->getStringLength(), 15);
    for (int i = 0; i < label->getStringLength(); ++i) {
        const s2d::Color3B colour = label->getLetter(i)->getColor();
        const bool red = colour.r == 255 && colour.g == 0 && colour.b == 0;
        EXPECT_EQ(red, i >= 7) << i;
    }
    // The width is cut to a whole number: 546 * 0.9 is 491.4, so the limit is 491.
    EXPECT_EQ(label->getMaxLineWidth(), static_cast<float>(static_cast<int>(546 * 0.9f)));
}

// The two buttons are pressed in both orders. Whichever comes first grants and closes, and the
// second must add neither coins nor a tap sound.
TEST_F(GiftBagLayerTest, EitherButtonGrantsTheAmountShownOnceAndCloses) {
    for (bool viaClose : {false, true}) {
        SCOPED_TRACE(viaClose);
        // 0.85 draws 85, which lies in the hundred-kowtow band.
        s2d::ScopedRandomSource source(std::make_shared<s2d::ScriptedRandomSource>(std::vector<double>{0.85}, 0.5));
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_GiftBag);
        auto* layer = top<GiftBagLayer>();
        ASSERT_NE(layer, nullptr);
        ASSERT_EQ(layer->getKind(), eFlyGiftBag_HundredKowtows);
        const BigInteger shown = layer->getCoinAmount();
        ASSERT_GT(shown, BigInteger(0));
        const BigInteger before = AssetsCoin::getInstance()->getCurrentCoinNumber();
        const int tapsBefore = taps();
        // The first press takes the popup off the scene, so this reference keeps it alive for the
        // second press.
        s2d::RefPtr<GiftBagLayer> keep(layer);
        if (viaClose) {
            layer->toggleBackButton(nullptr);
            layer->toggleSureButton(nullptr);
        } else {
            layer->toggleSureButton(nullptr);
            layer->toggleBackButton(nullptr);
        }
        EXPECT_EQ(AssetsCoin::getInstance()->getCurrentCoinNumber() - before, shown);
        EXPECT_EQ(taps() - tapsBefore, 1);
        EXPECT_EQ(openCount(), 0);
        EXPECT_EQ(harness.findFirst<GiftBagLayer>(), nullptr);
    }
}

TEST_F(GiftBagLayerTest, TokenKindsAddCappedTokensAndOpenTheTokenNotice) {
    AssetsToken* tokens = AssetsToken::getInstance();
    for (int amount : {1, 2}) {
        SCOPED_TRACE(amount);
        // Taking away the whole allowance leaves room under the cap, otherwise the added tokens
        // could be swallowed by it.
        tokens->addTokenCurrent(-tokens->getTokenTotals());
        const BigInteger before = tokens->getCurrentAvailableToken();
        SceneManager::getInstance()->clearRequestedDisplayLayers();
        auto* layer = GiftBagLayer::createWithKind(amount == 1 ? eFlyGiftBag_OneToken : eFlyGiftBag_TwoTokens);
        // A popup built by kind does not pass through the dispatcher, so it is put on the scene by
        // hand.
        harness.scene()->addChild(layer);
        layer->toggleSureButton(nullptr);
        EXPECT_EQ(tokens->getCurrentAvailableToken() - before, BigInteger(amount));
        auto* note = top<SpecialNoteLayer>();
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->getNote().kind, 2);
        EXPECT_EQ(note->getNote().amount, BigInteger(amount));
        // The notice is closed so that the next round finds its own notice on top.
        note->toggleOkButton(nullptr);
    }
    // A full allowance stays full.
    tokens->addTokenCurrent(tokens->getTokenTotals());
    auto* layer = GiftBagLayer::createWithKind(eFlyGiftBag_TwoTokens);
    harness.scene()->addChild(layer);
    layer->toggleSureButton(nullptr);
    EXPECT_EQ(tokens->getCurrentAvailableToken(), tokens->getTokenTotals());
}

// The scale serves as a marker. After the entry animation has settled it is set to 0.5, and a
// second animation on re-entry would overwrite that value.
TEST_F(GiftBagLayerTest, PanelPopsInAtTheFirstEntryOnly) {
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_GiftBag);
    auto* layer = top<GiftBagLayer>();
    harness.advance(0.5);
    s2d::Node* frame = layer->getGiftLabel()->getParent()->getParent();
    EXPECT_FLOAT_EQ(frame->getScale(), g_IMAGE_SCALE);
    frame->setScale(0.5f);
    s2d::RefPtr<GiftBagLayer> keep(layer);
    // The parent has to be read before the removal, which clears it. The reference above keeps the
    // layer alive while it has no parent.
    s2d::Node* parent = layer->getParent();
    layer->removeFromParentAndCleanup(false);
    parent->addChild(layer);
    harness.advance(0.5);
    EXPECT_FLOAT_EQ(frame->getScale(), 0.5f);
}

}  // namespace
