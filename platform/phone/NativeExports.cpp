// The functions the Java side calls, with the names and signatures its classes declare, and the
// library-load hook.
#include <jni.h>

#include <memory>
#include <mutex>

#include "phone/JavaCallReceivers.h"
#include "phone/JniBridge.h"
#include "phone/SdkJournal.h"
#include "s2d/Log.h"
#include "s2d/MainThreadQueue.h"

namespace phone {

namespace {

std::mutex& receiversMutex() {
    static std::mutex mutex;
    return mutex;
}

JavaCallReceivers& receiversSlot() {
    static JavaCallReceivers receivers;
    return receivers;
}

}  // namespace

// Replaces the whole set at once: a receiver left empty in the new set is no longer reached, even
// if the old set had it.
void setJavaCallReceivers(JavaCallReceivers receivers) {
    std::lock_guard<std::mutex> lock(receiversMutex());
    receiversSlot() = std::move(receivers);
}

// Hands out a copy, so a receiver runs with receiversMutex() released and may itself call
// setJavaCallReceivers.
JavaCallReceivers javaCallReceivers() {
    std::lock_guard<std::mutex> lock(receiversMutex());
    return receiversSlot();
}

// On the main thread the call has finished when this returns; from another thread it may run
// later, so it must own what it uses and not capture JNI arguments such as a jstring, which are
// valid only during the native call.
void runFromJava(std::function<void()> call) {
    auto* queue = s2d::MainThreadQueue::getInstance();
    if (queue->isMainThread()) {
        call();
    } else {
        queue->post(std::move(call));
    }
}

}  // namespace phone

using phone::javaCallReceivers;
using phone::runFromJava;

extern "C" {

// The JVM calls this when it loads the library. The load fails if the returned version is one the
// JVM does not support; it is the same version JniBridge::env() asks for.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    // From here on javaBridge() reaches the JVM instead of the in-process default.
    phone::setJavaBridge(std::make_shared<phone::JniBridge>(vm));
    // The outside kits keep the machine for their own Java calls.
    phone::SdkJournal::getInstance()->record("Umeng", "setJavaVM", {});
    phone::SdkJournal::getInstance()->record("DataEye", "setJavaVM", {});
    return JNI_VERSION_1_4;
}

// The address can identify the player: only its size is logged.
JNIEXPORT void JNICALL Java_org_vasel2dx_cpp_AppActivity_onGetUserId(JNIEnv* env, jclass, jstring address) {
    // Converted before queuing, since env and address are valid only on this thread and during
    // this call.
    std::string text = phone::fromJavaString(env, address);
    runFromJava([text = std::move(text)] {
        s2d::log("Android - custData: (%zu bytes)", text.size());
        // Looked up when the queued call runs, not when it arrives, so a receiver set in between
        // is the one used.
        if (const auto receiver = javaCallReceivers().userInfoAddress) receiver(text);
    });
}

JNIEXPORT void JNICALL Java_org_vasel2dx_cpp_AppActivity_onSDKConfirmExitGame(JNIEnv*, jobject) {
    runFromJava([] {
        s2d::log("Android - onSDKConfirmExitGame");
        s2d::log("Exit game");
        if (const auto receiver = javaCallReceivers().exitConfirmed) receiver();
    });
}

JNIEXPORT void JNICALL Java_org_vasel2dx_cpp_AppActivity_onSDKCancleExitGame(JNIEnv*, jobject) {
    // Only logged: JavaCallReceivers has no entry for a cancelled exit.
    runFromJava([] { s2d::log("Android - onSDKCancleExitGame"); });
}

JNIEXPORT void JNICALL Java_org_vasel2dx_cpp_AppActivity_onVungleVideoWillStart(JNIEnv*, jobject) {
    runFromJava([] {
        s2d::log("Android - onVungleVideoWillStart");
        if (const auto receiver = javaCallReceivers().videoWillStart) receiver();
    });
}

JNIEXPORT void JNICALL Java_org_vasel2dx_cpp_AppActivity_onVungleVideoCompleted(JNIEnv*, jobject, jboolean completed) {
    runFromJava([completed] {
        s2d::log("Android - onVungleVideoCompleted: %d", static_cast<int>(completed));
        // A jboolean is a byte, so it is compared with JNI_FALSE to give the receiver a real bool.
        if (const auto receiver = javaCallReceivers().videoCompleted) receiver(completed != JNI_FALSE);
    });
}

JNIEXPORT void JNICALL Java_org_vasel2dx_cpp_AppActivity_on4399WallUpdatePoints(JNIEnv*, jobject, jint points) {
    runFromJava([points] { s2d::log("Android - on4399UpdatePoints: %d", static_cast<int>(points)); });
}

// The device id identifies the phone: only its size is logged.
JNIEXPORT void JNICALL Java_org_vasel2dx_cpp_AppActivity_onDeviceIDGot(JNIEnv* env, jobject, jstring deviceId) {
    std::string text = phone::fromJavaString(env, deviceId);
    runFromJava([text = std::move(text)] {
        s2d::log("Android - onDeviceIDGot: (%zu bytes)", text.size());
        if (const auto receiver = javaCallReceivers().deviceId) receiver(text);
    });
}

// Answers directly on the calling thread, because Java waits for the value and a queued call could
// not return one.
JNIEXPORT jboolean JNICALL Java_org_vasel2dx_cpp_AppActivity_isKTPlayTestMode(JNIEnv*, jobject) { return JNI_TRUE; }

// The JVM finds these functions by name, package and class included, so renaming one side alone
// breaks the link. This one belongs to ShareSDKUtils, not to the activity.
JNIEXPORT void JNICALL Java_cn_sharesdk_ShareSDKUtils_onShareSucceed(JNIEnv*, jobject, jboolean succeeded) {
    runFromJava([succeeded] {
        s2d::log("Android - onShareSucceed: %d", static_cast<int>(succeeded));
        if (const auto receiver = javaCallReceivers().shareResult) receiver(succeeded != JNI_FALSE);
    });
}

}  // extern "C"
