/*
 * Checks when a node's timers, actions and touch listeners run as the node and its scene enter,
 * leave, pause and come back. A probe node counts its own callbacks, and a shared helper zeroes
 * the counts, runs two frames and taps, so a check sees just that stretch. Counting nodes and
 * scenes record enter, exit and destruction instead. The director holds a switch of scenes back
 * until the next frame, so tests run a frame between asking for it and checking it.
 */
#include <gtest/gtest.h>

#include <string>

#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Director.h"
#include "s2d/EventDispatcher.h"
#include "s2d/Node.h"
#include "s2d/Scene.h"
#include "testkit/Harness.h"

namespace {

using namespace s2d;
using testkit::Harness;

// A node with a timer, a per-frame action and a touch listener covering the window.
class Probe : public Node {
public:
    bool init() override {
        setContentSize(Size(640, 960));
        schedule([this](float) { ++timerFires; }, 0.0f, "probe");
        runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.0f), CallFunc::create([this] { ++actionSteps; }))));
        auto* listener = EventListenerTouchOneByOne::create();
        // Returning false leaves the touch unclaimed, so it is counted once per tap and stays free
        // for listeners further back.
        listener->onTouchBegan = [this](Touch*, Event*) { ++touches; return false; };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
        return true;
    }
    void reset() { timerFires = actionSteps = touches = 0; }
    bool ranAll() const { return timerFires > 0 && actionSteps > 0 && touches > 0; }
    bool ranNone() const { return timerFires == 0 && actionSteps == 0 && touches == 0; }
    int timerFires = 0;
    int actionSteps = 0;
    int touches = 0;
};

void exercise(Harness& h, Probe* p) {
    p->reset();
    h.advanceFrames(2);
    h.tap(Vec2(10, 10));
}

TEST(LifecycleTest, TimersActionsAndListenersRunExactlyWhileTheNodeIsRunning) {
    Harness h;
    Scene* base = h.runScene();
    // The test holds its own reference, because the probe spends frames without a parent, before
    // it is added and after it is removed.
    RefPtr<Probe> p(s2d::create<Probe>());

    exercise(h, p.get());
    EXPECT_TRUE(p->ranNone()) << "a node in no scene does nothing";

    base->addChild(p.get());
    exercise(h, p.get());
    EXPECT_TRUE(p->ranAll()) << "added under the running scene";

    Director::getInstance()->pushScene(Scene::create());
    // The push takes effect in the first of these frames, and the probe must already be silent in
    // it, so the switch has to come before timers and actions.
    exercise(h, p.get());
    EXPECT_TRUE(p->ranNone()) << "under a pushed scene";

    Director::getInstance()->popScene();
    h.advanceFrames(1);
    exercise(h, p.get());
    EXPECT_TRUE(p->ranAll()) << "entered again after the pop";

    p->pause();
    exercise(h, p.get());
    EXPECT_TRUE(p->ranNone()) << "paused";
    // Resumed first, so the silence checked after the removal comes from leaving the scene and not
    // from the pause.
    p->resume();

    // Passing false keeps the timers and actions instead of clearing them, so what stops them is
    // the exit alone.
    p->removeFromParentAndCleanup(false);
    exercise(h, p.get());
    EXPECT_TRUE(p->ranNone()) << "removed";
}

TEST(LifecycleTest, EnterStepRunByHandMakesAParentlessNodeRun) {
    Harness h;
    h.runScene();
    RefPtr<Probe> p(s2d::create<Probe>());
    p->onEnter();
    p->reset();
    h.advanceFrames(2);
    EXPECT_GT(p->timerFires, 0);
    EXPECT_GT(p->actionSteps, 0);
    EXPECT_EQ(p->touches, 0);  // not in the running scene: no touches
    p->onExit();
}

TEST(LifecycleTest, EntryResumesANodePausedOnPurpose) {
    Harness h;
    Scene* base = h.runScene();
    auto* p = s2d::create<Probe>();
    base->addChild(p);
    // This pause is lost: when the pop brings the scene back, entering resumes the node whoever
    // paused it.
    p->pause();
    Director::getInstance()->pushScene(Scene::create());
    // The push needs a frame of its own, so that base really exits before the pop brings it in
    // again.
    h.advanceFrames(1);
    Director::getInstance()->popScene();
    h.advanceFrames(1);
    exercise(h, p);
    EXPECT_TRUE(p->ranAll());
}

