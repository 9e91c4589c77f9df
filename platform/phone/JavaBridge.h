#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace phone {

// An argument handed to a Java method: boolean, int or a string (passed as java.lang.String).
using JavaValue = std::variant<bool, int32_t, std::string>;

// A Java object reference held for the length of one use; its reference is released with the
// last copy. Null when there is no object.
using JavaObject = std::shared_ptr<void>;

// The calls the game makes into the Java side. A class or method that cannot be found is logged
// once and nothing is called; a Java exception is cleared and logged the same way.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    // A static method answering an object (such as the activity's "getContext").
    virtual JavaObject callStaticObjectMethod(const std::string& className, const std::string& method,
                                              const std::string& signature) = 0;
    // An instance method on `object`, looked up on `className`; false when nothing was called.
    virtual bool callVoidMethod(const JavaObject& object, const std::string& className, const std::string& method,
                                const std::string& signature, const std::vector<JavaValue>& args = {}) = 0;
    // Nothing when nothing was called.
    virtual std::optional<bool> callBooleanMethod(const JavaObject& object, const std::string& className,
                                                  const std::string& method, const std::string& signature,
                                                  const std::vector<JavaValue>& args = {}) = 0;
};

// The bridge in use: the JVM's once the native library is loaded by one, otherwise the
// in-process stand-in of the desktop host. Replaced only at start-up and in tests.
JavaBridge& javaBridge();
void setJavaBridge(std::shared_ptr<JavaBridge> bridge);  // null restores the default
std::shared_ptr<JavaBridge> currentJavaBridge();

// The activity, "org/vasel2dx/cpp/AppActivity", reached through its static "getContext".
extern const char* const kActivityClass;

// Calls the activity's instance method; false when the activity or the method is missing.
bool callActivityVoidMethod(const std::string& method);
bool callActivityStringMethod(const std::string& method, const std::string& text);
// A "()Z" query of the activity; false when the activity or the method is missing.
bool queryActivityBoolean(const std::string& method);

}  // namespace phone
