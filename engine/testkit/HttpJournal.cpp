/*
 * Listens to the HTTP client through its send observer, and lets a test run main-thread tasks
 * until a condition holds.
 */
#include "testkit/HttpJournal.h"

#include "s2d/HttpClient.h"
#include "s2d/MainThreadQueue.h"

namespace s2d::testkit {

// Held by both the journal and the observer, so an observer call still running while the journal
// is destroyed locks a living mutex.
struct HttpJournal::State {
    mutable std::mutex mutex;
    std::vector<Entry> entries;
};

HttpJournal::HttpJournal() : state_(std::make_shared<State>()) {
    HttpClient::getInstance()->setSendObserver([state = state_](const HttpRequest& request) {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->entries.push_back({request.getUrl(), request.getTag(), request.getRequestType()});
    });
}

HttpJournal::~HttpJournal() { HttpClient::getInstance()->setSendObserver(nullptr); }

// Returns a copy made under the lock, so the caller can walk it while further requests are
// recorded.
std::vector<HttpJournal::Entry> HttpJournal::entries() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->entries;
}

size_t HttpJournal::count() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->entries.size();
}

// The queue is drained and the condition tested at least once, even with a zero limit.
bool pumpMainThreadUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    auto* queue = MainThreadQueue::getInstance();
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        queue->drain();
        if (done()) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        queue->waitForTask(left);
    }
}

}  // namespace s2d::testkit
