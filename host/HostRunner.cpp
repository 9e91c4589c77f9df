#include "HostRunner.h"

#include <algorithm>
#include <csignal>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <istream>
#include <limits>
#include <string>
#include <thread>

#include "ArchivePresets.h"
#include "BackEndClock.h"
#include "DeviceIdFile.h"
#include "Common/GameApplication.h"
#include "Common/GameTypes.h"
#include "Common/SceneManager.h"
#include "Common/ResourceLoader.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsTimer.h"
#include "GeneralData/GeneralDataHelper.h"
#include "phone/DataEye.h"
#include "phone/InProcessJavaBridge.h"
#include "phone/JavaBridge.h"
#include "phone/JavaCallReceivers.h"
#include "s2d/Director.h"
#include "s2d/FileUtils.h"
#include "s2d/HttpClient.h"
#include "s2d/MainThreadQueue.h"
#include "s2d/TextFieldTTF.h"
#include "s2d/Log.h"
#include "s2d/SpriteFrameCache.h"
#include "s2d/WallClock.h"
#include "s2d_sdl/PngFile.h"
#include "s2d_sdl/SdlRenderer.h"
#include "s2d_sdl/SdlWindow.h"
#include "s2d/Label.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

namespace {
constexpr int64_t kFrameMicros = 16667;
constexpr double kDefaultSeconds = 30.0;
const s2d::Size kWindow(512, 768);
constexpr int kNetWaitPollMs = 5;
constexpr int64_t kFastPresentMs = 16;

// Pacing and real-second limits follow this machine's time, whatever the game's wall clock says.
int64_t realMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The Java side of the desktop: the activity answers the device-id question a frame later
// through the same export a phone uses.
void installJavaSide() {
    auto java = std::make_shared<phone::InProcessJavaBridge>();
    java->setVoidMethodHandler("checkAndroidDeviceID", [](const std::vector<phone::JavaValue>&) {
        s2d::MainThreadQueue::getInstance()->post([] {
            const auto receiver = phone::javaCallReceivers().deviceId;
            if (!receiver) return;
            receiver(DeviceIdFile::install(s2d::FileUtils::getInstance()->getWritablePath() + DeviceIdFile::kFileName));
        });
    });
    phone::setJavaBridge(java);
}
}  // namespace

HostRunner::HostRunner(HostOptions options) : options_(std::move(options)) {}

HostRunner::~HostRunner() {
    // The application's end stores the background moment: still on the run's own clock.
    application_.reset();
    if (wallClock_) s2d::setWallClock(nullptr);
}

bool HostRunner::mustStop() const {
    return hostMicros_ >= limitMicros_ || s2d::Director::getInstance()->hasEnded() || windowClosed_;
}

void HostRunner::afterFrame() {
    if (renderer_) takeDueScreenshots();
    if (!window_ || windowClosed_) return;
    if (renderer_->framesDrawn() != presentedFrames_) {
        presentedFrames_ = renderer_->framesDrawn();
        lastPresentMs_ = realMilliseconds();
        window_->present(renderer_->canvas());
    }
    if (!window_->pumpEvents()) closeWindow();
}

bool HostRunner::windowFrameDue() const {
    // In real time every frame is shown; run fast, at most 60 a second of the wall clock.
    if (!window_) return false;
    return !options_.fast || realMilliseconds() - lastPresentMs_ >= kFastPresentMs;
}

bool HostRunner::screenshotDue(int64_t micros) const {
    for (size_t i = 0; i < options_.screenshots.size(); ++i) {
        if (!shotTaken_[i] && micros >= std::llround(options_.screenshots[i].at * 1e6)) return true;
    }
    return false;
}

void HostRunner::takeDueScreenshots() {
    for (size_t i = 0; i < options_.screenshots.size(); ++i) {
        const HostScreenshot& shot = options_.screenshots[i];
        if (shotTaken_[i] || hostMicros_ < std::llround(shot.at * 1e6)) continue;
        shotTaken_[i] = true;
        const s2d::sdl::Canvas& canvas = renderer_->canvas();
        const std::vector<uint8_t> pixels = renderer_->straightPixels();
        std::string error;
        if (!s2d::sdl::writePng(shot.file, pixels.data(), canvas.width(), canvas.height(), &error)) {
            std::fprintf(stderr, "quindar: the screenshot '%s' could not be written: %s\n", shot.file.c_str(),
                         error.c_str());
            shotFailed_ = true;
        }
    }
}

void HostRunner::closeWindow() {
    windowClosed_ = true;
    // As the exit dialog's confirmation does: save, then end.
    if (const auto exit = phone::javaCallReceivers().exitConfirmed) {
        exit();
    } else {
        GameArchiveManager::getInstance()->save();
        s2d::Director::getInstance()->end();
    }
}

