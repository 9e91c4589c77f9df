#pragma once
#include <string>
#include <vector>

#include "HostRun.h"

// The built host driven one command at a time (`--script -`) on the data folder of a HostRun:
// each command's output comes back before the next is sent, so a test can choose its next tap
// from what the last dump showed. The commands sent make up a script that replays the run.
class HostSession {
public:
    // `args` come after "--fast --data-dir DIR --script -".
    HostSession(const HostRun& folder, const std::vector<std::string>& args);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // The lines the command printed; none once the host has ended.
    std::vector<std::string> send(const std::string& command);
    // Ends the input and waits for the host: its exit code (128 + signal when killed).
    int finish();

    bool ended() const { return ended_; }
    // The commands sent, one a line.
    const std::string& script() const { return script_; }
    // What the host printed after its last command (the run's closing lines).
    const std::vector<std::string>& closingLines() const { return closing_; }

private:
    std::vector<std::string> readUntilReady();

    int pid_ = -1;
    int input_ = -1;   // the host's standard input
    int output_ = -1;  // its standard output and error
    std::string pending_;
    bool ended_ = false;
    int exitCode_ = -1;
    std::string script_;
    std::vector<std::string> closing_;
};
