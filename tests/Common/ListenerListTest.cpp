/*
 * Pins the order of ListenerList calls, its handling of null and repeated entries, and what
 * happens when listeners change the list during a broadcast. Recorder notes each call as
 * "name:value" in a journal shared by the test's listeners, then runs an optional action that can
 * add, remove or broadcast from inside the call. One comparison of the journal thus checks who was
 * called, with which value and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/ListenerList.h"

namespace {

struct Listener {
    virtual ~Listener() = default;
    virtual void onValue(int value) = 0;
};

struct Recorder : Listener {
    Recorder(std::string n, std::vector<std::string>& log) : name(std::move(n)), journal(log) {}
    void onValue(int value) override {
        // Written before the action runs, so an outer call stands ahead of the nested ones it sets
        // off.
        journal.push_back(name + ":" + std::to_string(value));
        if (action) action();
    }
    std::string name;
    // A reference: the journal has to outlive the recorder, hence its place first in each test.
    std::vector<std::string>& journal;
    std::function<void()> action;
};

TEST(ListenerListTest, AddIgnoresNullAndBroadcastKeepsRegistrationOrder) {
    std::vector<std::string> journal;
    Recorder a("a", journal), b("b", journal);
    ListenerList<Listener> list;
    list.add(&a);
    list.add(nullptr);
    list.add(&b);
    list.broadcast(&Listener::onValue, 7);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:7", "b:7"}));
    EXPECT_EQ(list.size(), 2u);
}

TEST(ListenerListTest, RemoveErasesOnlyTheFirstEqualEntryAndIgnoresAbsentOnes) {
    std::vector<std::string> journal;
    Recorder a("a", journal), b("b", journal);
    ListenerList<Listener> list;
    list.add(&a);
    list.add(&b);
    list.add(&a);
    // The list goes from a, b, a to b, a, then to b; the third call finds no a and changes
    // nothing.
    list.remove(&a);
    list.remove(&a);
    list.remove(&a);
    list.broadcast(&Listener::onValue, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"b:1"}));
}

TEST(ListenerListTest, ListenerRemovedDuringBroadcastIsNotCalledAfterwards) {
    std::vector<std::string> journal;
    Recorder a("a", journal), b("b", journal), c("c", journal);
    ListenerList<Listener> list;
    list.add(&a);
    list.add(&b);
    list.add(&c);
    a.action = [&] { list.remove(&c); };
    // b leaves the list while its own call is running, whereas c is removed by a before its turn
    // comes.
    b.action = [&] { list.remove(&b); };
    list.broadcast(&Listener::onValue, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:2", "b:2"}));
    EXPECT_EQ(list.entries(), (std::vector<Listener*>{&a}));
}

TEST(ListenerListTest, ListenerAddedDuringBroadcastWaitsForTheNext) {
    std::vector<std::string> journal;
    Recorder a("a", journal), b("b", journal);
    ListenerList<Listener> list;
    list.add(&a);
    a.action = [&] {
        // The check keeps the second broadcast from adding b again.
        if (!list.contains(&b)) list.add(&b);
    };
    list.broadcast(&Listener::onValue, 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:3"}));
    list.broadcast(&Listener::onValue, 4);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:3", "a:4", "b:4"}));
}

TEST(ListenerListTest, NestedBroadcastSeesRemovalsOfTheOuterOne) {
    std::vector<std::string> journal;
    Recorder a("a", journal), b("b", journal);
    ListenerList<Listener> list;
    list.add(&a);
    list.add(&b);
    bool nested = false;
    a.action = [&] {
        // The inner broadcast calls a again; without this flag it would recurse without end.
        if (nested) return;
        nested = true;
        list.broadcast(&Listener::onValue, 9);  // calls a (no-op now) and b
        list.remove(&b);
    };
    list.broadcast(&Listener::onValue, 5);
    // No "b:5": b was removed after the inner round, before the outer one got to it.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:5", "a:9", "b:9"}));
}

}  // namespace
