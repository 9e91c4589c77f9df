/*
 * Passes tasks from posting threads to the caller of drain, with one mutex guarding both the task
 * list and the main thread's id; posted_ wakes threads blocked in waitForTask.
 */
#include "s2d/MainThreadQueue.h"

namespace s2d {

MainThreadQueue* MainThreadQueue::getInstance() {
    static MainThreadQueue instance;
    return &instance;
}

MainThreadQueue::MainThreadQueue() : mainThread_(std::this_thread::get_id()) {}

void MainThreadQueue::post(std::function<void()> task) {
    if (!task) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    posted_.notify_all();
}

size_t MainThreadQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Taking the list by swap lets the tasks run unlocked, so a task may call post without
        // deadlocking. If two tasks run and one posts a third, drain returns 2 and pending() is 1.
        batch.swap(tasks_);
    }
    for (auto& task : batch) task();
    return batch.size();
}

size_t MainThreadQueue::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return tasks_.size();
}

bool MainThreadQueue::waitForTask(std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate returns at once when a task is already queued and sends wake-ups without a
    // task back to waiting.
    return posted_.wait_for(lock, timeout, [this] { return !tasks_.empty(); });
}

void MainThreadQueue::bindToCurrentThread() {
    std::lock_guard<std::mutex> lock(mutex_);
    mainThread_ = std::this_thread::get_id();
}

bool MainThreadQueue::isMainThread() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return mainThread_ == std::this_thread::get_id();
}

}  // namespace s2d
