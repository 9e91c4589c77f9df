/*
 * Journals share requests and holds the latest share's handler until completeShare delivers a
 * result to it. The static methods work on one process-wide state guarded by a mutex; journal
 * entries are written before that lock is taken. A second share replaces a handler still waiting,
 * which then gets no result.
 */
#include "phone/ShareKit.h"

#include <mutex>

#include "phone/SdkJournal.h"

namespace phone {

namespace {

struct ShareState {
    std::mutex mutex;
    bool open = false;
    int platform = 0;
    ShareKit::ResultHandler handler;
};

// Built on the first call, so it exists whatever the order of static initialisation across files.
ShareState& state() {
    static ShareState s;
    return s;
}

// Platform "1" with {b: y, a: x} becomes "1", "a=x", "b=y": the map's key order makes the entry
// predictable.
std::vector<std::string> flatten(const std::string& first, const ShareDictionary& values) {
    std::vector<std::string> args{first};
    for (const auto& [key, value] : values) args.push_back(key + "=" + value);
    return args;
}

}  // namespace

// The key is a credential: the journal notes only that one was given.
void ShareKit::open(const std::string& applicationKey, bool flag) {
    SdkJournal::getInstance()->record("ShareKit", "open",
                                      {applicationKey.empty() ? "no key" : "key set", flag ? "true" : "false"});
    std::lock_guard<std::mutex> lock(state().mutex);
    state().open = true;
}

void ShareKit::setPlatformConfig(int platform, const ShareDictionary& config) {
    SdkJournal::getInstance()->record("ShareKit", "setPlatformConfig", flatten(std::to_string(platform), config));
}

void ShareKit::share(int platform, const ShareDictionary& content, ResultHandler handler) {
    SdkJournal::getInstance()->record("ShareKit", "share", flatten(std::to_string(platform), content));
    std::lock_guard<std::mutex> lock(state().mutex);
    state().platform = platform;
    state().handler = std::move(handler);
}

bool ShareKit::completeShare(int result) {
    ResultHandler handler;
    int platform = 0;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        handler = std::move(state().handler);
        // A moved-from std::function has an unspecified value, so it is cleared explicitly; a
        // second completeShare then returns false.
        state().handler = nullptr;
        platform = state().platform;
    }
    if (!handler) return false;
    // Called after the lock is released: a handler that calls share again would otherwise lock the
    // same non-recursive mutex twice.
    handler(result, platform, nullptr, nullptr);
    return true;
}

bool ShareKit::isOpen() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().open;
}

}  // namespace phone
