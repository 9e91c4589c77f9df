#pragma once
#include <functional>
#include <string>

namespace s2d {

// What a failed hard assertion reports: where it failed and the condition's text.
struct AssertionReport {
    std::string file;
    int line = 0;
    std::string function;
    std::string condition;
};

// Whether a failed hard assertion stops the program. On by default in builds without NDEBUG;
// off, the report is logged and the caller takes its fallback path.
void setAssertionStops(bool stops);
bool assertionStops();

// Called when a stopping assertion fails. The default logs and aborts; tests install one that
// records or throws so the stop is observable.
using AssertionStopHandler = std::function<void(const AssertionReport&)>;
void setAssertionStopHandler(AssertionStopHandler handler);
void resetAssertionStopHandler();

// The last report, for tests that check the fallback path.
const AssertionReport* lastAssertionReport();
void clearLastAssertionReport();

namespace detail {
bool hardAssertFailed(const char* file, int line, const char* function, const char* condition);
void softAssertFailed(const char* message, const char* file, const char* function, int line);
}  // namespace detail

// Sets both the stop switch and handler for a scope and restores them after.
class ScopedAssertionMode {
public:
    ScopedAssertionMode(bool stops, AssertionStopHandler handler = nullptr);
    ~ScopedAssertionMode();
    ScopedAssertionMode(const ScopedAssertionMode&) = delete;
    ScopedAssertionMode& operator=(const ScopedAssertionMode&) = delete;

private:
    bool previousStops_;
};

}  // namespace s2d

// Hard check: evaluates to true when the condition holds. On failure it logs the standard report
// and stops the program where stopping is on; otherwise it evaluates to false and the caller
// falls back.
#define S2D_ASSERT(cond) \
    ((cond) ? true : ::s2d::detail::hardAssertFailed(__FILE__, __LINE__, __PRETTY_FUNCTION__, #cond))

// Soft check: logs "Assert failed: <message>" with the place and goes on. Evaluates to the condition.
#define S2D_SOFT_ASSERT(cond, message) \
    ((cond) ? true : (::s2d::detail::softAssertFailed((message), __FILE__, __func__, __LINE__), false))