bool HostRunner::runFor(double seconds) {
    s2d::Director* director = s2d::Director::getInstance();
    const double wanted = static_cast<double>(hostMicros_) + seconds * 1e6;
    const int64_t until = wanted >= static_cast<double>(limitMicros_) ? limitMicros_ : static_cast<int64_t>(wanted);
    while (hostMicros_ < until && !director->hasEnded() && !windowClosed_) {
        const int64_t step = std::min(kFrameMicros, until - hostMicros_);
        if (renderer_ && (screenshotDue(hostMicros_ + step) || windowFrameDue())) renderer_->drawNextFrame();
        director->mainLoopMicros(step);
        hostMicros_ += step;
        if (wallClock_) wallClock_->setMilliseconds(int64_t{*options_.wallClockStart} * 1000 + hostMicros_ / 1000);
        afterFrame();
        if (!options_.fast) {
            // Real time: wait until the wall clock has caught up with the host clock.
            const int64_t due = startWallMs_ + hostMicros_ / 1000;
            const int64_t now = realMilliseconds();
            if (due > now) std::this_thread::sleep_for(std::chrono::milliseconds(due - now));
        }
    }
    return !mustStop();
}

bool HostRunner::drag(const HostCommand& command) {
    // One move a frame, made as the frames run, so a long drag ends with the run's seconds.
    const int64_t moves = std::max<int64_t>(1, static_cast<int64_t>(command.seconds * 1e6 / kFrameMicros));
    const auto at = [&](int64_t move) {
        const double t = static_cast<double>(move) / static_cast<double>(moves);
        return s2d::Vec2(static_cast<float>(command.x1 + (command.x2 - command.x1) * t),
                         static_cast<float>(command.y1 + (command.y2 - command.y1) * t));
    };
    harness_->touchDown(at(0));
    int64_t move = 0;
    while (move < moves && !mustStop()) {
        runFor(static_cast<double>(kFrameMicros) / 1e6);
        harness_->touchMove(at(++move));
    }
    harness_->touchUp(at(move));
    return !mustStop();
}

bool HostRunner::netWait(double realSeconds) {
    const int64_t deadline = realMilliseconds() + static_cast<int64_t>(realSeconds * 1000);
    while (s2d::HttpClient::getInstance()->pendingCount() > 0 && realMilliseconds() < deadline) {
        if (!runFor(kFrameMicros / 1e6)) return false;
        if (options_.fast) s2d::MainThreadQueue::getInstance()->waitForTask(std::chrono::milliseconds(kNetWaitPollMs));
    }
    return runFor(kFrameMicros / 1e6);
}

void HostRunner::dump() const { std::fputs(harness_->dumpTree().c_str(), stdout); }

namespace {
// "KIND X Y W H TEXT", and " clipped" after it when the views around cut the node away whole.
void printShown(const char* kind, const s2d::Rect& box, const std::string& text, const s2d::Node* node) {
    std::printf("%s %.1f %.1f %.1f %.1f %s%s\n", kind, box.origin.x, box.origin.y, box.size.width, box.size.height,
                text.c_str(), s2d::testkit::shownPartOf(node) ? "" : " clipped");
}
}  // namespace

namespace {
// The popups no script reaches on this machine: no screen asks for them (revive, general
// unlocked), or they wait for a watched video, which only a phone plays. The host opens them
// through the dispatcher, as the game would, so that they can be looked at.
struct HostPopup {
    SMDisplayLayerType type;
    bool takesGeneral;
};
constexpr HostPopup kHostPopups[] = {
    {eDisplayLayer_Revive, false},
    {eDisplayLayer_GeneralUnlocked, true},
    {eDisplayLayer_VideoOffer, false},
};
}  // namespace

bool HostRunner::openPopup(const HostCommand& command) {
    const HostPopup* popup = nullptr;
    for (const HostPopup& p : kHostPopups) {
        if (p.type == command.popup) popup = &p;
    }
    const int generals = static_cast<int>(GeneralDataHelper::getInstance()->getAllMyGeneralOverviewData().size());
    const bool generalFits = popup && (popup->takesGeneral ? command.general >= 0 && command.general < generals : command.general == -1);
    if (!generalFits) {
        std::fprintf(stderr, "quindar: line %d: the host opens popups 7 and 31 with general -1, and 19 with a general from 0 to %d\n",
                     command.line, generals - 1);
        commandRefused_ = true;
        return false;
    }
    if (popup->takesGeneral) {
        SceneManager::getInstance()->pushSceneWithDispalyGeneralLayer(popup->type, static_cast<GENERAL_TYPES>(command.general));
    } else {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(popup->type);
    }
    return runFor(0);
}

