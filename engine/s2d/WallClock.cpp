/*
 * Keeps one process-wide clock behind a shared pointer and converts between epoch seconds and
 * calendar fields, through the system's zone or a fixed offset. Setting null installs a fresh
 * system clock, so the slot is not left empty.
 */
#include "s2d/WallClock.h"

#include <chrono>

namespace s2d {
namespace {

std::shared_ptr<WallClock>& slot() {
    static std::shared_ptr<WallClock> clock = std::make_shared<SystemWallClock>();
    return clock;
}

}  // namespace

int64_t SystemWallClock::nowMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::tm SystemWallClock::localTime(int64_t epochSeconds) const {
    std::tm out{};
    const time_t t = static_cast<time_t>(epochSeconds);
    localtime_r(&t, &out);
    return out;
}

int64_t SystemWallClock::fromLocalTime(const std::tm& fields) const {
    std::tm copy = fields;
    // -1 lets mktime work out whether daylight saving applies; the copy absorbs its changes to the
    // fields.
    copy.tm_isdst = -1;
    const time_t t = mktime(&copy);
    return static_cast<int64_t>(t);
}

std::tm ManualWallClock::localTime(int64_t epochSeconds) const {
    std::tm out{};
    // Shifting first makes the UTC breakdown show local time: offset 3600 turns epoch 0 into
    // 01:00, and fromLocalTime subtracts 3600 to return to 0.
    const time_t t = static_cast<time_t>(epochSeconds + offset_);
    gmtime_r(&t, &out);
    return out;
}

int64_t ManualWallClock::fromLocalTime(const std::tm& fields) const {
    std::tm copy = fields;
    copy.tm_isdst = 0;
    const time_t t = timegm(&copy);
    return static_cast<int64_t>(t) - offset_;
}

// The reference does not keep the clock alive; currentWallClock() shares ownership.
const WallClock& wallClock() { return *slot(); }

void setWallClock(std::shared_ptr<WallClock> clock) {
    slot() = clock ? std::move(clock) : std::make_shared<SystemWallClock>();
}

std::shared_ptr<WallClock> currentWallClock() { return slot(); }

// previous_ is saved before the body replaces the slot, so nested scopes must end in reverse
// order.
ScopedWallClock::ScopedWallClock(std::shared_ptr<WallClock> clock) : previous_(slot()) {
    setWallClock(std::move(clock));
}

ScopedWallClock::~ScopedWallClock() { setWallClock(previous_); }

}  // namespace s2d
