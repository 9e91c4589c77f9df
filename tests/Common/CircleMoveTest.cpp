/*
 * Runs the circle action on a node frame by frame and compares the node's position with the sine
 * and cosine of the expected angle. The turn starts above the centre and moves clockwise, by a
 * fixed angle per frame rather than by elapsed time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Common/CircleMove.h"
#include "s2d/ActionInterval.h"
#include "s2d/Director.h"
#include "s2d/Node.h"
#include "testkit/Harness.h"

namespace {

using namespace s2d;
using testkit::Harness;

constexpr float kPi = 3.14159265f;
const Vec2 kCentre(100, 200);

Node* addNode(Harness& h) {
    Node* n = Node::create();
    h.scene()->addChild(n);
    return n;
}

TEST(CircleMoveTest, HalfSecondTurnAtSixtyFramesStepsATwoPiThirtiethAndIsBackOnTopAfterThirty) {
    Harness h(Size(640, 960), Harness::kStep60fps);
    h.runScene();
    Node* n = addNode(h);
    n->runAction(CircleMove::create(0.5f, kCentre, 43.0f));
    h.advanceFrames(1);
    // Half a second at 60 frames is 30 steps, so one step is 12 degrees.
    const float step = 2 * kPi / 30;
    EXPECT_NEAR(n->getPositionX(), kCentre.x + 43 * std::sin(step), 1e-3);
    EXPECT_NEAR(n->getPositionY(), kCentre.y + 43 * std::cos(step), 1e-3);
    // Eight steps make 96 degrees: x is about 42.8 right of the centre and y about 4.5 below it.
    h.advanceFrames(7);  // a quarter turn and one step: right of the centre, below its height
    EXPECT_GT(n->getPositionX(), kCentre.x + 42);
    EXPECT_LT(n->getPositionY(), kCentre.y);
    h.advanceFrames(22);
    EXPECT_NEAR(n->getPositionX(), kCentre.x, 1e-2);
    EXPECT_NEAR(n->getPositionY(), kCentre.y + 43, 1e-2);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST(CircleMoveTest, RepeatedTurnGoesOnFromWhereItStopped) {
    Harness h;  // 10 ms frames: 50 steps of 2π/30 per 0.5 s run
    h.runScene();
    Node* n = addNode(h);
    n->runAction(RepeatForever::create(CircleMove::create(0.5f, kCentre, 10.0f)));
    h.advanceFrames(51);
    // 51 steps are 612 degrees, one full turn plus 252. An action that began again at the top on
    // its second run would stand at 12 degrees instead.
    const float angle = 51 * (2 * kPi / 30);
    EXPECT_NEAR(n->getPositionX(), kCentre.x + 10 * std::sin(angle), 1e-3);
    EXPECT_NEAR(n->getPositionY(), kCentre.y + 10 * std::cos(angle), 1e-3);
}

TEST(CircleMoveTest, ZeroRadiusStaysOnTheCentre) {
    Harness h(Size(640, 960), Harness::kStep60fps);
    h.runScene();
    Node* n = addNode(h);
    n->runAction(CircleMove::create(0.5f, kCentre, 0.0f));
    for (int i = 0; i < 30; ++i) {
        h.advanceFrames(1);
        EXPECT_EQ(n->getPosition(), kCentre);
    }
}

TEST(CircleMoveTest, NegativeDurationBuildsNothing) { EXPECT_EQ(CircleMove::create(-1.0f, kCentre, 5.0f), nullptr); }

}  // namespace
