#pragma once
#include <memory>
#include <string>

#include "HostOptions.h"
#include "HostScript.h"

class GameApplication;

namespace s2d::testkit {
class Harness;
}

// Runs the game headless the way a phone would: launch, then frames of 1/60 s with the script's
// input between them, until the time limit, the end of the script or the game's own end; then
// the application goes to the background (which saves), as when the player leaves.
class HostRunner {
public:
    explicit HostRunner(HostOptions options);
    ~HostRunner();

    // The exit code: 0 on a clean run.
    int run(const HostScript& script);

private:
    // Frames for that long (host time; a backgrounded game does not tick meanwhile). False
    // once the run must stop: the time limit is reached or the game ended itself.
    bool runFor(double seconds);
    bool execute(const HostCommand& command);
    // Frames until no network reply is pending, at most that many real seconds.
    bool netWait(double realSeconds);
    void dump() const;
    bool drag(const HostCommand& command);
    bool mustStop() const;

    HostOptions options_;
    std::unique_ptr<s2d::testkit::Harness> harness_;
    std::unique_ptr<GameApplication> application_;
    int64_t startWallMs_ = 0;
    int64_t hostMicros_ = 0;
    int64_t limitMicros_ = 0;
    bool inBackground_ = false;
};
