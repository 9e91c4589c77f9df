/*
 * Checks a busy indicator made of a spinning wheel and a veil that dims the screen behind it. The
 * indicator places the veil in its own parent, as a sibling drawn beneath it, so the veil's size
 * and lifetime follow from the moment the indicator is added. Starting and stopping switch the
 * wheel and fade the veil, and the harness advances time so that the tests can look at the fade
 * midway.
 */
#include <gtest/gtest.h>

#include "Common/ActivityIndicator.h"
#include "s2d/Animation.h"
#include "s2d/Layer.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

namespace {

using namespace s2d;
using testkit::Harness;
using testkit::ScopedPlaceholderFrames;

class ActivityIndicatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen_ = Layer::create();
        // The size must be set before the indicator is added, because the veil copies it then and
        // does not follow later changes.
        screen_->setContentSize(Size(600, 800));
        screen_->addChild(Node::create());  // an earlier child the veil lies above
        scene_->addChild(screen_);
        indicator_ = ActivityIndicator::create();
        screen_->addChild(indicator_, 1000);
        indicator_->setPosition(Vec2(300, 400));
    }
    // Members are initialised in the order of declaration, and scene_ takes its value from
    // harness_, so harness_ must stay above it.
    Harness harness_{Size(640, 960)};
    ScopedPlaceholderFrames frames_;
    Scene* scene_ = harness_.runScene();
    Layer* screen_ = nullptr;
    ActivityIndicator* indicator_ = nullptr;
};

TEST_F(ActivityIndicatorTest, VeilCoversTheParentBelowTheIndicatorAndPositionMovesOnlyTheWheel) {
    LayerColor* veil = indicator_->getVeil();
    EXPECT_EQ(veil->getParent(), screen_);
    EXPECT_EQ(veil->getContentSize(), Size(600, 800));
    EXPECT_EQ(veil->getPosition(), Vec2::ZERO);
    EXPECT_EQ(veil->getOpacity(), 0);
    const auto& children = screen_->getChildren();
    EXPECT_EQ(children.getIndex(veil), 1);
    EXPECT_EQ(children.getIndex(indicator_), 2);
    // Setting the position in SetUp moved the wheel, not the indicator, which stays at the origin.
    EXPECT_EQ(indicator_->getPosition(), Vec2::ZERO);
    EXPECT_EQ(indicator_->getSpinner()->getPosition(), Vec2(300, 400));
    EXPECT_FALSE(indicator_->getSpinner()->isVisible());
    // A parent resized later keeps the old veil size.
    screen_->setContentSize(Size(100, 100));
    EXPECT_EQ(veil->getContentSize(), Size(600, 800));
}

TEST_F(ActivityIndicatorTest, StartAndStopSwitchOnceAndFadeTheVeil) {
    ASSERT_NE(AnimationCache::getInstance()->getAnimation(ActivityIndicatorAnimationName), nullptr);
    EXPECT_FLOAT_EQ(AnimationCache::getInstance()->getAnimation(ActivityIndicatorAnimationName)->getDuration(), 0.6f);
    indicator_->startAnimating();
    // A second start must not stack another animation on the wheel, hence one running action.
    indicator_->startAnimating();
    EXPECT_EQ(indicator_->getSpinner()->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(indicator_->getSpinner()->isVisible());
    harness_.advance(0.3);
    EXPECT_EQ(indicator_->getVeil()->getOpacity(), 127);
    // The eleventh frame starts after ten delays, at 0.5 s, so a frame lasts 0.05 s and the 0.6 s
    // cycle holds twelve.
    harness_.advance(0.22);  // 0.52 s: the eleventh frame shows from 0.5 s
    EXPECT_EQ(indicator_->getSpinner()->getSpriteFrameName(), "activityindicator_11.gif");
    indicator_->stopAnimating();
    EXPECT_FALSE(indicator_->getSpinner()->isVisible());
    EXPECT_EQ(indicator_->getSpinner()->getNumberOfRunningActions(), 0u);
    harness_.advance(0.3);
    EXPECT_EQ(indicator_->getVeil()->getOpacity(), 0);
    indicator_->stopAnimating();
    EXPECT_FALSE(indicator_->isAnimating());
}

TEST_F(ActivityIndicatorTest, WithoutHidingTheStoppedWheelStaysVisibleAndStill) {
    indicator_->setHidesWhenStopped(false);
    indicator_->startAnimating();
    harness_.advance(0.2);
    indicator_->stopAnimating();
    // The name is taken after stopping, so an unchanged name 0.3 s later shows that the wheel
    // stands still.
    const std::string frame = indicator_->getSpinner()->getSpriteFrameName();
    harness_.advance(0.3);
    EXPECT_TRUE(indicator_->getSpinner()->isVisible());
    EXPECT_EQ(indicator_->getSpinner()->getSpriteFrameName(), frame);
    EXPECT_EQ(indicator_->getVeil()->getOpacity(), 0);
}

TEST_F(ActivityIndicatorTest, VeilStaysInTheParentAfterTheIndicatorIsGone) {
    LayerColor* veil = indicator_->getVeil();
    indicator_->removeFromParent();
    harness_.advanceFrames(1);
    // The veil belongs to the parent, so removing the indicator does not take it along.
    EXPECT_EQ(veil->getParent(), screen_);
}

}  // namespace
