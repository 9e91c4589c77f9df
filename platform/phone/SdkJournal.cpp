#include "phone/SdkJournal.h"

namespace phone {

SdkJournal* SdkJournal::getInstance() {
    static SdkJournal instance;
    return &instance;
}

void SdkJournal::record(const std::string& sdk, const std::string& call, std::vector<std::string> args) {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.push_back({sdk, call, std::move(args)});
}

std::vector<SdkJournal::Entry> SdkJournal::entries() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_;
}

std::vector<SdkJournal::Entry> SdkJournal::entriesOf(const std::string& sdk, const std::string& call) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Entry> out;
    for (const Entry& e : entries_) {
        if (e.sdk == sdk && e.call == call) out.push_back(e);
    }
    return out;
}

void SdkJournal::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.clear();
}

}  // namespace phone
