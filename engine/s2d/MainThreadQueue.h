#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace s2d {

// Work handed to the main thread from any thread (network replies, calls from the Java side).
// The director runs the queued tasks once per frame, in the order they were posted.
class MainThreadQueue {
public:
    static MainThreadQueue* getInstance();

    void post(std::function<void()> task);
    // Runs what was queued before the call; tasks posted while draining wait for the next drain.
    size_t drain();
    size_t pending() const;

private:
    MainThreadQueue() = default;
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace s2d
