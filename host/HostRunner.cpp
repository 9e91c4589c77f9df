#include "HostRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <thread>

#include "ArchivePresets.h"
#include "Common/GameApplication.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsTimer.h"
#include "s2d/Director.h"
#include "s2d/FileUtils.h"
#include "s2d/Log.h"
#include "s2d/SpriteFrameCache.h"
#include "s2d/WallClock.h"
#include "testkit/Harness.h"

namespace {
constexpr int64_t kFrameMicros = 16667;
constexpr double kDefaultSeconds = 30.0;
constexpr int kDragFramesPerMove = 1;
const s2d::Size kWindow(512, 768);
}  // namespace

HostRunner::HostRunner(HostOptions options) : options_(std::move(options)) {}

HostRunner::~HostRunner() = default;

bool HostRunner::mustStop() const {
    return hostMicros_ >= limitMicros_ || s2d::Director::getInstance()->hasEnded();
}

bool HostRunner::runFor(double seconds) {
    s2d::Director* director = s2d::Director::getInstance();
    const double wanted = static_cast<double>(hostMicros_) + seconds * 1e6;
    const int64_t until = wanted >= static_cast<double>(limitMicros_) ? limitMicros_ : static_cast<int64_t>(wanted);
    while (hostMicros_ < until && !director->hasEnded()) {
        const int64_t step = std::min(kFrameMicros, until - hostMicros_);
        director->mainLoopMicros(step);
        hostMicros_ += step;
        if (!options_.fast) {
            // Real time: wait until the wall clock has caught up with the host clock.
            const int64_t due = startWallMs_ + hostMicros_ / 1000;
            const int64_t now = s2d::wallClock().nowMilliseconds();
            if (due > now) std::this_thread::sleep_for(std::chrono::milliseconds(due - now));
        }
    }
    return !mustStop();
}

void HostRunner::dump() const { std::fputs(harness_->dumpTree().c_str(), stdout); }

bool HostRunner::execute(const HostCommand& command) {
    using Kind = HostCommand::Kind;
    switch (command.kind) {
        case Kind::Wait:
            return runFor(command.seconds);
        case Kind::Tap:
            harness_->tap(s2d::Vec2(command.x1, command.y1));
            return runFor(0);
        case Kind::Drag: {
            const int moves = std::max(1, static_cast<int>(command.seconds * 1e6 / kFrameMicros));
            std::vector<s2d::Vec2> path;
            for (int i = 0; i <= moves; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(moves);
                path.emplace_back(command.x1 + (command.x2 - command.x1) * t, command.y1 + (command.y2 - command.y1) * t);
            }
            harness_->drag(path, kDragFramesPerMove);
            hostMicros_ += static_cast<int64_t>(moves) * kDragFramesPerMove * harness_->getFrameStepMicros();
            return !mustStop();
        }
        case Kind::Back:
            harness_->pressBack();
            return true;
        case Kind::Background:
            if (!inBackground_) application_->applicationDidEnterBackground();
            inBackground_ = true;
            return true;
        case Kind::Foreground:
            if (inBackground_) application_->applicationWillEnterForeground();
            inBackground_ = false;
            return true;
        case Kind::Dump:
            dump();
            return true;
        case Kind::Save:
            GameArchiveManager::getInstance()->save();
            return true;
    }
    return true;
}

int HostRunner::run(const HostScript& script) {
    s2d::setLogEnabled(options_.logEnabled);
    if (!options_.dataDir.empty()) s2d::FileUtils::getInstance()->setWritablePath(options_.dataDir);
    // The headless host has the placeholder art: a frame the data names but no atlas holds is
    // given a placeholder, as on a phone with missing art nothing would be drawn.
    s2d::SpriteFrameCache::getInstance()->setPlaceholderMode(true);

    if (!writeArchivePresets(options_.archiveSets)) {
        std::fprintf(stderr, "quindar: the archive values could not be stored in '%s'\n",
                     s2d::FileUtils::getInstance()->getWritablePath().c_str());
        return 1;
    }

    harness_ = std::make_unique<s2d::testkit::Harness>(kWindow, kFrameMicros);
    const double seconds = options_.seconds.value_or(script.commands.empty() ? kDefaultSeconds
                                                                             : std::numeric_limits<double>::infinity());
    limitMicros_ = std::isinf(seconds) ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(seconds * 1e6);
    startWallMs_ = s2d::wallClock().nowMilliseconds();

    application_ = std::make_unique<GameApplication>();
    if (options_.seed) application_->setFixedSeed(*options_.seed);
    application_->initGLContextAttrs();
    if (!application_->applicationDidFinishLaunching()) return 1;

    bool running = true;
    for (const auto& command : script.commands) {
        if (!(running = execute(command))) break;
    }
    // Without a script (or after it) the game runs on until the time limit.
    if (running && options_.seconds.has_value()) runFor(std::numeric_limits<double>::infinity());

    // The player leaves: the phone sends the game to the background, which saves.
    if (!inBackground_ && !s2d::Director::getInstance()->hasEnded()) application_->applicationDidEnterBackground();
    if (options_.dumpAtEnd) dump();
    std::printf("quindar: %.2f seconds run, play seconds %lld\n", static_cast<double>(hostMicros_) / 1e6,
                AssetsTimer::getInstance()->getGameTimes());
    return 0;
}
