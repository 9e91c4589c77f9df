#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "phone/JavaBridge.h"
#include "phone/RecentCalls.h"

namespace phone {

// One call that reached the Java side.
struct JavaCall {
    std::string className;
    std::string method;
    std::string signature;
    std::vector<JavaValue> args;
};

// The Java side of the desktop host and of the tests without a JVM: every class and method
// exists unless removed, each static getter answers an object unless switched off, boolean
// methods answer what was set (false by default), and every call is journaled (the last
// RecentCalls::kKept of them are kept).
class InProcessJavaBridge : public JavaBridge {
public:
    JavaObject callStaticObjectMethod(const std::string& className, const std::string& method,
                                      const std::string& signature) override;
    bool callVoidMethod(const JavaObject& object, const std::string& className, const std::string& method,
                        const std::string& signature, const std::vector<JavaValue>& args) override;
    std::optional<bool> callBooleanMethod(const JavaObject& object, const std::string& className,
                                          const std::string& method, const std::string& signature,
                                          const std::vector<JavaValue>& args) override;

    void removeMethod(const std::string& className, const std::string& method);
    // Off: the static getter exists but answers null (no activity, no web view).
    void setObjectAvailable(const std::string& className, bool available);
    void setBooleanAnswer(const std::string& method, bool answer);
    // What the Java side does when the void method is called (after the call is journaled),
    // such as answering through one of the exported functions; null removes it.
    using VoidMethodHandler = std::function<void(const std::vector<JavaValue>& args)>;
    void setVoidMethodHandler(const std::string& method, VoidMethodHandler handler);

    std::vector<JavaCall> calls() const;
    // Calls of the named method, static ones included.
    size_t count(const std::string& method) const;
    void clearCalls();

private:
    bool exists(const std::string& className, const std::string& method, const std::string& signature) const;

    mutable std::mutex mutex_;
    std::set<std::pair<std::string, std::string>> removed_;
    std::set<std::string> unavailable_;
    std::map<std::string, bool> answers_;
    std::map<std::string, VoidMethodHandler> voidHandlers_;
    RecentCalls<JavaCall> calls_;
};

}  // namespace phone