void HostRunner::printLabels() const {
    for (s2d::Label* label : s2d::testkit::labelsOnScreen()) {
        printShown("label", s2d::testkit::worldBoxOf(label), label->getString(), label);
    }
    // A captioned picture, then where its letters are drawn on it.
    for (const auto& shown : s2d::testkit::captionsOnScreen()) {
        printShown("caption", s2d::testkit::worldBoxOf(shown.node), shown.caption, shown.node);
        if (const auto letters = s2d::testkit::captionTextBox(shown.node)) {
            printShown("caption-text", *letters, shown.caption, shown.node);
        }
    }
}

bool HostRunner::execute(const HostCommand& command) {
    using Kind = HostCommand::Kind;
    switch (command.kind) {
        case Kind::Wait:
            return runFor(command.seconds);
        case Kind::Tap:
            harness_->tap(s2d::Vec2(command.x1, command.y1));
            return runFor(0);
        case Kind::Click:
            if (!window_) {
                harness_->tap(s2d::Vec2(command.x1, command.y1));
                return runFor(0);
            }
            window_->queueClick(s2d::Vec2(command.x1, command.y1));
            if (!window_->pumpEvents()) closeWindow();
            return runFor(0) && !windowClosed_;
        case Kind::Drag:
            return drag(command);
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
        case Kind::Close:
            if (!window_) {
                closeWindow();
                return false;
            }
            window_->queueClose();
            if (!window_->pumpEvents()) closeWindow();
            return !windowClosed_;
        case Kind::Labels:
            printLabels();
            return true;
        case Kind::Save:
            GameArchiveManager::getInstance()->save();
            return true;
        case Kind::Type:
            s2d::IMEDispatcher::getInstance()->insertText(command.text);
            return runFor(0);
        case Kind::Enter:
            s2d::IMEDispatcher::getInstance()->insertText("\n");
            return runFor(0);
        case Kind::NetWait:
            return netWait(command.seconds);
        case Kind::Popup:
            return openPopup(command);
    }
    return true;
}

// The fault hook sees every statement that changes the archive; it fails none of them.
void HostRunner::watchArchiveWrites() const {
    if (!options_.traceArchiveWrites && !options_.killAtArchiveWrite) return;
    GameDatabase::setArchiveFaultHook(
        [trace = options_.traceArchiveWrites, killAt = options_.killAtArchiveWrite, count = 0u](const std::string& sql) mutable {
            ++count;
            if (trace) std::fprintf(stderr, "archive write %u: %s\n", count, sql.c_str());
            if (killAt && count == *killAt) {
                std::fflush(nullptr);
                std::raise(SIGKILL);
            }
            return false;
        });
}

int HostRunner::run(const HostScript& script) {
    size_t next = 0;
    return play([&]() -> std::optional<HostCommand> {
        if (next == script.commands.size()) return std::nullopt;
        return script.commands[next++];
    }, !script.commands.empty());
}

int HostRunner::run(std::istream& commands) {
    int number = 0;
    return play([&]() -> std::optional<HostCommand> {
        std::string line;
        while (true) {
            std::printf("%s\n", kReadyLine);
            std::fflush(stdout);
            if (!std::getline(commands, line)) return std::nullopt;
            ++number;
            HostScript parsed = parseHostScript(line);
            if (!parsed.error.empty()) {
                std::fprintf(stderr, "quindar: -: line %d: %s\n", number,
                             parsed.error.substr(parsed.error.find(':') + 2).c_str());
                commandRefused_ = true;
                return std::nullopt;
            }
            if (parsed.commands.empty()) continue;  // blank or a comment
            parsed.commands.front().line = number;
            return parsed.commands.front();
        }
    }, true);
}

