/*
 * Puts toasts in a 640 by 960 scene and moves the time on by hand to check where the box stands,
 * how it fades and when it leaves the scene.
 */
#include <gtest/gtest.h>

#include "Common/GameScale.h"
#include "Common/TqToast.h"
#include "s2d/Label.h"
#include "s2d/Scale9Sprite.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

namespace {

using namespace s2d;
using testkit::Harness;
using testkit::ScopedPlaceholderFrames;

TEST(TqToastTest, FiveSecondToastIsOpaqueFromOneToFourSecondsAndThenGone) {
    Harness harness(Size(640, 960));
    ScopedPlaceholderFrames frames;
    Scene* scene = harness.runScene();
    TqToast::showToast(scene, "已保存", 5.0f);
    auto* box = harness.findFirst<Scale9Sprite>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPosition(), Vec2(320, 130));
    EXPECT_EQ(box->getLocalZOrder(), TqToast::kZOrder);
    auto* label = harness.findFirst<Label>(box);
    ASSERT_NE(label, nullptr);
    // The label is centred in a box 10 larger both ways, which leaves a margin of 5 on each side.
    EXPECT_EQ(box->getContentSize(), label->getContentSize() + Size(10, 10));
    EXPECT_EQ(label->getPosition(), Vec2(box->getContentSize().width / 2, box->getContentSize().height / 2));
    const double checks[] = {1.0, 2.5, 4.0};
    double at = 0;
    for (double t : checks) {
        // advance takes a step, not a point in time, so the last check's time is taken off: the
        // steps are 1.0, 1.5 and 1.5.
        harness.advance(t - at);
        at = t;
        EXPECT_EQ(box->getOpacity(), 255) << t;
        EXPECT_EQ(label->getOpacity(), 255) << t;
    }
    // At 4.5 seconds the box is part way through its fade; at 5.0 it has left the scene, so box
    // and label are not read after that.
    harness.advance(0.5);
    EXPECT_LT(box->getOpacity(), 255);
    EXPECT_GT(box->getOpacity(), 0);
    harness.advance(0.5);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST(TqToastTest, LabelSizeFollowsTheImageScale) {
    Harness harness(Size(640, 960));
    ScopedPlaceholderFrames frames;
    Scene* scene = harness.runScene();
    const float saved = g_IMAGE_SCALE;
    g_IMAGE_SCALE = 2.0f;
    TqToast::showToast(scene, "ab", 1.0f);
    // The scale goes back before the label is looked at, so its size must have been settled when
    // the toast was made: 70 at a scale of 2.
    g_IMAGE_SCALE = saved;
    auto* label = harness.findFirst<Label>();
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 70);
    EXPECT_EQ(label->getSystemFontName(), "Arial");
}

}  // namespace
