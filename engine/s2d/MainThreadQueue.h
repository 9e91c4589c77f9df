#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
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
    // Blocks until a task is queued or the time runs out; true when one is queued. For harnesses
    // that wait for the network thread instead of spinning.
    bool waitForTask(std::chrono::milliseconds timeout) const;

    // The main thread is the one that first asked for the queue, until the director binds it.
    void bindToCurrentThread();
    bool isMainThread() const;

private:
    MainThreadQueue();
    mutable std::mutex mutex_;
    mutable std::condition_variable posted_;
    std::vector<std::function<void()>> tasks_;
    std::thread::id mainThread_;
};

}  // namespace s2d
