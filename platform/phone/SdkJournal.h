#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "phone/RecentCalls.h"

namespace phone {

// The calls the game makes to an outside kit's stand-in, in order (the analytics service, its
// online configuration, the share kit), for tests and the desktop host's trace: the last
// RecentCalls::kKept of them.
class SdkJournal {
public:
    struct Entry {
        std::string sdk;
        std::string call;
        std::vector<std::string> args;
    };

    static SdkJournal* getInstance();

    void record(const std::string& sdk, const std::string& call, std::vector<std::string> args);
    std::vector<Entry> entries() const;
    std::vector<Entry> entriesOf(const std::string& sdk, const std::string& call) const;
    void clear();
    static constexpr size_t kKept = RecentCalls<Entry>::kKept;

private:
    SdkJournal() = default;
    mutable std::mutex mutex_;
    RecentCalls<Entry> entries_;
};

}  // namespace phone
