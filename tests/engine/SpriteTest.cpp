/*
 * Checks sprites and what is built on them: nine-slice panels, progress bars, frame animations and
 * the actions that drive them. Pictures come from placeholder frames with sizes given by the test,
 * so no image files are needed and expected sizes are known exactly. Tests of actions also run a
 * scene, add the node to it and advance the harness clock before reading the node's state. A
 * Harness is set up first in each test, ahead of the objects it works with.
 */
#include <gtest/gtest.h>

#include "s2d/ActionProgressTimer.h"
#include "s2d/Animate.h"
#include "s2d/Animation.h"
#include "s2d/Log.h"
#include "s2d/ProgressTimer.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"
#include "s2d/SpriteFrameCache.h"
#include "s2d/TextureCache.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

namespace {

using namespace s2d;
using testkit::Harness;
using testkit::ScopedPlaceholderFrames;

TEST(SpriteTest, PlaceholderSpriteHasTheConfiguredSizeAndAScaledBoundingBox) {
    Harness harness;
    // Names listed here get their own size; other names still give a frame, of 100 by 100.
    ScopedPlaceholderFrames frames({{"ui_bar.png", Size(80, 40)}});
    Sprite* sprite = Sprite::createWithSpriteFrameName("ui_bar.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(80, 40));
    EXPECT_EQ(sprite->getSpriteFrameName(), "ui_bar.png");
    sprite->setPosition(100, 50);
    sprite->setScale(0.5f, 2.0f);
    // Centre anchor: the box is centred on the position.
    EXPECT_EQ(sprite->getBoundingBox(), Rect(80, 10, 40, 80));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("other.png")->getContentSize(), Size(100, 100));
}

TEST(SpriteTest, UnknownFrameWithoutPlaceholdersLogsAndGivesNull) {
    Harness harness;
    ScopedLogCapture capture;
    // The mode lives in the shared cache, so it is switched off explicitly and does not depend on
    // what ran before.
    SpriteFrameCache::getInstance()->setPlaceholderMode(false);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nope"), nullptr);
    EXPECT_TRUE(capture.sink().contains("Invalid spriteFrameName: nope"));
}

TEST(SpriteTest, SettingAFrameTakesItsSizeAndEmptySpritesHaveNone) {
    Harness harness;
    ScopedPlaceholderFrames frames({{"a.png", Size(10, 20)}, {"b.png", Size(30, 5)}});
    Sprite* sprite = Sprite::createWithSpriteFrameName("a.png");
    sprite->setSpriteFrame("b.png");
    EXPECT_EQ(sprite->getContentSize(), Size(30, 5));
    EXPECT_EQ(sprite->getSpriteFrameName(), "b.png");
    EXPECT_TRUE(sprite->isFrameDisplayed(SpriteFrameCache::getInstance()->getSpriteFrameByName("b.png")));

    Sprite* empty = Sprite::create();
    EXPECT_EQ(empty->getContentSize(), Size::ZERO);
    EXPECT_EQ(empty->getTexture(), nullptr);
    // The content size follows the rect even though the sprite has no texture.
    empty->setTextureRect(Rect(0, 0, 64, 32));
    EXPECT_EQ(empty->getContentSize(), Size(64, 32));

    sprite->setFlippedX(true);
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_FALSE(sprite->isFlippedY());
}

TEST(SpriteTest, MissingImageFileGivesAPlaceholderOnlyInPlaceholderMode) {
    Harness harness;
    {
        // Placeholder mode covers image files as well as frame names; the size is looked up by the
        // file name.
        ScopedPlaceholderFrames frames({{"luolibackground2.jpg", Size(640, 1136)}});
        Sprite* sprite = Sprite::create("luolibackground2.jpg");
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size(640, 1136));
    }
    // Without this, the second create could be answered by a texture cached under the same file
    // name during the first.
    TextureCache::getInstance()->removeAllTextures();
    SpriteFrameCache::getInstance()->setPlaceholderMode(false);
    ScopedLogCapture capture;
    EXPECT_EQ(Sprite::create("luolibackground2.jpg"), nullptr);
}

TEST(Scale9SpriteTest, KeepsInsetsAndTakesAnySize) {
    Harness harness;
    ScopedPlaceholderFrames frames({{"panel.png", Size(90, 60)}});
    // The insets reach beyond the 90 by 60 picture, since 74 + 73 = 147 in height. They are kept
    // as given, neither clamped nor refused.
    Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrameName("panel.png", Rect(23, 74, 28, 73));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), Size(90, 60));
    EXPECT_EQ(panel->getCapInsets(), Rect(23, 74, 28, 73));
    // Resizing changes the preferred size, while the original size stays that of the picture.
    panel->setContentSize(Size(546, 396));
    EXPECT_EQ(panel->getPreferredSize(), Size(546, 396));
    EXPECT_EQ(panel->getOriginalSize(), Size(90, 60));
    // Slices and children fade with the panel.
    Node* child = Node::create();
    panel->addChild(child);
    panel->setOpacity(100);
    // The child was given no opacity of its own; the 100 comes down from the panel.
    EXPECT_EQ(child->getDisplayedOpacity(), 100);
    // Without given insets the middle third is taken in both directions: 100 / 3 from the edge and
    // 100 / 3 wide for a picture of 100 by 100.
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("plain.png")->getCapInsets(), Rect(100.0f / 3, 100.0f / 3, 100.0f / 3, 100.0f / 3));
}

