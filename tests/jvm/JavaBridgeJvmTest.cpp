/*
 * Runs the phone layer's Java bridge against a real JVM inside the test process, in both
 * directions: Java code calling the exported native functions, and native code calling methods of
 * Java classes. A global environment starts the machine, binds the main-thread queue and has a
 * Java driver class load the native library before the tests run. The tests then share that
 * machine and the JNIEnv of the thread that started it. The Java classes record the calls they
 * receive, and takeCalls fetches that record; the fixture resets the record, the flags and the
 * receivers around each test.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include <thread>

#include "phone/JavaBridge.h"
#include "phone/JavaCallReceivers.h"
#include "phone/JniBridge.h"
#include "phone/SdkJournal.h"
#include "s2d/Log.h"
#include "s2d/MainThreadQueue.h"

extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);

namespace {

// Both are filled in by JNI_CreateJavaVM. A JNIEnv is valid only on the thread it belongs to, so
// the helpers below that use g_env must be called from the test thread.
JavaVM* g_vm = nullptr;
JNIEnv* g_env = nullptr;

// One JVM for the whole process, loading the native library as the app would.
class JvmEnvironment : public ::testing::Environment {
public:
    // A fatal failure in here makes GoogleTest skip the tests, so they do not go on to use a null
    // g_env.
    void SetUp() override {
        // Must stay alive until the machine is created: the first option points into this string's
        // characters.
        std::string classPath = std::string("-Djava.class.path=") + QUINDAR_JVM_CLASSPATH;
        JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                                  {const_cast<char*>("-Xrs"), nullptr},
                                  {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
                                  {const_cast<char*>("-Xmx64m"), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = sizeof options / sizeof options[0];
        args.options = options;
        // An option the machine does not know makes creation fail instead of being dropped
        // silently.
        args.ignoreUnrecognized = JNI_FALSE;
        ASSERT_EQ(JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&g_env), &args), JNI_OK);
        // Binds the queue to the thread that also runs the tests, so that calls arriving from Java
        // on it count as main-thread calls.
        s2d::MainThreadQueue::getInstance()->bindToCurrentThread();
        // Emptied before the library loads, so that the journal begins with what the load hook
        // writes; the first test reads entries 0 and 1.
        phone::SdkJournal::getInstance()->clear();
        jclass driver = g_env->FindClass("quindar/test/Driver");
        ASSERT_NE(driver, nullptr);
        jmethodID load = g_env->GetStaticMethodID(driver, "load", "(Ljava/lang/String;)V");
        jstring path = g_env->NewStringUTF(QUINDAR_JNI_LIBRARY);
        g_env->CallStaticVoidMethod(driver, load, path);
        // An exception thrown by the Java load method stays pending after the call, and this check
        // is what turns it into a failure.
        ASSERT_FALSE(g_env->ExceptionCheck());
        g_env->DeleteLocalRef(path);
        g_env->DeleteLocalRef(driver);
    }
};

// Initialised before main, which registers the environment in time for RUN_ALL_TESTS. GoogleTest
// owns the object and deletes it, so it must not be deleted here.
const auto* const g_jvm = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

// Returns a local reference that the caller deletes: the test thread does not return to Java,
// which would otherwise free it. A class that is not found fails the test but still comes back as
// null.
jclass findClass(const char* name) {
    jclass cls = g_env->FindClass(name);
    EXPECT_NE(cls, nullptr) << name;
    return cls;
}

// Calls a static method of the driver with the given signature and arguments.
template <class... Args>
void drive(const char* method, const char* signature, Args... args) {
    jclass driver = findClass("quindar/test/Driver");
    jmethodID id = g_env->GetStaticMethodID(driver, method, signature);
    ASSERT_NE(id, nullptr) << method;
    // The arguments travel as C varargs and JNI does not check them, so each must already fit the
    // signature: a jboolean for Z, an int for I, a jstring for a String.
    g_env->CallStaticVoidMethod(driver, id, args...);
    // A failed assertion leaves only this helper; the calling test carries on.
    ASSERT_FALSE(g_env->ExceptionCheck());
    g_env->DeleteLocalRef(driver);
}

// Avoids NewStringUTF, which expects modified UTF-8, where the four-byte emoji used below is not
// valid. The caller deletes the returned local reference.
jstring javaString(const std::string& text) { return phone::newJavaString(g_env, text); }

// The record comes back as one string with a call per line and no trailing newline; arguments
// follow a colon, as in "displayWebView:200,400,600,800". It is copied into a std::string before
// the Java references are deleted.
std::string takeCalls(const char* className) {
    jclass cls = findClass(className);
    jmethodID id = g_env->GetStaticMethodID(cls, "takeCalls", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(g_env->CallStaticObjectMethod(cls, id));
    std::string out = phone::fromJavaString(g_env, text);
    g_env->DeleteLocalRef(text);
    g_env->DeleteLocalRef(cls);
    return out;
}

// Writes the Java field directly, whereas callStaticSetter goes through a Java method taking one
// boolean.
void setStaticBoolean(const char* className, const char* field, bool value) {
    jclass cls = findClass(className);
    g_env->SetStaticBooleanField(cls, g_env->GetStaticFieldID(cls, field, "Z"), value ? JNI_TRUE : JNI_FALSE);
    g_env->DeleteLocalRef(cls);
}

void callStaticSetter(const char* className, const char* method, bool value) {
    jclass cls = findClass(className);
    g_env->CallStaticVoidMethod(cls, g_env->GetStaticMethodID(cls, method, "(Z)V"), value ? JNI_TRUE : JNI_FALSE);
    g_env->DeleteLocalRef(cls);
}

class JavaBridgeJvmTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs whatever an earlier test left queued now, so that it cannot reach the receivers
        // this test is about to set.
        s2d::MainThreadQueue::getInstance()->drain();
        // The results are dropped on purpose: these calls only empty the records, so that a test
        // can compare the whole text.
        takeCalls("org/vasel2dx/cpp/AppActivity");
        takeCalls("org/pelm/utilities/WnWebView");
        callStaticSetter("org/vasel2dx/cpp/AppActivity", "setActivityPresent", true);
        callStaticSetter("org/pelm/utilities/WnWebView", "setViewPresent", true);
        setStaticBoolean("org/vasel2dx/cpp/AppActivity", "channelAnswer", false);
    }
    // The receivers capture locals of the test body by reference, so they must go before a later
    // call from Java could reach them.
    void TearDown() override { phone::setJavaCallReceivers({}); }
    s2d::ScopedLogCapture capture;
};

TEST_F(JavaBridgeJvmTest, LoadingTheLibraryHandsTheMachineToTheBridgeAndTheKitsAndAsksForVersion14) {
    EXPECT_NE(dynamic_cast<phone::JniBridge*>(phone::currentJavaBridge().get()), nullptr);
    // A copy, taken before the direct JNI_OnLoad call below runs the hook a second time.
    const auto entries = phone::SdkJournal::getInstance()->entries();
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[0].sdk, "Umeng");
    EXPECT_EQ(entries[1].sdk, "DataEye");
    EXPECT_EQ(JNI_OnLoad(g_vm, nullptr), JNI_VERSION_1_4);
}

// The driver calls the export on the test's own thread, the one bound to the queue, so the
// receiver has already run when drive returns. A pending count of 0 shows that the call was not
// queued as well.
TEST_F(JavaBridgeJvmTest, VideoCompletedFromJavaRunsAtOnceOnTheCallingThread) {
    int calls = 0;
    bool completed = false;
    std::thread::id thread;
    phone::JavaCallReceivers receivers;
    receivers.videoCompleted = [&](bool c) {
        ++calls;
        completed = c;
        thread = std::this_thread::get_id();
    };
    phone::setJavaCallReceivers(receivers);

    drive("videoCompleted", "(Z)V", JNI_TRUE);

    EXPECT_EQ(calls, 1);  // before any drain of the main-thread queue
    EXPECT_TRUE(completed);
    EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_EQ(s2d::MainThreadQueue::getInstance()->pending(), 0u);
    EXPECT_EQ(capture.sink().lines(), std::vector<std::string>{"Android - onVungleVideoCompleted: 1"});
}

TEST_F(JavaBridgeJvmTest, CallFromAnotherJavaThreadWaitsForTheMainThread) {
    int calls = 0;
    std::thread::id thread;
    phone::JavaCallReceivers receivers;
    receivers.videoCompleted = [&](bool) {
        ++calls;
        thread = std::this_thread::get_id();
    };
    phone::setJavaCallReceivers(receivers);

    // Counts on the call having reached the queue by the time drive returns, since only one drain
    // follows. Even the log line waits for that drain.
    drive("videoCompletedFromOwnThread", "(Z)V", JNI_FALSE);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(capture.sink().lines().empty());

    s2d::MainThreadQueue::getInstance()->drain();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_TRUE(capture.sink().contains("Android - onVungleVideoCompleted: 0"));
}

TEST_F(JavaBridgeJvmTest, UserInfoAddressArrivesWholeAndIsNotLogged) {
    // Ends in a three-byte character and a four-byte one. Java holds the latter as a surrogate
    // pair, which modified UTF-8 writes as six bytes, so a plain JNI conversion would not give
    // back the same address.
    const std::string address = "https://user.example/info?token=s3cr3t&n=\xE4\xB8\xAD\xF0\x9F\x98\x80";
    std::string received;
    phone::JavaCallReceivers receivers;
    receivers.userInfoAddress = [&](const std::string& a) { received = a; };
    phone::setJavaCallReceivers(receivers);

    jstring text = javaString(address);
    drive("userId", "(Ljava/lang/String;)V", text);
    g_env->DeleteLocalRef(text);

    EXPECT_EQ(received, address);
    ASSERT_EQ(capture.sink().lines().size(), 1u);
    // A result of 0 from rfind with start 0 means that the line begins with this text.
    EXPECT_EQ(capture.sink().lines()[0].rfind("Android - custData", 0), 0u);
    EXPECT_FALSE(capture.sink().containsSubstring("s3cr3t"));
}

// Six calls give seven log lines, because confirming the exit adds "Exit game", but only four
// receiver entries: wallPoints and cancelExit have no receiver set here. The device id is logged
// as its length alone, 11 bytes for "A1B2-device".
TEST_F(JavaBridgeJvmTest, OtherExportsLogTheirLineAndReachTheirReceivers) {
    std::vector<std::string> seen;
    phone::JavaCallReceivers receivers;
    receivers.exitConfirmed = [&] { seen.push_back("exit"); };
    receivers.videoWillStart = [&] { seen.push_back("video starts"); };
    receivers.deviceId = [&](const std::string& id) { seen.push_back("device " + id); };
    receivers.shareResult = [&](bool ok) { seen.push_back(ok ? "shared" : "not shared"); };
    phone::setJavaCallReceivers(receivers);

    drive("videoWillStart", "()V");
    jstring id = javaString("A1B2-device");
    drive("deviceId", "(Ljava/lang/String;)V", id);
    g_env->DeleteLocalRef(id);
    drive("shareSucceed", "(Z)V", JNI_TRUE);
    drive("wallPoints", "(I)V", 42);
    drive("cancelExit", "()V");
    drive("confirmExit", "()V");

    EXPECT_EQ(seen, (std::vector<std::string>{"video starts", "device A1B2-device", "shared", "exit"}));
    EXPECT_EQ(capture.sink().lines(),
              (std::vector<std::string>{"Android - onVungleVideoWillStart", "Android - onDeviceIDGot: (11 bytes)",
                                        "Android - onShareSucceed: 1", "Android - on4399UpdatePoints: 42",
                                        "Android - onSDKCancleExitGame", "Android - onSDKConfirmExitGame",
                                        "Exit game"}));

    jclass driver = findClass("quindar/test/Driver");
    // Called directly because drive handles only void methods.
    const jboolean testMode =
        g_env->CallStaticBooleanMethod(driver, g_env->GetStaticMethodID(driver, "ktPlayTestMode", "()Z"));
    g_env->DeleteLocalRef(driver);
    EXPECT_EQ(testMode, JNI_TRUE);
}

// Each call first asks for the activity through getContext and then calls the method on it, hence
// two recorded lines per call. Calls that succeed log nothing.
TEST_F(JavaBridgeJvmTest, NativeCallsReachTheActivityWithTheirText) {
    EXPECT_TRUE(phone::callActivityVoidMethod("exitGame"));
    EXPECT_TRUE(phone::callActivityStringMethod("getUserInfo", "7-Tester-a.png-1-CN-\xE5\xB0\x8F\xF0\x9F\x98\x80"));
    EXPECT_EQ(takeCalls("org/vasel2dx/cpp/AppActivity"),
              "getContext\nexitGame\ngetContext\ngetUserInfo:7-Tester-a.png-1-CN-\xE5\xB0\x8F\xF0\x9F\x98\x80");
    EXPECT_TRUE(capture.sink().lines().empty());
}

TEST_F(JavaBridgeJvmTest, BooleanQueriesAnswerWhatTheActivitySaysAndAskEachTime) {
    EXPECT_FALSE(phone::queryActivityBoolean("isCurrentPlatForm4399"));
    // Changing the answer between two identical queries would expose a cached one; the record also
    // shows getContext asked twice.
    setStaticBoolean("org/vasel2dx/cpp/AppActivity", "channelAnswer", true);
    EXPECT_TRUE(phone::queryActivityBoolean("isCurrentPlatForm4399"));
    EXPECT_EQ(takeCalls("org/vasel2dx/cpp/AppActivity"),
              "getContext\nisCurrentPlatForm4399\ngetContext\nisCurrentPlatForm4399");
}

TEST_F(JavaBridgeJvmTest, MissingMethodAnswersFalseWithOneLogLineAndNoPendingException) {
    // With the flag at true, the false below can only come from the failed lookup.
    setStaticBoolean("org/vasel2dx/cpp/AppActivity", "channelAnswer", true);
    EXPECT_FALSE(phone::queryActivityBoolean("isCurrentPlatFormNowhere"));
    EXPECT_EQ(capture.sink().lines(),
              std::vector<std::string>{"JNI: method org/vasel2dx/cpp/AppActivity.isCurrentPlatFormNowhere()Z not found"});
    // A failed JNI method lookup leaves a NoSuchMethodError pending, and most JNI functions must
    // not be called in that state, so the bridge has to clear it.
    EXPECT_FALSE(g_env->ExceptionCheck());
    EXPECT_FALSE(phone::callActivityVoidMethod("noSuchMethod"));
    EXPECT_FALSE(g_env->ExceptionCheck());
    EXPECT_TRUE(phone::queryActivityBoolean("isCurrentPlatFormMI"));  // the bridge still works
}

// As with a missing method, the failed class lookup raises a Java error that must be cleared; the
// caller gets an empty object.
TEST_F(JavaBridgeJvmTest, MissingClassCallsNothing) {
    EXPECT_FALSE(phone::javaBridge().callStaticObjectMethod("org/nowhere/Gone", "get", "()Ljava/lang/Object;"));
    EXPECT_FALSE(g_env->ExceptionCheck());
    EXPECT_EQ(capture.sink().lines().size(), 1u);
}

TEST_F(JavaBridgeJvmTest, ThrowingJavaMethodIsClearedAndAnswersFalse) {
    EXPECT_FALSE(phone::queryActivityBoolean("isBroken"));
    EXPECT_FALSE(g_env->ExceptionCheck());
    EXPECT_TRUE(capture.sink().contains("JNI: org/vasel2dx/cpp/AppActivity.isBroken threw an exception"));
}

// getContext is still asked once per call, but with no object returned the method itself is not
// called. SetUp makes the activity present again for the next test.
TEST_F(JavaBridgeJvmTest, NoActivityMeansNothingIsCalled) {
    callStaticSetter("org/vasel2dx/cpp/AppActivity", "setActivityPresent", false);
    EXPECT_FALSE(phone::callActivityVoidMethod("exitGame"));
    EXPECT_FALSE(phone::queryActivityBoolean("isCurrentPlatFormMI"));
    EXPECT_EQ(takeCalls("org/vasel2dx/cpp/AppActivity"), "getContext\ngetContext");
}

TEST_F(JavaBridgeJvmTest, WebViewObjectTakesIntsAndText) {
    const char* cls = "org/pelm/utilities/WnWebView";
    phone::JavaObject view = phone::javaBridge().callStaticObjectMethod(cls, "getWnWebView", "()Ljava/lang/Object;");
    ASSERT_TRUE(view);
    EXPECT_TRUE(phone::javaBridge().callVoidMethod(view, cls, "displayWebView", "(IIII)V", {200, 400, 600, 800}));
    EXPECT_TRUE(phone::javaBridge().callVoidMethod(view, cls, "updateURL", "(Ljava/lang/String;)V",
                                                   {std::string("https://a.example/")}));
    // Gives up the view before the record is read. The expected text has no line for getWnWebView,
    // unlike the activity's getContext.
    view.reset();
    EXPECT_EQ(takeCalls(cls), "displayWebView:200,400,600,800\nupdateURL:https://a.example/");

    callStaticSetter(cls, "setViewPresent", false);
    EXPECT_FALSE(phone::javaBridge().callStaticObjectMethod(cls, "getWnWebView", "()Ljava/lang/Object;"));
}

// A thread started by native code has no JNIEnv until it is attached to the machine. The fixture's
// default answer is false, so true proves that the query got through; join comes first, so reading
// the answer is no race.
TEST_F(JavaBridgeJvmTest, NativeThreadIsAttachedForItsCalls) {
    setStaticBoolean("org/vasel2dx/cpp/AppActivity", "channelAnswer", true);
    bool answer = false;
    std::thread worker([&] { answer = phone::queryActivityBoolean("isCurrentPlatFormMM"); });
    worker.join();
    EXPECT_TRUE(answer);
}

}  // namespace
