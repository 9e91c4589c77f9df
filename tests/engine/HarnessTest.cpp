/*
 * Checks the Harness itself by driving small scenes with it: taps, simulated time, scene changes,
 * node lookup and the text dump. Time moves only when a test advances it, so timers, delays and
 * frame counts can be compared exactly. The tests of other parts depend on these answers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Director.h"
#include "s2d/EventDispatcher.h"
#include "s2d/Layer.h"
#include "s2d/Scene.h"
#include "testkit/Harness.h"

namespace {

using namespace s2d;
using testkit::Harness;

// Counts whole seconds of simulated time through a repeating timer, which shows whether the scene
// it is in is running.
class Clock : public Node {
public:
    bool init() override {
        schedule(&Clock::tick, 1.0f);
        return true;
    }
    void tick(float) { ++seconds; }
    int seconds = 0;
};

// Unlike a plain logging listener this one does a hit test, claiming and logging only touches
// inside the node.
EventListenerTouchOneByOne* listen(Node* node, bool swallow, std::vector<std::string>* log, const std::string& name) {
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(swallow);
    l->onTouchBegan = [log, name, node](Touch* t, Event*) {
        // The bounding box is in the parent's space, so the touch is converted there too. The node
        // must therefore have a parent whenever a touch arrives.
        const bool inside = node->getBoundingBox().containsPoint(node->getParent()->convertTouchToNodeSpace(t));
        if (inside) log->push_back(name);
        return inside;
    };
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
    return l;
}

TEST(HarnessTest, DrivesASmallSceneThroughTimersSequencesScenesAndTouches) {
    Harness h(Size(640, 960));
    Scene* main = h.runScene();
    auto* clock = s2d::create<Clock>();
    clock->setName("clock");
    main->addChild(clock);

    // A swallowing popup over a button: only taps on the popup's panel stop there.
    std::vector<std::string> log;
    LayerColor* button = LayerColor::create(Color4B(255, 0, 0, 255), 640, 960);
    button->setName("button");
    main->addChild(button, 0);
    LayerColor* popup = LayerColor::create(Color4B(0, 0, 0, 125), 200, 200);
    popup->setName("popup");
    popup->setPosition(100, 100);
    main->addChild(popup, 0);
    listen(button, true, &log, "button");
    listen(popup, true, &log, "popup");
    h.tap(Vec2(150, 150));
    h.tap(Vec2(500, 500));
    // The second tap misses the popup's panel. Its listener answers false, so its swallowing has
    // no effect and the button below gets the touch.
    EXPECT_EQ(log, (std::vector<std::string>{"popup", "button"}));

    // A sequence ending in a call-back pushes a conversation scene; popping it re-enters main.
    popup->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([] {
        Director::getInstance()->pushScene(Scene::create());
    })));
    h.advance(0.2);
    EXPECT_EQ(h.scene(), main) << "the push shows at the next frame";
    h.advanceFrames(1);
    EXPECT_NE(h.scene(), main);
    // Read once the pushed scene is showing, so the three seconds that follow would add to the
    // count if the covered scene still ran.
    const int secondsBelow = clock->seconds;
    h.advance(3.0);
    EXPECT_EQ(clock->seconds, secondsBelow) << "covered scenes do not tick";
    Director::getInstance()->popScene();
    h.advanceFrames(1);
    EXPECT_EQ(h.scene(), main);
    EXPECT_EQ(h.find("clock"), clock);
    h.advance(1.0);
    EXPECT_EQ(clock->seconds, secondsBelow + 1);
    EXPECT_NE(h.dumpTree().find("Node name=\"clock\" z=0 pos=(0,0) scale=(1,1) box=(0,0,0,0) timers=[selector@1]"), std::string::npos)
        << h.dumpTree();
}

TEST(HarnessTest, FindsNodesByNamePathTagPathTypeAndPredicate) {
    Harness h;
    Scene* s = h.runScene();
    Layer* panel = Layer::create();
    panel->setName("panel");
    s->addChild(panel, 0, 1001);
    Node* item = Node::create();
    item->setName("item");
    panel->addChild(item, 0, 7);
    item->setName("item");
    EXPECT_EQ(h.find("panel/item"), item);
    EXPECT_EQ(h.find("panel/none"), nullptr);
    // One tag for each level going down: 1001 is the panel, 7 the item in it.
    EXPECT_EQ(h.findByTags({1001, 7}), item);
    EXPECT_EQ(h.findFirst<Layer>(), panel);
    EXPECT_EQ(h.findIf([](Node* n) { return n->getTag() == 7; }), item);
    // The three are the scene itself, the panel and the item.
    EXPECT_EQ(h.findAll<Node>().size(), 3u);
}

TEST(HarnessTest, DumpGivesEachVisibleNodeItsBoxInWorldSpaceOnOneLine) {
    Harness h;
    Scene* s = h.runScene();
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2);
    s->addChild(parent);
    Node* child = Node::create();
    child->setContentSize(Size(30, 10));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(20, 5);
    child->setName("child");
    parent->addChild(child);
    // Centred on (20,5), the 30 x 10 child starts at (5,0) in its parent. Scale 2 and the offset
    // (100,200) make that (110,200), with a size of 60 x 20.
    EXPECT_NE(Harness::describe(child).find(" box=(110,200,60,20)"), std::string::npos) << Harness::describe(child);

    // A text of two lines stays on the node's one line.
    child->setName("two\nlines");
    // The dump writes the line break as a backslash and an n.
    EXPECT_NE(Harness::describe(child).find("name=\"two\\nlines\""), std::string::npos) << Harness::describe(child);

    // A node that cannot be seen, itself or through a parent, has no box to tap.
    parent->setVisible(false);
    EXPECT_EQ(Harness::describe(child).find("box="), std::string::npos) << Harness::describe(child);
    EXPECT_EQ(Harness::describe(parent).find("box="), std::string::npos) << Harness::describe(parent);
}

TEST(HarnessTest, AdvanceRunsWholeStepsThenTheRemainder) {
    Harness h(Size(640, 960), Harness::kStep60fps);
    h.runScene();
    // Starting the scene may already have used frames and time, so both are measured as
    // differences.
    const uint64_t frames = Director::getInstance()->getTotalFrames();
    const int64_t start = h.nowMicros();
    h.advance(0.05);  // 2 × 16 667 us, then 16 666 us
    EXPECT_EQ(Director::getInstance()->getTotalFrames() - frames, 3u);
    // The shorter last step, 50000 - 33334 = 16666, makes the clock land exactly on the requested
    // time and not at the end of a third full step.
    EXPECT_EQ(h.nowMicros() - start, 50000);
}

}  // namespace
