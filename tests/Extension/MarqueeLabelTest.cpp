/*
 * Runs MarqueeLabel in a live scene on simulated time and checks where its row of labels stands,
 * how the labels are laid out and which caller errors are refused. The expected figures rest on a
 * window 240 points wide and a speed of 80 points a second at factor 1. Row positions count from
 * the window's centre, so 120 is its right edge.
 */
#include <gtest/gtest.h>

#include "Extension/MarqueeLabel/MarqueeLabel.h"
#include "s2d/Assert.h"
#include "s2d/Log.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

namespace {

using namespace s2d;
using testkit::Harness;
using testkit::ScopedPlaceholderFrames;

// System-font ASCII letters of size 20 are 10 points wide.
Label* labelOfWidth(int width) { return Label::createWithSystemFont(std::string(width / 10, 'a'), "", 20); }

class MarqueeLabelTest : public ::testing::Test {
protected:
    MarqueeLabel* addMarquee(float speedFactor, const std::vector<Label*>& labels) {
        MarqueeLabel* marquee = MarqueeLabel::create(Size(240, 30), speedFactor, labels);
        scene_->addChild(marquee);
        return marquee;
    }
    // Must stay above scene_, whose initialiser calls it; members are built in the order of their
    // declaration.
    Harness harness_;
    ScopedPlaceholderFrames frames_{{{MarqueeLabel::kMaskFrame, Size(120, 30)}}};
    Scene* scene_ = harness_.runScene();
};

TEST_F(MarqueeLabelTest, PassTakesRowPlusWindowOverTheSpeed) {
    struct Case {
        float factor;
        double quarter;  // a quarter of the pass, seconds
    };
    // The row is 160 and the window 240, so a pass covers 400 points: 400 / 80 = 5 s at factor 1,
    // 2.5 s at factor 2. Each quarter moves the row 100 points left.
    for (const Case c : {Case{1.0f, 1.25}, Case{2.0f, 0.625}}) {
        MarqueeLabel* marquee = addMarquee(c.factor, {labelOfWidth(100), labelOfWidth(60)});
        Node* row = marquee->getRow();
        EXPECT_FLOAT_EQ(row->getPositionX(), 120);  // left edge at the window's right edge
        harness_.advance(c.quarter);
        EXPECT_NEAR(row->getPositionX(), 20, 0.01) << c.factor;
        harness_.advance(c.quarter * 2);
        EXPECT_NEAR(row->getPositionX(), -180, 0.01) << c.factor;
        harness_.advance(c.quarter);  // one pass: back at the start
        EXPECT_NEAR(row->getPositionX(), 120, 0.01) << c.factor;
        marquee->removeFromParent();
    }
}

TEST_F(MarqueeLabelTest, LabelsLieSideBySideAtTheirScaledWidths) {
    Label* first = labelOfWidth(100);
    Label* second = labelOfWidth(50);
    second->setScale(2);
    Label* third = labelOfWidth(10);
    MarqueeLabel* marquee = addMarquee(1, {first, second, third});
    EXPECT_EQ(first->getPosition(), Vec2(0, 0));
    EXPECT_EQ(second->getPosition(), Vec2(100, 0));
    // The second label counts with its scaled width, 50 * 2 = 100, so the third starts at 100 +
    // 100.
    EXPECT_EQ(third->getPosition(), Vec2(200, 0));
    EXPECT_EQ(marquee->getRow()->getContentSize(), Size(210, 48));
    // The window: the mask scaled to the marquee's width, centred in it.
    ClippingNode* clip = marquee->getClipper();
    EXPECT_EQ(clip->getPosition(), Vec2(120, 15));
    // The marquee is 240 wide and the mask frame 120, which gives 240 / 120 = 2.
    EXPECT_FLOAT_EQ(clip->getStencil()->getScale(), 2);
    EXPECT_EQ(clip->getAlphaThreshold(), 0);
}

TEST_F(MarqueeLabelTest, NewTextsRestartFromTheRightEdgeAndTakeLonger) {
    Label* label = labelOfWidth(160);
    MarqueeLabel* marquee = addMarquee(1, {label});
    harness_.advance(2.0);
    marquee->setStrings({std::string(32, 'b')});  // 320 wide
    // Two seconds had moved the row to 120 - 160 = -40; the new text must not carry on from there.
    EXPECT_FLOAT_EQ(marquee->getRow()->getPositionX(), 120);
    EXPECT_EQ(marquee->getRow()->getContentSize().width, 320);
    harness_.advance(5.0);  // (320 + 240) / 80 = 7 s a pass
    // The old text's pass took 400 / 80 = 5 s, so a duration left unchanged would show here as a
    // row in the wrong place.
    EXPECT_NEAR(marquee->getRow()->getPositionX(), 120 - 400, 0.01);
}

TEST_F(MarqueeLabelTest, CallerErrorsAreRefused) {
    ScopedLogCapture capture;
    // Failed checks have to be reported without stopping the run, since the test reads each report
    // afterwards.
    ScopedAssertionMode mode(false);
    clearLastAssertionReport();
    EXPECT_EQ(MarqueeLabel::create(Size(100, 20), 1, {}), nullptr);
    EXPECT_EQ(lastAssertionReport()->condition, "labels.size() > 0");
    MarqueeLabel* marquee = addMarquee(1, {labelOfWidth(10)});
    marquee->setStrings({"a", "b"});
    EXPECT_EQ(lastAssertionReport()->condition, "contents.size() == m_displayLabels.size()");
    EXPECT_EQ(marquee->getLabels().at(0)->getString(), "a");
}

}  // namespace
