#pragma once
#include <cstdint>
#include <ctime>
#include <memory>

namespace s2d {

// The one way the game reads the wall clock. Game time never comes from here: it flows from
// the director's frame clock.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual int64_t nowMilliseconds() const = 0;
    int64_t nowSeconds() const { return nowMilliseconds() / 1000; }
    // Local calendar fields of an epoch-second instant.
    virtual std::tm localTime(int64_t epochSeconds) const = 0;
    std::tm localNow() const { return localTime(nowSeconds()); }
    // Epoch seconds of local calendar fields (tm_isdst ignored); -1 when they are invalid.
    virtual int64_t fromLocalTime(const std::tm& fields) const = 0;
};

// The system clock and time zone.
class SystemWallClock : public WallClock {
public:
    int64_t nowMilliseconds() const override;
    std::tm localTime(int64_t epochSeconds) const override;
    int64_t fromLocalTime(const std::tm& fields) const override;
};

// A settable clock for tests, with a fixed offset from UTC as its local zone.
class ManualWallClock : public WallClock {
public:
    explicit ManualWallClock(int64_t epochMilliseconds = 0, int utcOffsetSeconds = 0)
        : nowMs_(epochMilliseconds), offset_(utcOffsetSeconds) {}
    void setMilliseconds(int64_t ms) { nowMs_ = ms; }
    void setSeconds(int64_t s) { nowMs_ = s * 1000; }
    void advanceSeconds(int64_t s) { nowMs_ += s * 1000; }
    void advanceMilliseconds(int64_t ms) { nowMs_ += ms; }
    int64_t nowMilliseconds() const override { return nowMs_; }
    std::tm localTime(int64_t epochSeconds) const override;
    int64_t fromLocalTime(const std::tm& fields) const override;

private:
    int64_t nowMs_;
    int offset_;
};

const WallClock& wallClock();
void setWallClock(std::shared_ptr<WallClock> clock);  // null restores the system clock
std::shared_ptr<WallClock> currentWallClock();

// Installs a clock for a scope and restores the previous one after.
class ScopedWallClock {
public:
    explicit ScopedWallClock(std::shared_ptr<WallClock> clock);
    ~ScopedWallClock();
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

private:
    std::shared_ptr<WallClock> previous_;
};

}  // namespace s2d
