/*
 * Keeps one process-wide, bounded record of calls to outside kits. A mutex guards it and readers
 * get copies, so one thread can record while another goes through an earlier result.
 */
#include "phone/SdkJournal.h"

namespace phone {

SdkJournal* SdkJournal::getInstance() {
    static SdkJournal instance;
    return &instance;
}

void SdkJournal::record(const std::string& sdk, const std::string& call, std::vector<std::string> args) {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.add({sdk, call, std::move(args)});
}

std::vector<SdkJournal::Entry> SdkJournal::entries() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_.all();
}

std::vector<SdkJournal::Entry> SdkJournal::entriesOf(const std::string& sdk, const std::string& call) const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Both names must match exactly; the matches stay oldest first.
    return entries_.matching([&](const Entry& e) { return e.sdk == sdk && e.call == call; });
}

void SdkJournal::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.clear();
}

}  // namespace phone
