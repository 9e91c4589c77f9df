#pragma once
#include <string>
#include <vector>

// The analytics facade. Stand-in until the analytics bridge is wired: it records what it is
// asked to report, so callers and tests can see the events.
class BackEndDataHelper {
public:
    struct Event {
        std::string kind;  // "custom", "upload", "complete", "fail"
        std::string id;
        std::string label;
    };

    static BackEndDataHelper* getInstance();

    void onCustomEvent(const char* eventId, const char* label);
    void uploadDataNow();
    void LvComplete(const char* level);
    void LvFail(const char* level);

    const std::vector<Event>& getRecordedEvents() const { return events_; }
    void clearRecordedEvents() { events_.clear(); }

private:
    BackEndDataHelper() = default;
    std::vector<Event> events_;
};