class CountingNode : public Node {
public:
    void onEnter() override {
        Node::onEnter();
        ++enters;
    }
    void onExit() override {
        Node::onExit();
        ++exits;
    }
    int enters = 0;
    int exits = 0;
};

TEST(LifecycleTest, AddAndRemoveUnderARunningParentRunEnterAndExitOnTheWholeSubtree) {
    Harness h;
    Scene* base = h.runScene();
    auto* parent = s2d::create<CountingNode>();
    auto* child = s2d::create<CountingNode>();
    parent->addChild(child);
    EXPECT_EQ(child->enters, 0);
    base->addChild(parent);
    EXPECT_EQ(parent->enters, 1);
    EXPECT_EQ(child->enters, 1);
    EXPECT_TRUE(child->isRunning());
    // Keeps parent, and through it child, alive so that their counters can be read after the
    // removal.
    RefPtr<CountingNode> keep(parent);
    parent->removeFromParent();
    EXPECT_EQ(parent->exits, 1);
    EXPECT_EQ(child->exits, 1);
    EXPECT_FALSE(child->isRunning());
}

class CountingScene : public Scene {
public:
    static CountingScene* create(int* destroyed) {
        auto* s = s2d::create<CountingScene>();
        // The counter must outlive the scene, because the destructor writes through this pointer;
        // null turns the count off.
        s->destroyed_ = destroyed;
        return s;
    }
    ~CountingScene() override {
        if (destroyed_) ++*destroyed_;
    }
    void onEnter() override {
        Scene::onEnter();
        ++enters;
    }
    void onExit() override {
        Scene::onExit();
        ++exits;
    }
    int enters = 0;
    int exits = 0;

private:
    int* destroyed_ = nullptr;
};

TEST(LifecycleTest, PushCoversAndPopReentersTheSceneBelowAtTheNextFrame) {
    Harness h;
    int destroyedBase = 0, destroyedTop = 0;
    auto* base = CountingScene::create(&destroyedBase);
    h.runScene(base);
    Director* director = Director::getInstance();

    auto* top = CountingScene::create(&destroyedTop);
    director->pushScene(top);
    EXPECT_EQ(director->getRunningScene(), base) << "switches wait for the next frame";
    EXPECT_EQ(base->exits, 0);
    h.advanceFrames(1);
    EXPECT_EQ(director->getRunningScene(), top);
    EXPECT_EQ(base->exits, 1);
    EXPECT_EQ(top->enters, 1);
    EXPECT_EQ(destroyedBase, 0) << "the covered scene lives on below";

    director->popScene();
    h.advanceFrames(1);
    EXPECT_EQ(director->getRunningScene(), base);
    EXPECT_EQ(base->enters, 2);
    EXPECT_EQ(destroyedTop, 1);

    // This scene is still running when the test's counters go out of scope, so it gets none to
    // write to.
    auto* next = CountingScene::create(nullptr);
    director->replaceScene(next);
    h.advanceFrames(1);
    // Replacing leaves nothing to return to, so base is deleted here and its pointer is no longer
    // usable.
    EXPECT_EQ(destroyedBase, 1);
    EXPECT_EQ(director->getRunningScene(), next);
}

TEST(LifecycleTest, PoppingTheLastSceneEndsTheProgram) {
    Harness h;
    h.runScene();
    // No frame is run here: with no scene left below, the end is visible at once.
    Director::getInstance()->popScene();
    EXPECT_TRUE(Director::getInstance()->hasEnded());
}

TEST(LifecycleTest, StoppedFrameLoopLetsNoTimePass) {
    Harness h;
    Scene* base = h.runScene();
    auto* p = s2d::create<Probe>();
    base->addChild(p);
    Director::getInstance()->stopAnimation();
    p->reset();
    const int64_t before = Director::getInstance()->getTotalMicros();
    h.advance(1.0);
    EXPECT_EQ(p->timerFires, 0);
    EXPECT_EQ(Director::getInstance()->getTotalMicros(), before);
    Director::getInstance()->startAnimation();
    h.advanceFrames(1);
    // The timer fires once per frame, so a single firing also shows that the stopped second is not
    // made up afterwards.
    EXPECT_EQ(p->timerFires, 1);
}

}  // namespace
