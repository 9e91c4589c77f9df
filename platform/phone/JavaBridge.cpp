/*
 * Holds the process-wide bridge and builds the activity helpers on it. Each helper first fetches
 * the activity through its static getter and then calls the method on it, so one helper call makes
 * two bridge calls, or just the first when there is no activity.
 */
#include "phone/JavaBridge.h"

#include <mutex>

#include "phone/InProcessJavaBridge.h"

namespace phone {

const char* const kActivityClass = "org/vasel2dx/cpp/AppActivity";

namespace {

const char* const kGetContext = "getContext";
const char* const kGetContextSignature = "()Landroid/content/Context;";

std::mutex& slotMutex() {
    static std::mutex mutex;
    return mutex;
}

// Created on first use, so the default is there even for calls made during static initialisation.
// Callers hold slotMutex() while they use it.
std::shared_ptr<JavaBridge>& slot() {
    static std::shared_ptr<JavaBridge> bridge = std::make_shared<InProcessJavaBridge>();
    return bridge;
}

JavaObject activity() { return javaBridge().callStaticObjectMethod(kActivityClass, kGetContext, kGetContextSignature); }

}  // namespace

// The reference does not keep the bridge alive once setJavaBridge replaces it; currentJavaBridge
// shares ownership instead.
JavaBridge& javaBridge() {
    std::lock_guard<std::mutex> lock(slotMutex());
    return *slot();
}

std::shared_ptr<JavaBridge> currentJavaBridge() {
    std::lock_guard<std::mutex> lock(slotMutex());
    return slot();
}

void setJavaBridge(std::shared_ptr<JavaBridge> bridge) {
    std::lock_guard<std::mutex> lock(slotMutex());
    slot() = bridge ? std::move(bridge) : std::make_shared<InProcessJavaBridge>();
}

bool callActivityVoidMethod(const std::string& method) {
    const JavaObject target = activity();
    return target && javaBridge().callVoidMethod(target, kActivityClass, method, "()V");
}

bool callActivityStringMethod(const std::string& method, const std::string& text) {
    const JavaObject target = activity();
    return target && javaBridge().callVoidMethod(target, kActivityClass, method, "(Ljava/lang/String;)V", {text});
}

bool queryActivityBoolean(const std::string& method) {
    const JavaObject target = activity();
    if (!target) return false;
    // A missing method becomes false here, just like a real "no".
    return javaBridge().callBooleanMethod(target, kActivityClass, method, "()Z").value_or(false);
}

}  // namespace phone
