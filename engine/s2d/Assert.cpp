/*
 * Carries out failed assertions for the macros. A hard failure is logged, stored as the last
 * report and, where stopping is on, passed to the installed handler or else to an abort; a soft
 * failure is only logged. The stop switch, handler and last report share one state object built on
 * first use.
 */
#include "s2d/Assert.h"

#include <cstdlib>
#include <optional>

#include "s2d/Log.h"

namespace s2d {
namespace {

struct AssertState {
#ifdef NDEBUG
    bool stops = false;
#else
    bool stops = true;
#endif
    AssertionStopHandler handler;
    std::optional<AssertionReport> last;
};

AssertState& state() {
    static AssertState s;
    return s;
}

void defaultStop(const AssertionReport&) { std::abort(); }

}  // namespace

void setAssertionStops(bool stops) { state().stops = stops; }
bool assertionStops() { return state().stops; }

void setAssertionStopHandler(AssertionStopHandler handler) { state().handler = std::move(handler); }
void resetAssertionStopHandler() { state().handler = nullptr; }

// The pointer leads into the shared state: the next hard failure overwrites what it shows, and
// clearing ends its validity.
const AssertionReport* lastAssertionReport() {
    return state().last ? &*state().last : nullptr;
}
void clearLastAssertionReport() { state().last.reset(); }

namespace detail {

bool hardAssertFailed(const char* file, int line, const char* function, const char* condition) {
    AssertionReport report{file ? file : "", line, function ? function : "", condition ? condition : ""};
    logError("%s:%d: %s: Assertion `%s' failed.", report.file.c_str(), report.line, report.function.c_str(),
        report.condition.c_str());
    AssertState& s = state();
    // Stored before the handler runs, so the report can still be read after a handler that throws.
    s.last = report;
    if (s.stops) {
        if (s.handler) {
            s.handler(report);
        } else {
            defaultStop(report);
        }
    }
    // Reached with stopping off or after a handler that returns; this becomes the value of
    // S2D_ASSERT.
    return false;
}

void softAssertFailed(const char* message, const char* file, const char* function, int line) {
    logError("Assert failed: %s", message ? message : "");
    logError("%s function:%s line:%d", file ? file : "", function ? function : "", line);
}

}  // namespace detail

ScopedAssertionMode::ScopedAssertionMode(bool stops, AssertionStopHandler handler)
    : previousStops_(state().stops) {
    state().stops = stops;
    state().handler = std::move(handler);
}

ScopedAssertionMode::~ScopedAssertionMode() {
    state().stops = previousStops_;
    state().handler = nullptr;
}

}  // namespace s2d
