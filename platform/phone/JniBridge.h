#pragma once
#include <jni.h>

#include <string>

#include "phone/JavaBridge.h"

namespace phone {

// The bridge over a real Java virtual machine. Threads that are not yet attached are attached
// on first use; every local reference made is released before the call returns.
class JniBridge : public JavaBridge {
public:
    explicit JniBridge(JavaVM* vm) : vm_(vm) {}

    JavaObject callStaticObjectMethod(const std::string& className, const std::string& method,
                                      const std::string& signature) override;
    bool callVoidMethod(const JavaObject& object, const std::string& className, const std::string& method,
                        const std::string& signature, const std::vector<JavaValue>& args) override;
    std::optional<bool> callBooleanMethod(const JavaObject& object, const std::string& className,
                                          const std::string& method, const std::string& signature,
                                          const std::vector<JavaValue>& args) override;

    JavaVM* vm() const { return vm_; }
    // The calling thread's environment, attaching it when needed; null when that fails.
    JNIEnv* env() const;

private:
    JavaVM* vm_;
};

// UTF-8 to and from Java strings, through UTF-16 so characters beyond the basic plane survive
// (the JVM's own "modified UTF-8" differs there). Invalid input bytes become U+FFFD.
jstring newJavaString(JNIEnv* env, const std::string& utf8);
std::string fromJavaString(JNIEnv* env, jstring text);

}  // namespace phone
