#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HostOptions.h"
#include "HostScript.h"

class GameApplication;

namespace s2d {
class ManualWallClock;
}
namespace s2d::testkit {
class Harness;
}
namespace s2d::sdl {
class SdlRenderer;
class SdlWindow;
}

// Runs the game the way a phone would: launch, then frames of 1/60 s with the script's input
// between them, until the time limit, the end of the script or the game's own end; then the
// application goes to the background (which saves), as when the player leaves. Headless by
// default; with a window or screenshots the frames are drawn (s2d_sdl), and closing the window
// leaves as the game's exit dialog does (save, then end).
class HostRunner {
public:
    explicit HostRunner(HostOptions options);
    ~HostRunner();

    // The exit code: 0 on a clean run.
    int run(const HostScript& script);
    // The commands as they come, one a line, so a program can answer what the run prints: before
    // reading each line it prints `kReadyLine`, after all the output of the command before. A line
    // not understood ends the run with exit code 2.
    int run(std::istream& commands);
    static constexpr const char* kReadyLine = "quindar: ready";

private:
    // Launch, the commands `next` gives until it gives none, then the player leaves.
    int play(const std::function<std::optional<HostCommand>()>& next, bool scripted);
    // Frames for that long (host time; a backgrounded game does not tick meanwhile). False
    // once the run must stop: the time limit is reached or the game ended itself.
    bool runFor(double seconds);
    bool execute(const HostCommand& command);
    // Frames until no network reply is pending, at most that many real seconds.
    bool netWait(double realSeconds);
    void dump() const;
    // `labels`: each label, each captioned picture and its letters' box on screen.
    void printLabels() const;
    // `popup N G`: false (the run refused) for a popup the host does not open.
    bool openPopup(const HostCommand& command);
    bool drag(const HostCommand& command);
    bool mustStop() const;
    // --trace-archive-writes and --kill-at-archive-write.
    void watchArchiveWrites() const;
    // After each frame: due screenshots, the window's picture and input.
    void afterFrame();
    void takeDueScreenshots();
    bool screenshotDue(int64_t micros) const;
    bool windowFrameDue() const;
    void closeWindow();

    HostOptions options_;
    std::unique_ptr<s2d::testkit::Harness> harness_;
    std::unique_ptr<GameApplication> application_;
    int64_t startWallMs_ = 0;  // this machine's time at launch, for real-time pacing
    std::shared_ptr<s2d::ManualWallClock> wallClock_;  // with --wall-clock: runs with hostMicros_
    int64_t hostMicros_ = 0;
    int64_t limitMicros_ = 0;
    bool inBackground_ = false;
    std::shared_ptr<s2d::sdl::SdlRenderer> renderer_;
    std::unique_ptr<s2d::sdl::SdlWindow> window_;
    std::vector<bool> shotTaken_;
    bool shotFailed_ = false;
    bool commandRefused_ = false;
    bool windowClosed_ = false;
    uint64_t presentedFrames_ = 0;
    int64_t lastPresentMs_ = 0;
};