TEST(ProgressTimerTest, TakesItsSpritesSizeAndClampsThePercentage) {
    Harness harness;
    ScopedPlaceholderFrames frames({{"bar.png", Size(200, 16)}});
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithSpriteFrameName("bar.png"));
    bar->setType(ProgressTimer::Type::BAR);
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    EXPECT_EQ(bar->getContentSize(), Size(200, 16));
    // Values below the range are raised to 0 and values above it cut to 100; those between pass
    // unchanged, fractions included.
    const std::pair<float, float> cases[] = {{-5, 0}, {42.5f, 42.5f}, {130, 100}};
    for (const auto& [given, kept] : cases) {
        bar->setPercentage(given);
        EXPECT_FLOAT_EQ(bar->getPercentage(), kept);
    }
}

TEST(AnimationCacheTest, KeyIsReplacedAndMissingKeyIsNull) {
    Harness harness;
    ScopedPlaceholderFrames frames;
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    Animation* first = Animation::createWithSpriteFrames(
        {cache->getSpriteFrameByName("f1.png"), cache->getSpriteFrameByName("f2.png")}, 0.05f);
    Animation* second = Animation::createWithSpriteFrames({cache->getSpriteFrameByName("f1.png")}, 0.1f);
    AnimationCache* animations = AnimationCache::getInstance();
    animations->addAnimation(first, "spin");
    // The duration is that of the whole animation: two frames of 0.05 seconds. The second
    // animation lasts 0.1 seconds as well, with one frame, so the replacement is checked by
    // pointer and not by duration.
    EXPECT_FLOAT_EQ(animations->getAnimation("spin")->getDuration(), 0.1f);
    animations->addAnimation(second, "spin");
    EXPECT_EQ(animations->getAnimation("spin"), second);
    EXPECT_EQ(animations->getAnimation("nothing"), nullptr);
    // This also keeps the shared animation cache from carrying the key into later tests.
    animations->removeAnimation("spin");
    EXPECT_EQ(animations->getAnimation("spin"), nullptr);
}

}  // namespace

namespace {

using namespace s2d;
using testkit::Harness;
using testkit::ScopedPlaceholderFrames;

TEST(AnimateTest, StepsThroughTheFramesAndRestoresOrKeepsByTheAnimationsFlag) {
    for (const bool restore : {true, false}) {
        // Both rounds start with a fresh harness and scene, so the second does not see the figure
        // or clock of the first.
        Harness harness;
        ScopedPlaceholderFrames frames;
        Scene* scene = harness.runScene();
        SpriteFrameCache* cache = SpriteFrameCache::getInstance();
        Animation* animation = Animation::createWithSpriteFrames(
            {cache->getSpriteFrameByName("f1.png"), cache->getSpriteFrameByName("f2.png"),
             cache->getSpriteFrameByName("f3.png")},
            0.1f);
        animation->setRestoreOriginalFrame(restore);
        Sprite* figure = Sprite::createWithSpriteFrameName("idle.png");
        scene->addChild(figure);
        figure->runAction(Animate::create(animation));
        // The steps add up to 0.05, 0.15 and 0.25 seconds, the middle of each frame's 0.1 seconds.
        // Sampling at the changes, 0.1 and 0.2, would let rounding decide which frame shows.
        const std::pair<double, const char*> shown[] = {{0.05, "f1.png"}, {0.1, "f2.png"}, {0.1, "f3.png"}};
        for (const auto& [step, frame] : shown) {
            harness.advance(step);
            EXPECT_EQ(figure->getSpriteFrameName(), frame) << restore;
        }
        // At 0.35 seconds the animation of 0.3 is over: the action has left the figure, and the
        // flag decides whether idle.png returns or the last frame stays.
        harness.advance(0.1);
        EXPECT_EQ(figure->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(figure->getSpriteFrameName(), restore ? "idle.png" : "f3.png");
    }
}

TEST(ProgressActionTest, ProgressMovesThePercentageOverTheDuration) {
    Harness harness;
    ScopedPlaceholderFrames frames;
    Scene* scene = harness.runScene();
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithSpriteFrameName("bar.png"));
    bar->setPercentage(20);
    scene->addChild(bar);
    // Starts from the bar's current percentage. Half way through, at 0.15 seconds, it stands at 20
    // + 60 / 2 = 50; the tolerance of 2.5 points allows for 0.0125 seconds of stepping error.
    bar->runAction(ProgressTo::create(0.3f, 80));
    harness.advance(0.15);
    EXPECT_NEAR(bar->getPercentage(), 50, 2.5);
    harness.advance(0.2);
    // 0.35 seconds have passed, more than the 0.3 of the action. The value ends on the target and
    // does not run on to 90.
    EXPECT_FLOAT_EQ(bar->getPercentage(), 80);
    // Brings its own starting value of 100, so the 80 left by the action before plays no part.
    bar->runAction(ProgressFromTo::create(0.2f, 100, 0));
    harness.advance(0.25);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0);
}

}  // namespace
