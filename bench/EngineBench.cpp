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

// A tree of `nodes` nodes in groups of 50 where a quarter loop a move and a tenth run a 0.1 s
// timer, as above, and where every frame one node starts a 0.1 s fade: actions end every frame,
// as coins and tap effects do. The time per node should not grow with the tree.
void BM_EngineFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    testkit::Harness h(Size(640, 960), testkit::Harness::kStep60fps);
    int ticks = 0;
    Scene* scene = Scene::create();
    std::vector<Node*> nodes;
    nodes.reserve(static_cast<size_t>(count));
    Node* group = nullptr;
    for (int index = 0; index < count; ++index) {
        if (index % 50 == 0) {
            group = Node::create();
            scene->addChild(group);
        }
        Node* n = Node::create();
        group->addChild(n, index % 3);
        nodes.push_back(n);
        if (index % 4 == 0) {
            auto* there = MoveBy::create(0.5f, Vec2(5, 0));
            n->runAction(RepeatForever::create(Sequence::create(there, there->reverse())));
        }
        if (index % 10 == 5) n->schedule([&ticks](float) { ++ticks; }, 0.1f, "tick");
    }
    h.runScene(scene);
    size_t next = 0;
    auto frame = [&] {
        nodes[next]->runAction(FadeTo::create(0.1f, 128));
        next = (next + 7919) % nodes.size();
        h.advanceFrames(1);
    };
    for (int i = 0; i < 120; ++i) frame();  // past the first passes: steady state
    for (auto _ : state) frame();
    // Seconds a node: printed as, say, 17n for 17 ns.
    state.counters["per_node"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["actions"] = static_cast<double>(Director::getInstance()->getActionManager()->getNumberOfRunningActions());
}
BENCHMARK(BM_EngineFrame)->Arg(500)->Arg(32000)->Unit(benchmark::kMicrosecond);

// `count` nodes each looping a move, ticked once, then every node's actions stopped before the
// next tick, as a big screen torn down does: the time per node should not grow with the count.
void BM_StopActionsOfManyTargetsBetweenTicks(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    ActionManager manager;
    std::vector<Node*> nodes;
    for (int i = 0; i < count; ++i) {
        Node* n = Node::create();
        n->retain();
        nodes.push_back(n);
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (Node* n : nodes) manager.addAction(RepeatForever::create(MoveBy::create(0.5f, Vec2(5, 0))), n, false);
        manager.update(1.0f / 60);
        state.ResumeTiming();
        for (Node* n : nodes) manager.removeAllActionsFromTarget(n);
    }
    for (Node* n : nodes) n->release();
    state.counters["per_node"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StopActionsOfManyTargetsBetweenTicks)->Arg(500)->Arg(32000)->Unit(benchmark::kMicrosecond);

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
