/*
 * Drops coins on a bare floor node and steps the clock to check when each one pays and that it
 * pays once. A tap coin hops, rests and flies off by itself, or flies early when touched; an
 * amount coin flies straight away and cannot be touched. A paid coin leaves the floor, so the
 * floor's child count shows how many are still under way.
 */
#include <gtest/gtest.h>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "MainScreen/CoinSprite.h"
#include "MainScreen/StageFixture.h"
#include "s2d/Scene.h"

namespace {

// Coins on a plain layer at the window's origin, flying to (20, 700).
class CoinSpriteTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        s2d::Scene* scene = harness_->runScene();
        floor_ = s2d::Node::create();
        scene->addChild(floor_);
    }
    CoinSprite* dropAt(const s2d::Vec2& landing) {
        CoinSprite* coin = CoinSprite::create(s2d::Vec2(250, 100), landing, 60.0f, kTarget);
        floor_->addChild(coin);
        return coin;
    }
    size_t coinsLeft() const { return floor_->getChildrenCount(); }

    const s2d::Vec2 kTarget{20.0f, 700.0f};
    s2d::Node* floor_ = nullptr;
};

TEST_F(CoinSpriteTest, AnUntouchedTapCoinCreditsOneTapAfterOnePointNineSeconds) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    archive->setAddQuindarLevel(1);
    archive->setAddQuindarCoinsPercent(0.15f);
    // The 23 expected below is built on this base: 2 x 10 = 20, and 15 percent of 20 adds 3.
    ASSERT_EQ(AssetsCoin::getInstance()->getKowtowBase(), 2);
    const BigInteger before = coins();
    dropAt(s2d::Vec2(200, 40));
    // The two steps bracket the moment of payment: nothing at 1.85 s, paid by 1.85 + 0.05 = 1.90
    // s.
    harness_->advance(1.85);
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(coinsLeft(), 1u);
    harness_->advance(0.05);
    // 2 coins a kowtow at court level 1, ten-fold by the first manual, plus 15 %.
    EXPECT_EQ(coins(), before + 23);
    EXPECT_EQ(coinsLeft(), 0u);
}

TEST_F(CoinSpriteTest, ACoinTouchedWhileHoppingFliesAtOnceAndCreditsOnce) {
    const BigInteger perTap = AssetsCoin::getInstance()->getKowtowCoinNumber();
    const BigInteger before = coins();
    CoinSprite* coin = dropAt(s2d::Vec2(200, 40));
    harness_->advance(0.4);
    ASSERT_TRUE(coin->isTouchable());
    harness_->tap(coin->convertToWorldSpace(s2d::Vec2(coin->getContentSize().width / 2, coin->getContentSize().height / 2)));
    EXPECT_FALSE(coin->isTouchable());
    // Only 0.4 + 0.55 = 0.95 s have passed, half of the 1.9 s an untouched coin takes, so this
    // credit comes from the tap.
    harness_->advance(0.55);
    EXPECT_EQ(coins(), before + perTap);
    // Runs well past 1.9 s, where a leftover automatic flight would show up as a second credit.
    harness_->advance(3.0);
    EXPECT_EQ(coins(), before + perTap);
}

TEST_F(CoinSpriteTest, ASwipeCollectsEveryRestingCoinItPassesOver) {
    const BigInteger perTap = AssetsCoin::getInstance()->getKowtowCoinNumber();
    const BigInteger before = coins();
    CoinSprite* coins3[] = {dropAt(s2d::Vec2(100, 40)), dropAt(s2d::Vec2(200, 40)), dropAt(s2d::Vec2(300, 40))};
    // Lies 160 points above the swipe line at y 40, so it must be left alone.
    CoinSprite* aside = dropAt(s2d::Vec2(200, 200));
    harness_->advance(1.0);
    harness_->drag({s2d::Vec2(60, 40), s2d::Vec2(100, 40), s2d::Vec2(200, 40), s2d::Vec2(300, 40), s2d::Vec2(340, 40)});
    for (CoinSprite* coin : coins3) EXPECT_FALSE(coin->isTouchable());
    EXPECT_TRUE(aside->isTouchable());
    // Together with the first second this makes 1.6 s: enough for the swept coins to arrive, but
    // too early for the one aside to leave by itself.
    harness_->advance(0.6);
    EXPECT_EQ(coins(), before + perTap * 3);
    EXPECT_EQ(coinsLeft(), 1u);
}

// Each touch event finds its place on the floor afresh: a finger that stays put while the floor
// moves a coin under it collects the coin with its next move.
TEST_F(CoinSpriteTest, AMoveAfterTheFloorMovedIsPlacedAfresh) {
    CoinSprite* coin = dropAt(s2d::Vec2(200, 40));
    harness_->advance(1.0);
    const s2d::Vec2 finger(200, 340);
    harness_->touchDown(finger);
    // At y 340 the finger is 300 points above the coin, so this move collects nothing.
    harness_->touchMove(finger);
    ASSERT_TRUE(coin->isTouchable());
    // Raising the floor by 300 brings the coin from y 40 to 340, right under the finger.
    floor_->setPosition(0, 300);
    harness_->touchMove(finger);
    harness_->touchUp(finger);
    EXPECT_FALSE(coin->isTouchable());
}

TEST_F(CoinSpriteTest, AnAmountCoinCreditsItsWholeAmountEvenZero) {
    const struct {
        int amount;
    } cases[] = {{500}, {0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        const BigInteger before = coins();
        // The longest curve: 1.0 s, then the 0.2 s pulse.
        for (double draw : {0.5, 0.25, 0.999}) draws_->push(draw);
        // The draws are queued beforehand because they shape this coin's curve.
        CoinSprite* coin = CoinSprite::create(s2d::Vec2(250, 100), kTarget, BigInteger(c.amount));
        EXPECT_FALSE(coin->isTouchable());
        floor_->addChild(coin);
        // At 1.1 s the coin has arrived but is still in its pulse; payment comes at the end, at
        // 1.2 s. The zero case must run the same course and clear itself away.
        harness_->advance(1.1);
        EXPECT_EQ(coins(), before);
        harness_->advance(0.1);
        EXPECT_EQ(coins(), before + c.amount);
        EXPECT_EQ(coinsLeft(), 0u);
    }
}

TEST_F(CoinSpriteTest, EnteringTheSceneAgainStartsNoSecondFlight) {
    const BigInteger perTap = AssetsCoin::getInstance()->getKowtowCoinNumber();
    const BigInteger before = coins();
    // The reference keeps the coin alive while it has no parent.
    s2d::RefPtr<CoinSprite> coin(dropAt(s2d::Vec2(200, 40)));
    harness_->advance(1.0);
    // Passing false keeps its running actions, so the first timeline continues after it is added
    // back and pays at 1.0 + 0.9 = 1.9 s.
    coin->removeFromParentAndCleanup(false);
    floor_->addChild(coin.get());
    harness_->advance(0.9);
    EXPECT_EQ(coins(), before + perTap);
    // A second flight begun on re-entry at 1.0 s would pay by 2.9 s; the clock now reaches 3.9 s.
    harness_->advance(2.0);
    EXPECT_EQ(coins(), before + perTap);
}

}  // namespace