int HostRunner::play(const std::function<std::optional<HostCommand>()>& next, bool scripted) {
    s2d::setLogLevel(options_.logLevel);
    if (options_.wallClockStart) {
        wallClock_ = std::make_shared<s2d::ManualWallClock>(int64_t{*options_.wallClockStart} * 1000);
        s2d::setWallClock(wallClock_);
    }
    if (!options_.dataDir.empty()) s2d::FileUtils::getInstance()->setWritablePath(options_.dataDir);
    // The headless host has the placeholder art: a frame the data names but no atlas holds is
    // given a placeholder, as on a phone with missing art nothing would be drawn.
    s2d::SpriteFrameCache::getInstance()->setPlaceholderMode(true);

    // A run that could save nothing is refused before any play.
    const std::string folder = s2d::FileUtils::getInstance()->getWritablePath();
    const std::string folderProblem = ArchiveFile::checkDataFolder(folder);
    if (!folderProblem.empty()) {
        std::fprintf(stderr, "quindar: the data folder '%s' cannot hold the archive: %s\n", folder.c_str(),
                     folderProblem.c_str());
        return 1;
    }
    // Nor is a run that could not open the archive: a full disk, an I/O error or a lock leaves
    // the archive as it is, for the next run to play on from.
    s2d::FileUtils::getInstance()->setSearchPaths(ResourceLoader::searchPaths());
    // Without its game data the game would play with empty tables and save them: no play.
    const std::string gamePlayProblem = GameDatabase::getInstance()->gamePlayProblem();
    if (!gamePlayProblem.empty()) {
        std::fprintf(stderr, "quindar: the game data cannot be used: %s\n", gamePlayProblem.c_str());
        return 1;
    }
    const std::string archiveProblem = GameDatabase::getInstance()->archiveProblem();
    if (!archiveProblem.empty()) {
        std::fprintf(stderr, "quindar: the data folder '%s' cannot hold the archive: %s\n", folder.c_str(),
                     archiveProblem.c_str());
        return 1;
    }

    if (!writeArchivePresets(options_.archiveSets)) {
        std::fprintf(stderr, "quindar: the archive values could not be stored in '%s'\n",
                     s2d::FileUtils::getInstance()->getWritablePath().c_str());
        return 1;
    }

    watchArchiveWrites();
    harness_ = std::make_unique<s2d::testkit::Harness>(kWindow, kFrameMicros);
    // Drawing only when something shows it: the headless run stays as it was.
    if (options_.window || !options_.screenshots.empty()) {
        renderer_ = std::make_shared<s2d::sdl::SdlRenderer>();
        // Only the frames shown or pictured are drawn.
        renderer_->setDrawEveryFrame(false);
        s2d::Director::getInstance()->setRenderer(renderer_);
        shotTaken_.assign(options_.screenshots.size(), false);
    }
    if (options_.window) {
        std::string error;
        window_ = s2d::sdl::SdlWindow::open("Quindar", kWindow, !options_.fast, &error);
        if (!window_) {
            std::fprintf(stderr, "quindar: no window: %s\n", error.c_str());
            return 1;
        }
        std::printf("quindar: a window on the SDL video driver '%s'\n", window_->videoDriver().c_str());
    }
    // A window without a time limit stays open until it is closed.
    const bool defaultLimit = !scripted && !options_.window;
    const double seconds = options_.seconds.value_or(defaultLimit ? kDefaultSeconds
                                                                  : std::numeric_limits<double>::infinity());
    limitMicros_ = std::isinf(seconds) ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(seconds * 1e6);
    startWallMs_ = realMilliseconds();

    installJavaSide();
    BackEndClock::installUnlessBackEndSet();
    application_ = std::make_unique<GameApplication>();
    if (options_.seed) application_->setFixedSeed(*options_.seed);
    application_->initGLContextAttrs();
    if (!application_->applicationDidFinishLaunching()) return 1;
    // The analytics kit's fresh online parameters arrive right after launch.
    phone::OnlineConfigStandIn::completeUpdate();

    bool running = true;
    while (running) {
        const std::optional<HostCommand> command = next();
        if (!command) break;
        running = execute(*command);
        std::fflush(stdout);
    }
    // Without a script the game runs until the time limit (30 s headless by default, none with a
    // window); after a script, only when --seconds gave one.
    if (running && !commandRefused_ && (options_.seconds.has_value() || !scripted)) runFor(std::numeric_limits<double>::infinity());

    // The player leaves: the phone sends the game to the background, which saves.
    if (!inBackground_ && !s2d::Director::getInstance()->hasEnded()) application_->applicationDidEnterBackground();
    if (options_.dumpAtEnd) dump();
    for (size_t i = 0; i < shotTaken_.size(); ++i) {
        if (shotTaken_[i]) continue;
        std::fprintf(stderr, "quindar: the run ended at %.2f s, before the screenshot '%s' at %.2f s\n",
                     static_cast<double>(hostMicros_) / 1e6, options_.screenshots[i].file.c_str(),
                     options_.screenshots[i].at);
        shotFailed_ = true;
    }
    std::printf("quindar: %.2f seconds run, play seconds %lld\n", static_cast<double>(hostMicros_) / 1e6,
                AssetsTimer::getInstance()->getGameTimes());
    if (commandRefused_) return 2;
    return shotFailed_ ? 1 : 0;
}
