/*
 * Checks that the store queries pass through to Java without caching, and that a missing Java side
 * reads as false. A table pairs each C++ query with the Java method it must call, and the tests
 * loop over it against an in-process bridge that records calls. The bridge is installed for each
 * test and removed again afterwards. The last test calls a JNI entry point directly.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include <memory>

#include "Services/StoreChannel.h"
#include "phone/InProcessJavaBridge.h"
#include "phone/JavaBridge.h"
#include "s2d/Log.h"

extern "C" {
jboolean Java_org_vasel2dx_cpp_AppActivity_isKTPlayTestMode(JNIEnv*, jobject);
}

namespace {

struct ChannelQuery {
    bool (*query)();
    const char* method;
};

// The C++ and Java names are not always equal: isCurrentPlatForm3EGame asks
// isCurrentPlatFormEGame3. A new query needs a row here to be covered by the loops below.
const ChannelQuery kQueries[] = {
    {isCurrentPlatFormMI, "isCurrentPlatFormMI"},
    {isCurrentPlatFormGC, "isCurrentPlatFormGC"},
    {isCurrentPlatFormMM, "isCurrentPlatFormMM"},
    {isCurrentPlatForm3EGame, "isCurrentPlatFormEGame3"},
    {isCurrentPlatForm4399, "isCurrentPlatForm4399"},
    {isCurrentPlatForm360, "isCurrentPlatForm360"},
    {isCurrentPlatFormWanDouJia, "isCurrentPlatFormWanDouJia"},
};

class StoreChannelQueryTest : public ::testing::Test {
protected:
    void SetUp() override { phone::setJavaBridge(java); }
    void TearDown() override { phone::setJavaBridge(nullptr); }
    std::shared_ptr<phone::InProcessJavaBridge> java = std::make_shared<phone::InProcessJavaBridge>();
    s2d::ScopedLogCapture capture;
};

TEST_F(StoreChannelQueryTest, EachQueryAsksItsOwnMethodEveryTime) {
    for (const auto& q : kQueries) {
        SCOPED_TRACE(q.method);
        // Drops the calls of the previous rows, which would otherwise break the zero counts
        // expected for the other methods.
        java->clearCalls();
        java->setBooleanAnswer(q.method, true);
        EXPECT_TRUE(q.query());
        EXPECT_TRUE(q.query());
        // Two queries must give two Java calls; a cached answer would give 1 and would also miss
        // the change to false below.
        EXPECT_EQ(java->count(q.method), 2u);
        java->setBooleanAnswer(q.method, false);
        EXPECT_FALSE(q.query());
        for (const auto& other : kQueries) {
            // Compares pointers, not text. That is enough here because both loops walk the same
            // array, so a row meets its own pointer.
            if (other.method != q.method) {
                EXPECT_EQ(java->count(other.method), 0u) << other.method;
            }
        }
        for (const auto& call : java->calls()) {
            if (call.method == q.method) {
                // JNI notation for a method that takes no arguments and returns a boolean.
                EXPECT_EQ(call.signature, "()Z");
            }
        }
    }
}

TEST_F(StoreChannelQueryTest, MissingMethodOrActivityAnswersFalse) {
    // With each answer set to true, a false can come just from the missing object or method.
    for (const auto& q : kQueries) java->setBooleanAnswer(q.method, true);
    java->setObjectAvailable(phone::kActivityClass, false);
    for (const auto& q : kQueries) EXPECT_FALSE(q.query()) << q.method;
    // Brings the activity back, so the second loop tests the missing method on its own.
    java->setObjectAvailable(phone::kActivityClass, true);
    for (const auto& q : kQueries) {
        java->removeMethod(phone::kActivityClass, q.method);
        EXPECT_FALSE(q.query()) << q.method;
    }
}

TEST(KTPlayTestModeTest, AnswersTrue) {
    EXPECT_EQ(Java_org_vasel2dx_cpp_AppActivity_isKTPlayTestMode(nullptr, nullptr), JNI_TRUE);
}

}  // namespace
