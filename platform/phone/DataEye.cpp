/*
 * Writes analytics calls to the SDK journal as text and answers the online configuration from
 * values held in memory. The reporting methods hand their arguments to `record` and keep nothing
 * themselves. The user id, the configuration values and the update flag live in one shared state
 * behind a mutex: `OnlineConfigStandIn` fills in the values and the `DCConfigParams` getters read
 * them, without a journal entry. An update takes two steps: `update` marks it pending, and a later
 * `completeUpdate` clears the mark and runs the handler.
 */
#include "phone/DataEye.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>

#include "phone/SdkJournal.h"

namespace {

const char* const kSdk = "DataEye";

// Building a std::string from a null pointer is undefined, so null becomes empty. In the journal
// and as a key, null and "" are therefore the same.
std::string text(const char* value) { return value ? value : ""; }

void record(const char* call, std::vector<std::string> args) {
    phone::SdkJournal::getInstance()->record(kSdk, call, std::move(args));
}

// `mutex` guards all the other fields. It is not recursive, so code holding it must not call
// `lookup` or another function here that locks it.
struct StandInState {
    std::mutex mutex;
    std::string uid;
    std::map<std::string, std::string> values;
    std::function<void()> updateComplete;
    bool updatePending = false;
};

// Built on first use, which C++ makes thread-safe, so calls made during static initialisation also
// find it ready.
StandInState& state() {
    static StandInState s;
    return s;
}

// The value is copied out under the lock, so no reference into the map escapes. The bool tells a
// missing key from one stored with an empty value.
bool lookup(const char* key, std::string& out) {
    std::lock_guard<std::mutex> lock(state().mutex);
    const auto found = state().values.find(text(key));
    if (found == state().values.end()) return false;
    out = found->second;
    return true;
}

}  // namespace

void DCAgent::uploadNow() { record("uploadNow", {}); }

std::string DCAgent::getUID() {
    // Journaled before the lock is taken, so the journal is not entered with the state locked.
    record("getUID", {});
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().uid;
}

void DCAgent::setUID(const std::string& uid) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().uid = uid;
}

void DCAgent::setUserId(const char* userId) { record("setUserId", {text(userId)}); }

// The entry name carries the subject, which keeps `levelBegin` apart from `taskBegin` though both
// methods are called `begin`.
void DCLevels::begin(const char* levelId) { record("levelBegin", {text(levelId)}); }
void DCLevels::complete(const char* levelId) { record("levelComplete", {text(levelId)}); }
void DCLevels::fail(const char* levelId, const char* reason) { record("levelFail", {text(levelId), text(reason)}); }

void DCTask::begin(const char* taskId, int taskType) { record("taskBegin", {text(taskId), std::to_string(taskType)}); }
void DCTask::complete(const char* taskId) { record("taskComplete", {text(taskId)}); }
void DCTask::fail(const char* taskId, const char* reason) { record("taskFail", {text(taskId), text(reason)}); }

void DCItem::buy(const char* itemId, const char* itemType, int count, int64_t price, const char* currencyType,
                 const char* point) {
    record("itemBuy", {text(itemId), text(itemType), std::to_string(count), std::to_string(price), text(currencyType),
                       text(point)});
}

void DCItem::get(const char* itemId, const char* itemType, int count, const char* reason) {
    record("itemGet", {text(itemId), text(itemType), std::to_string(count), text(reason)});
}

void DCItem::consume(const char* itemId, const char* itemType, int count, const char* reason) {
    record("itemConsume", {text(itemId), text(itemType), std::to_string(count), text(reason)});
}

void DCCoin::gain(const char* reason, const char* coinType, int64_t gain, int64_t total) {
    record("coinGain", {text(reason), text(coinType), std::to_string(gain), std::to_string(total)});
}

// The amount is journaled as passed, with no sign added; the entry name is what marks it as a
// loss.
void DCCoin::lost(const char* reason, const char* coinType, int64_t lost, int64_t total) {
    record("coinLost", {text(reason), text(coinType), std::to_string(lost), std::to_string(total)});
}

void DCEvent::onEvent(const char* eventId) { record("event", {text(eventId)}); }

void DCEvent::onEvent(const char* eventId, const char* label) { record("event", {text(eventId), text(label)}); }

// The map is ordered, so pairs follow the id sorted by key: id "e" with b=2 and a=1 gives "e",
// "a=1", "b=2". A null map leaves the id alone.
void DCEvent::onEvent(const char* eventId, const std::map<std::string, std::string>* values) {
    std::vector<std::string> args{text(eventId)};
    if (values) {
        for (const auto& [key, value] : *values) args.push_back(key + "=" + value);
    }
    record("eventValues", std::move(args));
}

void DCConfigParams::update() {
    record("configUpdate", {});
    std::lock_guard<std::mutex> lock(state().mutex);
    // A flag, not a count: two updates asked for before a completion are completed together.
    state().updatePending = true;
}

std::string DCConfigParams::getParameterString(const char* key, const char* defaultValue) {
    std::string value;
    // A value stored as empty is returned as it is; the default stands in for a missing key.
    return lookup(key, value) ? value : text(defaultValue);
}

int DCConfigParams::getParameterInt(const char* key, int defaultValue) {
    std::string value;
    // An empty value has to be caught here, because strtol would give 0 for it and leave `end` at
    // the terminator, which passes the check below.
    if (!lookup(key, value) || value.empty()) return defaultValue;
    // strtol sets errno on overflow but does not reset it on success, so an old error would spoil
    // the test.
    errno = 0;
    char* end = nullptr;
    const long parsed = std::strtol(value.c_str(), &end, 10);
    // The whole text must be a number that fits an int: "12" gives 12, while "12x" and
    // "3000000000" give the default.
    if (errno != 0 || *end != '\0' || parsed < INT_MIN || parsed > INT_MAX) return defaultValue;
    return static_cast<int>(parsed);
}

bool DCConfigParams::getParameterBool(const char* key, bool defaultValue) {
    std::string value;
    if (!lookup(key, value)) return defaultValue;
    // The match is exact, so "TRUE" or "yes" falls through to the default.
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0") return false;
    return defaultValue;
}

namespace phone {

void OnlineConfigStandIn::setValue(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().values[key] = value;
}

void OnlineConfigStandIn::clearValues() {
    std::lock_guard<std::mutex> lock(state().mutex);
    // The user id, the handler and a pending update are kept.
    state().values.clear();
}

void OnlineConfigStandIn::setUpdateCompleteHandler(std::function<void()> handler) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().updateComplete = std::move(handler);
}

bool OnlineConfigStandIn::completeUpdate() {
    std::function<void()> handler;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        if (!state().updatePending) return false;
        state().updatePending = false;
        // Copied under the lock but called after its release, since a handler that reads a
        // parameter would otherwise deadlock. The flag is already cleared by then, so an `update`
        // made inside the handler stays pending for the next completion.
        handler = state().updateComplete;
    }
    if (handler) handler();
    return true;
}

bool OnlineConfigStandIn::updatePending() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().updatePending;
}

}  // namespace phone
