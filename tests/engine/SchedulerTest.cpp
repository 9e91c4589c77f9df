/*
 * Checks when timers and per-frame updates fire, and stop firing, as the harness moves game time
 * forward. Ticker nodes hang in the running scene and count their calls; several tests stop just
 * short of a due time, expect no call, then cross it by 0.01 s. A node can also be given its own
 * scheduler and action manager, which then set the speed of its timers and actions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "s2d/ActionInterval.h"
#include "s2d/ActionManager.h"
#include "s2d/Director.h"
#include "s2d/Node.h"
#include "s2d/Scheduler.h"
#include "s2d/WallClock.h"
#include "testkit/Harness.h"

namespace {

using namespace s2d;
using testkit::Harness;

class Ticker : public Node {
public:
    void tick(float) { ++ticks; }
    void other(float) { ++others; }
    int ticks = 0;
    int others = 0;
};

// The scene must be running first: the node enters on being added, and its timers run only from
// then. The scene owns it, so the pointer is good until it is removed.
Ticker* addTicker(Harness& h) {
    auto* t = s2d::create<Ticker>();
    h.scene()->addChild(t);
    return t;
}

TEST(SchedulerTest, IntervalTimerFiresFirstAfterDelayPlusOneInterval) {
    Harness h;
    h.runScene();
    Ticker* t = addTicker(h);
    t->schedule(&Ticker::tick, 1.0f, Scheduler::REPEAT_FOREVER, 0.5f);
    // First due at 0.5 + 1.0 = 1.5 s, and then at 2.5 s, since the delay counts once.
    h.advance(1.49);
    EXPECT_EQ(t->ticks, 0);
    h.advance(0.01);
    EXPECT_EQ(t->ticks, 1);
    h.advance(1.0);
    EXPECT_EQ(t->ticks, 2);
}

TEST(SchedulerTest, SixtiethOneSecondTickComesAtSixtySeconds) {
    Harness h;
    h.runScene();
    Ticker* t = addTicker(h);
    t->schedule(&Ticker::tick, 1.0f);
    // Many small steps add up here, so a rounding drift in the elapsed time could shift the
    // sixtieth tick past 60.00 s.
    h.advance(59.99);
    EXPECT_EQ(t->ticks, 59);
    h.advance(0.01);
    EXPECT_EQ(t->ticks, 60);
}

TEST(SchedulerTest, IntervalShorterThanTheFrameFiresForEveryWholeIntervalAndCarriesTheRest) {
    Harness h(Size(640, 960), Harness::kStep60fps);
    h.runScene();
    Ticker* t = addTicker(h);
    t->schedule(&Ticker::tick, 0.01f);
    h.advanceFrames(1);
    EXPECT_EQ(t->ticks, 1);  // 16.667 ms: one tick, 6.667 ms carried
    h.advanceFrames(1);
    EXPECT_EQ(t->ticks, 3);  // 33.334 ms
    h.advanceFrames(58);
    EXPECT_EQ(t->ticks, 100);  // a heart every 0.01 s gives 100 a second at 60 fps
}

TEST(SchedulerTest, SchedulingAScheduledStepAgainOnlyChangesItsInterval) {
    Harness h;
    h.runScene();
    Ticker* t = addTicker(h);
    t->schedule(&Ticker::tick, 1.0f);
    h.advance(0.6);
    t->schedule(&Ticker::tick, 0.5f);  // elapsed 0.6 is kept, so it is already due
    EXPECT_EQ(t->getScheduler()->timersOf(t).size(), 1u);
    h.advanceFrames(1);
    EXPECT_EQ(t->ticks, 1);
    h.advance(0.5);
    EXPECT_EQ(t->ticks, 2);
}

TEST(SchedulerTest, UnscheduleThenScheduleStartsTheTimerFromZero) {
    Harness h;
    h.runScene();
    Ticker* t = addTicker(h);
    t->schedule(&Ticker::tick, 1.0f);
    h.advance(0.6);
    t->unschedule(&Ticker::tick);
    t->schedule(&Ticker::tick, 1.0f);
    // The 0.6 s from before the unschedule is gone; had it been kept, the tick would come after
    // 0.4 s.
    h.advance(0.99);
    EXPECT_EQ(t->ticks, 0);
    h.advance(0.01);
    EXPECT_EQ(t->ticks, 1);
}

TEST(SchedulerTest, RepeatCountAndOnceGiveTheirNumberOfFirings) {
    Harness h;
    h.runScene();
    Ticker* t = addTicker(h);
    t->schedule(&Ticker::tick, 0.1f, 2, 0.0f);
    t->scheduleOnce(&Ticker::other, 1.0f);
    h.advance(0.99);
    // A repeat count of 2 means two firings after the first: at 0.1, 0.2 and 0.3 s.
    EXPECT_EQ(t->ticks, 3);
    EXPECT_EQ(t->others, 0);
    h.advance(5.0);
    EXPECT_EQ(t->ticks, 3);
    EXPECT_EQ(t->others, 1);
    EXPECT_FALSE(t->isScheduled(&Ticker::tick));
}

TEST(SchedulerTest, CallbackMayUnscheduleItselfAndLaterTimersOfTheSameFrame) {
    Harness h;
    h.runScene();
    Ticker* t = addTicker(h);
    int first = 0, second = 0;
    // This one runs before second in the same frame. It removes its own timer while that timer's
    // function is running, and second's before it gets its turn.
    t->schedule([&](float) { ++first; t->unschedule("first"); t->unschedule("second"); }, 0.01f, "first");
    t->schedule([&](float) { ++second; }, 0.01f, "second");
    h.advance(0.1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(t->getScheduler()->timersOf(t).size(), 0u);
}

TEST(SchedulerTest, UnschedulingEverythingOfATargetBetweenFramesStopsEveryTimer) {
    Harness h;
    h.runScene();
    Ticker* t = addTicker(h);
    Ticker* other = addTicker(h);
    int fires = 0;
    for (const char* key : {"a", "b", "c"}) t->schedule([&](float) { ++fires; }, 0.1f, key);
    other->schedule(&Ticker::tick, 0.1f);
    t->scheduleUpdate();
    t->unscheduleAllCallbacks();
    h.advance(0.5);
    EXPECT_EQ(fires, 0);
    EXPECT_TRUE(t->getScheduler()->timersOf(t).empty());
    EXPECT_FALSE(t->getScheduler()->isUpdateScheduled(t));
    EXPECT_EQ(other->ticks, 5);
}

TEST(SchedulerTest, KeyedTimersAreCancelledByName) {
    Harness h;
    h.runScene();
    Ticker* t = addTicker(h);
    int attacks = 0;
    t->schedule([&](float) { ++attacks; }, 1.0f, "kDoAttackingScheduleKey");
    h.advance(2.0);
    t->unschedule("kDoAttackingScheduleKey");
    h.advance(2.0);
    EXPECT_EQ(attacks, 2);
}

TEST(SchedulerTest, PerFrameUpdatesRunInPriorityOrderEveryFrame) {
    Harness h;
    h.runScene();
    std::vector<int> order;
    struct Updater : Node {
        std::vector<int>* order = nullptr;
        int id = 0;
        void update(float) override { order->push_back(id); }
    };
    for (int priority : {5, -1, 0}) {
        auto* u = s2d::create<Updater>();
        u->order = &order;
        u->id = priority;
        h.scene()->addChild(u);
        u->scheduleUpdateWithPriority(priority);
    }
    h.advanceFrames(2);
    // Registered as 5, -1, 0 but called from the lowest number up, the same in both frames.
    EXPECT_EQ(order, (std::vector<int>{-1, 0, 5, -1, 0, 5}));
}

TEST(SchedulerTest, PausedTargetKeepsItsElapsedTimeUntilResumed) {
    Harness h;
    h.runScene();
    Ticker* t = addTicker(h);
    t->schedule(&Ticker::tick, 1.0f);
    h.advance(0.5);
    t->pause();
    h.advance(10.0);
    EXPECT_EQ(t->ticks, 0);
    t->resume();
    // The 0.5 s from before the pause still counts and the 10 s during it do not, so the tick is
    // due 0.5 s after resuming.
    h.advance(0.49);
    EXPECT_EQ(t->ticks, 0);
    h.advance(0.01);
    EXPECT_EQ(t->ticks, 1);
}

TEST(SchedulerTest, OwnSchedulerTickedByTheMainOneRunsTimersAndActionsAtItsTimeScale) {
    Harness h;
    h.runScene();
    Scheduler* main = Director::getInstance()->getScheduler();
    auto* own = new Scheduler();
    auto* actions = new ActionManager();
    // This makes a chain: the main scheduler ticks own, and own ticks actions, so one time scale
    // on own governs both timers and actions.
    main->scheduleUpdate(own, 0, false);
    own->scheduleUpdate(actions, 0, false);
    own->setTimeScale(2.0f);

    Ticker* unit = addTicker(h);
    // Both are set before anything is scheduled or run, so the timer and the action register with
    // own and actions.
    unit->setScheduler(own);
    unit->setActionManager(actions);
    unit->schedule(&Ticker::tick, 1.0f);
    unit->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    // Half a second at double speed is 1 s for unit: one tick and the full 100 units.
    h.advance(0.5);
    EXPECT_EQ(unit->ticks, 1);
    EXPECT_FLOAT_EQ(unit->getPositionX(), 100.0f);

    // Sprites it makes run on the normal clock.
    auto* arrow = s2d::create<Ticker>();
    h.scene()->addChild(arrow);
    arrow->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    h.advance(0.5);
    EXPECT_FLOAT_EQ(arrow->getPositionX(), 50.0f);

    // The unit leaves and the main scheduler stops ticking own before the releases give back the
    // references from new, so no later frame reaches them.
    unit->removeFromParent();
    main->unscheduleUpdate(own);
    actions->release();
    own->release();
}

TEST(SchedulerTest, WallClockJumpsDoNotMoveGameTime) {
    Harness h;
    h.runScene();
    auto clock = std::make_shared<ManualWallClock>(1'000'000);
    ScopedWallClock scoped(clock);
    Ticker* t = addTicker(h);
    t->schedule(&Ticker::tick, 1.0f);
    // An hour passes on the wall clock but only one frame in the game; timers count frame time, so
    // nothing is due.
    clock->advanceSeconds(3600);
    h.advanceFrames(1);
    EXPECT_EQ(t->ticks, 0);
    h.advance(1.0);
    EXPECT_EQ(t->ticks, 1);
}

}  // namespace
