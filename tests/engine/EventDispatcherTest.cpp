/*
 * Builds small scenes through the Harness, hangs touch, key and custom listeners on nodes, sends
 * input and compares what was heard with an exact expected result. Most tests use addPad, whose
 * handlers append name and phase to a log owned by the test, so one vector shows who was asked, in
 * what order, and whose claim lasted to the end of the touch. The handlers hold a pointer or
 * reference to that log, so it has to live while input is being sent. Listeners with a fixed
 * priority belong to no node, so the tests that add them also remove them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "s2d/Director.h"
#include "s2d/EventDispatcher.h"
#include "s2d/Layer.h"
#include "s2d/Node.h"
#include "s2d/Scene.h"
#include "s2d/ScrollView.h"
#include "testkit/Harness.h"

namespace {

using namespace s2d;
using testkit::Harness;

// A full-window node whose listener logs its name and answers `claims`.
struct Pad {
    // Both pointers are borrowed: the parent holds the node and the dispatcher the listener, so a
    // Pad is good only until one of them lets go.
    Node* node;
    EventListenerTouchOneByOne* listener;
};

// The handlers never look at the touch position, so a pad logs whatever touch the dispatcher
// offers it. `claims` is the answer of onTouchBegan and decides whether the later phases arrive;
// `swallows` has an effect only together with a claim.
Pad addPad(Node* parent, const std::string& name, std::vector<std::string>* log, bool claims, bool swallows,
           int z = 0) {
    Node* node = Node::create();
    node->setContentSize(Size(640, 960));
    parent->addChild(node, z, name);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallows);
    // `name` is copied into each handler because the parameter may refer to a temporary made from
    // a literal, which is gone when addPad returns.
    listener->onTouchBegan = [log, name, claims](Touch*, Event*) {
        log->push_back(name + ":began");
        return claims;
    };
    listener->onTouchMoved = [log, name](Touch*, Event*) { log->push_back(name + ":moved"); };
    listener->onTouchEnded = [log, name](Touch*, Event*) { log->push_back(name + ":ended"); };
    listener->onTouchCancelled = [log, name](Touch*, Event*) { log->push_back(name + ":cancelled"); };
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return {node, listener};
}

// Both pads have z 0, so the one added last lies on top and is asked first. "below" would claim
// the touch too, and its absence from the log shows that the swallow ended the search.
TEST(EventDispatcherTest, LaterChildOfEqualZGetsTheTouchFirstAndASwallowingClaimStopsIt) {
    Harness h;
    Scene* s = h.runScene();
    std::vector<std::string> log;
    addPad(s, "below", &log, true, false);
    addPad(s, "popup", &log, true, true);
    h.tap(Vec2(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"popup:began", "popup:ended"}));
}

// Nobody claims, so one tap asks the whole list. Drawn back to front the tree reads low (1),
// childBelow (-1, before its parent), high (5), childAbove (0, after its parent); the touch order
// is that list reversed.
TEST(EventDispatcherTest, TouchOrderFollowsZOrderAndParentsComeAfterTheirChildren) {
    Harness h;
    Scene* s = h.runScene();
    std::vector<std::string> log;
    Pad high = addPad(s, "high", &log, false, false, 5);
    addPad(s, "low", &log, false, false, 1);
    addPad(high.node, "childAbove", &log, false, false, 0);
    addPad(high.node, "childBelow", &log, false, false, -1);
    h.tap(Vec2(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"childAbove:began", "high:began", "childBelow:began", "low:began"}));
}

// "pass" is set to swallow but answers false, so the touch still reaches the two coins. They claim
// without swallowing and both follow it to the end, again topmost first. Two drag points give one
// begin, one move and one end.
TEST(EventDispatcherTest, UnclaimedTouchGoesOnAndEveryNonSwallowingClaimerGetsTheMoves) {
    Harness h;
    Scene* s = h.runScene();
    std::vector<std::string> log;
    addPad(s, "coinA", &log, true, false);
    addPad(s, "coinB", &log, true, false);
    addPad(s, "pass", &log, false, true);
    h.drag({Vec2(1, 1), Vec2(50, 1)});
    EXPECT_EQ(log, (std::vector<std::string>{"pass:began", "coinB:began", "coinA:began", "coinB:moved", "coinA:moved",
                                             "coinB:ended", "coinA:ended"}));
}

TEST(EventDispatcherTest, HiddenPausedAndDisabledListenersGetNothing) {
    struct Case {
        const char* name;
        // Applied after the listener is registered and just before the tap, so the pad would have
        // claimed the touch but for this one change.
        std::function<void(Pad&)> spoil;
    };
    const std::vector<Case> cases = {
        {"hidden", [](Pad& p) { p.node->setVisible(false); }},
        {"hidden parent", [](Pad& p) { p.node->getParent()->setVisible(false); }},
        {"paused", [](Pad& p) { p.node->pause(); }},
        {"disabled", [](Pad& p) { p.listener->setEnabled(false); }},
        {"removed from the scene", [](Pad& p) { p.node->getParent()->removeFromParentAndCleanup(false); }},
    };
    for (const Case& c : cases) {
        Harness h;
        Scene* s = h.runScene();
        Node* holder = Node::create();
        s->addChild(holder);
        // The last case detaches the holder. This extra reference keeps it and its pad alive, so
        // the silence comes from being out of the scene and not from the listener having been
        // destroyed.
        RefPtr<Node> keep(holder);
        std::vector<std::string> log;
        Pad p = addPad(holder, "pad", &log, true, true);
        c.spoil(p);
        h.tap(Vec2(5, 5));
        EXPECT_TRUE(log.empty()) << c.name;
    }
}

// The drag has a second move and an end after the removal, and neither may be logged although the
// coin had claimed the touch.
TEST(EventDispatcherTest, ListenerRemovedDuringItsTouchGetsNoMoreEvents) {
    Harness h;
    Scene* s = h.runScene();
    std::vector<std::string> log;
    Pad coin = addPad(s, "coin", &log, true, false);
    // Takes the place of addPad's move handler and removes the listener from inside its own call,
    // while the dispatcher is still busy with that event.
    coin.listener->onTouchMoved = [&](Touch*, Event*) {
        log.push_back("coin:moved");
        coin.node->getEventDispatcher()->removeEventListener(coin.listener);
    };
    h.drag({Vec2(1, 1), Vec2(2, 2), Vec2(3, 3)});
    EXPECT_EQ(log, (std::vector<std::string>{"coin:began", "coin:moved"}));
}

TEST(EventDispatcherTest, ListenerAddedDuringADispatchWaitsForTheNextTouch) {
    Harness h;
    Scene* s = h.runScene();
    std::vector<std::string> log;
    Node* lower = Node::create();
    // At z -1 this node comes after the adder in touch order. A listener put here during the first
    // tap would still be ahead of the running dispatch, so the test would notice if it were taken
    // in at once.
    s->addChild(lower, -1);
    Pad adder = addPad(s, "adder", &log, false, false);
    adder.listener->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("adder:began");
        // Holds only in the first tap, when the log has just its first entry. In the second tap
        // the size is 2, so no further listener is added.
        if (log.size() == 1) {
            auto* late = EventListenerTouchOneByOne::create();
            late->onTouchBegan = [&](Touch*, Event*) { log.push_back("late:began"); return false; };
            lower->getEventDispatcher()->addEventListenerWithSceneGraphPriority(late, lower);
        }
        return false;
    };
    h.tap(Vec2(1, 1));
    h.tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"adder:began", "adder:began", "late:began"}));
}

// The pads are asked in the order first, middle, last. The inner tap runs to its end inside
// middle's handler, including last:began and both ended entries; then the outer touch goes on to
// "last" and ends with its own two claimers.
TEST(EventDispatcherTest, AHandlerThatDispatchesAgainLeavesTheOuterTouchGoingOn) {
    Harness h;
    Scene* s = h.runScene();
    std::vector<std::string> log;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    addPad(s, "last", &log, true, false);
    Pad middle = addPad(s, "middle", &log, false, false);
    addPad(s, "first", &log, true, false);
    EventListener* ping = dispatcher->addCustomEventListener("ping", [&](EventCustom*) { log.push_back("ping"); });
    middle.listener->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("middle:began");
        dispatcher->dispatchCustomEvent("ping");
        // The log has 3 entries here in the outer call and 6 in the inner one, so the nesting
        // stops after one level.
        if (log.size() < 6) h.tap(Vec2(2, 2), 1);  // a second finger, once
        return false;
    };
    h.tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"first:began", "middle:began", "ping", "first:began", "middle:began", "ping",
                                             "last:began", "first:ended", "last:ended", "last:began", "first:ended",
                                             "last:ended"}));
    dispatcher->removeEventListener(ping);  // fixed-priority listeners outlive the scene
}

// A 200 x 100 view at (100, 100) holds a row in its container and a second listener of its own;
// a pad under the view takes what passes.
TEST(EventDispatcherTest, ATouchBeginningOutsideAScrollViewIsNotOfferedToItsContent) {
    Harness h;
    Scene* s = h.runScene();
    std::vector<std::string> log;
    addPad(s, "under", &log, true, false);
    ScrollView* view = ScrollView::create(Size(200, 100));
    view->setPosition(100, 100);
    s->addChild(view);
    Pad row = addPad(view, "row", &log, true, false);
    // The view hands its children to its container. The rest of the test depends on the row being
    // there, since only the container's content is shut off from touches outside the view.
    ASSERT_EQ(row.node->getParent(), view->getContainer());
    auto* own = EventListenerTouchOneByOne::create();
    // Answers false, so it only records that it was asked and leaves the touch to the pad below.
    own->onTouchBegan = [&log](Touch*, Event*) {
        log.push_back("view:began");
        return false;
    };
    view->getEventDispatcher()->addEventListenerWithSceneGraphPriority(own, view);
    using Names = std::vector<std::string>;
    // Returns a copy of the log holding the entries of this tap alone.
    auto tapAt = [&](const Vec2& at) {
        log.clear();
        h.tap(at);
        return log;
    };
    // Inside, the view's first listener takes (and swallows) the touch after the row.
    EXPECT_EQ(tapAt(Vec2(150, 150)), (Names{"row:began", "row:ended"}));
    // The view covers x 100 to 300 and y 100 to 200, so this point is left of it and the next one
    // above it. The row's handler would claim either, yet it is not asked, while the listener on
    // the view itself still is.
    EXPECT_EQ(tapAt(Vec2(50, 150)), (Names{"view:began", "under:began", "under:ended"}));
    EXPECT_EQ(tapAt(Vec2(150, 250)), (Names{"view:began", "under:began", "under:ended"}));

    // A touch taken inside keeps its moves and its end when it leaves the view.
    log.clear();
    // The second point is far above the view: the check against its bounds applies to the
    // beginning of a touch, not to its moves.
    h.drag({Vec2(150, 150), Vec2(150, 400)});
    EXPECT_EQ(log, (Names{"row:began", "row:moved", "row:ended"}));

    // Out of the container the row is asked anywhere; back in, only inside the view again.
    row.node->retain();
    // The retain above carries the row over the time without a parent. No cleanup is asked for,
    // and its listener answers again after the move without being registered anew.
    row.node->removeFromParentAndCleanup(false);
    s->addChild(row.node);
    // The row was added to the scene last, so it is asked before the view. It does not swallow, so
    // the touch goes on to the view and the pad under it.
    EXPECT_EQ(tapAt(Vec2(50, 150)), (Names{"row:began", "view:began", "under:began", "row:ended", "under:ended"}));
    row.node->removeFromParentAndCleanup(false);
    view->addChild(row.node);
    row.node->release();
    EXPECT_EQ(tapAt(Vec2(50, 150)), (Names{"view:began", "under:began", "under:ended"}));
}

// The scene's pad stands at priority zero, as it were: negative fixed priorities are asked before
// it, positive ones after it.
TEST(EventDispatcherTest, FixedPriorityTouchListenersComeBeforeOrAfterTheScene) {
    Harness h;
    Scene* s = h.runScene();
    std::vector<std::string> log;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    addPad(s, "scene", &log, false, false);
    std::vector<EventListener*> fixed;
    // Registered in the reverse of the expected order, so the result can only come from the
    // priorities.
    for (const auto& [name, priority] : std::vector<std::pair<std::string, int>>{{"after", 1}, {"before", -1}}) {
        auto* listener = EventListenerTouchOneByOne::create();
        // A structured binding cannot be captured directly in C++17, hence the init-capture, which
        // also gives the handler its own copy.
        listener->onTouchBegan = [&log, name = name](Touch*, Event*) {
            log.push_back(name + ":began");
            return false;
        };
        dispatcher->addEventListenerWithFixedPriority(listener, priority);
        fixed.push_back(listener);
    }
    h.tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"before:began", "scene:began", "after:began"}));
    for (EventListener* listener : fixed) dispatcher->removeEventListener(listener);  // they outlive the scene
}

// A cancelled touch ends with the cancel handler instead of the end handler, so no ended entry may
// appear.
TEST(EventDispatcherTest, CancelGoesToTheCancelHandlerOfTheClaimers) {
    Harness h;
    Scene* s = h.runScene();
    std::vector<std::string> log;
    addPad(s, "row", &log, true, false);
    h.touchDown(Vec2(1, 1));
    h.touchCancel(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"row:began", "row:cancelled"}));
}

TEST(EventDispatcherTest, TwoFingersAreTrackedByTheirIds) {
    Harness h;
    Scene* s = h.runScene();
    std::vector<int> ids;
    Node* n = Node::create();
    s->addChild(n);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* t, Event*) { ids.push_back(t->getID()); return true; };
    // An end is logged as the negative id. This tells it from a begin only for ids other than 0,
    // which is why the fingers are 1 and 2.
    listener->onTouchEnded = [&](Touch* t, Event*) { ids.push_back(-t->getID()); };
    n->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, n);
    h.touchDown(Vec2(1, 1), 1);
    h.touchDown(Vec2(9, 9), 2);
    h.touchUp(Vec2(1, 1), 1);
    h.touchUp(Vec2(9, 9), 2);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, -1, -2}));
}

TEST(EventDispatcherTest, BackKeyReachesKeyboardListenersWithCodeSix) {
    Harness h;
    Scene* s = h.runScene();
    std::vector<int> released;
    Layer* layer = Layer::create();
    s->addChild(layer);
    auto* keys = EventListenerKeyboard::create();
    // The key is stored as a plain number, so the test pins the value 6 for the back key as well
    // as its name.
    keys->onKeyReleased = [&](EventKeyboard::KeyCode key, Event*) { released.push_back(static_cast<int>(key)); };
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, layer);
    h.pressBack();
    h.pressKey(EventKeyboard::KeyCode::KEY_MENU);
    EXPECT_EQ(released, (std::vector<int>{6, static_cast<int>(EventKeyboard::KeyCode::KEY_MENU)}));
}

// Records the keys that Layer passes to its virtual handlers. Unlike the test above it registers
// no listener itself; setKeyboardEnabled has to do that.
class KeyLayer : public Layer {
public:
    // The namespace is spelled out because inside the class a plain `create` would find this
    // member and not the template.
    static KeyLayer* create() { return s2d::create<KeyLayer>(); }
    void onKeyPressed(EventKeyboard::KeyCode key, Event*) override { pressed.push_back(static_cast<int>(key)); }
    void onKeyReleased(EventKeyboard::KeyCode key, Event*) override { released.push_back(static_cast<int>(key)); }
    std::vector<int> pressed;
    std::vector<int> released;
};

TEST(EventDispatcherTest, LayerWithKeyboardEnabledHearsKeysUntilSwitchedOff) {
    Harness h;
    Scene* s = h.runScene();
    auto* layer = KeyLayer::create();
    s->addChild(layer);
    // Pressed before the switch is on, so this key must leave no trace in the later checks either.
    h.pressBack();
    EXPECT_TRUE(layer->released.empty());
    layer->setKeyboardEnabled(true);
    layer->setKeyboardEnabled(true);  // one listener, not two
    EXPECT_TRUE(layer->isKeyboardEnabled());
    h.pressBack();
    // Two listeners would give {6, 6} here, so this also checks the repeated call above.
    EXPECT_EQ(layer->pressed, std::vector<int>{6});
    EXPECT_EQ(layer->released, std::vector<int>{6});
    layer->setKeyboardEnabled(false);
    h.pressBack();
    EXPECT_EQ(layer->released.size(), 1u);
}

TEST(EventDispatcherTest, CustomEventsReachListenersOfTheirName) {
    Harness h;
    Scene* s = h.runScene();
    int recreated = 0;
    auto* listener = EventListenerCustom::create("event_renderer_recreated", [&](EventCustom*) { ++recreated; });
    s->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, s);
    // Sent first under another name: had the listener heard it, the counter would end at 2.
    s->getEventDispatcher()->dispatchCustomEvent("other");
    s->getEventDispatcher()->dispatchCustomEvent("event_renderer_recreated");
    EXPECT_EQ(recreated, 1);
}

TEST(EventDispatcherTest, DestroyedNodeTakesItsListenersAlong) {
    Harness h;
    Scene* s = h.runScene();
    std::vector<std::string> log;
    Pad p = addPad(s, "gone", &log, true, true);
    h.advanceFrames(1);  // only the scene holds the node now
    EventDispatcher* d = s->getEventDispatcher();
    // The count is compared with its earlier value, so other listeners that may be registered do
    // not matter.
    const size_t before = d->getListenerCount();
    p.node->removeFromParent();
    EXPECT_EQ(d->getListenerCount(), before - 1);
    h.tap(Vec2(1, 1));
    EXPECT_TRUE(log.empty());
}

}  // namespace

namespace {

// The touch order is cached and walks only the subtrees that hold listeners, and the visibility
// of a listener's parent is remembered between listeners: every change above a listener must
// still reach the next touch. Each step changes a node that has no listener of its own.
TEST(EventDispatcherTest, ChangesAboveTheListenersReachTheNextTouch) {
    Harness h;
    Scene* s = h.runScene();
    std::vector<std::string> log;
    Node* left = Node::create();
    Node* right = Node::create();
    s->addChild(left, 1);
    s->addChild(right, 2);
    addPad(left, "a", &log, false, false);
    addPad(left, "b", &log, false, false);
    addPad(right, "c", &log, false, false);
    // The pads refuse the touch, so down and up together leave only began entries, one for each
    // listener that was asked.
    auto began = [&] {
        log.clear();
        h.touchDown(Vec2(5, 5));
        h.touchUp(Vec2(5, 5));
        return log;
    };
    using Names = std::vector<std::string>;
    // "right" has the higher z, so c comes first; a and b share a parent and a z, so the later b
    // precedes a.
    EXPECT_EQ(began(), (Names{"c:began", "b:began", "a:began"}));
    left->setLocalZOrder(3);  // an ancestor's z
    EXPECT_EQ(began(), (Names{"b:began", "a:began", "c:began"}));
    left->setVisible(false);  // the siblings' shared parent
    EXPECT_EQ(began(), (Names{"c:began"}));
    left->setVisible(true);
    EXPECT_EQ(began(), (Names{"b:began", "a:began", "c:began"}));

    // A listener's subtree moved under a hidden node, then out into the scene again.
    Node* hidden = Node::create();
    hidden->setVisible(false);
    s->addChild(hidden, 4);
    Node* holder = Node::create();
    hidden->addChild(holder);
    addPad(holder, "d", &log, false, false);
    // d is two levels below the hidden node, so its own parent is visible and the answer has to
    // come from further up.
    EXPECT_EQ(began(), (Names{"b:began", "a:began", "c:began"}));
    holder->retain();
    holder->removeFromParentAndCleanup(false);
    // z 5 puts the subtree above "left", which is at 3 by now, so d moves to the front.
    s->addChild(holder, 5);
    holder->release();
    EXPECT_EQ(began(), (Names{"d:began", "b:began", "a:began", "c:began"}));
    // Nodes without listeners come and go without changing anything.
    for (int i = 0; i < 3; ++i) left->addChild(Node::create(), 10);
    EXPECT_EQ(began(), (Names{"d:began", "b:began", "a:began", "c:began"}));
    // Counts the listeners in the whole subtree, here a, b, c and d. The three empty nodes just
    // added do not count.
    EXPECT_EQ(s->getSceneListenersBelow(), 4);
    holder->removeFromParent();
    EXPECT_EQ(began(), (Names{"b:began", "a:began", "c:began"}));
    EXPECT_EQ(s->getSceneListenersBelow(), 3);
}

// The touch order is kept in place as listeners and their subtrees come, go and change z. After
// every step (applied one after the other to one tree) it must equal a fresh walk of the tree:
// back to front, children below z 0 before their parent; reversed.
TEST(EventDispatcherTest, TouchOrderKeptInPlaceEqualsAWalkOfTheTree) {
    Harness h;
    Scene* s = h.runScene();
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    std::vector<std::string> log;
    // Lets walk turn a listener into its name. Entries of removed listeners stay behind; a new
    // listener at a reused address simply overwrites the old name.
    std::map<const EventListener*, std::string> names;
    // Holds no references. A step may look up only nodes that are still in the tree, because the
    // pointers of removed ones are stale.
    std::map<std::string, Node*> nodes;
    auto pad = [&](Node* parent, const std::string& name, int z) {
        Pad p = addPad(parent, name, &log, false, false, z);
        names[p.listener] = name;
        nodes[name] = p.node;
        return p.node;
    };
    // Appends the subtree back to front. It counts on the children being sorted by z, since the
    // first loop stops at the first child that is not negative. The lambda receives itself as
    // `self` because it cannot refer to its own name.
    auto walk = [&](auto&& self, const Node* node, std::vector<std::string>& out) -> void {
        const auto& children = node->getChildren();
        size_t i = 0;
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) self(self, children[i], out);
        const std::vector<EventListener*> own = dispatcher->getListenersForTarget(node);
        // Appended backwards because expected() reverses the whole list, which puts one node's
        // listeners back in the order the dispatcher gave. A listener missing from `names` makes
        // at() throw, so new ones must come from pad or listen.
        for (auto l = own.rbegin(); l != own.rend(); ++l) out.push_back(names.at(*l) + ":began");
        for (; i < children.size(); ++i) self(self, children[i], out);
    };
    // For the first tree the walk gives a, b-under, b, and so the expected touch order b, b-under,
    // a.
    auto expected = [&] {
        std::vector<std::string> out;
        walk(walk, s, out);
        return std::vector<std::string>(out.rbegin(), out.rend());
    };
    auto began = [&] {
        log.clear();
        h.touchDown(Vec2(5, 5));
        h.touchUp(Vec2(5, 5));
        return log;
    };
    // Another listener on a node that may already have some.
    auto listen = [&](Node* node, const std::string& name) {
        auto* extra = EventListenerTouchOneByOne::create();
        extra->onTouchBegan = [&log, name](Touch*, Event*) {
            log.push_back(name + ":began");
            return false;
        };
        names[extra] = name;
        dispatcher->addEventListenerWithSceneGraphPriority(extra, node);
    };
    auto moveTo = [&](Node* node, Node* parent, int z) {
        // Without this reference the detached node could be destroyed before it reaches its new
        // parent.
        node->retain();
        node->removeFromParentAndCleanup(false);
        parent->addChild(node, z);
        node->release();
    };
    Node* left = Node::create();
    Node* right = Node::create();
    s->addChild(left, 1);
    s->addChild(right, 2);
    pad(left, "a", 0);
    pad(right, "b", 0);
    pad(nodes["b"], "b-under", -1);
    ASSERT_EQ(began(), expected());

    // Later steps use nodes made by earlier ones, such as "group", so their order matters:
    // operator[] on a name not yet added yields a null node.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"a later sibling of equal z", [&] { pad(left, "a2", 0); }},
        {"a sibling of lower z", [&] { pad(left, "a0", -2); }},
        {"a child above its listening parent", [&] { pad(nodes["b"], "b-over", 3); }},
        {"a second listener on one node", [&] { listen(nodes["a"], "a-again"); }},
        {"a listener on a parent of listening children", [&] { listen(right, "right"); }},
        {"a listener on a parent of a listening child below it", [&] { listen(nodes["b-under"], "b-under-again"); }},
        {"a subtree built outside the scene, then attached",
         [&] {
             // The pads register while the group has no link to the scene, so attaching it must
             // bring in three listeners at once. Back to front they are g3 (-3), g1 (under inner
             // at -1) and g2 (2).
             Node* group = Node::create();
             Node* inner = Node::create();
             group->addChild(inner, -1);
             pad(inner, "g1", 0);
             pad(group, "g2", 2);
             pad(group, "g3", -3);
             left->addChild(group, 0);
             nodes["group"] = group;
         }},
        {"a subtree raised above its sibling", [&] { left->setLocalZOrder(5); }},
        {"a subtree sent below its parent", [&] { nodes["group"]->setLocalZOrder(-5); }},
        {"one listener removed", [&] { dispatcher->removeEventListener(dispatcher->getListenersForTarget(nodes["a2"])[0]); }},
        {"a listening node removed", [&] { nodes["a0"]->removeFromParent(); }},
        {"a subtree moved to another parent", [&] { moveTo(nodes["group"], nodes["b"], 1); }},
        {"a subtree moved back below everything", [&] { moveTo(nodes["group"], s, -1); }},
        {"siblings added and every other one removed",
         [&] {
             // c0 to c5 share z 1. Taking out c0, c2 and c4 leaves gaps between neighbours, and
             // c5, c3, c1 must remain in that order.
             for (int i = 0; i < 6; ++i) pad(right, "c" + std::to_string(i), 1);
             for (int i = 0; i < 6; i += 2) nodes["c" + std::to_string(i)]->removeFromParent();
         }},
        {"a whole branch removed", [&] { left->removeFromParent(); }},
    };
    for (const auto& [what, step] : steps) {
        // Names the step in a failure message, as the same check runs for each of them.
        SCOPED_TRACE(what);
        step();
        EXPECT_EQ(began(), expected());
    }
}

}  // namespace
