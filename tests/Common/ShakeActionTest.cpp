/*
 * Runs shake actions on nodes in a harness scene and checks where the nodes stand while shaking
 * and after it ends. Where exact offsets matter, a scripted random source is installed before time
 * advances, so the draws are known in advance. The other tests use positions that must hold
 * whatever is drawn: the starting point, or a band as wide as the strength.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Common/ShakeAction.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Node.h"
#include "s2d/Random.h"
#include "testkit/Harness.h"

namespace {

using namespace s2d;
using testkit::Harness;

Node* addNodeAt(Harness& h, const Vec2& p) {
    Node* n = Node::create();
    n->setPosition(p);
    h.scene()->addChild(n);
    return n;
}

TEST(ShakeActionTest, RandomRangeMapsTheLrand48DrawOntoTheInterval) {
    // A draw maps as low + draw × (high − low): 0.0 gives −4, 0.75 gives −4 + 0.75 × 8 = 2, and
    // 0.5 gives 10 + 0.5 × 10 = 15.
    ScopedRandomSource scripted(std::make_shared<ScriptedRandomSource>(std::vector<double>{0.0, 0.75, 0.5}));
    EXPECT_FLOAT_EQ(shakeRandomRange(-4, 4), -4.0f);
    EXPECT_FLOAT_EQ(shakeRandomRange(-4, 4), 2.0f);
    EXPECT_FLOAT_EQ(shakeRandomRange(10, 20), 15.0f);
}

TEST(ShakeActionTest, OffsetIsDrawnEachFrameXThenYAndScaledByTheElapsedFraction) {
    // Each frame uses two draws. With strength 10 the range is −10 to 10, so 0.75 gives +5 and
    // 0.25 gives −5; the next pair gives almost +10 and exactly −10. The second frame expects 50 +
    // 10 × 0.04 = 50.4, which holds only if offsets are taken from the starting position and not
    // added to the previous frame's.
    ScopedRandomSource scripted(std::make_shared<ScriptedRandomSource>(std::vector<double>{0.75, 0.25, 1.0 - 1e-12, 0.0}));
    Harness h;
    h.runScene();
    Node* n = addNodeAt(h, Vec2(50, 60));
    n->runAction(ShakeAction::create(0.5f, 10.0f));
    h.advanceFrames(1);  // t = 0.02: x + 5 × t, y − 5 × t
    EXPECT_NEAR(n->getPositionX(), 50.1f, 1e-4);
    EXPECT_NEAR(n->getPositionY(), 59.9f, 1e-4);
    h.advanceFrames(1);  // t = 0.04: up to the full bound in each axis, times t
    EXPECT_NEAR(n->getPositionX(), 50.4f, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 59.6f, 1e-3);
}

TEST(ShakeActionTest, StoppingHalfWayOrAtTheEndPutsTheNodeBackExactly) {
    Harness h;
    h.runScene();
    Node* early = addNodeAt(h, Vec2(33.3f, 44.4f));
    Node* full = addNodeAt(h, Vec2(-7, 8));
    early->runAction(ShakeAction::create(0.6f, 10.0f));
    full->runAction(ShakeAction::createWithStrength(0.6f, 3.0f, 5.0f));
    h.advance(0.3);
    early->stopAllActions();
    // Compared exactly, so the start must be stored and put back; undoing offsets by subtraction
    // could leave rounding errors.
    EXPECT_EQ(early->getPosition(), Vec2(33.3f, 44.4f));
    h.advance(0.3);
    EXPECT_EQ(full->getPosition(), Vec2(-7, 8));
    EXPECT_EQ(full->getNumberOfRunningActions(), 0u);
}

TEST(ShakeActionTest, ZeroStrengthLeavesTheNodeInPlace) {
    Harness h;
    h.runScene();
    Node* n = addNodeAt(h, Vec2(1, 2));
    n->runAction(ShakeAction::create(0.5f, 0.0f));
    for (int i = 0; i < 50; ++i) {
        h.advanceFrames(1);
        EXPECT_EQ(n->getPosition(), Vec2(1, 2));
    }
}

TEST(ShakeActionTest, ForeverRepeatedShakeTakesThePositionAnewEachPassAndNeverDrifts) {
    Harness h;
    h.runScene();
    Node* city = addNodeAt(h, Vec2(100, 100));
    // The callback moves x to 200 after each shake, so the second pass must start from 200; a
    // start kept from the first pass would pull the node back to 100.
    city->runAction(RepeatForever::create(
        Sequence::create(ShakeAction::create(0.3f, 3.0f), CallFunc::create([city] { city->setPositionX(200); }))));
    h.advance(0.3);
    EXPECT_EQ(city->getPosition(), Vec2(200, 100));
    h.advance(0.15);
    EXPECT_NEAR(city->getPositionX(), 200.0f, 3.0f);
    h.advance(0.15);
    EXPECT_EQ(city->getPosition(), Vec2(200, 100));
}

TEST(ShakeActionTest, CloneAndReverseShakeTheSameWay) {
    // The script is empty, so the draws all come out as the 0.0 given beside it, the low end of
    // each range: −2 in x and −3 in y.
    ScopedRandomSource scripted(std::make_shared<ScriptedRandomSource>(std::vector<double>{}, 0.0));
    Harness h;
    h.runScene();
    ShakeAction* shake = ShakeAction::createWithStrength(0.5f, 2.0f, 3.0f);
    for (ShakeAction* copy : {shake->clone(), shake->reverse()}) {
        ASSERT_NE(copy, nullptr);
        EXPECT_FLOAT_EQ(copy->getDuration(), 0.5f);
        addNodeAt(h, Vec2(0, 0))->runAction(copy);
    }
    // Stops one step short of the end, at 0.49 / 0.5 = 0.98, because a finished shake would have
    // put the nodes back at zero.
    h.advance(0.49);
    for (Node* n : h.scene()->getChildren()) {
        EXPECT_NEAR(n->getPositionX(), -2.0f * 0.98f, 1e-4);
        EXPECT_NEAR(n->getPositionY(), -3.0f * 0.98f, 1e-4);
    }
}

}  // namespace
