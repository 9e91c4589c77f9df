/*
 * Checks that a node which removes itself inside its own handler stays alive until that handler
 * returns and is destroyed right afterwards. One loop runs the same check for a timer, an action,
 * a notification, a touch and a key: it adds a node to a scene, arms it with a handler, then sets
 * the handler off. The node reports through pointers to two flags that belong to the loop, since
 * they must outlive it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "s2d/ActionInstant.h"
#include "s2d/Director.h"
#include "s2d/EventDispatcher.h"
#include "s2d/Node.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scene.h"
#include "testkit/Harness.h"

namespace {

using namespace s2d;
using testkit::Harness;

// Removes itself from its parent inside a handler and records whether it was still alive then.
class SelfRemover : public Node {
public:
    // The flag lies outside the node, so it can still be read when the node is gone.
    ~SelfRemover() override { *destroyed = true; }
    void closeFromHandler() {
        // The parent is the node's owner at this point. Unless the caller of the handler holds the
        // node as well, the destructor runs here and the next lines touch freed memory.
        removeFromParent();
        *aliveAfterRemoval = !*destroyed;
        setTag(7);  // touching members after the removal must be safe
    }
    bool* destroyed = nullptr;
    bool* aliveAfterRemoval = nullptr;
};

TEST(CallGuardTest, ObjectRemovingItselfInItsHandlerIsDestroyedRightAfterTheHandler) {
    // Arming and triggering are kept apart so that the loop can check in between that the node is
    // still alive.
    struct Case {
        const char* name;
        std::function<void(Harness&, SelfRemover*)> arm;
        std::function<void(Harness&)> trigger;
    };
    const std::vector<Case> cases = {
        {"timer", [](Harness&, SelfRemover* n) { n->scheduleOnce([n](float) { n->closeFromHandler(); }, 0.1f, "close"); },
         [](Harness& h) { h.advance(0.1); }},
        {"action step", [](Harness&, SelfRemover* n) { n->runAction(CallFunc::create([n] { n->closeFromHandler(); })); },
         [](Harness& h) { h.advanceFrames(1); }},
        {"notification",
         [](Harness&, SelfRemover* n) {
             NotificationCenter::getInstance()->addObserver(n, [n](Ref*) {
                 // This takes away the observer whose callback is running, and n is used once more
                 // afterwards, so the running callback has to outlive its own registration.
                 NotificationCenter::getInstance()->removeAllObservers(n);
                 n->closeFromHandler();
             }, "CLOSE_GENERALINFOLAYER");
         },
         [](Harness&) { NotificationCenter::getInstance()->postNotification("CLOSE_GENERALINFOLAYER"); }},
        {"touch handler",
         [](Harness&, SelfRemover* n) {
             auto* l = EventListenerTouchOneByOne::create();
             // When true is returned the node has already left the scene, so the dispatcher
             // finishes handling the touch for a listener whose node is gone from the tree.
             l->onTouchBegan = [n](Touch*, Event*) { n->closeFromHandler(); return true; };
             n->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
         },
         [](Harness& h) { h.tap(Vec2(1, 1)); }},
        {"key handler",
         [](Harness&, SelfRemover* n) {
             auto* l = EventListenerKeyboard::create();
             l->onKeyReleased = [n](EventKeyboard::KeyCode, Event*) { n->closeFromHandler(); };
             n->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
         },
         [](Harness& h) { h.pressBack(); }},
    };
    for (const Case& c : cases) {
        Harness h;
        Scene* s = h.runScene();
        // Declared outside the node and fresh for each case, so a result from the previous case
        // cannot pass for this one.
        bool destroyed = false;
        bool aliveInside = false;
        auto* n = s2d::create<SelfRemover>();
        n->destroyed = &destroyed;
        n->aliveAfterRemoval = &aliveInside;
        n->setContentSize(Size(10, 10));
        s->addChild(n);
        h.advanceFrames(1);  // drains the release pool: only the parent holds the node now
        c.arm(h, n);
        ASSERT_FALSE(destroyed) << c.name;
        c.trigger(h);
        EXPECT_TRUE(aliveInside) << c.name << ": destroyed during its own handler";
        EXPECT_TRUE(destroyed) << c.name << ": not destroyed after the handler";
        // The notification center is shared between the cases; resetting it keeps a leftover
        // observer from holding a pointer to a destroyed node.
        NotificationCenter::getInstance()->reset();
    }
}

}  // namespace
