#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"

#include "s2d/ActionInterval.h"
#include "s2d/ActionManager.h"
#include "s2d/Director.h"
#include "s2d/EventDispatcher.h"
#include "s2d/Node.h"
#include "s2d/Scene.h"
#include "testkit/Harness.h"

namespace {

using namespace s2d;

// Spreads `count` picks evenly over `total` indices.
bool picked(int index, int count, int total) { return index * count / total != (index + 1) * count / total; }

// 2000 nodes (40 groups of 1 + 49); 500 of them run a repeating move, 200 a 0.1 s timer.
Scene* buildTree(int* ticks) {
    Scene* scene = Scene::create();
    int index = 0;
    for (int g = 0; g < 40; ++g) {
        Node* group = Node::create();
        scene->addChild(group);
        for (int i = 0; i < 49; ++i, ++index) {
            Node* n = Node::create();
            n->setContentSize(Size(10, 10));
            group->addChild(n, i % 3);
            if (picked(index, 500, 1960)) {
                auto* there = MoveBy::create(0.5f, Vec2(5, 0));
                n->runAction(RepeatForever::create(Sequence::create(there, there->reverse())));
            }
            if (picked(index, 200, 1960)) n->schedule([ticks](float) { ++*ticks; }, 0.1f, "tick");
        }
    }
    return scene;
}

void BM_MainLoopFrame(benchmark::State& state) {
    testkit::Harness h(Size(640, 960), testkit::Harness::kStep60fps);
    int ticks = 0;
    h.runScene(buildTree(&ticks));
    h.advanceFrames(120);  // past the first passes: steady state
    const long before = g_allocations.load();
    for (auto _ : state) h.advanceFrames(1);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
    state.counters["actions"] = static_cast<double>(Director::getInstance()->getActionManager()->getNumberOfRunningActions());
    state.counters["timers"] = static_cast<double>(Director::getInstance()->getScheduler()->timerCount());
}
BENCHMARK(BM_MainLoopFrame)->Unit(benchmark::kMicrosecond);

void BM_TouchThroughListeners(benchmark::State& state) {
    testkit::Harness h(Size(640, 960));
    int ticks = 0;
    Scene* scene = h.runScene(buildTree(&ticks));
    int began = 0;
    // 200 listeners spread over the tree; none claims, so each touch visits all of them.
    int added = 0;
    for (Node* group : scene->getChildren()) {
        for (Node* n : group->getChildren()) {
            if (added == 200) break;
            if ((added++ % 2) != 0) continue;
            for (int k = 0; k < 2; ++k) {
                auto* l = EventListenerTouchOneByOne::create();
                l->onTouchBegan = [&began](Touch*, Event*) { ++began; return false; };
                n->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
            }
        }
    }
    h.tap(Vec2(1, 1));  // builds the order once
    for (auto _ : state) {
        h.touchDown(Vec2(1, 1));
        h.touchUp(Vec2(1, 1));
    }
    state.counters["listeners"] = static_cast<double>(scene->getEventDispatcher()->getListenerCount());
}
BENCHMARK(BM_TouchThroughListeners)->Unit(benchmark::kMicrosecond);

}  // namespace
