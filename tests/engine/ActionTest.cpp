/*
 * Runs actions on nodes in a harness with 10 ms frames and checks when they step, where they end
 * and what happens when they are stopped or paused. Each test makes its own harness, starts a
 * scene, hangs nodes on it and advances time by frames or seconds. Running an action only
 * registers it: its first step comes in the next frame, and that step counts the whole frame, so
 * expected positions can be worked out exactly. Two small interval actions write to a log, which
 * makes the engine's start, stop and step order visible.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "s2d/ActionEase.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionManager.h"
#include "s2d/ActionInterval.h"
#include "s2d/Director.h"
#include "s2d/Node.h"
#include "s2d/Scene.h"
#include "testkit/Harness.h"

namespace {

using namespace s2d;
using testkit::Harness;

// The scene keeps the node alive, so the plain pointer is good for as long as the node stays its
// child.
Node* addNode(Harness& h) {
    Node* n = Node::create();
    h.scene()->addChild(n);
    return n;
}

// Actions of no length must not use up frames: a zero delay or a zero move passes straight on, so
// the call behind it happens in the very first frame, just like a bare call.
TEST(ActionTest, NewlyRunActionMakesItsFirstStepOnTheNextFrame) {
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*(int*)> make;
    };
    const std::vector<Case> cases = {
        {"call-func", [](int* c) { return CallFunc::create([c] { ++*c; }); }},
        {"zero delay then call-func",
         [](int* c) { return Sequence::create(DelayTime::create(0.0f), CallFunc::create([c] { ++*c; })); }},
        {"zero move then call-func",
         [](int* c) { return Sequence::create(MoveBy::create(0.0f, Vec2(1, 0)), CallFunc::create([c] { ++*c; })); }},
    };
    for (const Case& c : cases) {
        Harness h;
        h.runScene();
        int calls = 0;
        addNode(h)->runAction(c.make(&calls));
        EXPECT_EQ(calls, 0) << c.name;
        h.advanceFrames(1);
        EXPECT_EQ(calls, 1) << c.name;
    }
}

TEST(ActionTest, ActionRunOnAnotherNodeDuringAFrameWaitsForTheNextFrame) {
    Harness h;
    h.runScene();
    Node* first = addNode(h);
    Node* later = addNode(h);
    // The long delays keep both nodes known to the action manager, which fixes their order: the
    // first node is stepped before the later one.
    first->runAction(DelayTime::create(10.0f));  // the first node's actions are stepped before the later's
    later->runAction(DelayTime::create(10.0f));
    h.advanceFrames(1);
    first->runAction(CallFunc::create([later] { later->runAction(MoveBy::create(0.1f, Vec2(100, 0))); }));
    h.advanceFrames(1);
    // The move was added in this frame before the later node's turn came, yet it must not step
    // until the next one. There its first 10 ms of 100 ms give 10 of 100 points.
    EXPECT_EQ(later->getPositionX(), 0.0f);
    h.advanceFrames(1);
    EXPECT_FLOAT_EQ(later->getPositionX(), 10.0f);
}

TEST(ActionTest, FirstStepOfATimedActionCountsTheWholeFrame) {
    Harness h;
    h.runScene();
    Node* n = addNode(h);
    n->runAction(MoveBy::create(0.1f, Vec2(100, 0)));
    h.advanceFrames(1);
    // 10 ms out of 100 ms is a tenth of the way; a first step of zero time would leave the node at
    // 0.
    EXPECT_FLOAT_EQ(n->getPositionX(), 10.0f);
}

TEST(ActionTest, SequencesCarryLeftoverTimeSoExactSumsHold) {
    Harness h;  // 10 ms frames divide every duration
    h.runScene();
    Node* coin = addNode(h);
    // A negative time means not credited yet.
    double creditedAt = -1;
    const double droppedAt = h.now();
    auto* flight = Sequence::create(MoveTo::create(0.35f, Vec2(36, 80)), DelayTime::create(0.1f), DelayTime::create(0.1f),
                                    CallFunc::create([&] { creditedAt = h.now(); }));
    // The flight starts only after 1.35 s, and until then nothing else holds it. Without this
    // reference it would be freed when the autorelease pool is emptied.
    flight->retain();
    coin->runAction(Sequence::create(FadeIn::create(0.3f), EaseSineOut::create(JumpTo::create(0.25f, Vec2(5, 5), 20, 1)),
                                     DelayTime::create(0.15f), DelayTime::create(0.65f),
                                     CallFunc::create([&] { coin->runAction(flight); })));
    // The coin's own steps take 0.3 + 0.25 + 0.15 + 0.65 = 1.35 s and the flight 0.35 + 0.1 + 0.1
    // = 0.55 s, 1.9 s together. One frame before that the credit must still be open.
    h.advance(1.89);
    EXPECT_LT(creditedAt, 0);
    h.advance(0.01);
    EXPECT_NEAR(creditedAt - droppedAt, 1.9, 1e-9);
    EXPECT_EQ(coin->getPosition(), Vec2(36, 80));
    flight->release();
}

TEST(ActionTest, LeftoverOfAFinishedChildMovesTheNextChildInTheSameFrame) {
    Harness h;
    h.runScene();
    Node* n = addNode(h);
    n->runAction(Sequence::create(DelayTime::create(0.015f), MoveBy::create(0.01f, Vec2(10, 0))));
    h.advanceFrames(2);  // 20 ms: the delay ends at 15 ms, 5 ms go to the move
    EXPECT_FLOAT_EQ(n->getPositionX(), 5.0f);
    // The move has 5 ms left and the frame brings 10; it stops on its target, and the finished
    // sequence is taken off the node.
    h.advanceFrames(1);
    EXPECT_FLOAT_EQ(n->getPositionX(), 10.0f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST(ActionTest, IntervalActionsEndExactlyOnTheirTargets) {
    struct Case {
        const char* name;
        std::function<Action*()> make;
        // The action is built only when its case runs; the check is asked after one second, by
        // when even the longest case, the 1.0 s fade, has ended.
        std::function<bool(Node*)> holds;
    };
    // Start values are position (10, 10), scale 1 and rotation 0. So relative actions end at an
    // offset: the bezier by (100, 0) at (110, 10), five moves by 1 at x = 15. The turn to 350
    // degrees ends at -10 because that way is shorter. Curves and jumps are compared with a small
    // tolerance.
    const std::vector<Case> cases = {
        {"move to", [] { return MoveTo::create(0.3f, Vec2(30, 40)); }, [](Node* n) { return n->getPosition() == Vec2(30, 40); }},
        {"move by and back", [] { auto* m = MoveBy::create(0.2f, Vec2(5, -5)); return Sequence::create(m, m->reverse()); },
         [](Node* n) { return n->getPosition() == Vec2(10, 10); }},
        {"scale to x/y", [] { return ScaleTo::create(0.4f, 1.0f, 0.6f); },
         [](Node* n) { return n->getScaleX() == 1.0f && n->getScaleY() == 0.6f; }},
        {"scale by", [] { return ScaleBy::create(0.2f, 3.0f); }, [](Node* n) { return n->getScaleX() == 3.0f; }},
        {"rotate to the short way", [] { return RotateTo::create(0.2f, 350.0f); },
         [](Node* n) { return n->getRotation() == -10.0f; }},
        {"rotate by", [] { return RotateBy::create(0.5f, -360.0f); }, [](Node* n) { return n->getRotation() == -360.0f; }},
        {"fade to", [] { return FadeTo::create(0.3f, 127); }, [](Node* n) { return n->getOpacity() == 127; }},
        {"fade out", [] { return FadeOut::create(0.3f); }, [](Node* n) { return n->getOpacity() == 0; }},
        {"jump to", [] { return JumpTo::create(0.25f, Vec2(50, 10), 30, 1); },
         [](Node* n) { return n->getPosition().fuzzyEquals(Vec2(50, 10), 1e-4f); }},
        {"bezier to", [] { return BezierTo::create(0.5f, {Vec2(0, 100), Vec2(100, 100), Vec2(100, 0)}); },
         [](Node* n) { return n->getPosition().fuzzyEquals(Vec2(100, 0), 1e-3f); }},
        {"bezier by", [] { return BezierBy::create(0.5f, {Vec2(0, 100), Vec2(100, 100), Vec2(100, 0)}); },
         [](Node* n) { return n->getPosition().fuzzyEquals(Vec2(110, 10), 1e-3f); }},
        {"cardinal spline by",
         [] {
             // The last control point is the offset of the end: (10, 10) plus (-10, 60) gives (0,
             // 70).
             auto* p = PointArray::create();
             for (Vec2 v : {Vec2(0, 0), Vec2(20, 30), Vec2(-10, 60)}) p->addControlPoint(v);
             return CardinalSplineBy::create(0.6f, p, -0.2f);
         },
         [](Node* n) { return n->getPosition().fuzzyEquals(Vec2(0, 70), 1e-3f); }},
        {"place", [] { return Place::create(Vec2(7, 8)); }, [](Node* n) { return n->getPosition() == Vec2(7, 8); }},
        {"hide", [] { return Hide::create(); }, [](Node* n) { return !n->isVisible(); }},
        {"blink keeps visibility", [] { return Blink::create(0.7f, 5); }, [](Node* n) { return n->isVisible(); }},
        {"orbit", [] { return OrbitCamera::create(0.25f, 1, 0, 0, 90, 0, 0); },
         [](Node* n) { return n->getOrbitAngleZ() == 90.0f; }},
        {"ease back out scale", [] { return EaseBackOut::create(ScaleTo::create(0.3f, 0.8f)); },
         [](Node* n) { return n->getScale() == 0.8f; }},
        {"ease back in-out scale", [] { return EaseBackInOut::create(ScaleTo::create(0.3f, 2.0f)); },
         [](Node* n) { return n->getScale() == 2.0f; }},
        {"ease sine in-out fade", [] { return EaseSineInOut::create(FadeTo::create(1.0f, 125)); },
         [](Node* n) { return n->getOpacity() == 125; }},
        {"spawn", [] { return Spawn::create(MoveTo::create(0.2f, Vec2(1, 1)), FadeOut::create(0.4f)); },
         [](Node* n) { return n->getPosition() == Vec2(1, 1) && n->getOpacity() == 0; }},
        {"repeat", [] { return Repeat::create(MoveBy::create(0.1f, Vec2(1, 0)), 5); },
         [](Node* n) { return n->getPositionX() == 15.0f; }},
    };
    for (const Case& c : cases) {
        Harness h;
        h.runScene();
        Node* n = addNode(h);
        // A start away from the origin tells moving to a point apart from moving by an offset.
        n->setPosition(10, 10);
        n->runAction(c.make());
        h.advance(1.0);
        EXPECT_TRUE(c.holds(n)) << c.name << ": " << Harness::describe(n);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u) << c.name;
    }
}

TEST(ActionTest, BackOutEasingOvershootsBeforeSettling) {
    Harness h;
    h.runScene();
    Node* n = addNode(h);
    // Growing from 0, a scale above 1 can only be an overshoot past the target.
    n->setScale(0.0f);
    n->runAction(EaseBackOut::create(ScaleTo::create(0.3f, 1.0f)));
    h.advance(0.2);
    EXPECT_GT(n->getScale(), 1.0f);
    h.advance(0.1);
    EXPECT_FLOAT_EQ(n->getScale(), 1.0f);
}

TEST(ActionTest, BlinkHidesForTheFirstHalfOfEachSlice) {
    Harness h;
    h.runScene();
    Node* n = addNode(h);
    n->runAction(Blink::create(1.0f, 5));  // 0.2 s per blink
    // Five blinks in 1 s make slices of 0.2 s, hidden up to 0.1 s and shown after it. This looks
    // at 0.05 s, the second check at 0.15 s.
    h.advance(0.05);
    EXPECT_FALSE(n->isVisible());
    h.advance(0.1);
    EXPECT_TRUE(n->isVisible());
}

TEST(ActionTest, RepeatForeverKeepsRunningUntilStopped) {
    Harness h;
    h.runScene();
    Node* n = addNode(h);
    n->runAction(RepeatForever::create(RotateBy::create(0.1f, 2.0f)));
    h.advance(1.0);
    // Ten rounds of 2 degrees fit into the second, and the action still counts as running
    // afterwards.
    EXPECT_FLOAT_EQ(n->getRotation(), 20.0f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

TEST(ActionTest, StoppingDropsPendingStepsAndTagsFindActions) {
    Harness h;
    h.runScene();
    Node* n = addNode(h);
    int calls = 0;
    Action* bounce = n->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })));
    bounce->setTag(10086);
    Action* other = n->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
    other->setTag(12011);
    EXPECT_EQ(n->getActionByTag(10086), bounce);
    // The move is stopped before any frame has passed, so the node must stay at exactly x = 0.
    n->stopActionByTag(12011);
    EXPECT_EQ(n->getActionByTag(12011), nullptr);
    h.advance(0.2);
    // At 0.2 s the delay of 0.5 s is still open, so its call is dropped and never comes, however
    // long time runs on.
    n->stopAllActions();
    h.advance(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(n->getPositionX(), 0.0f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST(ActionTest, CallFuncThatStopsAllActionsEndsItsOwnSequence) {
    Harness h;
    h.runScene();
    Node* n = addNode(h);
    int after = 0;
    // The first call stops the sequence it is part of; the second must not run, neither in this
    // frame nor in the next.
    n->runAction(Sequence::create(CallFunc::create([n] { n->stopAllActions(); }), CallFunc::create([&] { ++after; })));
    h.advanceFrames(2);
    EXPECT_EQ(after, 0);
}

// The game's own moves subclass the interval action; this one records what the engine calls.
class RecordingMove : public ActionInterval {
public:
    // The log is borrowed, so it has to outlive the last start or stop of the action and of its
    // copies.
    static RecordingMove* create(float d, std::vector<std::string>* log) {
        auto* a = new RecordingMove();
        a->initWithDuration(d);
        a->log_ = log;
        a->autorelease();
        return a;
    }
    RecordingMove* clone() const override { return create(duration_, log_); }
    // The action has no direction, so its reverse is simply another copy with the same duration
    // and log.
    RecordingMove* reverse() const override { return create(duration_, log_); }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        log_->push_back("start");
    }
    void stop() override {
        log_->push_back("stop");
        ActionInterval::stop();
    }
    void update(float t) override { lastT = t; }
    // The fraction passed to the latest update; -1 until the first one.
    float lastT = -1;

private:
    std::vector<std::string>* log_ = nullptr;
};

TEST(ActionTest, RepeatedCustomActionStartsAndStopsOnEveryPass) {
    Harness h;
    h.runScene();
    Node* n = addNode(h);
    std::vector<std::string> log;
    auto* move = RecordingMove::create(0.1f, &log);
    n->runAction(RepeatForever::create(Sequence::create(move, DelayTime::create(0.1f))));
    h.advance(0.4);
    // One pass is 0.1 s of move and 0.1 s of delay, so 0.4 s hold two full passes. The third
    // starts only with the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "stop", "start", "stop"}));
    h.advance(0.05);
    n->stopAllActions();
    EXPECT_EQ(log.back(), "stop") << "an early stop reaches the running child";
    // Four entries so far, then the start of the third pass and the stop forced in the middle of
    // it.
    EXPECT_EQ(log.size(), 6u);
}

TEST(ActionTest, CustomActionGetsElapsedFractionEachFrame) {
    Harness h;
    h.runScene();
    Node* n = addNode(h);
    std::vector<std::string> log;
    auto* move = RecordingMove::create(0.5f, &log);
    // The fraction is read after the action has ended and the manager has let go of it, so the
    // test holds a reference of its own.
    move->retain();
    n->runAction(move);
    h.advance(0.1);
    EXPECT_FLOAT_EQ(move->lastT, 0.2f);
    h.advance(0.4);
    EXPECT_FLOAT_EQ(move->lastT, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "stop"}));
    move->release();
}

TEST(ActionTest, RemoveSelfTakesTheNodeOutOfItsParent) {
    Harness h;
    h.runScene();
    Node* n = addNode(h);
    n->runAction(Sequence::create(DelayTime::create(0.2f), RemoveSelf::create()));
    h.advance(0.19);
    // The node is the scene's only child, so the count shows its removal without touching the
    // node, which may be gone by then.
    EXPECT_EQ(h.scene()->getChildrenCount(), 1u);
    h.advance(0.01);
    EXPECT_EQ(h.scene()->getChildrenCount(), 0u);
}

}  // namespace

namespace {

// Writes its name into the log at each step; runs `during` (once) at its next step.
class NamedStep : public ActionInterval {
public:
    static NamedStep* create(std::string name, std::string* log) {
        auto* step = new NamedStep();
        // With 100 s the step cannot end in the few frames of the test; it goes away only by being
        // stopped.
        step->initWithDuration(100.0f);
        step->name_ = std::move(name);
        step->log_ = log;
        step->autorelease();
        return step;
    }
    void update(float) override {
        *log_ += name_;
        // The hook is taken out before it is called, so it runs once, and it stays valid even if
        // the call puts a new one in its place.
        if (during) std::exchange(during, nullptr)();
    }
    NamedStep* clone() const override { return create(name_, log_); }
    NamedStep* reverse() const override { return nullptr; }
    std::function<void()> during;

private:
    std::string name_;
    std::string* log_ = nullptr;
};

// Targets step in the order they got their first action, however often they are paused and
// resumed; one resumed during a frame steps in it when it comes later than the one resuming it,
// and one removed and given a new action during the frame keeps its place.
TEST(ActionTest, TargetsKeepTheirOrderThroughPausesResumesAndRemovalsDuringAFrame) {
    Harness h;
    h.runScene();
    std::string log;
    Node* a = addNode(h);
    Node* b = addNode(h);
    Node* c = addNode(h);
    NamedStep* stepA = NamedStep::create("a", &log);
    NamedStep* stepC = NamedStep::create("c", &log);
    a->runAction(stepA);
    b->runAction(NamedStep::create("b", &log));
    c->runAction(stepC);
    // Runs one frame and returns the names written in it, in the order the targets stepped.
    auto frame = [&] {
        log.clear();
        h.advanceFrames(1);
        return log;
    };
    EXPECT_EQ(frame(), "abc");
    b->pause();
    // A paused target is skipped but keeps its place, so after the resume the order is abc again
    // and not acb.
    EXPECT_EQ(frame(), "ac");
    EXPECT_EQ(frame(), "ac");
    b->resume();
    EXPECT_EQ(frame(), "abc");

    // a resumes c (later: steps now) and c resumes a (earlier: waits for the next frame).
    c->pause();
    stepA->during = [c] { c->resume(); };
    EXPECT_EQ(frame(), "abc");
    a->pause();
    stepC->during = [a] { a->resume(); };
    // a's turn is already over when c resumes it, so it is missing here and back in front in the
    // next frame.
    EXPECT_EQ(frame(), "bc");
    EXPECT_EQ(frame(), "abc");

    // b's actions all end and b gets a new one during the frame: the new one waits a frame,
    // then b steps in its old place.
    stepA->during = [b, &log] {
        // a steps before b, so the old step is dropped before its turn and writes nothing in this
        // frame.
        b->stopAllActions();
        b->runAction(NamedStep::create("B", &log));
    };
    EXPECT_EQ(frame(), "ac");
    EXPECT_EQ(frame(), "aBc");
    // One action each for a, b and c; the step stopped on b no longer counts.
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 3u);

    // Removed between frames, a target starts again last.
    a->stopAllActions();
    // Here a is left without actions outside a frame, so its place is lost and it joins behind b
    // and c.
    a->runAction(NamedStep::create("A", &log));
    EXPECT_EQ(frame(), "BcA");
}

}  // namespace
