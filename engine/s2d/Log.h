#pragma once
#include <memory>
#include <string>
#include <vector>

namespace s2d {

// Receives every finished log line (no trailing newline).
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(const std::string& line) = 0;
};

class StderrLogSink : public LogSink {
public:
    void write(const std::string& line) override;
};

// Keeps the lines in memory so tests can assert exact output.
class CaptureLogSink : public LogSink {
public:
    void write(const std::string& line) override { lines_.push_back(line); }
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& line) const;
    bool containsSubstring(const std::string& part) const;
    size_t count(const std::string& line) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

// How much a line matters; a run shows the lines from its chosen level up (Off: none).
enum class LogLevel { Info, Warning, Error, Off };

// printf-style log lines, sent to every installed sink: what the game is doing (info), what went
// wrong but is handled (warning), and what was lost or cannot work (error).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The sinks start as one StderrLogSink. Sinks are shared so a test can keep its capture.
void addLogSink(std::shared_ptr<LogSink> sink);
void removeLogSink(const std::shared_ptr<LogSink>& sink);
void setLogSinks(std::vector<std::shared_ptr<LogSink>> sinks);
// Lines below the level are neither formatted nor written; Info (every line) at start.
void setLogLevel(LogLevel lowest);
LogLevel logLevel();

// Installs a capture sink as the only sink for the scope, taking every level, and restores the
// previous sinks and level after.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
    CaptureLogSink& sink() { return *capture_; }

private:
    std::shared_ptr<CaptureLogSink> capture_;
    std::vector<std::shared_ptr<LogSink>> previous_;
    LogLevel previousLevel_;
};

}  // namespace s2d
