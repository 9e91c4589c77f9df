/*
 * Checks the phone layer's calls to Java without a JVM. The fixture installs an in-process bridge
 * that journals calls and answers from values set by the test; the tests call the phone helpers
 * and then read the bridge's journal. The last test goes the other way and calls an exported
 * function directly, once from the test thread and once from another.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include <thread>

#include "phone/InProcessJavaBridge.h"
#include "phone/JavaBridge.h"
#include "phone/JavaCallReceivers.h"
#include "s2d/Log.h"
#include "s2d/MainThreadQueue.h"

// Declared by hand under its JNI name, which encodes the Java package, class and method, so that
// it can be called like a plain function. The test passes null for the environment and the object.
extern "C" void Java_org_vasel2dx_cpp_AppActivity_onVungleVideoCompleted(JNIEnv*, jobject, jboolean);

namespace {

class InProcessJavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { phone::setJavaBridge(bridge); }
    void TearDown() override { phone::setJavaBridge(nullptr); }
    // Kept here as well as in the phone layer, so that tests can configure and inspect it. Each
    // test gets a new bridge, with an empty journal and no answers set.
    std::shared_ptr<phone::InProcessJavaBridge> bridge = std::make_shared<phone::InProcessJavaBridge>();
    s2d::ScopedLogCapture capture;
};

TEST_F(InProcessJavaBridgeTest, ActivityCallsAreJournaledWithTheirArguments) {
    EXPECT_TRUE(phone::callActivityVoidMethod("exitGame"));
    EXPECT_TRUE(phone::callActivityStringMethod("getUserInfo", "7-Tester-a.png-1-CN-T"));
    const auto calls = bridge->calls();
    // Two entries per call: getContext to fetch the activity, then the method itself, so the
    // methods sit at 1 and 3.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].method, "getContext");
    EXPECT_EQ(calls[0].signature, "()Landroid/content/Context;");
    EXPECT_EQ(calls[1].method, "exitGame");
    EXPECT_EQ(calls[1].className, "org/vasel2dx/cpp/AppActivity");
    EXPECT_EQ(calls[3].method, "getUserInfo");
    EXPECT_EQ(calls[3].signature, "(Ljava/lang/String;)V");
    ASSERT_EQ(calls[3].args.size(), 1u);
    EXPECT_EQ(std::get<std::string>(calls[3].args[0]), "7-Tester-a.png-1-CN-T");
}

// A long run's calls keep only the last few hundred, the newest among them.
TEST_F(InProcessJavaBridgeTest, FiftyThousandCallsKeepOnlyTheLastFewHundred) {
    constexpr int kCalls = 50000;
    // Each round journals two calls, getContext and then the query, so 100000 calls pass through.
    for (int i = 0; i < kCalls; ++i) bridge->callBooleanMethod(bridge->callStaticObjectMethod("A", "getContext", "()"), "A",
                                                              "isCurrentPlatFormMI", "()Z", {});
    const auto calls = bridge->calls();
    ASSERT_EQ(calls.size(), phone::RecentCalls<phone::JavaCall>::kKept);
    EXPECT_EQ(calls.back().method, "isCurrentPlatFormMI");
    // The kept calls alternate and end with a query, so exactly half are queries as long as kKept
    // is even.
    EXPECT_EQ(bridge->count("isCurrentPlatFormMI"), calls.size() / 2);
}

TEST_F(InProcessJavaBridgeTest, VoidMethodHandlerRunsAfterTheCallIsJournaledAndMayCallBack) {
    std::vector<std::string> seen;
    bridge->setVoidMethodHandler("getUserInfo", [&](const std::vector<phone::JavaValue>& args) {
        seen.push_back(std::get<std::string>(args.at(0)));
        // Calls the bridge from inside its own handler, which would hang or corrupt the journal if
        // the bridge were still busy with the outer call.
        phone::callActivityVoidMethod("exitGame");  // the bridge is free again
    });
    EXPECT_TRUE(phone::callActivityStringMethod("getUserInfo", "a"));
    EXPECT_EQ(seen, std::vector<std::string>{"a"});
    EXPECT_EQ(bridge->count("exitGame"), 1u);
    // A null handler removes the old one: the next call still succeeds, but seen stays at one
    // entry.
    bridge->setVoidMethodHandler("getUserInfo", nullptr);
    EXPECT_TRUE(phone::callActivityStringMethod("getUserInfo", "b"));
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(InProcessJavaBridgeTest, BooleanQueriesAnswerTheSetValueAndAskEveryTime) {
    EXPECT_FALSE(phone::queryActivityBoolean("isCurrentPlatFormMI"));
    bridge->setBooleanAnswer("isCurrentPlatFormMI", true);
    EXPECT_TRUE(phone::queryActivityBoolean("isCurrentPlatFormMI"));
    EXPECT_EQ(bridge->count("isCurrentPlatFormMI"), 2u);
}

TEST_F(InProcessJavaBridgeTest, RemovedMethodAnswersFalseWithOneLogLine) {
    bridge->setBooleanAnswer("isCurrentPlatForm4399", true);
    // Removal wins over the answer set just before: the query gives false, and the call is not
    // journaled.
    bridge->removeMethod(phone::kActivityClass, "isCurrentPlatForm4399");
    EXPECT_FALSE(phone::queryActivityBoolean("isCurrentPlatForm4399"));
    EXPECT_EQ(capture.sink().lines(),
              std::vector<std::string>{"JNI: method org/vasel2dx/cpp/AppActivity.isCurrentPlatForm4399()Z not found"});
    EXPECT_EQ(bridge->count("isCurrentPlatForm4399"), 0u);
}

// Unlike a removed method, an absent activity is passed over without a log line.
TEST_F(InProcessJavaBridgeTest, NoActivityObjectCallsNothing) {
    bridge->setObjectAvailable(phone::kActivityClass, false);
    EXPECT_FALSE(phone::callActivityVoidMethod("viewMoreGames"));
    EXPECT_EQ(bridge->count("viewMoreGames"), 0u);
    EXPECT_TRUE(capture.sink().lines().empty());
}

TEST_F(InProcessJavaBridgeTest, ExportCalledOnTheMainThreadActsAtOnceAndFromElsewhereWaitsForTheQueue) {
    auto* queue = s2d::MainThreadQueue::getInstance();
    queue->drain();
    int calls = 0;
    phone::JavaCallReceivers receivers;
    receivers.videoCompleted = [&](bool) { ++calls; };
    phone::setJavaCallReceivers(receivers);

    Java_org_vasel2dx_cpp_AppActivity_onVungleVideoCompleted(nullptr, nullptr, 1);
    EXPECT_EQ(calls, 1);

    std::thread other([] { Java_org_vasel2dx_cpp_AppActivity_onVungleVideoCompleted(nullptr, nullptr, 0); });
    // Joined before the check, so a count still at 1 means the call is waiting in the queue, not
    // that the thread has yet to run.
    other.join();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(capture.sink().lines().size(), 1u);  // the queued call logs when it runs
    queue->drain();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(capture.sink().lines().back(), "Android - onVungleVideoCompleted: 0");
    // The receiver refers to the local counter and the fixture does not clear receivers, so this
    // must run before the test returns. An ASSERT added above could skip it.
    phone::setJavaCallReceivers({});
}

}  // namespace
