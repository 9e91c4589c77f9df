/*
 * Formats printf-style lines and hands them to the installed sinks. log, logWarning and logError
 * differ only in the level they pass to write, which drops or formats the line. The sink list and
 * the lowest level live in one shared LogState, which the setters change and ScopedLogCapture
 * replaces for its lifetime.
 */
#include "s2d/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace s2d {
namespace {

struct LogState {
    std::vector<std::shared_ptr<LogSink>> sinks{std::make_shared<StderrLogSink>()};
    LogLevel lowest = LogLevel::Info;
};

// Built on first use, so a log call made while other statics are still being initialised finds the
// stderr sink in place.
LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

void StderrLogSink::write(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

bool CaptureLogSink::contains(const std::string& line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

bool CaptureLogSink::containsSubstring(const std::string& part) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

size_t CaptureLogSink::count(const std::string& line) const {
    return static_cast<size_t>(std::count(lines_.begin(), lines_.end(), line));
}

namespace {

void write(LogLevel level, const char* format, va_list args) {
    LogState& s = state();
    // With the level at Off, even Error compares lower, so nothing passes.
    if (level < s.lowest || s.sinks.empty() || format == nullptr) return;
    // The measuring pass uses up the argument list it is given, so it gets a copy and args stays
    // fresh for the real pass.
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (needed > 0) {
        // The extra byte is for the terminator vsnprintf writes: "%d" with 42 needs 2, so the
        // buffer is 3 long and is then cut back to 2.
        line.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(line.data(), line.size(), format, args);
        line.resize(static_cast<size_t>(needed));
    }
    while (!line.empty() && line.back() == '\n') line.pop_back();
    // A snapshot, so a sink may change the sink list while writing.
    const auto sinks = s.sinks;
    for (const auto& sink : sinks) sink->write(line);
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(LogLevel::Info, format, args);
    va_end(args);
}

void logWarning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(LogLevel::Warning, format, args);
    va_end(args);
}

void logError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(LogLevel::Error, format, args);
    va_end(args);
}

void addLogSink(std::shared_ptr<LogSink> sink) {
    if (sink) state().sinks.push_back(std::move(sink));
}

void removeLogSink(const std::shared_ptr<LogSink>& sink) {
    auto& sinks = state().sinks;
    // Compares pointers and erases every match, so a sink added twice goes completely; an unknown
    // sink changes nothing.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void setLogSinks(std::vector<std::shared_ptr<LogSink>> sinks) { state().sinks = std::move(sinks); }

void setLogLevel(LogLevel lowest) { state().lowest = lowest; }

LogLevel logLevel() { return state().lowest; }

ScopedLogCapture::ScopedLogCapture()
    : capture_(std::make_shared<CaptureLogSink>()),
      previous_(state().sinks),
      previousLevel_(state().lowest) {
    state().sinks = {capture_};
    state().lowest = LogLevel::Info;
}

ScopedLogCapture::~ScopedLogCapture() {
    // The saved list is put back whole, so sinks added inside the scope are gone afterwards.
    state().sinks = previous_;
    state().lowest = previousLevel_;
}

}  // namespace s2d
