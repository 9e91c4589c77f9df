#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "s2d/HttpRequest.h"

namespace s2d::testkit {

// Records every request the engine's HTTP client sends while it lives.
class HttpJournal {
public:
    struct Entry {
        std::string url;
        std::string tag;
        HttpRequest::Type type;
    };

    HttpJournal();
    ~HttpJournal();
    HttpJournal(const HttpJournal&) = delete;
    HttpJournal& operator=(const HttpJournal&) = delete;

    std::vector<Entry> entries() const;
    size_t count() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Runs the main-thread queue until the condition holds, waiting for the network thread between
// drains; false when it still fails after the limit (a safety bound, not a measured time).
bool pumpMainThreadUntil(const std::function<bool()>& done,
                         std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace s2d::testkit
