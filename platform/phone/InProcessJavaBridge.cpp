/*
 * Plays the Java side in memory: a call is checked against the removed methods, journaled, and
 * then answered from tables that the setters fill. One mutex guards the tables and the journal,
 * and the public methods take it themselves. Removals and switched-off objects depend on the class
 * name, while handlers and boolean answers are found by method name alone, so one answer serves
 * that name on whichever class it is called.
 */
#include "phone/InProcessJavaBridge.h"

#include "s2d/Log.h"

namespace phone {

namespace {

// Every object handed out is the class name it stands for.
JavaObject objectOf(const std::string& className) { return std::make_shared<std::string>(className); }

}  // namespace

// Reads removed_ without locking, so the caller must already hold mutex_; locking here as well
// would deadlock, since std::mutex is not recursive. The signature is used only in the warning:
// removing a method removes all its overloads.
bool InProcessJavaBridge::exists(const std::string& className, const std::string& method,
                                 const std::string& signature) const {
    if (removed_.count({className, method}) == 0) return true;
    s2d::logWarning("JNI: method %s.%s%s not found", className.c_str(), method.c_str(), signature.c_str());
    return false;
}

JavaObject InProcessJavaBridge::callStaticObjectMethod(const std::string& className, const std::string& method,
                                                       const std::string& signature) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!exists(className, method, signature)) return nullptr;
    // Journaled before availability is looked up, so a getter that answers null still counts as
    // called, while a removed one leaves no entry.
    calls_.add({className, method, signature, {}});
    return unavailable_.count(className) ? nullptr : objectOf(className);
}

bool InProcessJavaBridge::callVoidMethod(const JavaObject& object, const std::string& className,
                                         const std::string& method, const std::string& signature,
                                         const std::vector<JavaValue>& args) {
    VoidMethodHandler handler;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!object || !exists(className, method, signature)) return false;
        calls_.add({className, method, signature, args});
        const auto found = voidHandlers_.find(method);
        // Copied so that the handler can run once the lock is released, even if it replaces or
        // removes itself meanwhile.
        if (found != voidHandlers_.end()) handler = found->second;
    }
    // Outside the lock: the handler may call back into the bridge.
    if (handler) handler(args);
    return true;
}

std::optional<bool> InProcessJavaBridge::callBooleanMethod(const JavaObject& object, const std::string& className,
                                                           const std::string& method, const std::string& signature,
                                                           const std::vector<JavaValue>& args) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!object || !exists(className, method, signature)) return std::nullopt;
    calls_.add({className, method, signature, args});
    const auto answer = answers_.find(method);
    // A name with no answer set gives an engaged false, not nullopt: the call did take place.
    return answer != answers_.end() && answer->second;
}

void InProcessJavaBridge::removeMethod(const std::string& className, const std::string& method) {
    std::lock_guard<std::mutex> lock(mutex_);
    removed_.insert({className, method});
}

void InProcessJavaBridge::setObjectAvailable(const std::string& className, bool available) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (available) {
        unavailable_.erase(className);
    } else {
        unavailable_.insert(className);
    }
}

void InProcessJavaBridge::setVoidMethodHandler(const std::string& method, VoidMethodHandler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (handler) {
        voidHandlers_[method] = std::move(handler);
    } else {
        voidHandlers_.erase(method);
    }
}

void InProcessJavaBridge::setBooleanAnswer(const std::string& method, bool answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_[method] = answer;
}

std::vector<JavaCall> InProcessJavaBridge::calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_.all();
}

size_t InProcessJavaBridge::count(const std::string& method) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_.count([&](const JavaCall& c) { return c.method == method; });
}

// Empties the journal alone; removals, switched-off objects, handlers and answers stay in force.
void InProcessJavaBridge::clearCalls() {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

}  // namespace phone
