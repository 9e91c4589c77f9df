/*
 * Checks which observers a posted name reaches, in what order, and what happens when handlers or
 * destructors change the scene or the observer list around a post. Listeners write their names to
 * a shared log, which the tests compare with the expected calls. The centre is a single shared
 * object, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "s2d/Node.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scene.h"
#include "testkit/Harness.h"

namespace {

using namespace s2d;
using testkit::Harness;

class Listener : public Node {
public:
    void onSignal(Ref*) { log->push_back(getName()); }
    std::vector<std::string>* log = nullptr;
};

class NotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override { NotificationCenter::getInstance()->reset(); }
    // Runs before the fixture's members are destroyed, so the observers are dropped while the
    // listeners in kept_ still exist.
    void TearDown() override { NotificationCenter::getInstance()->reset(); }

    Listener* make(const std::string& name) {
        auto* l = s2d::create<Listener>();
        l->setName(name);
        l->log = &log_;
        // Retained for the whole test; without this a listener would go as soon as the pool let go
        // of it.
        kept_.pushBack(l);
        return l;
    }

    NotificationCenter* nc() { return NotificationCenter::getInstance(); }
    Harness h_;
    Vector<Node*> kept_;
    std::vector<std::string> log_;
};

TEST_F(NotificationCenterTest, ObserversAreCalledInRegistrationOrderAndOncePerTargetAndName) {
    for (const char* name : {"c", "a", "b"}) nc()->addObserver(make(name), &Listener::onSignal, "SHOW_BTN");
    // The same target and name again: the second registration adds nothing, so c appears once in
    // the log.
    nc()->addObserver(static_cast<Listener*>(kept_[0]), &Listener::onSignal, "SHOW_BTN");
    nc()->postNotification("SHOW_BTN");
    nc()->postNotification("CARD_CLOSE");
    EXPECT_EQ(log_, (std::vector<std::string>{"c", "a", "b"}));
}

TEST_F(NotificationCenterTest, ObserverRemovedDuringAPostIsSkippedAndOneAddedWaits) {
    Listener* first = make("first");
    Listener* second = make("second");
    Listener* late = make("late");
    nc()->addObserver(first, [&](Ref*) {
        log_.push_back("first");
        // Both changes happen in the middle of the post: second is registered but not yet called
        // and must be skipped, and late must wait for the next post.
        nc()->removeObserver(second, "REMOVE_SHIELD");
        nc()->addObserver(late, &Listener::onSignal, "REMOVE_SHIELD");
    }, "REMOVE_SHIELD");
    nc()->addObserver(second, &Listener::onSignal, "REMOVE_SHIELD");
    nc()->postNotification("REMOVE_SHIELD");
    EXPECT_EQ(log_, (std::vector<std::string>{"first"}));
    nc()->removeObserver(first, "REMOVE_SHIELD");
    nc()->postNotification("REMOVE_SHIELD");
    EXPECT_EQ(log_, (std::vector<std::string>{"first", "late"}));
}

TEST_F(NotificationCenterTest, SenderFilterAndPostedObjectReachTheHandler) {
    Listener* l = make("l");
    Node* wanted = Node::create();
    wanted->setTag(1);
    Node* other = Node::create();
    std::vector<int> tags;
    nc()->addObserver(l, [&](Ref* o) { tags.push_back(static_cast<Node*>(o)->getTag()); }, "NC_UNLOCK_GENERALPOINT",
                      wanted);
    // This sender does not match the one given at registration, so it leaves no tag in the list.
    nc()->postNotification("NC_UNLOCK_GENERALPOINT", other);
    nc()->postNotification("NC_UNLOCK_GENERALPOINT", wanted);
    EXPECT_EQ(tags, (std::vector<int>{1}));
}

TEST_F(NotificationCenterTest, HandlerMayDestroyThePostersNodeDuringThePost) {
    Scene* s = h_.runScene();
    Node* poster = Node::create();
    s->addChild(poster);
    Listener* l = make("l");
    int reads = 0;
    nc()->addObserver(l, [&](Ref* o) {
        // The scene lets go of the poster in the middle of its own post; the handler then reads
        // it, and the observer after it must still be called.
        poster->removeFromParent();
        reads += static_cast<Node*>(o)->getTag() == Node::INVALID_TAG;  // still readable
    }, "NC_DEBRIS_CLOSE");
    nc()->addObserver(make("after"), &Listener::onSignal, "NC_DEBRIS_CLOSE");
    nc()->postNotification("NC_DEBRIS_CLOSE", poster);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(log_, (std::vector<std::string>{"after"}));
    EXPECT_EQ(s->getChildrenCount(), 0u);
}

TEST_F(NotificationCenterTest, RemoveAllObserversOfATargetLeavesOthers) {
    Listener* a = make("a");
    Listener* b = make("b");
    nc()->addObserver(a, &Listener::onSignal, "X");
    nc()->addObserver(a, &Listener::onSignal, "Y");
    nc()->addObserver(b, &Listener::onSignal, "X");
    EXPECT_EQ(nc()->removeAllObservers(a), 2);
    nc()->postNotification("X");
    nc()->postNotification("Y");
    EXPECT_EQ(log_, (std::vector<std::string>{"b"}));
}

// Posts from its destructor and observes the same name.
class FightingScreen : public Node {
public:
    bool init() override {
        NotificationCenter::getInstance()->addObserver(this, &FightingScreen::onOver, "NC_FIGHT_OVER");
        return true;
    }
    ~FightingScreen() override {
        // Posts while this object is still registered, so the centre itself has to pass over an
        // object whose destructor is running.
        NotificationCenter::getInstance()->postNotification("NC_FIGHT_OVER");
        NotificationCenter::getInstance()->removeAllObservers(this);
    }
    void onOver(Ref*) { ++*selfCalls; }
    int* selfCalls = nullptr;
};

TEST_F(NotificationCenterTest, PostFromADestructorSkipsTheObjectBeingDestroyed) {
    int selfCalls = 0;
    nc()->addObserver(make("main"), &Listener::onSignal, "NC_FIGHT_OVER");
    // Plain new leaves one reference and nothing in the pool, so the release below runs the
    // destructor at once. selfCalls is set before that, since onOver writes through it.
    auto* screen = new FightingScreen();
    screen->init();
    screen->selfCalls = &selfCalls;
    screen->release();
    EXPECT_EQ(selfCalls, 0);
    EXPECT_EQ(log_, (std::vector<std::string>{"main"}));
}

}  // namespace
